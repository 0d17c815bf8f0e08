// SPDX-License-Identifier: MIT
// The index of a lookup file's sections: one pass over the bytes finds every
// section header and keeps, for the first section of each name, its body (the
// lines up to the next header). Private to the decoder library.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "file_text.h"

namespace zodavavi {

class SectionIndex {
public:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    struct Section {
        std::string_view name; // in the file's encoding, a view into the text
        Range body;
        std::size_t hash;      // of the name, as nameHash gives it
    };

    // Indexes the text, which must outlive the index.
    explicit SectionIndex(const FileText& text);

    // The sections in file order, the first of each name only.
    const std::vector<Section>& sections() const { return m_sections; }

    // The section of that name (in the file's encoding), or nullptr.
    const Section* find(std::string_view name) const;

    // The raw value of the first line of `key` (in the file's encoding) in a
    // section's body, or nullopt.
    std::optional<std::string_view> valueIn(const Section& section, std::string_view key) const;

private:
    std::size_t slotFor(std::string_view name, std::size_t hash) const;
    bool addSection(std::string_view name, Range body);

    const FileText& m_text;
    std::vector<Section> m_sections;
    // An open-addressing table over the sections: each slot 0 (empty) or an index + 1.
    // A power of two in size, at most half full.
    std::vector<std::size_t> m_slots;
};

} // namespace zodavavi
