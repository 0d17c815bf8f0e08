// SPDX-License-Identifier: MIT
// Conditional sections of the lookup file. A section name may carry conditions
// on other VIN characters after it, separated by single spaces:
//
//     [8B_1 10=RSTVW]     character 10 is one of R, S, T, V, W
//     [45 3=1 10=BCDEF]   character 3 is "1" and character 10 one of B to F
//
// Such a section answers a look-up of its plain name (here "8B_1" or "45") when
// every condition holds for the VIN being decoded. To any profile reader it is
// just a section of that whole name, so the file still reads everywhere.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zodavavi {

// POSITION=CHARACTERS: the VIN character at `position` (1 to 17) is one of `characters`.
struct SectionCondition {
    int position = 0;
    std::string characters; // VIN characters, upper case
};

struct SectionName {
    std::string base;                       // the name before the first space
    std::vector<SectionCondition> conditions; // empty for a plain name
    std::string problem;                    // why the conditions are malformed; empty when they are not

    bool isConditional() const { return !conditions.empty() || !problem.empty(); }
    // A conditional section with malformed conditions never applies.
    bool isMalformed() const { return !problem.empty(); }
};

// Splits a section name (UTF-8) into its plain name and its conditions. A name
// without a space is plain. Conditions are malformed when a word after the name
// is not POSITION=CHARACTERS with a position from 1 to 17 written without a
// leading zero and one or more VIN characters (digits and the letters other than
// I, O and Q, in either case), or when two spaces follow each other.
SectionName parseSectionName(std::string_view name);

// True when every condition holds for the VIN text (upper case, as the input
// field holds it). A malformed name never holds; a position past the text's
// end does not hold.
bool conditionsHold(const SectionName& name, std::string_view vin);

// The decoder's test, without building a SectionName: the plain name of a
// conditional section whose conditions are well formed and all hold for the VIN
// (its characters, one code point each, as splitCharacters gives them); nullopt
// for a plain name, a malformed one, or conditions that do not hold.
std::optional<std::string_view> baseIfConditionsHold(std::string_view name,
                                                     std::span<const std::string_view> vinCharacters);

// True for the characters a VIN holds: digits and capital letters except I, O and Q.
bool isVinCharacter(char c);

} // namespace zodavavi
