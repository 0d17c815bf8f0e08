// SPDX-License-Identifier: MIT
// The decoder's face: a lookup file loaded from bytes or a path, the decoding
// of a VIN through it, and where each of its values came from. Everything else
// of the library (the lookup file's lines, the index of its sections, the
// compiled table and its packing) is private to it.
//
//     const Lookup lookup = Lookup::fromFile(locateLookupFile());
//     const Decoding decoding = decode(lookup, "1G1JS52MXW8904713");
//     if (decoding.checked)
//         use(decoding.text(Value::Country).joined());
//
// The rules the decoding is made of (the VIN, the section table, the values,
// conditional sections, the limits of a look-up) are in rules.h, which this
// header brings. What a window makes of the values (its fields, captions and
// copy text) is none of the decoder's: that is the field catalogue's (fields.h).
//
// Defined in: lookup.cpp (where the lookup file is, Lookup's loading and its
// questions), lookup_lines.cpp (Lookup::scanLines), decode.cpp (decode(),
// ValueText, LookUpExplainer).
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

#include <zodavavi/rules.h>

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
    friend class LookUpExplainer;
    struct Loaded;
    std::unique_ptr<const Loaded> m_loaded;
};

// ---------------------------------------------------------------------------
// The decoding

// A value's text as a decoding gives it: one line, or the lines of the sections
// that give one value (VIN system 2's GVWR range, brakes and line), joined by LF.
// The lines are views into the lookup's values, the VIN text or constants.
struct ValueText {
    static constexpr std::size_t kMaxLines = kMaxValueLines;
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

// What a decoding of one VIN gives: the check's result and, when it passed, its
// VIN system, the text of every value (from the lookup file, with kFallbackText
// for what it lacks; the serial from the VIN itself) and the captions the VIN
// system switches. Holds views into the VIN text and the lookup: valid while
// both live unchanged.
struct Decoding {
    bool checked = false; // the check character is right; nothing else is filled when not
    VinSystem system = VinSystem::Car;
    std::array<ValueText, kValueCount> values{};

    const ValueText& text(Value value) const { return values[indexOf(value)]; }
    // The caption the VIN system gives the value, for those whose caption it switches.
    std::optional<std::string_view> caption(Value value) const { return switchedCaption(value, system); }
};

// Decodes a VIN text (upper case, as the input field holds it) through a lookup
// file: the check of character 9, then, when it passes, a look-up for every
// section the VIN's system reads. Never fails; allocates nothing.
Decoding decode(const Lookup& lookup, std::string_view vin);
// The decoding's texts live in the lookup: a lookup that ends with the statement cannot give them.
Decoding decode(Lookup&& lookup, std::string_view vin) = delete;

// ---------------------------------------------------------------------------
// Where the values came from

// One look-up of a decoding, or its serial: the value it gave and the line of
// the file that gave it. Texts in UTF-8.
struct LookUp {
    Value value;
    std::string_view text;   // what the look-up gave: a view into the lookup, or kFallbackText
    std::string section;     // the section as the file writes it (conditions too), without brackets;
                             // the section looked for when nothing was found; empty for the serial
    std::string key;         // the key as the file writes it; the key looked for when nothing was
                             // found; empty for the serial
    std::optional<std::size_t> line; // from 1, in the file read; nullopt when nothing was found, and for the serial
};

// Tells where each value of a decoding came from. Made only when asked for: it
// compiles the lookup's text once more into a table that keeps beside each
// value where it came from, by the same code as the lookup's own table, and
// counts the file's lines. decode() and the lookup's table keep nothing of it.
// Holds a view of the lookup, which must outlive it.
class LookUpExplainer {
public:
    explicit LookUpExplainer(const Lookup& lookup);
    LookUpExplainer(LookUpExplainer&&) noexcept;
    ~LookUpExplainer();

    // The decoding of the VIN, as decode() gives it, and in `lookUps` one entry
    // for every look-up in the order the decoding makes them, then the serial.
    // Nothing is added for a VIN that fails the check.
    Decoding explain(std::string_view vin, std::vector<LookUp>& lookUps) const;

private:
    const Lookup& m_lookup;
    struct Table;
    std::unique_ptr<const Table> m_table;  // the table with the values' origins
    std::vector<std::size_t> m_lineStarts; // the byte offset in the text of each line's start
};

} // namespace zodavavi
