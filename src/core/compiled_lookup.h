// SPDX-License-Identifier: MIT
// A lookup file compiled for decoding. The reader's bytes are compiled once into
// a direct table: for each section the program reads (section_table.h) and each
// key, the candidate values in file order, each with the conditions of its
// section as a mask of allowed characters per VIN position, and each value
// already delivered (trimmed, unquoted, cut) and in UTF-8. A look-up is then a
// few array reads, whatever the file's size.
//
// A look-up answers as the reader would for the section's conditional sections
// and its plain section: the first conditional section in file order whose
// conditions hold for the VIN and that has the key; else the plain section;
// else nothing (the caller's default). Malformed conditions never hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "line_scanner.h"
#include "section_table.h"
#include "vin.h"

namespace zodavavi {

class SectionIndex;

// A VIN as conditions see it: each position's character when it is one ASCII
// byte, else 0x80, which no condition allows.
struct VinCodes {
    std::array<unsigned char, kMaxVinLength> at{};
};

class CompiledLookup {
public:
    static constexpr std::size_t kClassesForTests = 34;
    // A table that answers nothing: every look-up yields the default.
    CompiledLookup() = default;
    CompiledLookup(const FileText& text, const SectionIndex& index);

    // The value for the section of sectionRules()[rule] and a key (UTF-8, as the
    // VIN gives it), or nullopt when the file has none.
    std::optional<std::string_view> find(std::size_t rule, std::string_view key, const VinCodes& vin) const;

private:
    // The candidates of one key. Candidate i (in the order a look-up tries them)
    // holds for a VIN when bit i is set in the mask of every tested position for
    // the VIN's character class there; the first that holds answers.
    struct Key {
        std::uint32_t candidatesBegin; // into m_values, `count` entries
        std::uint32_t count;
        std::uint32_t positionsBegin; // into m_positions, `positionCount` entries
        std::uint32_t positionCount;
        std::uint32_t words;          // 64-bit words of a mask: count / 64, rounded up
    };
    // A position some candidate of a key tests, with its masks: the distinct
    // masks of the position, `words` words each, and which of them each
    // character class has.
    static constexpr std::size_t kClasses = kClassesForTests; // the 33 VIN characters, and every other byte
    struct TestedPosition {
        std::uint32_t masksBegin; // into m_masks
        std::uint8_t position;    // from 0
        std::array<std::uint8_t, kClasses> maskOf;
    };
    struct Value {
        std::size_t begin; // in m_text
        std::size_t size;
    };
    // Keys by their folded form in the file's encoding (appendFoldedName). Each
    // table entry is 0 or an index into m_keys plus 1.
    struct KeyTable {
        std::array<std::uint32_t, 256> single{};
        std::vector<std::uint32_t> pairs; // 65536 entries for a two-character key, else empty
        std::unordered_map<std::string, std::uint32_t> other;
    };

    std::uint32_t keyEntry(const KeyTable& table, std::string_view folded) const;

    Encoding m_encoding = Encoding::Utf8;
    std::array<KeyTable, kSectionCount> m_tables;
    std::vector<Key> m_keys;
    std::vector<Value> m_values;
    std::vector<TestedPosition> m_positions;
    std::vector<std::uint64_t> m_masks;
    std::string m_text; // every value, delivered and in UTF-8
};

} // namespace zodavavi
