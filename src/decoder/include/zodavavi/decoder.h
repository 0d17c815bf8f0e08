// SPDX-License-Identifier: MIT
// The decoder's face: a lookup file loaded from bytes or a path, and the decoding
// of a VIN through it. Everything else of the library (the lookup file's lines,
// the index of its sections, the compiled table and its packing) is private to it.
//
//     const Lookup lookup = Lookup::fromFile(locateLookupFile());
//     const Decoding decoding = decode(lookup, "1G1JS52MXW8904713");
//     if (decoding.checked)
//         use(decoding.text(Field::LabelCountry).joined());
//
// The rules the decoding is made of (the VIN, the section table, conditional
// sections, the limits of a look-up) are in rules.h, the field catalogue it
// fills in fields.h; this header brings both.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"
#include "rules.h"

namespace zodavavi {

// ---------------------------------------------------------------------------
// The lookup file

// The lookup file that belongs to an executable: the extension of its file name
// (from the last dot of the name on) replaced by ".ini", or ".ini" appended when
// the name has no dot. A dot in a folder name is no extension.
std::filesystem::path lookupPathFor(const std::filesystem::path& executable);

// The lookup file of the running executable; worked out afresh at every call.
std::filesystem::path locateLookupFile();

// True when a regular file (or a symlink to one) is at the path. Directories,
// FIFOs and devices do not count.
bool lookupFileExists(const std::filesystem::path& path);

// One line of a lookup file as the decoding reads it, for tools that check a file.
struct LookupLine {
    enum class Kind { Header, Key, Other };
    Kind kind = Kind::Other;
    std::size_t number = 0;     // from 1; lines end at CR LF, LF or CR
    std::string name;           // header: the section name; key line: the key; other: the trimmed line
    std::string value;          // key line: the value as delivered, before the cut
    std::size_t valueBytes = 0; // key line: the value's length in code page 932 bytes
    bool valueCut = false;      // key line: the value is longer than kMaxValueBytes and is cut
    bool invalidText = false;   // bytes that are not valid in the file's encoding (shown as "・")
    bool holdsInCp932 = true;   // false when code page 932 cannot hold a character of it
};

struct Decoding;

// A lookup file, read and compiled for decoding. The file may be code page 932
// (the usual form), UTF-16LE with a byte-order mark, or UTF-8 (with a byte-order
// mark, or when all its bytes are valid UTF-8 and it holds a character of three
// or more bytes, as Japanese text does). Loading never fails: a file that
// cannot be read, or is too large to compile in memory, answers like an empty one.
// Immutable once made; cheap to move.
class Lookup {
public:
    // An empty file: every look-up yields kFallbackText.
    Lookup();
    static Lookup fromBytes(std::string bytes);
    // The file's bytes as they are now, read once (readRegularFile).
    static Lookup fromFile(const std::filesystem::path& path);

    Lookup(Lookup&&) noexcept;
    Lookup& operator=(Lookup&&) noexcept;
    ~Lookup();

    // How the file's text was read: "CP932", "UTF-8", "UTF-8 with byte-order mark" or "UTF-16LE".
    std::string_view encodingName() const;
    // Why it was read so, in a phrase: "the file starts with the byte-order mark FF FE",
    // "no byte-order mark, and line 3 is not valid UTF-8", ...
    const std::string& encodingReason() const;

    // True when loading the file at `path` now would give this same text, so
    // every decoding would answer alike. Reads the file and compares it piece by
    // piece, without a second copy (a UTF-16 file, or one with a UTF-8 byte-order
    // mark, is read whole). False when unsure.
    bool holdsFile(const std::filesystem::path& path) const;

    // Calls `visit` for every line of the file, in order.
    void scanLines(const std::function<void(const LookupLine&)>& visit) const;

private:
    friend Decoding decode(const Lookup& lookup, std::string_view vin);
    struct Loaded;
    std::unique_ptr<const Loaded> m_loaded;
};

// ---------------------------------------------------------------------------
// The decoding

// A field's text as a decoding gives it: one line, or the lines of the sections
// that fill one field (VIN system 2's GVWR range, brakes and line), joined by LF.
// The lines are views into the lookup's values, the VIN text or constants.
struct FieldText {
    static constexpr std::size_t kMaxLines = kMaxFieldLines;
    std::array<std::string_view, kMaxLines> lines{};
    std::uint8_t count = 0;
    // Bit i set when line i needsNoEscaping() (utf8.h), found once when the
    // lookup file was compiled: writers of escaped forms copy such a line as it is.
    std::uint8_t plainLines = 0;

    bool isPlain(std::size_t line) const { return (plainLines >> line) & 1; }

    // The text itself, the lines joined by LF.
    std::string joined() const;
    // Calls `append(line, plain)` for each line and `appendBreak()` between them.
    template <typename Append, typename AppendBreak>
    void forEachPiece(Append&& append, AppendBreak&& appendBreak) const
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                appendBreak();
            append(lines[i], isPlain(i));
        }
    }
};

// What a decoding of one VIN gives: the check's result and, when it passed, the
// text every field shows after the decoding (the VIN itself, the fixed captions,
// the switched captions, every value from the lookup file with kFallbackText for
// what it lacks, and the serial, characters 12 to 17). Holds views into the VIN
// text and the lookup: valid while both live unchanged.
struct Decoding {
    bool checked = false; // the check character is right; nothing else is filled when not
    VinSystem system = VinSystem::Car;
    std::array<FieldText, kFieldCount> texts{};

    const FieldText& text(Field field) const { return texts[indexOf(field)]; }

    // The fields a decoding writes, in the order it writes them: every value field
    // read from the lookup file with its switched caption before it, then the serial.
    static const std::vector<Field>& writtenFields();
};

// Decodes a VIN text (upper case, as the input field holds it) through a lookup
// file: the check of character 9, then, when it passes, a look-up for every
// section the VIN's system reads. Never fails; allocates nothing.
Decoding decode(const Lookup& lookup, std::string_view vin);
// The decoding's texts live in the lookup: a lookup that ends with the statement cannot give them.
Decoding decode(Lookup&& lookup, std::string_view vin) = delete;

} // namespace zodavavi
