// SPDX-License-Identifier: MIT
#include "compiled_lookup.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

#include "ascii.h"
#include "platform.h"
#include "section_index.h"
#include "sections.h"

namespace zodavavi {

namespace {

// Conditions allow VIN characters only: each has a class of its own, and every
// other byte falls in the last class, which no condition allows.
constexpr std::string_view kVinCharacters = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
constexpr std::size_t kClassCount = kVinCharacters.size() + 1;

constexpr std::array<std::uint8_t, 256> kClassOf = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(static_cast<std::uint8_t>(kVinCharacters.size()));
    for (std::size_t i = 0; i < kVinCharacters.size(); ++i)
        classes[static_cast<unsigned char>(kVinCharacters[i])] = static_cast<std::uint8_t>(i);
    return classes;
}();

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint32_t checkedIndex(std::size_t value)
{
    if (value >= kNone)
        throw std::bad_alloc(); // more entries than the table counts: like a file too large to hold
    return static_cast<std::uint32_t>(value);
}

static_assert(kClassCount <= 64, "a class set fits one word");
static_assert(kClassCount == CompiledLookup::kClassesForTests, "the table has a mask for every class");
constexpr std::uint64_t kAllClasses = (std::uint64_t{1} << kClassCount) - 1;

// A position a section's conditions test and the classes they allow there. A
// section's tests are a range of these, by position.
struct PositionTest {
    std::uint8_t position;
    std::uint64_t classes;
};
struct TestRange {
    std::uint32_t begin;
    std::uint32_t end;
};

// The classes a section's test allows at a position: all where it tests nothing.
std::uint64_t allowedAt(const std::vector<PositionTest>& tests, TestRange range, std::size_t position)
{
    for (std::uint32_t t = range.begin; t < range.end; ++t) {
        if (tests[t].position == position)
            return tests[t].classes;
    }
    return kAllClasses;
}

// One key of one section rule while compiling: its values from conditional
// sections in file order, each with its section's test, and the plain section's.
struct KeyBuild {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> conditional; // value, test
    std::uint32_t plain = kNone;
    std::size_t lastSection = std::numeric_limits<std::size_t>::max(); // the first key line of a section wins
};

} // namespace

