// SPDX-License-Identifier: MIT
// The compiled table: made in four steps (each conditional section's test, each
// key's candidates, each key's block, each key's place in its section's key
// table), and the look-up that reads them.
#include "compiled_table.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

#include "ascii.h"
#include "platform.h"
#include "section_index.h"
#include "table_format.h"
#include "utf8.h"

namespace zodavavi {

using table::ClassSet;
using table::Word;

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint32_t checkedIndex(std::size_t value)
{
    if (value >= kNone)
        throw std::bad_alloc(); // more entries than the table counts: like a file too large to hold
    return static_cast<std::uint32_t>(value);
}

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

// ---------------------------------------------------------------------------
// Step 1: a conditional section's test

// The classes a section's conditions allow at each VIN position: all where they
// test nothing. A position's classes are one read away: making a key's block
// asks them for every candidate at every tested position.
struct SectionTest {
    std::array<ClassSet, kMaxVinLength> allowed;
    std::uint32_t tested = 0; // bit p set when the conditions test position p (from 0)
};
static_assert(kMaxVinLength <= 32, "a position set fits 32 bits");

// The test of a conditional section's name; nullopt for malformed conditions,
// which never hold.
std::optional<SectionTest> testOf(std::string_view name)
{
    const SectionName parsed = parseSectionName(name);
    if (parsed.isMalformed())
        return std::nullopt;
    SectionTest test;
    test.allowed.fill(table::kAllClasses);
    for (const SectionCondition& condition : parsed.conditions) {
        const auto position = static_cast<std::size_t>(condition.position - 1);
        ClassSet mine = 0;
        for (const char c : condition.characters)
            mine |= ClassSet{1} << table::kClassOf[static_cast<unsigned char>(c)];
        test.allowed[position] &= mine; // two conditions on one position: both hold
        test.tested |= std::uint32_t{1} << position;
    }
    return test;
}

// ---------------------------------------------------------------------------
// Step 2: each key's candidates

// One key of one section rule: its values from conditional sections in file
// order, each with its section's test, and the plain section's.
struct KeyCandidates {
    struct Conditional {
        std::uint32_t value;
        std::uint32_t test;
    };
    std::vector<Conditional> conditional;
    std::uint32_t plain = kNone;
    std::size_t lastSection = std::numeric_limits<std::size_t>::max(); // the first key line of a section wins
};

struct Candidates {
    std::vector<SectionTest> tests;
    std::vector<table::ValueRef> values;
    std::vector<CompiledTable::Origin> origins; // of each value
    std::array<std::unordered_map<std::string, KeyCandidates>, kSectionCount> keys; // by folded key
};

// Every key line of every section a decoding reads, its value delivered into
// `values` (UTF-8, appended to `text`), in file order; with `keepOrigins`,
// where each came from.
Candidates gatherCandidates(const FileText& text, const SectionIndex& index, std::string& values, bool keepOrigins)
{
    Candidates gathered;
    const auto& rules = sectionRules();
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
            std::optional<SectionTest> parsed = testOf(section.name);
            if (!parsed)
                continue; // never applies
            test = checkedIndex(gathered.tests.size());
            gathered.tests.push_back(std::move(*parsed));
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
            KeyCandidates& key = gathered.keys[r][folded];
            if (key.lastSection == s)
                continue;
            key.lastSection = s;
            const std::string value = text.toUtf8(cutToValueLimit(deliveredValue(entry->rawValue), text.encoding));
            const auto valueIndex = checkedIndex(gathered.values.size());
            // A value's start takes 32 bits, its length 31 (a value holds at most
            // a few thousand bytes).
            gathered.values.push_back({checkedIndex(values.size()), static_cast<std::uint32_t>(value.size()) & 0x7FFFFFFFu,
                                       holdsNoEscapedByte(value) ? 1u : 0u}); // toUtf8 gives valid UTF-8
            if (keepOrigins)
                gathered.origins.push_back({checkedIndex(static_cast<std::size_t>(section.name.data() - text.data.data())),
                                            checkedIndex(section.name.size()),
                                            checkedIndex(static_cast<std::size_t>(line.text.data() - text.data.data()))});
            checkedIndex(values.size() + value.size());
            values += value;
            if (plain)
                key.plain = valueIndex;
            else
                key.conditional.push_back({valueIndex, test});
        }
    }
    return gathered;
}

// ---------------------------------------------------------------------------
// Step 3: each key's block

