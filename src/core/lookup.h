// SPDX-License-Identifier: MIT
// The lookup file: an INI-form text file beside the executable that holds every
// meaning of every VIN character. TIniFile answers section/key look-ups by the
// rules of the Windows profile-string reader, so files written for that reader
// read the same here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform.h"

namespace zodavavi {

class CompiledLookup;

// The longest value a look-up delivers, in code page 932 bytes. Longer values are
// cut before the first character that does not fit whole.
inline constexpr std::size_t kMaxValueBytes = 1023;

// Files larger than this are not read at all: they behave like an unreadable file
// (every look-up yields its default). Keeps memory bounded whatever lies at the path.
inline constexpr std::uintmax_t kMaxLookupFileBytes = 256u * 1024u * 1024u;

// The lookup file that belongs to an executable: the extension of its file name
// (from the last dot of the name on) replaced by ".ini", or ".ini" appended when
// the name has no dot. A dot in a folder name is no extension.
std::filesystem::path lookupPathFor(const std::filesystem::path& executable);

// The lookup file of the running executable; worked out afresh at every call.
std::filesystem::path locateLookupFile();

// True when a regular file (or a symlink to one) is at the path. Directories,
// FIFOs and devices do not count.
bool lookupFileExists(const std::filesystem::path& path);

// Reader of one INI file. Creating it reads nothing and never fails; the file is
// read once, at the first look-up, and never written, created or locked. A file
// that cannot be read answers every look-up with the default.
//
// Texts in and out are UTF-8. The file may be code page 932 (the usual form),
// UTF-16LE with a byte-order mark, or UTF-8 (with a byte-order mark, or when all
// its bytes are valid UTF-8).
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path path);

    // A reader over bytes already in memory, as if they were the file's content.
    static TIniFile fromBytes(std::string bytes);

    TIniFile(TIniFile&&) noexcept;
    TIniFile& operator=(TIniFile&&) noexcept;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    ~TIniFile();

    // The value of `key` in `section`, or `defaultValue` when the section or the
    // key is missing. Names compare without regard to ASCII letter case; the first
    // of duplicate sections or keys wins. The value is trimmed of blanks, loses one
    // pair of enclosing quotes, ends at a NUL byte and is cut to kMaxValueBytes.
    // A present key with an empty value yields an empty text. The default comes
    // back without trailing blanks and cut like a value. Never throws.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue);

    // The names of the file's sections in file order; of sections with the same
    // name (without regard to ASCII case) only the first, the one look-ups search.
    // Made once per reader: many decodings through one reader share it.
    const std::vector<std::string>& ReadSections();

    // True when `section` exists and holds `key`, even with an empty value.
    bool ValueExists(std::string_view section, std::string_view key);

    // The file compiled for decoding (compiled_lookup.h): made at the first call,
    // then shared by every decoding through this reader. A file too large to
    // compile in memory answers like an empty one.
    const CompiledLookup& compiled();

    // True when a reader of the file at `path` would read the same text as this
    // one now, so it would answer every look-up alike. Reads the file and compares
    // it piece by piece, without holding a second copy (a UTF-16 file, or one with
    // a UTF-8 byte-order mark, is read whole). False when unsure.
    bool holdsFile(const std::filesystem::path& path);

    // How the file's text was read: "CP932", "UTF-8", "UTF-8 with byte-order mark" or "UTF-16LE".
    std::string_view encodingName();

    // One line of the file as the reader sees it, for tools that check a file.
    struct ScannedLine {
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
    // Calls `visit` for every line of the file, in order.
    void scan(const std::function<void(const ScannedLine&)>& visit);

private:
    struct Content;
    TIniFile() = default;
    Content& content();

    std::filesystem::path m_path;
    std::unique_ptr<Content> m_content; // loaded at the first look-up
};

} // namespace zodavavi
