// SPDX-License-Identifier: MIT
// A lookup file compiled for decoding. Private to the decoder library. The
// file's text is compiled once into a direct table: for each section the
// program reads (rules.h) and each key, the candidate values in file order, each
// with the conditions of its section as a mask of allowed characters per VIN
// position, and each value already delivered (trimmed, unquoted, cut) and in
// UTF-8. A look-up is then a few array reads, whatever the file's size.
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
#include <utility>
#include <vector>

#include "file_text.h"
#include <zodavavi/rules.h>

namespace zodavavi {

class SectionIndex;

// A VIN as conditions see it: each position's class (table_format.h), the
// class of its character when it is one VIN character, else the class no
// condition allows.
struct VinClasses {
    std::array<std::uint8_t, kMaxVinLength> at{};
};
VinClasses classesOf(const VinCharacters& characters);

class CompiledTable {
public:
    // A table that answers nothing: every look-up yields the default.
    CompiledTable() = default;
    // With `keepOrigins`, the table keeps beside its values where each came from
    // (findWithOrigin); decoding needs none of it, only an explainer makes such a table.
    CompiledTable(const FileText& text, const SectionIndex& index, bool keepOrigins = false);

    struct Found {
        std::string_view text; // delivered, in UTF-8
        bool plain;            // needsNoEscaping(text): copied as it is into escaped forms
    };
    // The value for the section of sectionRules()[rule] and a key (UTF-8, as the
    // VIN gives it), or nullopt when the file has none.
    std::optional<Found> find(std::size_t rule, std::string_view key, const VinClasses& vin) const;

    // Where a value came from in the file's text (FileText::data), as byte
    // offsets: its section's name in the header line, and the start of its key line.
    struct Origin {
        std::uint32_t sectionName;
        std::uint32_t sectionNameSize;
        std::uint32_t keyLine;
    };
    // What find() answers, and where that value came from; nullopt also when the
    // table keeps no origins. The origins lie beside the table, apart from what
    // find() reads.
    std::optional<std::pair<Found, Origin>> findWithOrigin(std::size_t rule, std::string_view key,
                                                           const VinClasses& vin) const;

private:
    // The word of the value that answers (its table::ValueRef), or nullptr.
    const std::uint64_t* locate(std::size_t rule, std::string_view key, const VinClasses& vin) const;
    Found foundAt(const std::uint64_t* word) const;

    // Keys by their folded form in the file's encoding (appendFoldedName). Each
    // entry is 0 or where the key's block starts in m_blocks, plus 1.
    struct KeyTable {
        std::array<std::uint32_t, 256> single{};
        std::vector<std::uint32_t> pairs; // for two VIN characters when the rule's key has two, else empty
        std::unordered_map<std::string, std::uint32_t> other;

        std::uint32_t find(std::string_view folded) const;
        void add(const std::string& folded, std::uint32_t entry);
    };

    Encoding m_encoding = Encoding::Utf8;
    std::array<KeyTable, kSectionCount> m_keys;
    std::vector<std::uint64_t> m_blocks; // one block for each key (table_format.h)
    std::string m_text;                  // every value, delivered and in UTF-8
    // The origin of the value each candidate's word in m_blocks refers to, by word, ascending.
    struct CandidateOrigin {
        std::uint32_t word;
        Origin origin;
    };
    std::vector<CandidateOrigin> m_origins;
};

} // namespace zodavavi
