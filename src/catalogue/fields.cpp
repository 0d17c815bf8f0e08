// SPDX-License-Identifier: MIT
// The field catalogue's tables: control names, the texts at opening, the rows and the copy order.
#include "fields.h"

namespace zodavavi {

namespace {

struct FieldInfo {
    std::string_view name;
    std::string_view initialText;
};

constexpr std::array<FieldInfo, kFieldCount> kFields = {{
#define ZODAVAVI_FIELD_INFO(name, initialText) {#name, initialText},
    ZODAVAVI_FIELDS(ZODAVAVI_FIELD_INFO)
#undef ZODAVAVI_FIELD_INFO
}};

// The rows. The copy text leaves out the body style row and has the cylinders
// before the displacement.
constexpr std::array<CaptionedField, kCaptionedFieldCount> kRows = {{
    {Field::LabelVin, Field::EditVIN, "vin", 0},
    {Field::LabelTVinSystem, Field::LabelVinSystem, "vin_system", 1},
    {Field::LabelTCountry, Field::LabelCountry, "country", 2},
    {Field::LabelTMANUFACTUER, Field::LabelMANUFACTUER, "manufacturer", 3},
    {Field::LabelTMake, Field::LabelMAKE, "make", 4},
    {Field::Label_45, Field::Label_45C, "car_line", 5},
    {Field::Label_6, Field::Label_6C, "body_style", -1},
    {Field::Label_7, Field::Label_7C, "restraint", 6},
    {Field::Label_8_1, Field::Label_8_1C, "rpo_code", 7},
    {Field::Label_8_2, Field::Label_8_2C, "displacement", 9},
    {Field::Label_8_3, Field::Label_8_3C, "cylinders", 8},
    {Field::Label_8_4, Field::Label_8_4C, "fuel_system", 10},
    {Field::Label_8_6, Field::Label_8_6C, "product_in", 11},
    {Field::Label_10, Field::Label_10C, "model_year", 12},
    {Field::Label_11, Field::Label_11C, "assembly_plant", 13},
    {Field::Label_12, Field::Label_12C, "serial", 14},
}};

constexpr std::array<CaptionedField, kCopiedLineCount> copyOrder()
{
    std::array<CaptionedField, kCopiedLineCount> lines{};
    for (const CaptionedField& row : kRows) {
        if (row.copyLine >= 0)
            lines[static_cast<std::size_t>(row.copyLine)] = row;
    }
    return lines;
}

constexpr std::array<CaptionedField, kCopiedLineCount> kCopied = copyOrder();

static_assert([] {
    // Every copy line is taken by exactly one row.
    std::array<int, kCopiedLineCount> uses{};
    for (const CaptionedField& row : kRows) {
        if (row.copyLine >= static_cast<int>(kCopiedLineCount))
            return false;
        if (row.copyLine >= 0)
            ++uses[static_cast<std::size_t>(row.copyLine)];
    }
    for (const int count : uses) {
        if (count != 1)
            return false;
    }
    return true;
}(), "each line of the copy text comes from one row");

constexpr std::array<Field, kFieldCount> kCaptionOf = [] {
    std::array<Field, kFieldCount> captions{};
    for (std::size_t i = 0; i < kFieldCount; ++i)
        captions[i] = static_cast<Field>(i);
    for (const CaptionedField& row : kRows)
        captions[indexOf(row.value)] = row.caption;
    return captions;
}();

} // namespace

Field captionOf(Field value) { return kCaptionOf[indexOf(value)]; }

const std::array<Field, kFieldCount>& allFields()
{
    static constexpr std::array<Field, kFieldCount> fields = [] {
        std::array<Field, kFieldCount> result{};
        for (std::size_t i = 0; i < kFieldCount; ++i)
            result[i] = static_cast<Field>(i);
        return result;
    }();
    return fields;
}

std::string_view fieldName(Field field) { return kFields[indexOf(field)].name; }

std::string_view initialText(Field field) { return kFields[indexOf(field)].initialText; }

const std::array<CaptionedField, kCaptionedFieldCount>& captionedFields() { return kRows; }

const std::array<CaptionedField, kCopiedLineCount>& copiedRows() { return kCopied; }

const CaptionedField* rowOf(Field value)
{
    for (const CaptionedField& row : kRows) {
        if (row.value == value)
            return &row;
    }
    return nullptr;
}

} // namespace zodavavi
