// SPDX-License-Identifier: MIT
// Small UTF-8 helpers: decoding and encoding one character, validity, and a
// text's characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zodavavi {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `pos` and moves `pos` past it. A byte that does not
// start a valid, shortest-form sequence yields U+FFFD and moves `pos` by one.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

void appendUtf8(std::string& out, char32_t c);

// True when every byte of the text belongs to a valid UTF-8 sequence.
bool isValidUtf8(std::string_view text);

// What a text's bytes show of it as UTF-8: the offset of its first byte that
// belongs to no valid sequence, and of its first character of three or more
// bytes before that; npos for none.
struct Utf8Scan {
    static constexpr std::size_t npos = std::string_view::npos;
    std::size_t firstInvalid = npos;
    std::size_t firstLong = npos;
};
Utf8Scan scanUtf8(std::string_view text);

// The bytes the escaped forms escape. A JSON string escapes the control
// characters, the quote and the backslash; TSV escapes tab, the line breaks and
// the backslash, all of them in JSON's set too.
constexpr bool escapedInJson(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
constexpr bool escapedInTsv(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\\'; }

// True when a text holds no byte escapedInJson(), so none that any escaped form escapes.
bool holdsNoEscapedByte(std::string_view text);
// True when a text is valid UTF-8 and holdsNoEscapedByte(): then it reads the
// same in every escaped form (TSV, JSON, C strings).
bool needsNoEscaping(std::string_view text);

// The characters of a UTF-8 text, one code point each (an invalid byte is one of its own).
std::vector<std::string_view> splitCharacters(std::string_view utf8);

} // namespace zodavavi
