// SPDX-License-Identifier: MIT
// The index of a lookup file's sections, made in one pass over its text.
#include "section_index.h"

#include <algorithm>
#include <cstring>

#include "ascii.h"

namespace zodavavi {

SectionIndex::SectionIndex(const FileText& text) : m_text(text)
{
    // A header is a line whose first non-blank character is '[': find each '['
    // and keep those with only blanks before them on their line. Neither CR nor
    // LF can be the trail byte of a double-byte character, and a '[' that is one
    // has its lead byte before it, so the test holds in code page 932 too. The
    // pass touches the bytes between headers once.
    const std::string& data = text.data;
    const char* const begin = data.data();
    const char* const end = begin + data.size();
    std::size_t open = std::string::npos; // the section whose body is being read
    for (const char* from = begin; from < end;) {
        const char* bracket = static_cast<const char*>(std::memchr(from, '[', static_cast<std::size_t>(end - from)));
        if (!bracket)
            break;
        const char* line = bracket;
        while (line > begin && isBlank(line[-1]))
            --line;
        if (line > begin && line[-1] != '\n' && line[-1] != '\r') {
            from = bracket + 1; // inside a line: no header
            continue;
        }
        const Line header = lineAt(data, static_cast<std::size_t>(line - begin));
        if (const std::optional<std::string_view> name = headerName(header.text, text.encoding)) {
            const auto pos = static_cast<std::size_t>(line - begin);
            if (open != std::string::npos)
                m_sections[open].body.end = pos;
            open = std::string::npos;
            if (addSection(*name, Range{header.next, data.size()}))
                open = m_sections.size() - 1;
        }
        from = begin + header.next;
    }
}

std::size_t SectionIndex::slotFor(std::string_view name, std::size_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::size_t entry = m_slots[slot];
        if (entry == 0)
            return slot;
        const Section& section = m_sections[entry - 1];
        if (section.hash == hash && namesEqual(section.name, name, m_text.encoding))
            return slot;
    }
}

bool SectionIndex::addSection(std::string_view name, Range body)
{
    if ((m_sections.size() + 1) * 2 > m_slots.size()) {
        m_slots.assign(std::max<std::size_t>(16, m_slots.size() * 2), 0);
        for (std::size_t i = 0; i < m_sections.size(); ++i)
            m_slots[slotFor(m_sections[i].name, m_sections[i].hash)] = i + 1;
    }
    const std::size_t hash = nameHash(name, m_text.encoding);
    const std::size_t slot = slotFor(name, hash);
    if (m_slots[slot] != 0)
        return false;
    m_sections.push_back({name, body, hash});
    m_slots[slot] = m_sections.size();
    return true;
}

const SectionIndex::Section* SectionIndex::find(std::string_view name) const
{
    if (m_sections.empty())
        return nullptr;
    const std::size_t entry = m_slots[slotFor(name, nameHash(name, m_text.encoding))];
    return entry == 0 ? nullptr : &m_sections[entry - 1];
}

std::optional<std::string_view> SectionIndex::valueIn(const Section& section, std::string_view key) const
{
    const std::string_view body = std::string_view(m_text.data).substr(0, section.body.end);
    for (std::size_t pos = section.body.begin; pos < body.size();) {
        const Line line = lineAt(body, pos);
        pos = line.next;
        const std::optional<KeyLine> entry = keyLine(line.text);
        if (entry && namesEqual(entry->key, key, m_text.encoding))
            return entry->rawValue;
    }
    return std::nullopt;
}

} // namespace zodavavi
