// SPDX-License-Identifier: MIT
#include "compiled_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

#include "ascii.h"
#include "platform.h"
#include "section_index.h"

namespace zodavavi {

namespace {

// Conditions allow VIN characters only: each has a class of its own, and every
// other byte falls in the last class, which no condition allows.
constexpr std::size_t kClassCount = kVinCharacters.size() + 1;

constexpr std::array<std::uint8_t, 256> kClassOf = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(static_cast<std::uint8_t>(kVinCharacters.size()));
    for (std::size_t i = 0; i < kVinCharacters.size(); ++i)
        classes[static_cast<unsigned char>(kVinCharacters[i])] = static_cast<std::uint8_t>(i);
    return classes;
}();

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// A two-character key of VIN characters (folded, so in either case) has a slot
// in a small direct table; any other pair goes to the map.
constexpr std::size_t kPairClasses = kVinCharacters.size();
constexpr std::array<std::uint8_t, 256> kPairClassOf = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(static_cast<std::uint8_t>(kPairClasses));
    for (std::size_t i = 0; i < kVinCharacters.size(); ++i) {
        const char c = kVinCharacters[i];
        classes[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(i);
        classes[static_cast<unsigned char>(asciiLower(c))] = static_cast<std::uint8_t>(i);
    }
    return classes;
}();

// The slot of a pair in the direct table, or nullopt for a pair that has none.
std::optional<std::size_t> pairSlot(std::string_view pair)
{
    const std::size_t first = kPairClassOf[static_cast<unsigned char>(pair[0])];
    const std::size_t second = kPairClassOf[static_cast<unsigned char>(pair[1])];
    if (first == kPairClasses || second == kPairClasses)
        return std::nullopt;
    return first * kPairClasses + second;
}

std::uint32_t checkedIndex(std::size_t value)
{
    if (value >= kNone)
        throw std::bad_alloc(); // more entries than the table counts: like a file too large to hold
    return static_cast<std::uint32_t>(value);
}

static_assert(kClassCount <= 64, "a class set fits one word");
// A tested position's header: its number, its count of distinct masks, and the mask of each class.
constexpr std::size_t kPositionHeaderWords = (2 + kClassCount + 7) / 8;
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

CompiledTable::CompiledTable(const FileText& text, const SectionIndex& index) : m_encoding(text.encoding)
{
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].keyLength == 2)
            m_tables[r].pairs.assign(kPairClasses * kPairClasses, 0);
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
            checkedIndex(m_text.size() + value.size()); // a value's start and length take 32 bits each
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
            std::vector<Value> candidates;
            for (const auto& [value, test] : build.conditional)
                candidates.push_back(values[value]);
            if (build.plain != kNone)
                candidates.push_back(values[build.plain]);
            const std::size_t count = candidates.size();
            const std::size_t words = (count + 63) / 64;
            std::array<bool, kMaxVinLength> testedHere{};
            std::size_t positions = 0;
            for (const auto& candidate : build.conditional) {
                const TestRange range = testRanges[candidate.second];
                for (std::uint32_t t = range.begin; t < range.end; ++t) {
                    positions += testedHere[tests[t].position] ? 0 : 1;
                    testedHere[tests[t].position] = true;
                }
            }
            if (words > 0xFFFF)
                throw std::bad_alloc(); // more candidates than a block counts: like a file too large to hold

            // The key's block: its header, each tested position with its masks, then the values.
            const std::size_t block = m_blocks.size();
            m_blocks.push_back(std::uint64_t{count} | (std::uint64_t{words} << 32) | (std::uint64_t{positions} << 48));
            m_blocks.push_back(0); // where the values start, set below
            std::vector<std::uint64_t> classMasks(kClassCount * words);
            for (std::size_t p = 0; p < kMaxVinLength; ++p) {
                if (!testedHere[p])
                    continue;
                std::fill(classMasks.begin(), classMasks.end(), 0);
                for (std::size_t i = 0; i < count; ++i) {
                    const bool conditional = i < build.conditional.size();
                    const std::uint64_t classes =
                        conditional ? allowedAt(tests, testRanges[build.conditional[i].second], p) : kAllClasses;
                    for (std::size_t k = 0; k < kClassCount; ++k) {
                        if ((classes >> k) & 1)
                            classMasks[k * words + i / 64] |= std::uint64_t{1} << (i % 64);
                    }
                }
                // Most classes share a mask: each distinct one is kept once, after the
                // position's header (its number, how many masks, each class's mask).
                std::array<std::uint8_t, kPositionHeaderWords * 8> header{};
                header[0] = static_cast<std::uint8_t>(p);
                std::vector<std::uint64_t> distinct;
                for (std::size_t k = 0; k < kClassCount; ++k) {
                    const auto mask = classMasks.begin() + static_cast<std::ptrdiff_t>(k * words);
                    std::size_t same = 0;
                    while (same < distinct.size() / words &&
                           !std::equal(mask, mask + static_cast<std::ptrdiff_t>(words),
                                       distinct.begin() + static_cast<std::ptrdiff_t>(same * words)))
                        ++same;
                    if (same == distinct.size() / words)
                        distinct.insert(distinct.end(), mask, mask + static_cast<std::ptrdiff_t>(words));
                    header[2 + k] = static_cast<std::uint8_t>(same);
                }
                header[1] = static_cast<std::uint8_t>(distinct.size() / words);
                const std::size_t at = m_blocks.size();
                m_blocks.resize(at + kPositionHeaderWords);
                std::memcpy(m_blocks.data() + at, header.data(), header.size());
                m_blocks.insert(m_blocks.end(), distinct.begin(), distinct.end());
            }
            m_blocks[block + 1] = m_blocks.size() - block;
            for (const Value& value : candidates)
                m_blocks.push_back(std::uint64_t{value.begin} | (std::uint64_t{value.size} << 32));
            const auto entry = checkedIndex(block + 1);
            if (key.size() == 1)
                table.single[static_cast<unsigned char>(key[0])] = entry;
            else if (key.size() == 2 && !table.pairs.empty() && pairSlot(key))
                table.pairs[*pairSlot(key)] = entry;
            else
                table.other.emplace(key, entry);
        }
        builds[r].clear();
    }
}

