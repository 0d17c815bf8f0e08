// SPDX-License-Identifier: MIT
// What a TIniFile holds once it has read its file: the text, and what is made of
// it on demand (the section index, the section names, the compiled table).
// Internal to the core: lookup.cpp answers look-ups from it, line_measure.cpp
// scans it for the checker.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compiled_lookup.h"
#include "line_scanner.h"
#include "lookup.h"
#include "section_index.h"

namespace zodavavi {

struct TIniFile::Content {
    FileText text;
    std::optional<SectionIndex> sectionIndex;
    std::optional<std::vector<std::string>> sectionNames; // UTF-8, made at the first ReadSections
    std::optional<CompiledLookup> compiled;

    const SectionIndex& index()
    {
        if (!sectionIndex)
            sectionIndex.emplace(text);
        return *sectionIndex;
    }

    // The raw value of `key` in `section` (UTF-8 names), or nullopt when either is missing.
    std::optional<std::string_view> rawValue(std::string_view section, std::string_view key)
    {
        const std::optional<std::string> sectionName = text.toFileEncoding(section);
        const std::optional<std::string> keyName = text.toFileEncoding(key);
        if (!sectionName || !keyName)
            return std::nullopt;
        const SectionIndex::Section* found = index().find(*sectionName);
        if (!found)
            return std::nullopt;
        return index().valueIn(*found, *keyName);
    }
};

} // namespace zodavavi
