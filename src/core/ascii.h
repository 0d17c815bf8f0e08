// SPDX-License-Identifier: MIT
// ASCII case folding: the lookup file's names and keys compare without regard to
// the case of ASCII letters, and only of those (double-byte characters and other
// bytes compare exactly). Every such comparison in the program folds here.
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