// Appends a key's block (table_format.h) to `blocks`: its candidates in the
// order a look-up tries them, the conditional ones in file order and then the
// plain one, with the masks of the positions they test.
// Each candidate's word, with the origin of its value, goes to `origins` when
// the candidates have theirs.
template <typename Origins>
void packBlock(const KeyCandidates& key, const Candidates& gathered, std::vector<Word>& blocks, Origins& origins)
{
    std::vector<std::uint32_t> candidates; // their values
    for (const KeyCandidates::Conditional& conditional : key.conditional)
        candidates.push_back(conditional.value);
    if (key.plain != kNone)
        candidates.push_back(key.plain);
    const std::size_t count = candidates.size();
    const std::size_t words = (count + 63) / 64;
    if (words > 0xFFFF)
        throw std::bad_alloc(); // more candidates than a block counts: like a file too large to hold

    std::uint32_t tested = 0; // the positions some candidate's conditions test
    for (const KeyCandidates::Conditional& conditional : key.conditional)
        tested |= gathered.tests[conditional.test].tested;
    const auto positions = static_cast<std::size_t>(std::popcount(tested));

    const std::size_t block = blocks.size();
    table::append(blocks, table::BlockHead{static_cast<std::uint32_t>(count), static_cast<std::uint16_t>(words),
                                           static_cast<std::uint16_t>(positions)});
    blocks.push_back(0); // where the values start, set below
    std::vector<Word> classMasks(table::kClassCount * words);
    for (std::size_t p = 0; p < kMaxVinLength; ++p) {
        if (!((tested >> p) & 1))
            continue;
        // Each class's mask: the candidates that hold for a VIN of that class here.
        std::fill(classMasks.begin(), classMasks.end(), 0);
        for (std::size_t i = 0; i < count; ++i) {
            const bool conditional = i < key.conditional.size();
            const ClassSet classes =
                conditional ? gathered.tests[key.conditional[i].test].allowed[p] : table::kAllClasses;
            for (std::size_t k = 0; k < table::kClassCount; ++k) {
                if ((classes >> k) & 1)
                    classMasks[k * words + i / 64] |= Word{1} << (i % 64);
            }
        }
        // Most classes share a mask: each distinct one is kept once, after the head.
        table::PositionHead head{static_cast<std::uint8_t>(p), 0, {}};
        std::vector<Word> distinct;
        for (std::size_t k = 0; k < table::kClassCount; ++k) {
            const auto mask = classMasks.begin() + static_cast<std::ptrdiff_t>(k * words);
            std::size_t same = 0;
            while (same < distinct.size() / words &&
                   !std::equal(mask, mask + static_cast<std::ptrdiff_t>(words),
                               distinct.begin() + static_cast<std::ptrdiff_t>(same * words)))
                ++same;
            if (same == distinct.size() / words)
                distinct.insert(distinct.end(), mask, mask + static_cast<std::ptrdiff_t>(words));
            head.maskOfClass[k] = static_cast<std::uint8_t>(same);
        }
        head.maskCount = static_cast<std::uint8_t>(distinct.size() / words);
        table::append(blocks, head);
        blocks.insert(blocks.end(), distinct.begin(), distinct.end());
    }
    blocks[block + 1] = blocks.size() - block;
    for (const std::uint32_t value : candidates) {
        if (!gathered.origins.empty())
            origins.push_back({checkedIndex(blocks.size()), gathered.origins[value]});
        table::append(blocks, gathered.values[value]);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Step 4: each key's place in its section's key table

void CompiledTable::KeyTable::add(const std::string& folded, std::uint32_t entry)
{
    if (folded.size() == 1)
        single[static_cast<unsigned char>(folded[0])] = entry;
    else if (folded.size() == 2 && !pairs.empty() && pairSlot(folded))
        pairs[*pairSlot(folded)] = entry;
    else
        other.emplace(folded, entry);
}

std::uint32_t CompiledTable::KeyTable::find(std::string_view folded) const
{
    if (folded.size() == 1)
        return single[static_cast<unsigned char>(folded[0])];
    if (folded.size() == 2 && !pairs.empty()) {
        if (const std::optional<std::size_t> slot = pairSlot(folded))
            return pairs[*slot];
    }
    const auto found = other.find(std::string(folded));
    return found == other.end() ? 0 : found->second;
}

CompiledTable::CompiledTable(const FileText& text, const SectionIndex& index, bool keepOrigins)
    : m_encoding(text.encoding)
{
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (rules[r].keyLength == 2)
            m_keys[r].pairs.assign(kPairClasses * kPairClasses, 0);
    }
    Candidates gathered = gatherCandidates(text, index, m_text, keepOrigins);
    for (std::size_t r = 0; r < rules.size(); ++r) {
        for (const auto& [folded, key] : gathered.keys[r]) {
            const std::size_t block = m_blocks.size();
            packBlock(key, gathered, m_blocks, m_origins);
            m_keys[r].add(folded, checkedIndex(block + 1));
        }
        gathered.keys[r].clear();
    }
}

// ---------------------------------------------------------------------------
// The look-up

VinClasses classesOf(const VinCharacters& characters)
{
    VinClasses classes;
    for (std::size_t i = 0; i < kMaxVinLength; ++i) {
        const std::string_view c = characters.at[i];
        classes.at[i] = c.size() == 1 ? table::kClassOf[static_cast<unsigned char>(c[0])] : table::kOtherClass;
    }
    return classes;
}

// Inlined into find(), so that the hot look-up makes no call more than before.
[[gnu::always_inline]] inline const Word* CompiledTable::locate(std::size_t rule, std::string_view key, const VinClasses& vin) const
{
    if (m_blocks.empty())
        return nullptr;
    std::string fileKey;
    if (m_encoding == Encoding::Cp932 && !isAscii(key)) {
        std::optional<std::string> converted = utf8ToCp932(key);
        if (!converted)
            return nullptr; // the file cannot hold the key, so it has none such
        fileKey = std::move(*converted);
        key = fileKey;
    }
    std::uint32_t entry = 0;
    const KeyTable& keys = m_keys[rule];
    if (key.size() == 1) {
        entry = keys.single[static_cast<unsigned char>(asciiLower(key[0]))];
    } else if (key.size() == 2 && !keys.pairs.empty() && pairSlot(key)) {
        entry = keys.pairs[*pairSlot(key)]; // VIN characters: folding changes nothing here
    } else {
        std::string folded;
        appendFoldedName(folded, key, m_encoding);
        entry = keys.find(folded);
    }
    if (entry == 0)
        return nullptr;

    const Word* block = m_blocks.data() + (entry - 1);
    const auto head = table::readAt<table::BlockHead>(block);
    const std::size_t words = head.maskWords;
    const Word* values = block + static_cast<std::size_t>(block[1]);
    if (head.testedPositions == 0) // no conditional candidate: the first answers
        return head.candidates == 0 ? nullptr : values;
    if (words == 1) {
        // At most 64 candidates, the usual key: one pass over the tested positions,
        // ended as soon as none holds.
        Word holding = ~Word{0};
        const Word* position = block + table::kHeadWords;
        for (std::size_t p = 0; p < head.testedPositions && holding != 0; ++p) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(position);
            const std::uint8_t vinClass = vin.at[bytes[offsetof(table::PositionHead, position)]];
            holding &= position[table::kPositionHeadWords + table::maskOfClassAt(position, vinClass)];
            position += table::kPositionHeadWords + bytes[offsetof(table::PositionHead, maskCount)];
        }
        const std::size_t candidate = static_cast<std::size_t>(std::countr_zero(holding));
        if (holding != 0 && candidate < head.candidates)
            return values + candidate;
        return nullptr;
    }
    // The mask of the VIN's class at each tested position, found once; then the
    // candidates that hold everywhere, a word of them at a time.
    std::array<const Word*, kMaxVinLength> masks;
    const Word* position = block + table::kHeadWords;
    for (std::size_t p = 0; p < head.testedPositions; ++p) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(position);
        const std::uint8_t vinClass = vin.at[bytes[offsetof(table::PositionHead, position)]];
        masks[p] = position + table::kPositionHeadWords + table::maskOfClassAt(position, vinClass) * words;
        position += table::kPositionHeadWords + bytes[offsetof(table::PositionHead, maskCount)] * words;
    }
    for (std::size_t word = 0; word < words; ++word) {
        Word holding = ~Word{0};
        for (std::size_t p = 0; p < head.testedPositions; ++p)
            holding &= masks[p][word];
        if (holding != 0) {
            const std::size_t candidate = word * 64u + static_cast<std::size_t>(std::countr_zero(holding));
            if (candidate < head.candidates)
                return values + candidate;
        }
    }
    return nullptr;
}

CompiledTable::Found CompiledTable::foundAt(const Word* word) const
{
    const auto ref = table::readAt<table::ValueRef>(word);
    return Found{std::string_view(m_text).substr(ref.begin, ref.size), ref.plain != 0};
}

std::optional<CompiledTable::Found> CompiledTable::find(std::size_t rule, std::string_view key, const VinClasses& vin) const
{
    const Word* word = locate(rule, key, vin);
    return word ? std::optional<Found>(foundAt(word)) : std::nullopt;
}

std::optional<std::pair<CompiledTable::Found, CompiledTable::Origin>>
CompiledTable::findWithOrigin(std::size_t rule, std::string_view key, const VinClasses& vin) const
{
    const Word* word = locate(rule, key, vin);
    if (!word || m_origins.empty())
        return std::nullopt;
    const auto at = static_cast<std::uint32_t>(word - m_blocks.data());
    const auto entry = std::lower_bound(m_origins.begin(), m_origins.end(), at,
                                        [](const CandidateOrigin& origin, std::uint32_t w) { return origin.word < w; });
    return std::pair{foundAt(word), entry->origin};
}

} // namespace zodavavi
