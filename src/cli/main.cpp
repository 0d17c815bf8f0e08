// SPDX-License-Identifier: MIT
// zodavavi-decode: the window's decoding for VINs given on the command line or
// read from standard input.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <getopt.h>

#include <zodavavi/decoder.h>
#include <zodavavi/fields.h>
#include <zodavavi/input_rule.h>
#include <zodavavi/messages.h>

#include "ascii.h"
#include "batch.h"
#include "check_lookup.h"
#include "console.h"
#include "explain.h"
#include "platform.h"

using namespace zodavavi;
using namespace zodavavi::cli;

namespace {

constexpr std::string_view kProgram = "zodavavi-decode";

// Exit statuses.
constexpr int kAllDecoded = 0;
constexpr int kSomeWrong = 1;
constexpr int kFailure = 2;

// The window's lookup file is installed beside this program under the window's
// name, so both read the same file.
constexpr std::string_view kLookupFileName = "zodavavi.ini";

void printUsage()
{
    writeText(stdout,
        "Usage: zodavavi-decode [OPTION]... [VIN]...\n"
        "  or:  zodavavi-decode --check-lookup [FILE]...\n"
        "  or:  zodavavi-decode --sections\n"
        "Decode GM Vehicle Identification Numbers as the VIN Zodavavi window does.\n"
        "With no VIN, read one VIN per line from standard input.\n"
        "\n"
        "  -f, --format=FORMAT   text: the window's copy text (the default for one VIN);\n"
        "                        tsv: a header row and a row per VIN (the default for\n"
        "                        several VINs and for standard input); csv: the same\n"
        "                        as RFC 4180 CSV; json: one JSON object per line\n"
        "      --crlf            end lines with CR LF, as the window's copy text does\n"
        "                        (CSV records always end so)\n"
        "      --explain         for each VIN, one row per look-up in decoding order,\n"
        "                        and the serial: the field, the text, and the section,\n"
        "                        key and line of the lookup file that gave it (\"-\"\n"
        "                        for the line when nothing was found); a table, or\n"
        "                        with --format=json one object per row\n"
        "  -l, --lookup=FILE     read FILE as the lookup file (default: zodavavi.ini\n"
        "                        beside the program)\n"
        "      --check-lookup    check each FILE (by default the lookup file) as the\n"
        "                        decoder reads it and report every problem as\n"
        "                        FILE:LINE: message\n"
        "      --sections        print the sections a decoding reads, one line each:\n"
        "                        name, key positions (\"4,5\"; \"-\" for VIN_SYSTEM,\n"
        "                        keyed by the VIN system number), VIN system that\n"
        "                        reads it (1, 2 or both), value field, JSON key,\n"
        "                        separated by tabs, and exit\n"
        "  -h, --help            show this help and exit\n"
        "  -V, --version         show the version and exit\n"
        "\n"
        "Each VIN is read as the window's input field reads a paste: blanks, tabs, line\n"
        "breaks, hyphens and dashes are dropped, full-width letters and digits become\n"
        "ASCII, letters upper case, and the first 17 characters are kept.\n"
        "\n"
        "Output and messages are UTF-8 (a Windows console window shows them as text).\n"
        "\n"
        "Exit status: 0 when every VIN was decoded (or no file has a problem), 1 when\n"
        "some VIN failed the check (or a file has a problem), 2 on a usage error, a\n"
        "missing lookup file or output that could not be written.\n");
}

// One message line on standard error, after what standard output holds so far.
void printError(const std::string& message)
{
    flushText(stdout);
    writeText(stderr, std::string(kProgram) + ": " + message + "\n");
    flushText(stderr);
}

int usageError(const std::string& message)
{
    flushText(stdout);
    std::string text;
    if (!message.empty())
        text = std::string(kProgram) + ": " + message + "\n";
    writeText(stderr, text + "Try '" + std::string(kProgram) + " --help' for more information.\n");
    flushText(stderr);
    return kFailure;
}

std::filesystem::path defaultLookupFile()
{
    const std::filesystem::path executable = executablePath();
    return executable.empty() ? std::filesystem::path{} : executable.parent_path() / kLookupFileName;
}

// The wrong-VIN message as terminal lines: its CR LF line ends become LF.
std::string terminalText(std::string_view text)
{
    std::string out;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            continue;
        out += text[pos];
    }
    return out;
}

struct Options {
    bool checkLookup = false;
    bool sections = false;
    bool explain = false;
    std::optional<Format> format;
    bool crlf = false;
    std::string lookup; // as given, UTF-8
    std::vector<std::string> operands;
};

