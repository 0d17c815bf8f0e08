// SPDX-License-Identifier: MIT
#include "lookup.h"

#include <optional>
#include <vector>

#include "reader_content.h"

namespace zodavavi {

// ---------------------------------------------------------------------------
// Locating the file

std::filesystem::path lookupPathFor(const std::filesystem::path& executable)
{
    auto name = executable.filename().native(); // wide on Windows
    const std::size_t dot = name.rfind('.');
    if (dot != decltype(name)::npos)
        name.erase(dot);
    std::filesystem::path file(std::move(name));
    file += ".ini";
    return executable.parent_path() / file;
}

std::filesystem::path locateLookupFile()
{
    const std::filesystem::path executable = executablePath();
    return executable.empty() ? std::filesystem::path{} : lookupPathFor(executable);
}

bool lookupFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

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

std::string_view TIniFile::encodingName()
{
    return content().text.encodingName;
}

bool TIniFile::holdsFile(const std::filesystem::path& path)
{
    try {
        const FileText& text = content().text;
        if (text.isFileItself())
            return regularFileEquals(path, kMaxLookupFileBytes, text.data);
        return text.holds(readRegularFile(path, kMaxLookupFileBytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
}

const CompiledLookup& TIniFile::compiled()
{
    static const CompiledLookup none;
    try {
        Content& file = content();
        if (!file.compiled)
            file.compiled.emplace(file.text, file.index());
        return *file.compiled;
    } catch (const std::bad_alloc&) {
        return none;
    }
}

} // namespace zodavavi
