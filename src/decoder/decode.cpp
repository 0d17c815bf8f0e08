// SPDX-License-Identifier: MIT
// The decoding of one VIN through a loaded lookup file.
#include <algorithm>

#include "loaded_lookup.h"
#include "utf8.h"

namespace zodavavi {

std::string FieldText::joined() const
{
    std::string text;
    forEachPiece([&](std::string_view line, bool) { text.append(line); }, [&] { text.push_back('\n'); });
    return text;
}

const std::vector<Field>& Decoding::writtenFields()
{
    // The value fields in the order the section table first fills them, each after
    // its caption where the decoding switches that; then the serial.
    static const std::vector<Field> fields = [] {
        std::vector<Field> result;
        for (const SectionRule& rule : sectionRules()) {
            if (std::find(result.begin(), result.end(), rule.field) != result.end())
                continue;
            const Field caption = captionOf(rule.field);
            if (switchedCaption(caption, VinSystem::Car))
                result.push_back(caption);
            result.push_back(rule.field);
        }
        result.push_back(Field::Label_12C);
        return result;
    }();
    return fields;
}

namespace {

FieldText oneLine(std::string_view text)
{
    return FieldText{{text}, 1, static_cast<std::uint8_t>(needsNoEscaping(text) ? 1 : 0)};
}

// What a decoding of one VIN system does, worked out once from the section table.
struct Plan {
    // Every field's text before the look-ups: the captions as that system shows
    // them, and each value field with as many lines as sections fill it.
    std::array<FieldText, kFieldCount> texts{};
    // Each section the system reads: its rule, the field it fills and the line.
    struct Step {
        std::uint8_t rule;
        std::uint8_t field;
        std::uint8_t line;
    };
    std::vector<Step> steps;
};

Plan planFor(VinSystem system)
{
    Plan plan;
    for (const Field field : allFields()) {
        const std::string_view text = switchedCaption(field, system).value_or(initialText(field));
        if (!text.empty())
            plan.texts[indexOf(field)] = oneLine(text);
    }
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (!readsIn(rules[r].readBy, system))
            continue;
        // The sections of one field follow each other in the table: each adds a line.
        FieldText& text = plan.texts[indexOf(rules[r].field)];
        plan.steps.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(indexOf(rules[r].field)), text.count});
        ++text.count;
    }
    return plan;
}

const Plan& planOf(VinSystem system)
{
    static const Plan car = planFor(VinSystem::Car);
    static const Plan truck = planFor(VinSystem::Truck);
    return system == VinSystem::Car ? car : truck;
}

} // namespace

Decoding decode(const Lookup& lookup, std::string_view vin)
{
    Decoding decoding;
    decoding.checked = checkVin(vin);
    if (!decoding.checked)
        return decoding;
    const VinCharacters characters = vinCharacters(vin);
    const VinClasses classes = classesOf(characters);
    decoding.system = vinSystemOf(characters.at[2]);
    const Plan& plan = planOf(decoding.system);
    decoding.texts = plan.texts;
    const FieldText given = oneLine(vin);
    decoding.texts[indexOf(Field::EditVIN)] = given;

    const CompiledTable& table = lookup.m_loaded->table;
    const auto& rules = sectionRules();
    for (const Plan::Step& step : plan.steps) {
        const std::optional<CompiledTable::Value> value = table.find(step.rule, keyOf(rules[step.rule], characters), classes);
        FieldText& text = decoding.texts[step.field];
        text.lines[step.line] = value ? value->text : kFallbackText;
        if (!value || value->plain)
            text.plainLines = static_cast<std::uint8_t>(text.plainLines | (1u << step.line));
    }

    // Characters 12 to 17, as the VIN text holds them: one stretch of it.
    std::size_t begin = vin.size();
    std::size_t end = vin.size();
    if (!characters.at[11].empty()) {
        begin = static_cast<std::size_t>(characters.at[11].data() - vin.data());
        const std::string_view last = characters.at[characters.count - 1];
        end = static_cast<std::size_t>(last.data() - vin.data()) + last.size();
    }
    decoding.texts[indexOf(Field::Label_12C)] = FieldText{{vin.substr(begin, end - begin)}, 1, given.plainLines};
    return decoding;
}

} // namespace zodavavi
