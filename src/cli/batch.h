// SPDX-License-Identifier: MIT
// Decoding many VINs on the command line: where the VINs come from and the
// output formats. Each VIN is taken as the window's input field would hold it
// (VinInput, input_rule.h).
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <zodavavi/decoder.h>
#include <zodavavi/fields.h>

namespace zodavavi::cli {

enum class Format { Text, Tsv, Csv, Json };

// "text", "tsv", "csv" or "json"; nullopt for any other name.
std::optional<Format> formatNamed(std::string_view name);

// The VINs of standard input, one per line. Reads the input directly, in blocks
// (readInput), so a terminal or a pipe delivers each line as soon as it is
// complete and a file of any length is read with a fixed buffer.
class LineSource {
public:

    // The next line that is not blank, without its surrounding blanks and its line
    // end (LF or CR LF). Only the first kKeptBytes of a line are kept: the input
    // field holds 17 characters, so no more can matter. False at the end of input.
    bool next(std::string& line);

    // True when reading failed (not the end of input).
    bool failed() const { return m_failed; }

    static constexpr std::size_t kKeptBytes = 4096;

private:
    bool fill();

    std::array<char, 64 * 1024> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_failed = false;
};

// Writes the decoded VINs in one format. Records go to a C stream; errors show in
// the stream's error flag.
class Writer {
public:
    Writer(std::FILE* out, Format format, bool crlf);

    // The header row, for the formats that have one.
    void begin();
    // One VIN's record: the VIN as the input field holds it, and its decoding.
    void write(std::string_view vin, const Decoding& decoding);

private:
    void writeCopyText(std::string_view vin, const Decoding& decoding);
    void writeTsv(std::string_view vin, const Decoding& decoding);
    void writeCsv(std::string_view vin, const Decoding& decoding);
    void writeJson(std::string_view vin, const Decoding& decoding);
    void put(std::string_view text);
    void endLine();

    std::FILE* m_out;
    Format m_format;
    std::string_view m_lineEnd;
    std::size_t m_records = 0;
    std::string m_line; // reused for every record
};

// RFC 4180: a field with a comma, a quote or a line break is enclosed in quotes,
// its quotes doubled.
void appendCsvField(std::string& out, std::string_view text);
// Tab, line breaks and backslash written as \t, \n, \r and \\.
void appendTsvField(std::string& out, std::string_view text);
// A JSON string with its quotes; invalid UTF-8 becomes U+FFFD.
void appendJsonString(std::string& out, std::string_view text);
// The same without the quotes, for a string written in pieces.
void appendJsonEscaped(std::string& out, std::string_view text);

} // namespace zodavavi::cli
