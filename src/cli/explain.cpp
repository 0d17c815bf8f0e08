// SPDX-License-Identifier: MIT
#include "explain.h"

#include <algorithm>
#include <array>

#include <zodavavi/fields.h>

#include "batch.h"
#include "console.h"
#include "utf8.h"

namespace zodavavi::cli {

namespace {

// The columns a terminal gives a text: two for the wide characters of East
// Asian scripts and the full-width forms, one for the others.
std::size_t columnsOf(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeUtf8(text, pos);
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
                          (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

std::string_view fieldNameOf(Value value) { return fieldName(rowOf(value).value); }

} // namespace

ExplainWriter::ExplainWriter(std::FILE* out, bool json, bool crlf)
    : m_out(out), m_json(json), m_lineEnd(crlf ? "\r\n" : "\n")
{
}

void ExplainWriter::write(std::string_view vin, const std::vector<LookUp>& lookUps)
{
    m_text.clear();
    if (m_json)
        appendJsonRows(vin, lookUps);
    else
        appendTable(vin, lookUps);
    writeText(m_out, m_text);
}

void ExplainWriter::appendJsonRows(std::string_view vin, const std::vector<LookUp>& lookUps)
{
    for (const LookUp& row : lookUps) {
        const bool serial = row.value == Value::Serial;
        m_text += "{\"vin\":";
        appendJsonString(m_text, vin);
        m_text += ",\"field\":";
        appendJsonString(m_text, fieldNameOf(row.value));
        m_text += ",\"text\":";
        appendJsonString(m_text, row.text);
        m_text += ",\"section\":";
        if (serial)
            m_text += "null";
        else
            appendJsonString(m_text, row.section);
        m_text += ",\"key\":";
        if (serial)
            m_text += "null";
        else
            appendJsonString(m_text, row.key);
        m_text += ",\"line\":";
        m_text += row.line ? std::to_string(*row.line) : "null";
        m_text += '}';
        m_text += m_lineEnd;
    }
}

void ExplainWriter::appendTable(std::string_view vin, const std::vector<LookUp>& lookUps)
{
    // A header, then a row a look-up, the columns as wide as their widest cell;
    // the text last, as long as it is. "-" where a cell is empty.
    using Cells = std::array<std::string, 6>;
    std::vector<Cells> rows;
    rows.push_back({"VIN", "FIELD", "SECTION", "KEY", "LINE", "TEXT"});
    for (const LookUp& row : lookUps) {
        const bool serial = row.value == Value::Serial;
        rows.push_back({std::string(vin), std::string(fieldNameOf(row.value)), serial ? "-" : row.section,
                        serial ? "-" : row.key, row.line ? std::to_string(*row.line) : "-", std::string(row.text)});
    }
    std::array<std::size_t, 5> widths{};
    for (const Cells& cells : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], columnsOf(cells[i]));
    }
    if (m_tables++ > 0)
        m_text += m_lineEnd; // an empty line between VINs
    for (const Cells& cells : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            m_text += cells[i];
            m_text.append(widths[i] - columnsOf(cells[i]) + 2, ' ');
        }
        m_text += cells[5];
        m_text += m_lineEnd;
    }
}

} // namespace zodavavi::cli
