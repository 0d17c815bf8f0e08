// SPDX-License-Identifier: MIT
// The one description of the main window, for every toolkit: the form's own
// properties and each control's kind, place, size, font, fixed text, hint and
// tab position, at the design resolution. The Qt window and the Win32 window
// both make their controls from it, so they cannot drift apart. The texts of
// the display fields are not here: the form model (Main.h) holds them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <zodavavi/fields.h>

namespace zodavavi {

enum class ControlKind {
    Frame,  // a lowered rectangular bevel around a value
    Label,  // one or more lines of plain text, clipped at its right edge, never wrapped
    Edit,   // the single-line input field; its rules are normalizeVinInput and fitInputEdit
    Memo,   // read-only multi-line text that wraps; button-face colour, sunken 3-D border
    Button, // a push button
};

// The form's buttons, each with its command (TMainForm::click).
enum class Button { ButInput, Button2, ButClip };

// How a font's size is read.
enum class FontHeight {
    Character, // the character (em) height: 12 px is 9 pt
    Cell,      // the cell height, ascent plus descent: the height of one line of its text
};

// A font by family name and size, in pixels at the design resolution (96 dpi).
struct FontDescription {
    std::string_view family{};
    int pixelSize = 12;
    bool bold = false;
    FontHeight height = FontHeight::Character;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class TextAlignment { Left, Centre };

struct ControlDescription {
    std::string_view name{}; // the control name; a display field's name (fieldName) where it shows one
    ControlKind kind = ControlKind::Label;
    Rect geometry{};       // in the client area, at the design resolution
    // The control's own font. Without one it uses the form's. With one equal to the
    // form's it keeps that font should the form's change.
    std::optional<FontDescription> font{};
    // Fixed text: button captions and the title; display fields take the model's. A
    // label's fixed text is drawn in the largest size up to its font's that fits its width.
    std::string_view text{};
    std::string_view hint{}; // the tooltip, or empty for none
    bool autoSize = false; // a label that sizes itself to its text (else it keeps its size)
    TextAlignment alignment = TextAlignment::Left;
    int tabOrder = -1;     // position in the tab order; -1 for a control that takes no focus
    bool enabled = true;   // at start
    bool isDefault = false; // the button that Return presses
    std::string_view frames{}; // a frame: the name of the value it surrounds
    std::optional<Button> button{}; // a button: which one
};

struct FormDescription {
    std::string_view name{};    // the form's object name
    std::string_view caption{}; // the window's title bar
    int left = 0;             // the window's fixed place on the screen
    int top = 0;
    int clientWidth = 0;      // the client area, which the user cannot resize
    int clientHeight = 0;
    int designDpi = 96;       // the resolution every size here is given at
    FontDescription font{};
    std::string_view initialFocus{};
    std::span<const ControlDescription> controls{}; // in creation order, back to front
};

const FormDescription& mainFormDescription();

// The control of that name, or nullptr.
const ControlDescription* findControl(std::string_view name);

// The display field a control shows, or nullopt for frames, buttons and the title.
std::optional<Field> fieldOf(const ControlDescription& control);

// The control of a display field. Every field has one.
const ControlDescription& controlOf(Field field);

// The control of a button. Every button has one.
const ControlDescription& controlOf(Button button);

} // namespace zodavavi
