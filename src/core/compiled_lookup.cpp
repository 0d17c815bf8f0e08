// SPDX-License-Identifier: MIT
#include "compiled_lookup.h"

#include <limits>

#include "platform.h"
#include "section_index.h"
#include "sections.h"

namespace zodavavi {

namespace {

bool allows(const std::array<std::uint64_t, 2>& allowed, unsigned char c)
{
    return c < 128 && ((allowed[c >> 6] >> (c & 63)) & 1) != 0;
}

// One key of one section rule while compiling: its candidates from conditional
// sections in file order, and the plain section's.
struct KeyBuild {
    std::vector<std::uint32_t> conditional;
    std::uint32_t plain = std::numeric_limits<std::uint32_t>::max();
    std::size_t lastSection = std::numeric_limits<std::size_t>::max(); // the first key line of a section wins
};

std::uint32_t checkedIndex(std::size_t value)
{
    if (value >= std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc(); // more entries than the table can count: treated like a file too large to hold
    return static_cast<std::uint32_t>(value);
}

} // namespace

CompiledLookup::CompiledLookup(const FileText& text, const SectionIndex& index) : m_encoding(text.encoding)
{
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].keyLength == 2)
            m_tables[r].pairs.assign(65536, 0);
    }
    std::array<std::unordered_map<std::string, KeyBuild>, kSectionCount> builds;
    std::string folded;

    const std::vector<SectionIndex::Section>& sections = index.sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const SectionIndex::Section& section = sections[s];
        // The program asks only for ASCII names; conditions are ASCII too.
        if (!isAscii(section.name))
            continue;
        const std::size_t space = section.name.find(' ');
        const SectionRule* rule = sectionRuleNamed(section.name.substr(0, space));
        if (!rule)
            continue;
        const auto r = static_cast<std::size_t>(rule - rules.data());
        const bool plain = space == std::string_view::npos;
        const auto conditionsBegin = checkedIndex(m_conditions.size());
        if (!plain) {
            const SectionName name = parseSectionName(section.name);
            if (name.isMalformed())
                continue; // never applies
            std::array<std::array<std::uint64_t, 2>, kMaxVinLength> allowed;
            allowed.fill({~std::uint64_t{0}, ~std::uint64_t{0}});
            std::array<bool, kMaxVinLength> tested{};
            for (const SectionCondition& condition : name.conditions) {
                const auto position = static_cast<std::size_t>(condition.position - 1);
                std::array<std::uint64_t, 2> mask{};
                for (const char c : condition.characters) {
                    const auto byte = static_cast<unsigned char>(c);
                    mask[byte >> 6] |= std::uint64_t{1} << (byte & 63);
                }
                allowed[position][0] &= mask[0];
                allowed[position][1] &= mask[1];
                tested[position] = true;
            }
            for (std::size_t p = 0; p < kMaxVinLength; ++p) {
                if (tested[p])
                    m_conditions.push_back({static_cast<std::uint8_t>(p), allowed[p]});
            }
        }
        const auto conditionsEnd = checkedIndex(m_conditions.size());

        const std::string_view body =
            std::string_view(text.data).substr(0, section.body.end);
        for (std::size_t pos = section.body.begin; pos < body.size();) {
            const Line line = lineAt(body, pos);
            pos = line.next;
            const std::optional<KeyLine> entry = keyLine(line.text);
            if (!entry)
                continue;
            folded.clear();
            appendFoldedName(folded, entry->key, text.encoding);
            KeyBuild& build = builds[r][folded];
            if (build.lastSection == s)
                continue;
            build.lastSection = s;
            const std::string value =
                text.toUtf8(cutToValueLimit(deliveredValue(entry->rawValue), text.encoding));
            const auto candidate = checkedIndex(m_candidates.size());
            m_candidates.push_back({conditionsBegin, conditionsEnd, m_values.size(), value.size()});
            m_values += value;
            if (plain)
                build.plain = candidate;
            else
                build.conditional.push_back(candidate);
        }
    }

    // Each key's candidates in the order a look-up tries them: the conditional
    // ones in file order, then the plain one.
    std::vector<Candidate> ordered;
    ordered.reserve(m_candidates.size());
    for (std::size_t r = 0; r < rules.size(); ++r) {
        KeyTable& table = m_tables[r];
        for (auto& [key, build] : builds[r]) {
            const auto begin = checkedIndex(ordered.size());
            for (const std::uint32_t c : build.conditional)
                ordered.push_back(m_candidates[c]);
            if (build.plain != std::numeric_limits<std::uint32_t>::max())
                ordered.push_back(m_candidates[build.plain]);
            m_keys.push_back({begin, checkedIndex(ordered.size())});
            const auto entry = checkedIndex(m_keys.size());
            if (key.size() == 1)
                table.single[static_cast<unsigned char>(key[0])] = entry;
            else if (key.size() == 2 && !table.pairs.empty())
                table.pairs[static_cast<unsigned char>(key[0]) * 256u + static_cast<unsigned char>(key[1])] = entry;
            else
                table.other.emplace(key, entry);
        }
        builds[r].clear();
    }
    m_candidates = std::move(ordered);
}

std::uint32_t CompiledLookup::keyEntry(const KeyTable& table, std::string_view folded) const
{
    if (folded.size() == 1)
        return table.single[static_cast<unsigned char>(folded[0])];
    if (folded.size() == 2 && !table.pairs.empty())
        return table.pairs[static_cast<unsigned char>(folded[0]) * 256u + static_cast<unsigned char>(folded[1])];
    const auto found = table.other.find(std::string(folded));
    return found == table.other.end() ? 0 : found->second;
}

std::optional<std::string_view> CompiledLookup::find(std::size_t rule, std::string_view key,
                                                     const VinCodes& vin) const
{
    if (m_keys.empty())
        return std::nullopt;
    std::string fileKey;
    if (m_encoding == Encoding::Cp932 && !isAscii(key)) {
        std::optional<std::string> converted = utf8ToCp932(key);
        if (!converted)
            return std::nullopt; // the file cannot hold the key, so it has none such
        fileKey = std::move(*converted);
        key = fileKey;
    }
    std::string folded;
    appendFoldedName(folded, key, m_encoding);
    const std::uint32_t entry = keyEntry(m_tables[rule], folded);
    if (entry == 0)
        return std::nullopt;
    const Candidates& range = m_keys[entry - 1];
    for (std::uint32_t c = range.begin; c < range.end; ++c) {
        const Candidate& candidate = m_candidates[c];
        bool holds = true;
        for (std::uint32_t i = candidate.conditionsBegin; holds && i < candidate.conditionsEnd; ++i)
            holds = allows(m_conditions[i].allowed, vin.at[m_conditions[i].position]);
        if (holds)
            return std::string_view(m_values).substr(candidate.valueBegin, candidate.valueSize);
    }
    return std::nullopt;
}

} // namespace zodavavi
