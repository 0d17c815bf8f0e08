// SPDX-License-Identifier: MIT
// zodavavi-decode --explain: for each VIN, one row per look-up of its decoding,
// in the order the decoding makes them, and the serial: the field it fills, the
// text it gave, and the section, key and line of the lookup file that gave it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <zodavavi/decoder.h>

namespace zodavavi::cli {

class ExplainWriter {
public:
    // As JSON, one object a row with the keys vin, field, text, section, key and
    // line; else as a table a person reads, one a VIN.
    ExplainWriter(std::FILE* out, bool json, bool crlf);

    // The rows of one VIN (as the input field holds it) that passed the check.
    void write(std::string_view vin, const std::vector<LookUp>& lookUps);

private:
    void appendJsonRows(std::string_view vin, const std::vector<LookUp>& lookUps);
    void appendTable(std::string_view vin, const std::vector<LookUp>& lookUps);

    std::FILE* m_out;
    bool m_json;
    std::string_view m_lineEnd;
    std::size_t m_tables = 0;
    std::string m_text; // reused for every VIN
};

} // namespace zodavavi::cli
