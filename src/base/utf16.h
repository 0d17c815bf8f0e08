// SPDX-License-Identifier: MIT
// Characters and UTF-16 units, for the windows' input fields: both toolkits
// count their cursor in UTF-16 units (QString, the Win32 edit control), the
// form's input rules in characters. Works on any 16-bit unit type (char16_t,
// Qt's text as char16_t, wchar_t on Windows).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zodavavi {

constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Characters (code points) in the first `units` UTF-16 units of a text. A
// surrogate pair counts once; one whose second half lies past `units` is not
// counted (the cursor stands before it).
template <typename Unit>
std::size_t characterCount(std::basic_string_view<Unit> text, std::size_t units)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(units, text.size()); ++i) {
        const auto unit = static_cast<char32_t>(text[i]);
        if (!(isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(static_cast<char32_t>(text[i + 1]))))
            ++count;
    }
    return count;
}

// The UTF-16 offset of the first `characters` characters of a text, or its size.
template <typename Unit>
std::size_t offsetOfCharacter(std::basic_string_view<Unit> text, std::size_t characters)
{
    std::size_t i = 0;
    for (; i < text.size() && characters > 0; ++i, --characters) {
        if (isHighSurrogate(static_cast<char32_t>(text[i])) && i + 1 < text.size() &&
            isLowSurrogate(static_cast<char32_t>(text[i + 1])))
            ++i;
    }
    return i;
}

} // namespace zodavavi
