// SPDX-License-Identifier: MIT
// Where the lookup file is, and loading it: its bytes read once, its encoding
// found, its table compiled.
#include <new>
#include <utility>

#include "loaded_lookup.h"
#include "platform.h"
#include "section_index.h"

namespace zodavavi {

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

Lookup::Lookup() : m_loaded(std::make_unique<const Loaded>()) {}

Lookup Lookup::fromBytes(std::string bytes)
{
    Lookup lookup;
    try {
        auto loaded = std::make_unique<Loaded>();
        loaded->text.setBytes(std::move(bytes));
        try {
            loaded->table = CompiledTable(loaded->text, SectionIndex(loaded->text));
        } catch (const std::bad_alloc&) {
            loaded->table = CompiledTable(); // too large to compile: answers like an empty file
        }
        lookup.m_loaded = std::move(loaded);
    } catch (const std::bad_alloc&) {
        // too large to hold: the empty file it was made as
    }
    return lookup;
}

Lookup Lookup::fromFile(const std::filesystem::path& path)
{
    std::string bytes;
    try {
        bytes = readRegularFile(path, kMaxLookupFileBytes);
    } catch (const std::bad_alloc&) {
        bytes.clear(); // too large to hold: read like an unreadable file
    }
    return fromBytes(std::move(bytes));
}

Lookup::Lookup(Lookup&&) noexcept = default;
Lookup& Lookup::operator=(Lookup&&) noexcept = default;
Lookup::~Lookup() = default;

std::string_view Lookup::encodingName() const { return m_loaded->text.encodingName; }
const std::string& Lookup::encodingReason() const { return m_loaded->text.encodingReason; }

bool Lookup::holdsFile(const std::filesystem::path& path) const
{
    try {
        const FileText& text = m_loaded->text;
        if (text.isFileItself())
            return regularFileEquals(path, kMaxLookupFileBytes, text.data);
        return text.holds(readRegularFile(path, kMaxLookupFileBytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace zodavavi
