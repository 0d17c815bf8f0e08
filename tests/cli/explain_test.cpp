// SPDX-License-Identifier: MIT
// zodavavi-decode --explain: each look-up of a decoding names the line of the
// lookup file it read, checked against the file itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ascii.h"
#include "platform.h"
#include "run_program.h"
#include "temp_dir.h"

namespace {

const std::filesystem::path kProgram = ZODAVAVI_DECODE;
const std::filesystem::path kShippedFile = ZODAVAVI_SHIPPED_LOOKUP_FILE;

// One row of the JSON output: each key's value, a string or the text of a number;
// nullopt for null.
using Row = std::map<std::string, std::optional<std::string>>;

// A row as the program writes it: one flat object of strings, whole numbers and nulls.
Row parseRow(std::string_view line)
{
    Row row;
    std::size_t pos = 0;
    const auto expect = [&](char c) {
        if (pos >= line.size() || line[pos] != c)
            throw std::runtime_error("expected '" + std::string(1, c) + "' at " + std::to_string(pos) + " of " +
                                     std::string(line));
        ++pos;
    };
    const auto string = [&] {
        expect('"');
        std::string text;
        while (pos < line.size() && line[pos] != '"') {
            char c = line[pos++];
            if (c == '\\') {
                c = line.at(pos++);
                switch (c) {
                case 'n': c = '\n'; break;
                case 'r': c = '\r'; break;
                case 't': c = '\t'; break;
                case 'u':
                    c = static_cast<char>(std::stoi(std::string(line.substr(pos, 4)), nullptr, 16));
                    pos += 4;
                    break;
                default: break; // a quote or a backslash
                }
            }
            text += c;
        }
        expect('"');
        return text;
    };
    expect('{');
    while (pos < line.size() && line[pos] != '}') {
        if (!row.empty())
            expect(',');
        const std::string key = string();
        expect(':');
        if (line.substr(pos, 4) == "null") {
            row[key] = std::nullopt;
            pos += 4;
        } else if (line[pos] == '"') {
            row[key] = string();
        } else {
            const std::size_t end = line.find_first_not_of("0123456789", pos);
            row[key] = std::string(line.substr(pos, end - pos));
            pos = end;
        }
    }
    expect('}');
    return row;
}

std::vector<Row> explained(const std::filesystem::path& lookup, const std::vector<std::string>& vins)
{
    std::vector<std::string> args{"--lookup", lookup.native(), "--explain", "--format=json"};
    args.insert(args.end(), vins.begin(), vins.end());
    const RunResult result = runProgram(kProgram, args);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<Row> rows;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(parseRow(line));
    return rows;
}

// The file's lines as UTF-8, from line 1.
std::vector<std::string> linesOf(const std::filesystem::path& path)
{
    std::vector<std::string> lines{""};
    std::istringstream in(zodavavi::cp932ToUtf8(readWhole(path)));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// For the sample VIN, a 2023 Tahoe and a 2024 Equinox EV with the shipped file:
// every look-up that found something names a line that holds its key and its
// text and lies under its section's header; one that found nothing names what
// it looked for; the truck's car-line field has three rows; the serial has no section.
TEST(Explain, EveryFoundLookUpNamesTheLineThatHoldsIt)
{
    const std::vector<std::string> lines = linesOf(kShippedFile);
    const std::vector<std::string> vins = {"1G1JS52MXW8904713", "1GNSKPKD4PR477782", "3GN7DNRPXRS232327"};
    const std::vector<Row> rows = explained(kShippedFile, vins);
    std::map<std::string, std::size_t> rowsOfVin;
    std::map<std::string, std::size_t> carLineRows;
    for (const Row& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        const std::string vin = *row.at("vin");
        const std::string field = *row.at("field");
        const std::string text = *row.at("text");
        SCOPED_TRACE(vin + " " + field);
        ++rowsOfVin[vin];
        if (field == "Label_45C")
            ++carLineRows[vin];
        EXPECT_FALSE(field.starts_with("LabelT")) << "no caption rows";
        if (field == "Label_12C") {
            EXPECT_EQ(text, vin.substr(11));
            EXPECT_FALSE(row.at("section") || row.at("key") || row.at("line")) << "the serial has no section";
            continue;
        }
        const std::string section = *row.at("section");
        const std::string key = *row.at("key");
        if (!row.at("line")) {
            EXPECT_EQ(text, "不明");
            EXPECT_FALSE(section.empty() || key.empty()) << "what it looked for";
            continue;
        }
        const std::size_t number = std::stoul(*row.at("line"));
        ASSERT_GT(number, 0u);
        ASSERT_LT(number, lines.size());
        const std::string& line = lines[number];
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        EXPECT_EQ(zodavavi::trimBlanks(std::string_view(line).substr(0, equals)), key) << line;
        EXPECT_NE(line.find(text, equals + 1), std::string::npos) << line;
        // The nearest header above it is the section's.
        std::size_t header = number - 1;
        while (header > 0 && !zodavavi::trimBlanks(lines[header]).starts_with("["))
            --header;
        EXPECT_EQ(zodavavi::trimBlanks(lines[header]), "[" + section + "]") << "line " << header;
    }
    // Car: 14 sections and the serial; trucks: 16 sections (three for the car
    // line's field) and the serial.
    EXPECT_EQ(rowsOfVin[vins[0]], 15u);
    EXPECT_EQ(rowsOfVin[vins[1]], 17u);
    EXPECT_EQ(rowsOfVin[vins[2]], 17u);
    EXPECT_EQ(carLineRows[vins[0]], 1u);
    EXPECT_EQ(carLineRows[vins[1]], 3u);
}

// A small file: the section and key as the file writes them, conditions and
// case too, lines counted across every kind of line end; a VIN that fails the
// check answers as without --explain; the table names the same.
TEST(Explain, NamesTheSectionAndKeyAsTheFileWritesThem)
{
    TempDir dir;
    const std::filesystem::path lookup =
        dir.write("lookup.ini", "; note\r\n[45]\r\nJS=plain\r[45 10=w]\n js = \"cond\"\n[country]\n1=usa\n");
    const std::vector<Row> rows = explained(lookup, {"1G1JS52MXW8904713"});
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0].at("field"), "LabelCountry");
    EXPECT_EQ(rows[0].at("section"), "1");
    EXPECT_EQ(rows[0].at("key"), "1");
    EXPECT_EQ(rows[0].at("line"), std::nullopt) << "[country] is no section of the program's";
    EXPECT_EQ(rows[0].at("text"), "不明");
    EXPECT_EQ(rows[4].at("field"), "Label_45C");
    EXPECT_EQ(rows[4].at("section"), "45 10=w");
    EXPECT_EQ(rows[4].at("key"), "js");
    EXPECT_EQ(rows[4].at("line"), "5");
    EXPECT_EQ(rows[4].at("text"), "cond");

