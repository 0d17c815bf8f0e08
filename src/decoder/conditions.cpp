// SPDX-License-Identifier: MIT
// The conditions a section's name may carry: their syntax and whether they hold.
#include <algorithm>
#include <span>

#include "ascii.h"
#include <zodavavi/rules.h>
#include "utf8.h"

namespace zodavavi {

namespace {

enum class Fault { None, DoubledSpace, NoCondition, BadPosition, NoCharacters, NoVinCharacter };

struct WalkResult {
    Fault fault = Fault::None;
    std::string_view word; // the word at fault
    char character = 0;    // Fault::NoVinCharacter: the character at fault
};

// Walks the conditions of a section name (what follows its first space): calls
// onCondition(position, characters) for each well-formed one, in order, until it
// returns false or a word is malformed.
template <class OnCondition>
WalkResult walkConditions(std::string_view rest, OnCondition&& onCondition)
{
    for (;;) {
        const std::size_t next = rest.find(' ');
        const std::string_view word = rest.substr(0, next);
        if (word.empty())
            return {Fault::DoubledSpace, word};
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos)
            return {Fault::NoCondition, word};
        const std::string_view position = word.substr(0, equals);
        const std::string_view characters = word.substr(equals + 1);
        int number = 0;
        for (const char c : position)
            number = (c >= '0' && c <= '9' && number <= 99) ? number * 10 + (c - '0') : 1000;
        if (position.empty() || position.front() == '0' || number < 1 || number > static_cast<int>(kMaxVinLength))
            return {Fault::BadPosition, word};
        if (characters.empty())
            return {Fault::NoCharacters, word};
        for (const char c : characters) {
            if (!isVinCharacter(asciiUpper(c)))
                return {Fault::NoVinCharacter, word, c};
        }
        if (!onCondition(number, characters) || next == std::string_view::npos)
            return {};
        rest = rest.substr(next + 1);
    }
}

// The word in double quotes, begun by appending: GCC 12 at -O3 falsely reports
// -Wrestrict for a literal prepended to a temporary string ("\"" + std::string).
std::string quoted(std::string_view word)
{
    std::string text;
    text.reserve(word.size() + 2);
    text.append("\"").append(word).append("\"");
    return text;
}

std::string describe(const WalkResult& result)
{
    switch (result.fault) {
    case Fault::None:
        return {};
    case Fault::DoubledSpace:
        return "conditions are separated by single spaces";
    case Fault::NoCondition:
        return quoted(result.word) + " is no condition POSITION=CHARACTERS";
    case Fault::BadPosition:
        return quoted(result.word) + ": the position must be a number from 1 to 17";
    case Fault::NoCharacters:
        return quoted(result.word) + ": no characters after \"=\"";
    case Fault::NoVinCharacter:
        return quoted(result.word) + ": " + quoted(std::string_view(&result.character, 1)) + " is no VIN character";
    }
    return {};
}

// Whether the VIN character at a position (its characters one code point each) is
// one of a condition's characters, which compare without case.
bool holds(int position, std::string_view characters, std::span<const std::string_view> vinCharacters)
{
    const auto index = static_cast<std::size_t>(position - 1);
    if (index >= vinCharacters.size() || vinCharacters[index].size() != 1)
        return false;
    const char actual = vinCharacters[index].front();
    return std::any_of(characters.begin(), characters.end(), [&](char c) { return asciiUpper(c) == actual; });
}

} // namespace

SectionName parseSectionName(std::string_view name)
{
    SectionName result;
    const std::size_t space = name.find(' ');
    result.base = std::string(name.substr(0, space));
    if (space == std::string_view::npos)
        return result;
    const WalkResult walk = walkConditions(name.substr(space + 1), [&](int position, std::string_view characters) {
        SectionCondition condition{position, std::string(characters)};
        std::transform(condition.characters.begin(), condition.characters.end(), condition.characters.begin(),
                       asciiUpper);
        result.conditions.push_back(std::move(condition));
        return true;
    });
    result.problem = describe(walk);
    if (!result.problem.empty())
        result.conditions.clear();
    return result;
}

bool conditionsHold(const SectionName& name, std::string_view vin)
{
    if (name.isMalformed())
        return false;
    const std::vector<std::string_view> characters = splitCharacters(vin);
    return std::all_of(name.conditions.begin(), name.conditions.end(), [&](const SectionCondition& condition) {
        return holds(condition.position, condition.characters, characters);
    });
}

} // namespace zodavavi
