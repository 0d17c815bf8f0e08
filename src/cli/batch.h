// SPDX-License-Identifier: MIT
// Decoding many VINs on the command line: where the VINs come from, how each goes
// through the main form exactly as in the window, and the output formats.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Main.h"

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

// What one VIN gave: the form's value fields after the Enter command's check and
// decoding, or the check's message.
struct Decoded {
    bool ok = false;
    std::string message; // the wrong-VIN message when !ok
};

// The main form without a window, decoding one VIN after another through one
// reader of the lookup file, so the file is read once for the whole run. What the
// form would show in a message box is kept as the message.
class Decoder : private FormHost {
public:
    explicit Decoder(const std::filesystem::path& lookupFile);

    // The input field's rules, CheckVIN and, when it passes, DecodeVIN.
    Decoded decode(std::string_view input);

    const TMainForm& form() const { return m_form; }

private:
    void showMessage(std::string_view text) override { m_message = text; }
    void moveFocus(FocusTarget) override {}
    void setClipboardText(std::string_view) override {}

    TIniFile m_lookup;
    TMainForm m_form;
    std::string m_message;
};

// Writes the decoded VINs in one format. Records go to a C stream; errors show in
// the stream's error flag.
class Writer {
public:
    Writer(std::FILE* out, Format format, bool crlf);

    // The header row, for the formats that have one.
    void begin();
    void write(const Decoded& result, const TMainForm& form);

private:
    void put(std::string_view text);
    void endLine();

    std::FILE* m_out;
    Format m_format;
    std::string_view m_lineEnd;
    std::size_t m_records = 0;
    std::string m_line; // reused for every record
};

// The stable English name of a value field in JSON output ("vin", "country", ...).
std::string_view jsonKey(Field value);

// RFC 4180: a field with a comma, a quote or a line break is enclosed in quotes,
// its quotes doubled.
void appendCsvField(std::string& out, std::string_view text);
// Tab, line breaks and backslash written as \t, \n, \r and \\.
void appendTsvField(std::string& out, std::string_view text);
// A JSON string with its quotes; invalid UTF-8 becomes U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

} // namespace zodavavi::cli