    const RunResult wrong = runProgram(kProgram, {"--lookup", lookup.native(), "--explain", "-f", "json",
                                                  "1G1JS52M0W8904713"});
    const RunResult plain = runProgram(kProgram, {"--lookup", lookup.native(), "-f", "json", "1G1JS52M0W8904713"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, plain.out);
    const RunResult wrongText = runProgram(kProgram, {"--lookup", lookup.native(), "--explain", "1G1JS52M0W8904713"});
    EXPECT_EQ(wrongText.status, 1);
    EXPECT_EQ(wrongText.out, "");
    EXPECT_NE(wrongText.err.find("VINが間違っています"), std::string::npos);

    const RunResult table = runProgram(kProgram, {"--lookup", lookup.native(), "--explain", "1G1JS52MXW8904713"});
    EXPECT_EQ(table.status, 0) << table.err;
    std::istringstream tableLines(table.out);
    std::string header;
    std::getline(tableLines, header);
    EXPECT_TRUE(header.starts_with("VIN                FIELD             SECTION     KEY  LINE  TEXT")) << header;
    EXPECT_NE(table.out.find("1G1JS52MXW8904713  Label_45C         45 10=w     js   5     cond\n"), std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("1G1JS52MXW8904713  LabelCountry      1           1    -     不明\n"), std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("1G1JS52MXW8904713  Label_12C         -           -    -     904713\n"), std::string::npos)
        << table.out;

    EXPECT_EQ(runProgram(kProgram, {"--lookup", lookup.native(), "--explain", "-f", "tsv", "1G1JS52MXW8904713"}).status,
              2);
}
