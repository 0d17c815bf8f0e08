// SPDX-License-Identifier: MIT
// ASCII rules of text: case folding, blanks and the ASCII test. The lookup file's
// names and keys compare without regard to the case of ASCII letters, and only of
// those (double-byte characters and other bytes compare exactly); the input field
// turns a-z into A-Z. Every such fold, every blank trim and every ASCII test of the
// program is written here.
#pragma once

#include <string>
#include <string_view>

namespace zodavavi {

constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with its ASCII letters in upper case; every other byte as it is.
inline std::string asciiUpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without blanks (spaces and tabs) at its start.
constexpr std::string_view trimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The text without blanks (spaces and tabs) at either end.
constexpr std::string_view trimBlanks(std::string_view text)
{
    text = trimLeadingBlanks(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// True when every byte is ASCII (below 0x80).
constexpr bool isAscii(std::string_view text)
{
    unsigned char any = 0;
    for (const char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// True when the texts are equal but for the case of ASCII letters.
constexpr bool asciiEqualFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace zodavavi
