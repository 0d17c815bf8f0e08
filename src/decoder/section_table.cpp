// SPDX-License-Identifier: MIT
// The table of the sections a decoding reads, the keys a VIN gives them and the
// keys a VIN can give them, and the captions each VIN system shows.
#include <string>

#include "ascii.h"
#include <zodavavi/rules.h>
#include "utf8.h"

namespace zodavavi {

namespace {

constexpr SectionRule rule(std::string_view name, int position, ReadBy readBy, Value value,
                           Layout layout = Layout::Any, int keyLength = 1)
{
    return {name, position, keyLength, readBy, value, layout};
}

constexpr std::array<SectionRule, kSectionCount> kRules = {{
    rule("1", 1, ReadBy::Both, Value::Country),
    rule("2", 2, ReadBy::Both, Value::Manufacturer),
    rule("3", 3, ReadBy::Both, Value::Make),
    rule("VIN_SYSTEM", 0, ReadBy::Both, Value::VinSystem),
    rule("45", 4, ReadBy::Car, Value::CarLine, Layout::Letters, 2),
    rule("6", 6, ReadBy::Car, Value::BodyStyle, Layout::Digits),
    rule("7", 7, ReadBy::Car, Value::Restraint, Layout::Digits),
    rule("8_1", 8, ReadBy::Car, Value::RpoCode),
    rule("8_2", 8, ReadBy::Car, Value::Displacement),
    rule("8_3", 8, ReadBy::Car, Value::Cylinders),
    rule("8_4", 8, ReadBy::Car, Value::FuelSystem),
    rule("8_6", 8, ReadBy::Car, Value::ProductIn),
    rule("4_1", 4, ReadBy::Truck, Value::CarLine, Layout::Letters),
    rule("4_2", 4, ReadBy::Truck, Value::CarLine, Layout::Letters),
    // GM's medium-duty trucks (forward control) carry digits in position 5 too.
    rule("5", 5, ReadBy::Truck, Value::CarLine),
    rule("6B", 6, ReadBy::Truck, Value::BodyStyle, Layout::Digits),
    rule("7B", 7, ReadBy::Truck, Value::Restraint, Layout::Digits),
    rule("8B_1", 8, ReadBy::Truck, Value::RpoCode),
    rule("8B_2", 8, ReadBy::Truck, Value::Displacement),
    rule("8B_3", 8, ReadBy::Truck, Value::Cylinders),
    rule("8B_4", 8, ReadBy::Truck, Value::FuelSystem),
    rule("8B_6", 8, ReadBy::Truck, Value::ProductIn),
    rule("10", 10, ReadBy::Both, Value::ModelYear),
    rule("11", 11, ReadBy::Both, Value::AssemblyPlant),
}};

static_assert([] {
    for (const SectionRule& r : kRules) {
        if (r.keyLength < 1 || r.firstPosition < 0 || r.firstPosition + r.keyLength - 1 > static_cast<int>(kMaxVinLength))
            return false;
        if (r.firstPosition == 0 && r.keyLength != 1)
            return false;
    }
    return true;
}(), "every key lies within the VIN");

static_assert([] {
    // A decoding joins the lines of a value as it meets them: the sections one
    // VIN system reads for a value follow each other.
    for (const VinSystem system : {VinSystem::Car, VinSystem::Truck}) {
        for (std::size_t i = 0; i < kRules.size(); ++i) {
            bool left = false; // a section of another value came after one of this one
            for (std::size_t j = i + 1; j < kRules.size(); ++j) {
                if (!readsIn(kRules[j].readBy, system) || !readsIn(kRules[i].readBy, system))
                    continue;
                if (kRules[j].value != kRules[i].value)
                    left = true;
                else if (left)
                    return false;
            }
        }
    }
    return true;
}(), "the sections of one value follow each other");

static_assert([] {
    for (const VinSystem system : {VinSystem::Car, VinSystem::Truck}) {
        for (const SectionRule& value : kRules) {
            std::size_t lines = 0;
            for (const SectionRule& r : kRules)
                lines += readsIn(r.readBy, system) && r.value == value.value ? 1 : 0;
            if (lines > kMaxValueLines)
                return false;
        }
    }
    return true;
}(), "no value takes more lines than kMaxValueLines");

struct SwitchedCaption {
    Value value;
    std::string_view car;
    std::string_view truck;
};

constexpr std::array<SwitchedCaption, 3> kSwitchedCaptions = {{
    {Value::CarLine, "CAR LINE/SERIES:", "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:"},
    {Value::BodyStyle, "BODY(GM) STYLE:", "SERIES:"},
    {Value::Restraint, "RESTRAINT SYSTEM:", "BODY TYPE:"},
}};

constexpr int kModelYearPosition = 10;
constexpr std::string_view kNoModelYear = "UZ0";

} // namespace

const std::array<SectionRule, kSectionCount>& sectionRules() { return kRules; }

const SectionRule* sectionRuleNamed(std::string_view name)
{
    for (const SectionRule& r : kRules) {
        if (asciiEqualFolded(r.name, name))
            return &r;
    }
    return nullptr;
}

std::optional<std::string_view> switchedCaption(Value value, VinSystem system)
{
    for (const SwitchedCaption& entry : kSwitchedCaptions) {
        if (entry.value == value)
            return system == VinSystem::Car ? entry.car : entry.truck;
    }
    return std::nullopt;
}

std::string_view keyOf(const SectionRule& r, const VinCharacters& vin)
{
    if (r.keyedBySystem())
        return vinSystemOf(vin.at[2]) == VinSystem::Car ? "1" : "2";
    // The VIN's text from the first position to the last; positions past its end
    // are empty and add nothing.
    const std::string_view first = vin.at[static_cast<std::size_t>(r.firstPosition - 1)];
    if (first.empty())
        return {};
    const char* end = first.data() + first.size();
    for (int i = 1; i < r.keyLength; ++i) {
        const std::string_view c = vin.at[static_cast<std::size_t>(r.firstPosition - 1 + i)];
        if (c.empty())
            break;
        end = c.data() + c.size();
    }
    return std::string_view(first.data(), static_cast<std::size_t>(end - first.data()));
}

bool vinHoldsAt(int position, char c)
{
    if (!isVinCharacter(c))
        return false;
    return position != kModelYearPosition || kNoModelYear.find(c) == std::string_view::npos;
}

std::optional<KeyFault> keyFault(const SectionRule& r, std::string_view key)
{
    if (r.keyedBySystem()) {
        if (key == "1" || key == "2")
            return std::nullopt;
        return KeyFault::NotSystemNumber;
    }
    if (splitCharacters(key).size() != static_cast<std::size_t>(r.keyLength))
        return KeyFault::WrongLength;
    for (const char c : key) {
        const char upper = asciiUpper(c);
        if (upper == 'I' || upper == 'O' || upper == 'Q')
            return KeyFault::IOrOorQ;
        if (!isVinCharacter(upper))
            return KeyFault::NoVinCharacter;
    }
    // Every character is a VIN character now, one byte each.
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (!vinHoldsAt(r.firstPosition + static_cast<int>(i), asciiUpper(key[i])))
            return KeyFault::NotAtPosition;
    }
    if (asciiUpperCase(key) != key)
        return KeyFault::LowerCase;
    return std::nullopt;
}