std::uint32_t CompiledTable::keyEntry(const KeyTable& table, std::string_view folded) const
{
    if (folded.size() == 1)
        return table.single[static_cast<unsigned char>(folded[0])];
    if (folded.size() == 2 && !table.pairs.empty()) {
        if (const std::optional<std::size_t> slot = pairSlot(folded))
            return table.pairs[*slot];
    }
    const auto found = table.other.find(std::string(folded));
    return found == table.other.end() ? 0 : found->second;
}

std::optional<std::string_view> CompiledTable::find(std::size_t rule, std::string_view key,
                                                     const VinCodes& vin) const
{
    if (m_blocks.empty())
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
    } else if (key.size() == 2 && !table.pairs.empty() && pairSlot(key)) {
        entry = table.pairs[*pairSlot(key)]; // VIN characters: folding changes nothing here
    } else {
        std::string folded;
        appendFoldedName(folded, key, m_encoding);
        entry = keyEntry(table, folded);
    }
    if (entry == 0)
        return std::nullopt;
    const std::uint64_t* block = m_blocks.data() + (entry - 1);
    const auto count = static_cast<std::size_t>(block[0] & 0xFFFFFFFFu);
    const auto words = static_cast<std::size_t>((block[0] >> 32) & 0xFFFFu);
    const auto positions = static_cast<std::size_t>(block[0] >> 48);
    const std::uint64_t* values = block + static_cast<std::size_t>(block[1]);
    const auto value = [&](std::size_t candidate) {
        const std::uint64_t v = values[candidate];
        return std::string_view(m_text).substr(static_cast<std::size_t>(v & 0xFFFFFFFFu), static_cast<std::size_t>(v >> 32));
    };
    if (positions == 0) // no conditional candidate: the first answers
        return count == 0 ? std::nullopt : std::optional<std::string_view>(value(0));
    for (std::size_t word = 0; word < words; ++word) {
        std::uint64_t holding = ~std::uint64_t{0};
        const std::uint64_t* position = block + 2;
        for (std::size_t p = 0; p < positions && holding != 0; ++p) {
            const auto* header = reinterpret_cast<const unsigned char*>(position);
            const std::size_t mask = header[2 + kClassOf[vin.at[header[0]]]];
            holding &= position[kPositionHeaderWords + mask * words + word];
            position += kPositionHeaderWords + header[1] * words;
        }
        if (holding != 0) {
            const std::size_t candidate = word * 64u + static_cast<std::size_t>(std::countr_zero(holding));
            if (candidate < count)
                return value(candidate);
        }
    }
    return std::nullopt;
}

} // namespace zodavavi
