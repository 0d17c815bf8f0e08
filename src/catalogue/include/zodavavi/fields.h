// SPDX-License-Identifier: MIT
// The field catalogue: the display fields of the main form and its rows. For
// each row its caption label, its value field, the decoder's value it shows,
// the stable English name the command line gives the value (JSON keys) and the
// place of the row in the copy text; and the command line's own columns. The
// form model, the window description and the command line all read this one
// catalogue; of the decoder it knows only the names of its values (rules.h).
//
// Defined in: fields.cpp (the tables and the functions here); the copy text's
// writer is inline here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <zodavavi/rules.h>

namespace zodavavi {

// Every text slot of the main form, named after the control that shows it, with
// the text it shows when the window opens (its caption, or empty for a value
// field). Caption labels and their value fields alternate, in the order of the
// window's rows. The one list of the fields: the enum and the names come from it.
#define ZODAVAVI_FIELDS(X)                                                                      \
    X(LabelVin, "VIN（17digit）:") X(EditVIN, "")                                                \
    X(LabelTVinSystem, "VIN SYSTEM:") X(LabelVinSystem, "")                                     \
    X(LabelTCountry, "COUNTRY:") X(LabelCountry, "")                                            \
    X(LabelTMANUFACTUER, "MANUFACTUER:") X(LabelMANUFACTUER, "")                                \
    X(LabelTMake, "MAKE:") X(LabelMAKE, "")                                                     \
    X(Label_45, "CAR LINE/SERIES:") X(Label_45C, "")                                            \
    X(Label_6, "BODY(GM) STYLE") X(Label_6C, "")                                                \
    X(Label_7, "RESTRAINT SYSTEM:") X(Label_7C, "")                                             \
    X(Label_8, "ENGINE TYPE")                                                                   \
    X(Label_8_1, "RPO CODE:") X(Label_8_1C, "")                                                 \
    X(Label_8_2, "ENGINE DISPLACEMENT LITERS:") X(Label_8_2C, "")                               \
    X(Label_8_3, "NO. OF CYLINDERS:") X(Label_8_3C, "")                                         \
    X(Label_8_4, "FUEL SYSTEM:") X(Label_8_4C, "")                                              \
    X(Label_8_6, "PRODUCT IN:") X(Label_8_6C, "")                                               \
    X(Label_10, "MODEL YEAR:") X(Label_10C, "")                                                 \
    X(Label_11, "ASSEMBLY PLANT:") X(Label_11C, "")                                             \
    X(Label_12, "SEQUENTIAL NO.:") X(Label_12C, "")

enum class Field {
#define ZODAVAVI_FIELD_ENUMERATOR(name, initialText) name,
    ZODAVAVI_FIELDS(ZODAVAVI_FIELD_ENUMERATOR)
#undef ZODAVAVI_FIELD_ENUMERATOR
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
    // The decoder's value the field shows; none for the VIN itself (EditVIN).
    std::optional<Value> decoded;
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

// The row whose caption label this is, or nullptr for a value field or Label_8.
const CaptionedField* rowCaptionedBy(Field caption);

// The caption label of a value field's row; the field itself when it is no value field.
Field captionOf(Field value);

// The row that shows a decoder's value. Every value has one.
const CaptionedField& rowOf(Value value);

// The command line's columns after the rows' (TSV and CSV headers): the check's
// result and the message of a VIN that fails it. JSON names them "check" and "message".
inline constexpr std::string_view kCheckCaption = "CHECK:";
inline constexpr std::string_view kMessageCaption = "MESSAGE:";

// The copy text: for each row of copiedRows() its caption and its value, each
// line ended by CR LF (or `lineEnd`). `appendText(out, field, row)` appends the
// text of a field of the row, its caption or its value.
template <typename AppendText>
void appendCopyText(std::string& out, AppendText&& appendText, std::string_view lineEnd = "\r\n")
{
    for (const CaptionedField& row : copiedRows()) {
        appendText(out, row.caption, row);
        appendText(out, row.value, row);
        out += lineEnd;
    }
}

} // namespace zodavavi