std::string describeKeyFault(KeyFault fault, const SectionRule& r, std::string_view key)
{
    switch (fault) {
    case KeyFault::NotSystemNumber:
        return "no VIN can hold it: the section is read with the VIN system number, \"1\" or \"2\"";
    case KeyFault::WrongLength: {
        const std::size_t length = splitCharacters(key).size();
        return "no VIN can hold it: " + std::to_string(length) + (length == 1 ? " character" : " characters") +
               " where the section is read with " + std::to_string(r.keyLength);
    }
    case KeyFault::IOrOorQ:
        return "no VIN can hold it: VINs hold no I, O or Q";
    case KeyFault::NoVinCharacter:
        return "no VIN can hold it: VINs hold only digits and the letters A to Z";
    case KeyFault::NotAtPosition:
        // Only the model year's position rules out VIN characters.
        return "no VIN can hold it: position 10 (the model year) never holds U, Z or 0";
    case KeyFault::LowerCase:
        return "it is lower case; VINs are upper case (the key is read as \"" + asciiUpperCase(key) + "\")";
    }
    return {};
}

bool layoutHolds(const SectionRule& r, std::string_view key)
{
    if (keyFault(r, key))
        return false;
    for (const char c : key) {
        if (r.layout == Layout::Letters && !(c >= 'A' && c <= 'Z'))
            return false;
        if (r.layout == Layout::Digits && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

std::string positionsText(const SectionRule& r)
{
    if (r.keyedBySystem())
        return "-";
    std::string text;
    for (int i = 0; i < r.keyLength; ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(r.firstPosition + i);
    }
    return text;
}

std::string_view readByText(ReadBy readBy)
{
    switch (readBy) {
    case ReadBy::Both: return "both";
    case ReadBy::Car: return "1";
    case ReadBy::Truck: return "2";
    }
    return "both";
}

} // namespace zodavavi