int finish(int status)
{
    if (!flushText(stdout)) {
        printError(std::string("cannot write the output: ") + std::strerror(errno));
        return kFailure;
    }
    return status;
}

int checkAll(const Options& options)
{
    if (options.format || options.crlf || options.explain)
        return usageError("--check-lookup takes no --format, --crlf or --explain");
    // Each file with the name it is shown by: as given, or the default's path.
    std::vector<std::string> files = options.operands;
    if (files.empty())
        files.push_back(options.lookup.empty() ? pathToUtf8(defaultLookupFile()) : options.lookup);
    else if (!options.lookup.empty())
        return usageError("--check-lookup takes either --lookup or FILE operands");

    int status = kAllDecoded;
    for (const std::string& name : files) {
        if (name.empty())
            return usageError("an empty lookup file name");
        std::string error;
        const std::optional<std::size_t> problems = checkLookupFile(pathFromUtf8(name), name, stdout, error);
        if (!problems) {
            printError(name + ": cannot read the lookup file: " + error);
            status = kFailure;
        } else if (*problems > 0 && status == kAllDecoded) {
            status = kSomeWrong;
        }
    }
    return finish(status);
}

// The section table as tab-separated text, for the tools that generate lookup files.
int printSections(const Options& options)
{
    if (options.checkLookup || options.explain || options.format || options.crlf || !options.lookup.empty() ||
        !options.operands.empty())
        return usageError("--sections takes no other option and no operand");
    std::string text;
    for (const SectionRule& rule : sectionRules()) {
        const CaptionedField& row = rowOf(rule.value);
        text.append(rule.name).append("\t").append(positionsText(rule)).append("\t");
        text.append(readByText(rule.readBy)).append("\t").append(fieldName(row.value)).append("\t");
        text.append(row.jsonKey).append("\n");
    }
    writeText(stdout, text);
    return finish(kAllDecoded);
}

// What a run answers for each VIN (as the input field holds it): its decoding in
// the format asked, or with --explain its look-ups; a VIN that fails the check
// as the format reports it, with --explain or without.
class Answers {
public:
    Answers(const Lookup& table, Format format, const Options& options)
        : m_table(table), m_format(format), m_writer(stdout, format, options.crlf)
    {
        m_writer.begin();
        // Made only for --explain: the plain decoding keeps nothing of where its values came from.
        if (options.explain) {
            m_explainer.emplace(table);
            m_explanations.emplace(stdout, format == Format::Json, options.crlf);
        }
    }

    // False once the output cannot be written.
    bool answer(std::string_view vin)
    {
        m_lookUps.clear();
        const Decoding decoding = m_explainer ? m_explainer->explain(vin, m_lookUps) : decode(m_table, vin);
        if (!decoding.checked) {
            m_status = kSomeWrong;
            if (m_format == Format::Text)
                // The VIN as the field holds it, up to a NUL the input may have held.
                printError(std::string(vin.substr(0, vin.find('\0'))) + ": " + terminalText(kWrongVinMessage));
        }
        if (m_explanations && decoding.checked)
            m_explanations->write(vin, m_lookUps);
        else
            m_writer.write(vin, decoding);
        return !textFailed(stdout);
    }

    int status() const { return m_status; }

private:
    const Lookup& m_table;
    Format m_format;
    Writer m_writer;
    std::optional<LookUpExplainer> m_explainer;
    std::optional<ExplainWriter> m_explanations;
    std::vector<LookUp> m_lookUps;
    int m_status = kAllDecoded;
};

int decodeAll(const Options& options)
{
    if (options.explain && options.format && *options.format != Format::Text && *options.format != Format::Json)
        return usageError("--explain takes --format=text or --format=json");
    std::vector<std::string> vins;
    for (const std::string& operand : options.operands) {
        // Read as the input field reads a paste: what its rule leaves empty is no VIN.
        if (normalizeVinInput(operand).empty())
            return usageError("an empty VIN argument");
        vins.push_back(operand);
    }

    const std::filesystem::path lookup = options.lookup.empty() ? defaultLookupFile() : pathFromUtf8(options.lookup);
    if (!lookupFileExists(lookup)) {
        printError(pathToUtf8(lookup) + ": " + std::string(kNoLookupFileMessage) + " (no lookup file)");
        return kFailure;
    }

    // --explain shows a table by default, for any number of VINs.
    const Format format = options.format.value_or(vins.size() == 1 || options.explain ? Format::Text : Format::Tsv);
    // The file is read and compiled once for the whole run.
    const Lookup table = Lookup::fromFile(lookup);
    Answers answers(table, format, options);
    VinInput input; // each VIN as the input field holds it
    if (!options.operands.empty()) {
        for (const std::string& vin : vins) {
            if (!answers.answer(input.take(vin)))
                break;
        }
        return finish(answers.status());
    }
    LineSource lines;
    std::string line;
    bool going = true;
    while (going && lines.next(line)) {
        // A line the input rule leaves empty (blanks of other kinds) is a blank line.
        if (const std::string_view vin = input.take(line); !vin.empty())
            going = answers.answer(vin);
    }
    if (lines.failed()) {
        printError(std::string("cannot read standard input: ") + std::strerror(errno));
        return finish(kFailure);
    }
    return finish(answers.status());
}

