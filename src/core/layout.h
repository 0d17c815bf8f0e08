// SPDX-License-Identifier: MIT
// The rules a window applies to the form description with the screen and the
// fonts it really has: where the window opens, how much room each caption has,
// how tall a value label must be to show its lines whole. Both windows call them
// with their own measurements, in their own pixels.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <zodavavi/fields.h>
#include "form.h"

namespace zodavavi {

struct Point {
    int x = 0;
    int y = 0;
};

// Where the window's outer frame (title bar and borders included) opens: the
// form's place (left, top) at `dpi`, moved only as far as it takes for a frame of
// `frameWidth` x `frameHeight` to lie inside `available`, the screen's area
// without its task bars. Along an axis where the frame is larger than the area it
// starts at the area's edge (left or top). All in the same pixels: device pixels
// with the screen's dpi, or device-independent ones with 96.
Point placeWindow(const Rect& available, int frameWidth, int frameHeight, int dpi);

// The room a caption label has for its text, in design pixels: from its left edge
// to the nearest control to its right in its first line, less one pixel that
// keeps the text clear of it. Nothing to its right: up to the client area's edge.
int captionRoom(const ControlDescription& caption);

// Every text a caption label can show: its caption at start and, for those the
// decoding switches, the caption of each VIN system.
std::vector<std::string_view> captionTexts(Field caption);

// The lines a fixed value label is laid out for: its design height in lines of
// the form's font (Label_45C three, the others one).
int designLines(const ControlDescription& label);

// The largest size from `smallest` up to `largest` at which `fits(size)` holds,
// or `smallest` when none does: the font-fitting search of both windows. Every
// size measured costs a window a font, so the search starts at `first`, where the
// answer usually is; it steps up while the next size fits, and down while this
// one does not.
template <typename Fits>
int largestFittingSize(int smallest, int largest, int first, Fits&& fits)
{
    largest = std::max(largest, smallest);
    int size = std::clamp(first, smallest, largest);
    if (fits(size)) {
        while (size < largest && fits(size + 1))
            ++size;
    } else {
        while (size > smallest && !fits(--size)) {
            // down to the first size that fits, or the smallest
        }
    }
    return size;
}

// The frame that surrounds a control, or nullptr.
const ControlDescription* frameOf(const ControlDescription& value);

// The height of a fixed value label whose font's line is `lineHeight`: its design
// lines whole, at least its design height, and never past the inside of its
// frame (one pixel of bevel). `label` and `frame` in the same pixels as `lineHeight`.
int valueLabelHeight(const Rect& label, const Rect& frame, int lines, int lineHeight);

} // namespace zodavavi