CompiledLookup::CompiledLookup(const FileText& text, const SectionIndex& index) : m_encoding(text.encoding)
{
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].keyLength == 2)
            m_tables[r].pairs.assign(65536, 0);
    }
    std::array<std::unordered_map<std::string, KeyBuild>, kSectionCount> builds;
    std::vector<PositionTest> tests;
    std::vector<TestRange> testRanges;
    std::vector<Value> values;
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
        std::uint32_t test = kNone;
        if (!plain) {
            const SectionName name = parseSectionName(section.name);
            if (name.isMalformed())
                continue; // never applies
            std::array<std::uint64_t, kMaxVinLength> allowed;
            allowed.fill(kAllClasses);
            std::array<bool, kMaxVinLength> testedHere{};
            for (const SectionCondition& condition : name.conditions) {
                const auto position = static_cast<std::size_t>(condition.position - 1);
                std::uint64_t mine = 0;
                for (const char c : condition.characters)
                    mine |= std::uint64_t{1} << kClassOf[static_cast<unsigned char>(c)];
                allowed[position] &= mine;
                testedHere[position] = true;
            }
            const auto begin = checkedIndex(tests.size());
            for (std::size_t p = 0; p < kMaxVinLength; ++p) {
                if (testedHere[p])
                    tests.push_back({static_cast<std::uint8_t>(p), allowed[p]});
            }
            test = checkedIndex(testRanges.size());
            testRanges.push_back({begin, checkedIndex(tests.size())});
        }

        const std::string_view body = std::string_view(text.data).substr(0, section.body.end);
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
            const std::string value = text.toUtf8(cutToValueLimit(deliveredValue(entry->rawValue), text.encoding));
            const auto valueIndex = checkedIndex(values.size());
            values.push_back({m_text.size(), value.size()});
            m_text += value;
            if (plain)
                build.plain = valueIndex;
            else
                build.conditional.emplace_back(valueIndex, test);
        }
    }

    // Each key's candidates in the order a look-up tries them: the conditional
    // ones in file order, then the plain one; and the masks of the positions they test.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        KeyTable& table = m_tables[r];
        for (auto& [key, build] : builds[r]) {
            Key compiled{};
            compiled.candidatesBegin = checkedIndex(m_values.size());
            for (const auto& [value, test] : build.conditional)
                m_values.push_back(values[value]);
            if (build.plain != kNone)
                m_values.push_back(values[build.plain]);
            compiled.count = checkedIndex(m_values.size() - compiled.candidatesBegin);
            compiled.words = (compiled.count + 63) / 64;
            compiled.positionsBegin = checkedIndex(m_positions.size());
            std::array<bool, kMaxVinLength> testedHere{};
            for (const auto& candidate : build.conditional) {
                const TestRange range = testRanges[candidate.second];
                for (std::uint32_t t = range.begin; t < range.end; ++t)
                    testedHere[tests[t].position] = true;
            }
            std::vector<std::uint64_t> classMasks(kClassCount * compiled.words);
            for (std::size_t p = 0; p < kMaxVinLength; ++p) {
                if (!testedHere[p])
                    continue;
                std::fill(classMasks.begin(), classMasks.end(), 0);
                for (std::size_t i = 0; i < compiled.count; ++i) {
                    const bool conditional = i < build.conditional.size();
                    const std::uint64_t classes =
                        conditional ? allowedAt(tests, testRanges[build.conditional[i].second], p) : kAllClasses;
                    for (std::size_t k = 0; k < kClassCount; ++k) {
                        if ((classes >> k) & 1)
                            classMasks[k * compiled.words + i / 64] |= std::uint64_t{1} << (i % 64);
                    }
                }
                // Most classes share a mask: each distinct one is kept once.
                TestedPosition tested{checkedIndex(m_masks.size()), static_cast<std::uint8_t>(p), {}};
                std::size_t distinct = 0;
                for (std::size_t k = 0; k < kClassCount; ++k) {
                    const auto mask = classMasks.begin() + static_cast<std::ptrdiff_t>(k * compiled.words);
                    std::size_t same = 0;
                    while (same < distinct &&
                           !std::equal(mask, mask + compiled.words,
                                       m_masks.begin() + static_cast<std::ptrdiff_t>(tested.masksBegin + same * compiled.words)))
                        ++same;
                    if (same == distinct) {
                        m_masks.insert(m_masks.end(), mask, mask + compiled.words);
                        ++distinct;
                    }
                    tested.maskOf[k] = static_cast<std::uint8_t>(same);
                }
                m_positions.push_back(tested);
            }
            compiled.positionCount = checkedIndex(m_positions.size() - compiled.positionsBegin);
            m_keys.push_back(compiled);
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
    std::uint32_t entry = 0;
    const KeyTable& table = m_tables[rule];
    if (key.size() == 1) {
        entry = table.single[static_cast<unsigned char>(asciiLower(key[0]))];
    } else if (key.size() == 2 && !table.pairs.empty() && isAscii(key)) {
        entry = table.pairs[static_cast<unsigned char>(asciiLower(key[0])) * 256u +
                            static_cast<unsigned char>(asciiLower(key[1]))];
    } else {
        std::string folded;
        appendFoldedName(folded, key, m_encoding);
        entry = keyEntry(table, folded);
    }
    if (entry == 0)
        return std::nullopt;
    const Key& found = m_keys[entry - 1];
    const auto value = [&](std::size_t candidate) {
        const Value& v = m_values[found.candidatesBegin + candidate];
        return std::string_view(m_text).substr(v.begin, v.size);
    };
    if (found.positionCount == 0) // no conditional candidate: the first answers
        return found.count == 0 ? std::nullopt : std::optional<std::string_view>(value(0));
    for (std::uint32_t word = 0; word < found.words; ++word) {
        std::uint64_t holding = ~std::uint64_t{0};
        for (std::uint32_t p = 0; p < found.positionCount && holding != 0; ++p) {
            const TestedPosition& tested = m_positions[found.positionsBegin + p];
            const std::size_t mask = tested.maskOf[kClassOf[vin.at[tested.position]]];
            holding &= m_masks[tested.masksBegin + mask * found.words + word];
        }
        if (holding != 0) {
            const std::size_t candidate = word * 64u + static_cast<std::size_t>(std::countr_zero(holding));
            if (candidate < found.count)
                return value(candidate);
        }
    }
    return std::nullopt;
}

} // namespace zodavavi