enum LongOnly { Crlf = 256, CheckLookup, Sections, Explain };

const option kLongOptions[] = {
    {"format", required_argument, nullptr, 'f'},
    {"lookup", required_argument, nullptr, 'l'},
    {"crlf", no_argument, nullptr, Crlf},
    {"explain", no_argument, nullptr, Explain},
    {"check-lookup", no_argument, nullptr, CheckLookup},
    {"sections", no_argument, nullptr, Sections},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// What getopt_long found wrong, in the GNU C library's words, so the messages
// are the same whichever library parsed the options. `code` is what it returned
// ('?' or ':'), `argument` the argument it was reading.
std::string optionError(int code, int wrongOption, std::string_view argument)
{
    const bool isLong = argument.starts_with("--");
    for (const option* known = kLongOptions; known->name; ++known) {
        if (known->val != wrongOption)
            continue;
        const std::string name = "'--" + std::string(known->name) + "'";
        if (known->has_arg == no_argument)
            return "option " + name + " doesn't allow an argument";
        if (isLong)
            return "option " + name + " requires an argument";
        return "option requires an argument -- '" + std::string(1, static_cast<char>(wrongOption)) + "'";
    }
    if ((code == '?' && wrongOption != 0) || !isLong)
        return "invalid option -- '" + std::string(1, static_cast<char>(wrongOption)) + "'";
    // An unknown long option, or the start of more than one.
    const std::string_view given = argument.substr(2, argument.find('=') - 2);
    std::string possibilities;
    for (const option* known = kLongOptions; known->name; ++known) {
        if (std::string_view(known->name).starts_with(given))
            possibilities += " '--" + std::string(known->name) + "'";
    }
    if (std::count(possibilities.begin(), possibilities.end(), ' ') > 1)
        return "option '" + std::string(argument) + "' is ambiguous; possibilities:" + possibilities;
    return "unrecognized option '" + std::string(argument) + "'";
}

} // namespace

int main(int argc, char** argv)
{
    setUpStandardStreams();
    std::vector<std::string> arguments = utf8Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const int count = static_cast<int>(arguments.size());
    const std::string programName = count > 0 ? arguments[0] : std::string(kProgram);

    // getopt_long reports nothing itself: optionError says it alike everywhere.
    opterr = 0;
    Options options;
    for (int option; (option = getopt_long(count, pointers.data(), ":f:l:hV", kLongOptions, nullptr)) != -1;) {
        switch (option) {
        case 'f':
            options.format = formatNamed(optarg);
            if (!options.format)
                return usageError("unknown format '" + std::string(optarg) + "' (text, tsv, csv or json)");
            break;
        case 'l':
            if (*optarg == '\0')
                return usageError("an empty lookup file name");
            options.lookup = optarg;
            break;
        case Crlf:
            options.crlf = true;
            break;
        case CheckLookup:
            options.checkLookup = true;
            break;
        case Sections:
            options.sections = true;
            break;
        case Explain:
            options.explain = true;
            break;
        case 'h':
            printUsage();
            return finish(kAllDecoded);
        case 'V':
            writeText(stdout, std::string(kProgram) + " (VIN Zodavavi) " + ZODAVAVI_VERSION + "\n");
            return finish(kAllDecoded);
        default: {
            const std::string_view argument = optind > 0 && optind <= count ? pointers[optind - 1] : "";
            flushText(stdout);
            writeText(stderr, programName + ": " + optionError(option, optopt, argument) + "\n");
            return usageError({});
        }
        }
    }
    for (int i = optind; i < count; ++i)
        options.operands.emplace_back(pointers[i]);
    try {
        if (options.sections)
            return printSections(options);
        return options.checkLookup ? checkAll(options) : decodeAll(options);
    } catch (const std::bad_alloc&) {
        writeText(stderr, std::string(kProgram) + ": out of memory\n");
        flushText(stderr);
        return kFailure;
    }
}
