// SPDX-License-Identifier: MIT
// What each section of the lookup file means to the program: the one table the
// decoder, the lookup-file checker, the command line (--sections) and the tests
// read. For each section: the VIN positions whose characters form its key, the
// VIN system that reads it, the value field it fills and the characters a VIN
// holds at its key positions.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "fields.h"
#include "vin.h"

namespace zodavavi {

// Which VIN system reads a section.
enum class ReadBy { Both, Car, Truck };

constexpr bool readsIn(ReadBy readBy, VinSystem system)
{
    return readBy == ReadBy::Both || (readBy == ReadBy::Car) == (system == VinSystem::Car);
}

// The characters GM's layout of model years 1981 to 2009 puts at a key position,
// narrower than what the VIN standard allows there: letters in positions 4 and 5,
// digits in 6 and 7. From 2010 GM's positions 4 to 8 hold any VIN character.
enum class Layout { Any, Letters, Digits };

struct SectionRule {
    std::string_view name;
    // The first VIN position of the key and how many positions follow it ("45":
    // 4 and 2). Position 0: the key is the VIN system number, "1" or "2".
    int firstPosition = 0;
    int keyLength = 1;
    ReadBy readBy = ReadBy::Both;
    // The value field it fills. Sections of one VIN system that fill the same field
    // give one line each, joined by LF in the order of this table.
    Field field = Field::LabelCountry;
    Layout layout = Layout::Any;

    bool keyedBySystem() const { return firstPosition == 0; }
};

inline constexpr std::size_t kSectionCount = 24;

// Every section the program reads, in the order a decoding fills the fields.
const std::array<SectionRule, kSectionCount>& sectionRules();

// The rule of a section name (without conditions), comparing without regard to
// ASCII case; nullptr for a section no decoding reads.
const SectionRule* sectionRuleNamed(std::string_view name);

// The caption a VIN system gives a caption label the decoding switches, or
// nullopt for a caption that never changes.
std::optional<std::string_view> switchedCaption(Field caption, VinSystem system);

// The characters a VIN holds at a key position, by the VIN standard: digits and
// the letters other than I, O and Q; position 10 (the model year) never U, Z or 0.
bool vinHoldsAt(int position, char c);
// Why vinHoldsAt rules out VIN characters at a position, for messages; empty
// where it rules out none.
std::string_view positionRuleOf(int position);

// True when GM's layout puts the key in the section (upper case, as a VIN holds it).
bool layoutHolds(const SectionRule& rule, std::string_view key);

// The key positions as text, "4,5"; "-" for the section keyed by the VIN system number.
std::string positionsText(const SectionRule& rule);
// "1", "2" or "both".
std::string_view readByText(ReadBy readBy);

} // namespace zodavavi
