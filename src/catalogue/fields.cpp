// SPDX-License-Identifier: MIT
// The field catalogue's tables: control names, the texts at opening, the rows and the copy order.
#include <zodavavi/fields.h>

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
    {Field::LabelVin, Field::EditVIN, std::nullopt, "vin", 0},
    {Field::LabelTVinSystem, Field::LabelVinSystem, Value::VinSystem, "vin_system", 1},
    {Field::LabelTCountry, Field::LabelCountry, Value::Country, "country", 2},
    {Field::LabelTMANUFACTUER, Field::LabelMANUFACTUER, Value::Manufacturer, "manufacturer", 3},
    {Field::LabelTMake, Field::LabelMAKE, Value::Make, "make", 4},
    {Field::Label_45, Field::Label_45C, Value::CarLine, "car_line", 5},
    {Field::Label_6, Field::Label_6C, Value::BodyStyle, "body_style", -1},
    {Field::Label_7, Field::Label_7C, Value::Restraint, "restraint", 6},
    {Field::Label_8_1, Field::Label_8_1C, Value::RpoCode, "rpo_code", 7},
    {Field::Label_8_2, Field::Label_8_2C, Value::Displacement, "displacement", 9},
    {Field::Label_8_3, Field::Label_8_3C, Value::Cylinders, "cylinders", 8},
    {Field::Label_8_4, Field::Label_8_4C, Value::FuelSystem, "fuel_system", 10},
    {Field::Label_8_6, Field::Label_8_6C, Value::ProductIn, "product_in", 11},
    {Field::Label_10, Field::Label_10C, Value::ModelYear, "model_year", 12},
    {Field::Label_11, Field::Label_11C, Value::AssemblyPlant, "assembly_plant", 13},
    {Field::Label_12, Field::Label_12C, Value::Serial, "serial", 14},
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

// The row of each decoder's value.
constexpr std::array<std::size_t, kValueCount> kRowOfValue = [] {
    std::array<std::size_t, kValueCount> rows{};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].decoded)
            rows[indexOf(*kRows[i].decoded)] = i;
    }
    return rows;
}();

static_assert([] {
    // Every value is shown by exactly one row.
    std::array<int, kValueCount> uses{};
    for (const CaptionedField& row : kRows) {
        if (row.decoded)
            ++uses[indexOf(*row.decoded)];
    }
    for (const int count : uses) {
        if (count != 1)
            return false;
    }
    return true;
}(), "each value of a decoding has one row");

} // namespace

const CaptionedField* rowCaptionedBy(Field caption)
{
    for (const CaptionedField& row : kRows) {
        if (row.caption == caption)
            return &row;
    }
    return nullptr;
}

const CaptionedField& rowOf(Value value) { return kRows[kRowOfValue[indexOf(value)]]; }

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
