// SPDX-License-Identifier: MIT
// Where the memos break their lines, the same in both windows and in the check
// that every lookup value fits its two lines. A line breaks after a blank,
// "・", "、", "," or "/", or before "(", and only where none of these fits,
// inside a word. No line starts with "・", "、" or ",". Only the drawing follows
// this: the memo's text stays as it is. Works on any 16-bit unit type, like utf16.h.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "utf16.h"

namespace zodavavi {

template <typename Unit>
constexpr bool isMemoBlank(Unit unit)
{
    const auto c = static_cast<char32_t>(unit);
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// "・", "、" and ",": a line may break after them, and none may start a line.
template <typename Unit>
constexpr bool isMemoSeparator(Unit unit)
{
    const auto c = static_cast<char32_t>(unit);
    return c == U'\u30FB' || c == U'\u3001' || c == U',';
}

// Whether a wrapped line may start at `position` of `text` (a paragraph without
// line breaks): after a blank, a separator or "/", or at "(", but never at a
// blank, a separator or inside a surrogate pair.
template <typename Unit>
constexpr bool memoLineMayStartAt(std::basic_string_view<Unit> text, std::size_t position)
{
    if (position == 0 || position >= text.size())
        return false;
    const Unit here = text[position];
    const Unit before = text[position - 1];
    if (isMemoBlank(here) || isMemoSeparator(here) || isLowSurrogate(static_cast<char32_t>(here)))
        return false;
    return isMemoBlank(before) || isMemoSeparator(before) || static_cast<char32_t>(before) == U'/' ||
           static_cast<char32_t>(here) == U'(';
}

// The end of a line's drawn text: a line's trailing blanks take no room.
template <typename Unit>
constexpr std::size_t memoLineDrawnEnd(std::basic_string_view<Unit> text, std::size_t start, std::size_t end)
{
    while (end > start && isMemoBlank(text[end - 1]))
        --end;
    return end;
}

// The first unit of each line of a paragraph (`text`, no line breaks) wrapped by
// the memo's rule. `fits(start, end)` tells whether the units [start, end) fit
// one line; the widths are taken to grow with the end. Each line is as long as
// fits: it ends at the last place a line may start whose text before it fits, or
// where there is none, after as many characters as fit (at least one), moved back
// before a separator that would start the next line.
template <typename Unit, typename Fits>
std::vector<std::size_t> memoLineStarts(std::basic_string_view<Unit> text, Fits fits)
{
    std::vector<std::size_t> starts{0};
    std::size_t start = 0;
    while (start < text.size()) {
        if (fits(start, memoLineDrawnEnd(text, start, text.size())))
            break;
        // The longest end that fits, at least one unit past the start.
        std::size_t low = start + 1;
        std::size_t high = text.size();
        while (low < high) {
            const std::size_t middle = low + (high - low + 1) / 2;
            if (fits(start, middle))
                low = middle;
            else
                high = middle - 1;
        }
        const std::size_t fitting = low;
        std::size_t next = 0;
        for (std::size_t at = text.size() - 1; at > start; --at) {
            if (memoLineMayStartAt(text, at) && memoLineDrawnEnd(text, start, at) <= fitting) {
                next = at;
                break;
            }
        }
        if (next == 0) {
            // No place to break fits: inside the word, as far as fits.
            next = fitting;
            if (next < text.size() && isLowSurrogate(static_cast<char32_t>(text[next])))
                --next;
            while (next > start + 1 && next < text.size() && isMemoSeparator(text[next]))
                --next;
            if (next <= start)
                next = start + 1;
        }
        starts.push_back(next);
        start = next;
    }
    return starts;
}

} // namespace zodavavi
