// SPDX-License-Identifier: MIT
// The decoding of one VIN through a loaded lookup file, and the explainer that
// tells where each of its values came from.
#include <algorithm>

#include <new>

#include "loaded_lookup.h"
#include "section_index.h"
#include "utf8.h"

namespace zodavavi {

std::string ValueText::joined() const
{
    std::string text;
    forEachPiece([&](std::string_view line, bool) { text.append(line); }, [&] { text.push_back('\n'); });
    return text;
}

namespace {

// What a decoding of one VIN system does, worked out once from the section table.
struct Plan {
    // Every value's text before the look-ups: as many lines as sections give it.
    std::array<ValueText, kValueCount> values{};
    // Each section the system reads: its rule, the value it gives and the line.
    struct Step {
        std::uint8_t rule;
        std::uint8_t value;
        std::uint8_t line;
    };
    std::vector<Step> steps;
};

Plan planFor(VinSystem system)
{
    Plan plan;
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (!readsIn(rules[r].readBy, system))
            continue;
        // The sections of one value follow each other in the table: each adds a line.
        ValueText& text = plan.values[indexOf(rules[r].value)];
        plan.steps.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(indexOf(rules[r].value)), text.count});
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

// The decoding, with `onLookUp(step, key, classes, text, found)` called after
// each look-up; decode() passes a call that does nothing, which the compiler drops.
template <typename OnLookUp>
Decoding decodeWith(const CompiledTable& table, std::string_view vin, OnLookUp&& onLookUp)
{
    Decoding decoding;
    decoding.checked = checkVin(vin);
    if (!decoding.checked)
        return decoding;
    const VinCharacters characters = vinCharacters(vin);
    const VinClasses classes = classesOf(characters);
    decoding.system = vinSystemOf(characters.at[2]);
    const Plan& plan = planOf(decoding.system);
    decoding.values = plan.values;

    const auto& rules = sectionRules();
    for (const Plan::Step& step : plan.steps) {
        const std::string_view key = keyOf(rules[step.rule], characters);
        const std::optional<CompiledTable::Found> value = table.find(step.rule, key, classes);
        ValueText& text = decoding.values[step.value];
        text.lines[step.line] = value ? value->text : kFallbackText;
        if (!value || value->plain)
            text.plainLines = static_cast<std::uint8_t>(text.plainLines | (1u << step.line));
        onLookUp(step, key, classes, text.lines[step.line], value.has_value());
    }

    // Characters 12 to 17, as the VIN text holds them: one stretch of it.
    std::size_t begin = vin.size();
    std::size_t end = vin.size();
    if (!characters.at[11].empty()) {
        begin = static_cast<std::size_t>(characters.at[11].data() - vin.data());
        const std::string_view last = characters.at[characters.count - 1];
        end = static_cast<std::size_t>(last.data() - vin.data()) + last.size();
    }
    const std::string_view serial = vin.substr(begin, end - begin);
    decoding.values[indexOf(Value::Serial)] =
        ValueText{{serial}, 1, static_cast<std::uint8_t>(needsNoEscaping(serial) ? 1 : 0)};
    return decoding;
}

} // namespace

Decoding decode(const Lookup& lookup, std::string_view vin)
{
    return decodeWith(lookup.m_loaded->table, vin, [](const Plan::Step&, std::string_view, const VinClasses&, std::string_view, bool) {});
}

struct LookUpExplainer::Table {
    CompiledTable table;
};

LookUpExplainer::LookUpExplainer(const Lookup& lookup) : m_lookup(lookup)
{
    const FileText& text = lookup.m_loaded->text;
    // A lookup too large to compile answers like an empty file: so does this.
    try {
        m_table = std::make_unique<const Table>(Table{CompiledTable(text, SectionIndex(text), true)});
    } catch (const std::bad_alloc&) {
        m_table = std::make_unique<const Table>();
    }
    const std::string_view data = text.data;
    for (std::size_t pos = 0; pos < data.size(); pos = lineAt(data, pos).next)
        m_lineStarts.push_back(pos);
}

LookUpExplainer::LookUpExplainer(LookUpExplainer&&) noexcept = default;
LookUpExplainer::~LookUpExplainer() = default;

Decoding LookUpExplainer::explain(std::string_view vin, std::vector<LookUp>& lookUps) const
{
    const FileText& text = m_lookup.m_loaded->text;
    const CompiledTable& table = m_table->table;
    const std::string_view data = text.data;
    const auto& rules = sectionRules();
    const Decoding decoding = decodeWith(
        table, vin,
        [&](const Plan::Step& step, std::string_view key, const VinClasses& classes, std::string_view given, bool found) {
            LookUp row{static_cast<Value>(step.value), given, std::string(rules[step.rule].name), std::string(key), {}};
            // The same look-up again, with the origin the table keeps beside the value.
            const auto origin = found ? table.findWithOrigin(step.rule, key, classes) : std::nullopt;
            if (origin) {
                const std::string_view line = lineAt(data, origin->second.keyLine).text;
                row.section = text.toUtf8(data.substr(origin->second.sectionName, origin->second.sectionNameSize));
                row.key = text.toUtf8(keyLine(line)->key);
                row.line = static_cast<std::size_t>(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(),
                                                                     origin->second.keyLine) -
                                                    m_lineStarts.begin());
            }
            lookUps.push_back(std::move(row));
        });
    if (decoding.checked)
        lookUps.push_back({Value::Serial, decoding.text(Value::Serial).lines[0], {}, {}, {}});
    return decoding;
}

} // namespace zodavavi
