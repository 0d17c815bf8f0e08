// SPDX-License-Identifier: MIT
// The lookup file's text and its lines, by the rules of the Windows profile
// reader: how the bytes are taken (code page 932, UTF-8, UTF-16LE), where a line
// ends, what is a section header and what a key line, how names compare and how
// a value is delivered. The section index, the compiled table, the reference
// reader and the lines for the checker all read the file through these rules.
// Private to the decoder library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zodavavi {

enum class Encoding { Utf8, Cp932 };

// The bytes of one lookup file as the reader holds them.
struct FileText {
    std::string data; // UTF-8 or code page 932, without a byte-order mark
    Encoding encoding = Encoding::Utf8;
    std::string_view encodingName = "UTF-8";
    // Why the encoding was chosen, for the file's checker.
    std::string encodingReason = "nothing was read";

    // Takes a file's bytes: a UTF-16LE file (byte-order mark FF FE) is converted
    // to UTF-8, a UTF-8 byte-order mark is dropped, and a file without one is
    // UTF-8 only when all its bytes are valid UTF-8 and it holds a character of
    // three or more bytes, as any Japanese text in UTF-8 does; else code page 932.
    // A code page 932 file of ASCII and half-width katakana alone ("ﾗｸﾛｽ", D7 B8
    // DB BD) is valid UTF-8 of two-byte characters, so this test is what keeps it
    // CP932; a UTF-8 file whose only non-ASCII characters are of two bytes (é, °)
    // reads as CP932 too, and its byte-order mark settles it.
    void setBytes(std::string&& bytes);

    // True when setBytes(bytes) would make this same text.
    bool holds(std::string_view bytes) const;
    // True when the text is the file's bytes as they are (no byte-order mark
    // dropped, no UTF-16 converted): then the same bytes make the same text.
    bool isFileItself() const;

    // A UTF-8 name as the file spells it, or nullopt when the file's encoding
    // cannot hold it (then no section or key of the file can match it).
    std::optional<std::string> toFileEncoding(std::string_view name) const;

    // A text of the file as UTF-8; invalid bytes become "・".
    std::string toUtf8(std::string_view text) const;
};

// The length in bytes of the character at `pos`: 2 for a code page 932
// double-byte character, else 1. UTF-8 text needs no such care: its multi-byte
// sequences hold no ASCII bytes.
std::size_t charLength(std::string_view text, std::size_t pos, Encoding encoding);

// Two names of the file's encoding, equal but for the case of ASCII letters.
// Double-byte characters compare exactly: their trail bytes may look like letters.
bool namesEqual(std::string_view a, std::string_view b, Encoding encoding);

// The form of a name that is equal for exactly the names namesEqual takes for
// equal: its single-byte characters in ASCII lower case, double-byte ones as they are.
void appendFoldedName(std::string& out, std::string_view name, Encoding encoding);

// A hash of a name as namesEqual compares names.
std::size_t nameHash(std::string_view name, Encoding encoding);

struct Line {
    std::string_view text;
    std::size_t next; // where the following line starts
};

// The line that starts at `pos`. A line ends at CR LF, LF or CR; none of these
// can be the trail byte of a double-byte character.
Line lineAt(std::string_view data, std::size_t pos);

// The name of a section header line, or nullopt when the line is none: its first
// non-blank character is '[' and the name runs to the line's last ']'.
std::optional<std::string_view> headerName(std::string_view line, Encoding encoding);

// A key line split at its first '=': the trimmed key and the raw value.
struct KeyLine {
    std::string_view key;
    std::string_view rawValue;
};
std::optional<KeyLine> keyLine(std::string_view line);

// A value as the reader delivers it: trimmed of blanks, one pair of enclosing
// quotes removed, ended at a NUL byte (it reaches its reader as a C string).
std::string_view deliveredValue(std::string_view raw);

// The longest prefix of a value that fits kMaxValueBytes of code page 932, cut
// before a character that does not fit whole.
std::string_view cutToValueLimit(std::string_view value, Encoding encoding);

// How many bytes a character takes in code page 932: one for ASCII and half-width
// katakana, two for everything else.
std::size_t cp932Width(char32_t c);

// The default as the reader delivers it: without trailing blanks, cut like a value.
std::string deliveredDefault(std::string_view defaultValue);

} // namespace zodavavi
