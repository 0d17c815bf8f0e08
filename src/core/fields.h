// SPDX-License-Identifier: MIT
// The display fields of the main form and its rows: for each row its caption
// label, its value field, the stable English name the command line gives the
// value (JSON keys) and the place of the row in the copy text. The form model,
// the window description, the command line's columns and the section table all
// read this one catalogue; it depends on nothing else of the core.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zodavavi {

// Every text slot of the main form, named after the control that shows it.
// Caption labels and their value fields alternate, in the order of the window's rows.
enum class Field {
    LabelVin, EditVIN,
    LabelTVinSystem, LabelVinSystem,
    LabelTCountry, LabelCountry,
    LabelTMANUFACTUER, LabelMANUFACTUER,
    LabelTMake, LabelMAKE,
    Label_45, Label_45C,
    Label_6, Label_6C,
    Label_7, Label_7C,
    Label_8,
    Label_8_1, Label_8_1C,
    Label_8_2, Label_8_2C,
    Label_8_3, Label_8_3C,
    Label_8_4, Label_8_4C,
    Label_8_6, Label_8_6C,
    Label_10, Label_10C,
    Label_11, Label_11C,
    Label_12, Label_12C,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Label_12C) + 1;

constexpr std::size_t indexOf(Field field) { return static_cast<std::size_t>(field); }

// Every field, in declaration order.
const std::array<Field, kFieldCount>& allFields();

// The control name of a field ("EditVIN", "Label_8_2C", ...): the object name of its widget.
std::string_view fieldName(Field field);

// The text a field shows when the window opens: its caption, or empty for a value field.
std::string_view initialText(Field field);

// A row of the form: a caption label and the value field it names. The group
// caption Label_8 names no field of its own and is in no row.
struct CaptionedField {
    Field caption;
    Field value;
    // The value's name in the command line's JSON output ("vin", "country", ...).
    // Positions 4 to 7 are named after the car layout; for VIN system 2 they hold
    // what the window shows there (GVWR range, brakes and line; series; body type).
    std::string_view jsonKey;
    // The row's line in the copy text, from 0; -1 for a row the copy leaves out.
    int copyLine;
};
inline constexpr std::size_t kCaptionedFieldCount = 16;
inline constexpr std::size_t kCopiedLineCount = 15;

// Every row, in the order of the window, top to bottom.
const std::array<CaptionedField, kCaptionedFieldCount>& captionedFields();

// The rows of the copy text, in its order.
const std::array<CaptionedField, kCopiedLineCount>& copiedRows();

// The row whose value field this is, or nullptr for a caption or Label_8.
const CaptionedField* rowOf(Field value);

// The caption label of a value field's row; the field itself when it is no value field.
Field captionOf(Field value);

} // namespace zodavavi
