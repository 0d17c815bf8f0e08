// SPDX-License-Identifier: MIT
#include "sections.h"

#include <algorithm>

#include "vin.h"

namespace zodavavi {

bool isVinCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z' && c != 'I' && c != 'O' && c != 'Q');
}

namespace {

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The word in double quotes, begun by appending: GCC 12 at -O3 falsely reports
// -Wrestrict for a literal prepended to a temporary string ("\"" + std::string).
std::string quoted(std::string_view word)
{
    std::string text;
    text.reserve(word.size() + 2);
    text.append("\"").append(word).append("\"");
    return text;
}

// One POSITION=CHARACTERS word, or an explanation of what is wrong with it.
std::string parseCondition(std::string_view word, SectionCondition& condition)
{
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos)
        return quoted(word) + " is no condition POSITION=CHARACTERS";
    const std::string_view position = word.substr(0, equals);
    const std::string_view characters = word.substr(equals + 1);
    const bool digits = !position.empty() && position.size() <= 2 &&
                        std::all_of(position.begin(), position.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int number = digits ? std::stoi(std::string(position)) : 0;
    if (!digits || position.front() == '0' || number < 1 || number > static_cast<int>(kMaxVinLength))
        return quoted(word) + ": the position must be a number from 1 to 17";
    if (characters.empty())
        return quoted(word) + ": no characters after \"=\"";
    condition.position = number;
    condition.characters.clear();
    for (const char c : characters) {
        const char upper = asciiUpper(c);
        if (!isVinCharacter(upper))
            return quoted(word) + ": " + quoted(std::string_view(&c, 1)) + " is no VIN character";
        condition.characters += upper;
    }
    return {};
}

} // namespace

SectionName parseSectionName(std::string_view name)
{
    SectionName result;
    const std::size_t space = name.find(' ');
    result.base = std::string(name.substr(0, space));
    if (space == std::string_view::npos)
        return result;
    for (std::string_view rest = name.substr(space + 1);;) {
        const std::size_t next = rest.find(' ');
        const std::string_view word = rest.substr(0, next);
        if (word.empty()) {
            result.problem = "conditions are separated by single spaces";
            break;
        }
        SectionCondition condition;
        result.problem = parseCondition(word, condition);
        if (!result.problem.empty())
            break;
        result.conditions.push_back(std::move(condition));
        if (next == std::string_view::npos)
            break;
        rest = rest.substr(next + 1);
    }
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
        const auto index = static_cast<std::size_t>(condition.position - 1);
        if (index >= characters.size() || characters[index].size() != 1)
            return false;
        return condition.characters.find(characters[index].front()) != std::string::npos;
    });
}

} // namespace zodavavi
