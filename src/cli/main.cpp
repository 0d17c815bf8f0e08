// SPDX-License-Identifier: MIT
// zodavavi-decode: the window's decoding for VINs given on the command line or
// read from standard input.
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
#include <unistd.h>

#include "Main.h"
#include "batch.h"
#include "check_lookup.h"
#include "lookup.h"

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

void printUsage(std::FILE* out)
{
    std::fputs(
        "Usage: zodavavi-decode [OPTION]... [VIN]...\n"
        "  or:  zodavavi-decode --check-lookup [FILE]...\n"
        "Decode GM Vehicle Identification Numbers as the VIN Zodavavi window does.\n"
        "With no VIN, read one VIN per line from standard input.\n"
        "\n"
        "  -f, --format=FORMAT   text: the window's copy text (the default for one VIN);\n"
        "                        tsv: a header row and a row per VIN (the default for\n"
        "                        several VINs and for standard input); csv: the same\n"
        "                        as RFC 4180 CSV; json: one JSON object per line\n"
        "      --crlf            end lines with CR LF, as the window's copy text does\n"
        "                        (CSV records always end so)\n"
        "  -l, --lookup=FILE     read FILE as the lookup file (default: zodavavi.ini\n"
        "                        beside the program)\n"
        "      --check-lookup    check each FILE (by default the lookup file) as the\n"
        "                        decoder reads it and report every problem as\n"
        "                        FILE:LINE: message\n"
        "  -h, --help            show this help and exit\n"
        "  -V, --version         show the version and exit\n"
        "\n"
        "Exit status: 0 when every VIN was decoded (or no file has a problem), 1 when\n"
        "some VIN failed the check (or a file has a problem), 2 on a usage error, a\n"
        "missing lookup file or output that could not be written.\n",
        out);
}

int usageError(const std::string& message)
{
    if (!message.empty())
        std::fprintf(stderr, "%s: %s\n", kProgram.data(), message.c_str());
    std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgram.data());
    return kFailure;
}

std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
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
    std::optional<Format> format;
    bool crlf = false;
    std::filesystem::path lookup;
    std::vector<std::string> operands;
};

int finish(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", kProgram.data(), std::strerror(errno));
        return kFailure;
    }
    return status;
}

int checkAll(const Options& options)
{
    if (options.format || options.crlf)
        return usageError("--check-lookup takes no --format or --crlf");
    std::vector<std::filesystem::path> files(options.operands.begin(), options.operands.end());
    if (files.empty())
        files.push_back(options.lookup.empty() ? defaultLookupFile() : options.lookup);
    else if (!options.lookup.empty())
        return usageError("--check-lookup takes either --lookup or FILE operands");

    int status = kAllDecoded;
    for (const std::filesystem::path& file : files) {
        if (file.empty())
            return usageError("an empty lookup file name");
        std::string error;
        const std::optional<std::size_t> problems = checkLookupFile(file, file.native(), stdout, error);
        if (!problems) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s: %s: cannot read the lookup file: %s\n", kProgram.data(), file.c_str(),
                         error.c_str());
            status = kFailure;
        } else if (*problems > 0 && status == kAllDecoded) {
            status = kSomeWrong;
        }
    }
    return finish(status);
}

int decodeAll(const Options& options)
{
    std::vector<std::string> vins;
    for (const std::string& operand : options.operands) {
        const std::string_view vin = trimBlanks(operand);
        if (vin.empty())
            return usageError("an empty VIN argument");
        vins.emplace_back(vin);
    }

    const std::filesystem::path lookup = options.lookup.empty() ? defaultLookupFile() : options.lookup;
    if (!lookupFileExists(lookup)) {
        std::fprintf(stderr, "%s: %s: %s (no lookup file)\n", kProgram.data(), lookup.c_str(),
                     std::string(kNoLookupFileMessage).c_str());
        return kFailure;
    }

    const Format format = options.format.value_or(vins.size() == 1 ? Format::Text : Format::Tsv);
    Decoder decoder(lookup);
    Writer writer(stdout, format, options.crlf);
    writer.begin();

    int status = kAllDecoded;
    const auto decodeOne = [&](std::string_view input) {
        const Decoded result = decoder.decode(input);
        if (!result.ok) {
            status = kSomeWrong;
            if (format == Format::Text) {
                std::fflush(stdout);
                std::fprintf(stderr, "%s: %s: %s\n", kProgram.data(),
                             decoder.form().text(Field::EditVIN).c_str(), terminalText(result.message).c_str());
            }
        }
        writer.write(result, decoder.form());
        return !std::ferror(stdout);
    };

    bool going = true;
    if (!options.operands.empty()) {
        for (const std::string& vin : vins) {
            if (!(going = decodeOne(vin)))
                break;
        }
    } else {
        LineSource input(STDIN_FILENO);
        std::string line;
        while (going && input.next(line))
            going = decodeOne(line);
        if (input.failed()) {
            std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgram.data(), std::strerror(errno));
            return finish(kFailure);
        }
    }
    return finish(status);
}

} // namespace

int main(int argc, char** argv)
{
    enum LongOnly { Crlf = 256, CheckLookup };
    static const option longOptions[] = {
        {"format", required_argument, nullptr, 'f'},
        {"lookup", required_argument, nullptr, 'l'},
        {"crlf", no_argument, nullptr, Crlf},
        {"check-lookup", no_argument, nullptr, CheckLookup},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };

    Options options;
    for (int option; (option = getopt_long(argc, argv, "f:l:hV", longOptions, nullptr)) != -1;) {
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
        case 'h':
            printUsage(stdout);
            return finish(kAllDecoded);
        case 'V':
            std::printf("%s (VIN Zodavavi) %s\n", kProgram.data(), ZODAVAVI_VERSION);
            return finish(kAllDecoded);
        default:
            return usageError({}); // getopt_long has said what is wrong
        }
    }
    for (int i = optind; i < argc; ++i)
        options.operands.emplace_back(argv[i]);
    try {
        return options.checkLookup ? checkAll(options) : decodeAll(options);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", kProgram.data());
        return kFailure;
    }
}
