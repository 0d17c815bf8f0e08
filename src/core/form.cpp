// SPDX-License-Identifier: MIT
#include "form.h"

#include <algorithm>
#include <array>

namespace zodavavi {

namespace {

// Font sizes. The sizes are character (em) heights wherever the text then fits its
// control, as Windows reads a negative font height. Measured with the fonts that
// stand in for them on Linux and under Wine:
// - the form's gothic, 12 px: a line is 13 px (IPAPGothic: ascent 11, descent 2),
//   more than the 12 px value labels of the layout, so each value label is made as
//   tall as its font's line (valueLabelHeight) and no descender is cut;
// - EditVIN, Arial bold 16 px: a line is 17 px and the VIN 169 px wide (Liberation
//   Sans Bold), inside the 20 x 183 px the field leaves within its sunken border;
// - "MAKE:", Arial 12 px: 37 px wide (Liberation Sans), a label that sizes itself,
//   with 127 px of room before its frame.
// The title's "Arial Black, 21 pixels" cannot be a character height: at a 21 px em
// the title is 655 px wide, in a label of 493 px. It is read as the cell height, the
// whole line, as Windows reads a positive height: Arial Black's cell is 1.41 em, so
// a 21 px cell is a 14.9 px em and the title about 465 px wide. A stand-in of other
// proportions takes the largest size, up to that cell, at which the title fits its
// label: DejaVu Sans Bold, the stand-in on Linux, at 15 px (an 18 px cell, 470 px).
constexpr FontDescription kGothic{"ＭＳ Ｐゴシック", 12, false};
constexpr FontDescription kArial{"Arial", 12, false};

constexpr ControlDescription frame(std::string_view name, Rect geometry, std::string_view frames)
{
    return {.name = name, .kind = ControlKind::Frame, .geometry = geometry, .frames = frames};
}

// A caption or value label with the form's font; captions size themselves.
constexpr ControlDescription label(std::string_view name, Rect geometry, bool autoSize)
{
    return {.name = name, .kind = ControlKind::Label, .geometry = geometry, .autoSize = autoSize};
}

// A caption label with its own font, equal to the form's.
constexpr ControlDescription caption(std::string_view name, Rect geometry)
{
    return {.name = name, .kind = ControlKind::Label, .geometry = geometry, .font = kGothic, .autoSize = true};
}

constexpr ControlDescription memo(std::string_view name, Rect geometry, int tabOrder)
{
    return {.name = name, .kind = ControlKind::Memo, .geometry = geometry, .tabOrder = tabOrder};
}

// Every control, in creation order: each frame before the value it surrounds.
constexpr std::array<ControlDescription, 50> kControls = {{
    frame("Bevel12", {140, 376, 353, 17}, "Label_11C"),
    frame("Bevel9", {236, 316, 257, 17}, "Label_8_4C"),
    frame("Bevel8", {404, 276, 89, 17}, "Label_8_3C"),
    frame("Bevel7", {320, 296, 173, 17}, "Label_8_2C"),
    frame("Bevel6", {204, 276, 81, 17}, "Label_8_1C"),
    frame("Bevel4", {140, 152, 353, 17}, "LabelMAKE"),
    {.name = "LabelVin", .kind = ControlKind::Label, .geometry = {12, 52, 100, 16},
     .font = FontDescription{"ＭＳ Ｐゴシック", 16, true}, .autoSize = true},
    caption("LabelTVinSystem", {12, 80, 69, 12}),
    frame("Bevel2", {140, 112, 149, 17}, "LabelCountry"),
    caption("LabelTCountry", {12, 116, 56, 12}),
    label("LabelCountry", {144, 115, 141, 12}, false),
    caption("LabelTMANUFACTUER", {12, 136, 88, 12}),
    frame("Bevel3", {140, 132, 353, 17}, "LabelMANUFACTUER"),
    label("LabelMANUFACTUER", {144, 135, 345, 12}, false),
    label("LabelMAKE", {144, 155, 345, 12}, false),
    {.name = "LabelTMake", .kind = ControlKind::Label, .geometry = {12, 156, 33, 12}, .font = kArial,
     .autoSize = true},
    caption("Label_45", {12, 174, 99, 12}),
    frame("Bevel1", {140, 172, 353, 45}, "Label_45C"),
    label("Label_45C", {144, 175, 345, 38}, false),
    caption("Label_6", {12, 224, 94, 12}),
    frame("Bevel5", {140, 220, 353, 17}, "Label_6C"),
    label("Label_6C", {144, 223, 345, 12}, false),
    caption("Label_7", {12, 244, 113, 12}),
    label("Label_8_1C", {208, 279, 73, 12}, false),
    caption("Label_8", {12, 280, 73, 12}),
    label("Label_8_1", {140, 280, 60, 12}, true),
    label("Label_8_2", {140, 300, 174, 12}, true),
    label("Label_8_2C", {324, 299, 165, 12}, false),
    label("Label_8_3C", {408, 279, 81, 12}, false),
    label("Label_8_3", {296, 280, 105, 12}, true),
    label("Label_8_4", {140, 320, 78, 12}, true),
    label("Label_8_4C", {240, 319, 249, 12}, false),
    frame("Bevel10", {236, 336, 257, 17}, "Label_8_6C"),
    label("Label_8_6C", {240, 339, 249, 12}, false),
    label("Label_8_6", {140, 340, 71, 12}, true),
    caption("Label_10", {12, 360, 74, 12}),
    frame("Bevel11", {140, 356, 353, 17}, "Label_10C"),
    label("Label_10C", {144, 359, 345, 12}, false),
    caption("Label_11", {12, 380, 101, 12}),
    label("Label_11C", {144, 379, 345, 12}, false),
    {.name = "Label13", .kind = ControlKind::Label, .geometry = {4, 12, 493, 21},
     // Bold: Arial Black is black in itself, and a stand-in family is then heavy too.
     .font = FontDescription{"Arial Black", 21, true, FontHeight::Cell},
     .text = "Zubo's GM Vehicle Identification Number Zodavavi V1.1", .alignment = TextAlignment::Centre},
    frame("Bevel13", {140, 396, 353, 17}, "Label_12C"),
    label("Label_12C", {144, 399, 345, 12}, false),
    caption("Label_12", {12, 400, 93, 12}),
    {.name = "EditVIN", .kind = ControlKind::Edit, .geometry = {140, 48, 189, 24},
     .font = FontDescription{"Arial", 16, true}, .tabOrder = 0},
    {.name = "ButInput", .kind = ControlKind::Button, .geometry = {328, 48, 41, 25}, .text = "Enter",
     .tabOrder = 1, .isDefault = true, .button = Button::ButInput},
    memo("LabelVinSystem", {140, 76, 353, 33}, 2),
    memo("Label_7C", {140, 240, 353, 33}, 3),
    {.name = "Button2", .kind = ControlKind::Button, .geometry = {372, 48, 41, 25}, .text = "Test",
     .hint = "ここ押すと、Zuboのカマロ君のVINが入力されます(^_^;", .tabOrder = 4, .button = Button::Button2},
    {.name = "ButClip", .kind = ControlKind::Button, .geometry = {416, 48, 77, 25}, .text = "ToClipBoard",
     .hint = "VIN内容をクリップボードにコピーします", .tabOrder = 5, .enabled = false, .button = Button::ButClip},
}};

constexpr FormDescription kMainForm{
    .name = "MainForm",
    .caption = "Zubo's VIN Zodavavi",
    .left = 165,
    .top = 101,
    .clientWidth = 498,
    .clientHeight = 417,
    .designDpi = 96,
    .font = kGothic,
    .initialFocus = "EditVIN",
    .controls = kControls,
};

} // namespace

const FormDescription& mainFormDescription() { return kMainForm; }

const ControlDescription* findControl(std::string_view name)
{
    const auto found = std::find_if(kControls.begin(), kControls.end(),
                                    [name](const ControlDescription& control) { return control.name == name; });
    return found == kControls.end() ? nullptr : &*found;
}

std::optional<Field> fieldOf(const ControlDescription& control)
{
    for (const Field field : allFields()) {
        if (fieldName(field) == control.name)
            return field;
    }
    return std::nullopt;
}

const ControlDescription& controlOf(Field field)
{
    // Every field's control is in the table (tested), so this finds one.
    return *findControl(fieldName(field));
}

const ControlDescription& controlOf(Button button)
{
    // Every button's control is in the table (tested), so this finds one.
    return *std::find_if(kControls.begin(), kControls.end(),
                         [button](const ControlDescription& control) { return control.button == button; });
}

} // namespace zodavavi
