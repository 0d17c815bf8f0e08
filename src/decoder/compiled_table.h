// SPDX-License-Identifier: MIT
// A lookup file compiled for decoding. The reader's bytes are compiled once into
// a direct table: for each section the program reads (rules.h) and each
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

#include "file_text.h"
#include "rules.h"

namespace zodavavi {

class SectionIndex;

// A VIN as conditions see it: each position's character when it is one ASCII
// byte, else 0x80, which no condition allows.
struct VinCodes {
    std::array<unsigned char, kMaxVinLength> at{};
};

class CompiledTable {
public:
    // A table that answers nothing: every look-up yields the default.
    CompiledTable() = default;
    CompiledTable(const FileText& text, const SectionIndex& index);

    // The value for the section of sectionRules()[rule] and a key (UTF-8, as the
    // VIN gives it), or nullopt when the file has none.
    std::optional<std::string_view> find(std::size_t rule, std::string_view key, const VinCodes& vin) const;

private:
    // A value: where it starts in m_text and how long it is.
    struct Value {
        std::size_t begin;
        std::size_t size;
    };
    // Keys by their folded form in the file's encoding (appendFoldedName). Each
    // table entry is 0 or where the key's block starts in m_blocks, plus 1.
    struct KeyTable {
        std::array<std::uint32_t, 256> single{};
        std::vector<std::uint32_t> pairs; // for two VIN characters when the key has two, else empty
        std::unordered_map<std::string, std::uint32_t> other;
    };

    std::uint32_t keyEntry(const KeyTable& table, std::string_view folded) const;

    Encoding m_encoding = Encoding::Utf8;
    std::array<KeyTable, kSectionCount> m_tables;
    // One block for each key, so that a look-up reads one stretch of memory:
    //   a header word: the count of candidates (bits 0-31), of 64-bit words in a
    //     mask (32-47) and of tested positions (48-63); a word: where the values
    //     start, from the block's start;
    //   for each tested position, a header (its number, the count of its distinct
    //     masks, each character class's mask among them) and the masks; candidate
    //     i holds when bit i is set in the mask of its class at every position;
    //   each candidate's value, in the order a look-up tries them: its start in
    //     m_text (bits 0-31) and its length (32-63).
    std::vector<std::uint64_t> m_blocks;
    std::string m_text; // every value, delivered and in UTF-8
};

} // namespace zodavavi
