// SPDX-License-Identifier: MIT
// The reference reader: the profile API over the file's text, and the decoding written plainly on top.
#include <zodavavi/reference_reader.h>

#include <new>
#include <optional>
#include <vector>

#include "file_text.h"
#include "ascii.h"
#include "platform.h"
#include "section_index.h"

namespace zodavavi {

// What a reader holds once it has read its file: the text, and what is made of
// it on demand.
struct TIniFile::Content {
    FileText text;
    std::optional<SectionIndex> sectionIndex;
    std::optional<std::vector<std::string>> sectionNames; // UTF-8, made at the first ReadSections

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

// ---------------------------------------------------------------------------
// The reader

TIniFile::TIniFile(std::filesystem::path path) : m_path(std::move(path)) {}

TIniFile TIniFile::fromBytes(std::string bytes)
{
    TIniFile file;
    file.m_content = std::make_unique<Content>();
    file.m_content->text.setBytes(std::move(bytes));
    return file;
}

TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;
TIniFile::~TIniFile() = default;

TIniFile::Content& TIniFile::content()
{
    if (!m_content) {
        auto content = std::make_unique<Content>();
        try {
            content->text.setBytes(readRegularFile(m_path, kMaxLookupFileBytes));
        } catch (const std::bad_alloc&) {
            content = std::make_unique<Content>(); // too large to hold: unreadable
        }
        m_content = std::move(content);
    }
    return *m_content;
}

const std::vector<std::string>& TIniFile::ReadSections()
{
    static const std::vector<std::string> none;
    try {
        Content& file = content();
        if (!file.sectionNames) {
            const std::vector<SectionIndex::Section>& sections = file.index().sections();
            std::vector<std::string> names;
            names.reserve(sections.size());
            for (const SectionIndex::Section& section : sections)
                names.push_back(file.text.toUtf8(section.name));
            file.sectionNames = std::move(names);
        }
        return *file.sectionNames;
    } catch (const std::bad_alloc&) {
        return none;
    }
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key)
{
    try {
        return content().rawValue(section, key).has_value();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue)
{
    try {
        Content& file = content();
        const std::optional<std::string_view> raw = file.rawValue(section, key);
        if (!raw)
            return deliveredDefault(defaultValue);
        return file.text.toUtf8(cutToValueLimit(deliveredValue(*raw), file.text.encoding));
    } catch (const std::bad_alloc&) {
        return deliveredDefault(defaultValue);
    }
}

// ---------------------------------------------------------------------------
// The decoding on top of it, written as the rules say it

std::string referenceLookUp(TIniFile& file, std::string_view section, std::string_view key, std::string_view vin)
{
    for (const std::string& name : file.ReadSections()) {
        const SectionName parsed = parseSectionName(name);
        if (parsed.isConditional() && asciiEqualFolded(parsed.base, section) && conditionsHold(parsed, vin) &&
            file.ValueExists(name, key))
            return file.ReadString(name, key, kFallbackText);
    }
    return file.ReadString(section, key, kFallbackText);
}

ReferenceDecoding referenceDecode(TIniFile& file, std::string_view vin)
{
    ReferenceDecoding decoding;
    decoding.checked = checkVin(vin);
    if (!decoding.checked)
        return decoding;
    const VinCharacters characters = vinCharacters(vin);
    decoding.system = vinSystemOf(characters.at[2]);
    std::array<bool, kValueCount> filled{};
    for (const SectionRule& rule : sectionRules()) {
        if (!readsIn(rule.readBy, decoding.system))
            continue;
        std::string& text = decoding.values[indexOf(rule.value)];
        if (filled[indexOf(rule.value)])
            text += '\n';
        filled[indexOf(rule.value)] = true;
        text += referenceLookUp(file, rule.name, keyOf(rule, characters), vin);
    }
    std::string& serial = decoding.values[indexOf(Value::Serial)];
    for (std::size_t position = 12; position <= kMaxVinLength; ++position)
        serial += characters.at[position - 1];
    return decoding;
}

} // namespace zodavavi
