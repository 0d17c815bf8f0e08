// SPDX-License-Identifier: MIT
#include "layout.h"

#include <algorithm>
#include <optional>

#include <zodavavi/rules.h>

namespace zodavavi {

namespace {

// Where a window of `size` starts on an axis of the area [start, start + length):
// at `wanted` if it fits there, else as near to it as fits, else at the start.
int placeOnAxis(int wanted, int size, int start, int length)
{
    if (size >= length)
        return start;
    return std::clamp(wanted, start, start + length - size);
}

bool overlapVertically(const Rect& a, const Rect& b) { return a.top < b.top + b.height && b.top < a.top + a.height; }

} // namespace

Point placeWindow(const Rect& available, int frameWidth, int frameHeight, int dpi)
{
    const FormDescription& form = mainFormDescription();
    // The form's place in device-independent pixels, rounded to the nearest device pixel.
    const auto scaled = [&](int designPixels) { return (designPixels * dpi + form.designDpi / 2) / form.designDpi; };
    return {placeOnAxis(scaled(form.left), frameWidth, available.left, available.width),
            placeOnAxis(scaled(form.top), frameHeight, available.top, available.height)};
}

int captionRoom(const ControlDescription& caption)
{
    const FormDescription& form = mainFormDescription();
    Rect firstLine = caption.geometry;
    firstLine.height = std::min(firstLine.height, (caption.font ? *caption.font : form.font).pixelSize);
    int right = form.clientWidth;
    for (const ControlDescription& other : form.controls) {
        if (other.geometry.left > caption.geometry.left && overlapVertically(firstLine, other.geometry))
            right = std::min(right, other.geometry.left);
    }
    return right - caption.geometry.left - 1;
}

std::vector<std::string_view> captionTexts(Field caption)
{
    std::vector<std::string_view> texts{initialText(caption)};
    const CaptionedField* row = rowCaptionedBy(caption);
    if (!row || !row->decoded)
        return texts;
    for (const VinSystem system : {VinSystem::Car, VinSystem::Truck}) {
        const std::optional<std::string_view> switched = switchedCaption(*row->decoded, system);
        if (switched && std::find(texts.begin(), texts.end(), *switched) == texts.end())
            texts.push_back(*switched);
    }
    return texts;
}

int designLines(const ControlDescription& label)
{
    return std::max(1, label.geometry.height / mainFormDescription().font.pixelSize);
}

const ControlDescription* frameOf(const ControlDescription& value)
{
    for (const ControlDescription& control : mainFormDescription().controls) {
        if (control.kind == ControlKind::Frame && control.frames == value.name)
            return &control;
    }
    return nullptr;
}

int valueLabelHeight(const Rect& label, const Rect& frame, int lines, int lineHeight)
{
    const int inside = frame.top + frame.height - 1 - label.top;
    return std::min(std::max(label.height, lines * lineHeight), inside);
}

} // namespace zodavavi
