// SPDX-License-Identifier: MIT
// The cost of one decoding, beside the parse of the same bytes by inih, a fast C
// INI parser, as the baseline.
//
// A decoding is what Enter costs after the check: find the file, read it, locate
// the sections, do every look-up, release it. It is measured twice: through the
// form model from the file (what the window does), and from the bytes in memory
// (TIniFile::fromBytes plus the same look-ups), next to inih's ini_parse and
// ini_parse_string on the same file and bytes. inih's handler does nothing, so
// the baseline is its bare parse.
//
// Files: the shipped lookup file, and generated code page 932 files of about
// 10 KB, 1 MB and 10 MB in which the sections a decoding asks lie spread over the
// whole file (the last at its end), so every decoding scans all of it.
//
// After the usual table it prints the ratios the targets are about.
#include <benchmark/benchmark.h>
#include <ini.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "Main.h"
#include "lookup.h"

using namespace zodavavi;

namespace {

constexpr std::string_view kVin = "1G1JS52MXW8904713";

struct NullHost : FormHost {
    void showMessage(std::string_view) override { std::abort(); } // a benchmark that shows a message measures nothing
    void moveFocus(FocusTarget) override {}
    void setClipboardText(std::string_view) override {}
};

// What DecodeVIN does for the sample VIN (VIN system 1) after it has found the
// file, on a reader of bytes: list the sections, choose among them, look up.
void decodeFromBytes(const std::string& bytes)
{
    NullHost host;
    TMainForm form(host);
    form.setInputText(kVin);
    TIniFile ini = TIniFile::fromBytes(bytes);
    form.DecodeVIN(ini);
    benchmark::DoNotOptimize(form.text(Field::Label_11C));
}

int countingHandler(void* user, const char*, const char*, const char*)
{
    ++*static_cast<std::size_t*>(user);
    return 1;
}

// A code page 932 lookup file of about `targetBytes`: the 24 sections a decoding
// may ask, spread evenly among filler sections of the same shape, the last asked
// section at the end. Each section has a key for every VIN character (fewer in a
// small file), the sample VIN's keys among them.
//
// A conditional file puts before each asked section two conditional sections of
// its name, one whose conditions the sample VIN misses and one it meets, and
// gives every filler section a condition, so a decoding chooses among them all.
std::string generateLookupFile(std::size_t targetBytes, bool conditional = false)
{
    static constexpr std::string_view kAsked[] = {
        "1", "2", "3", "VIN_SYSTEM", "4_1", "4_2", "5", "6B", "7B", "8B_1", "8B_2", "8B_3",
        "8B_4", "8B_6", "45", "6", "7", "8_1", "8_2", "8_3", "8_4", "8_6", "10", "11"};
    static constexpr std::string_view kAllKeys = "1GJ25MW8ABCDEFHKLNPRSTUVXYZ034679";
    // "日本製 乗用車 4ドア セダン" and "表示能力ソフト (ー)" in code page 932, trail bytes 0x5C and 0x5B included.
    static constexpr std::string_view kValues[] = {
        "\x93\xFA\x96\x7B\x90\xBB \x8F\xE6\x97\x70\x8E\xD4 4\x83\x68\x83\x41 \x83\x5A\x83\x5F\x83\x93",
        "\x95\x5C\x8E\xA6\x94\x5C\x97\xCD\x83\x5C\x83\x74\x83\x67 (\x81\x5B)",
    };
    // About 36 bytes a key line: as many keys as let the 24 asked sections alone fit.
    const std::size_t keyCount = std::clamp<std::size_t>(targetBytes / (24 * 40), 8, kAllKeys.size());
    const std::string_view keys = kAllKeys.substr(0, keyCount);
    // Built by appending to one string: GCC 12 at -O3 wrongly reports -Wrestrict
    // for a literal prepended to a temporary string ("[" + std::string(...)),
    // which inserts at the front (GCC bug 105329).
    const auto section = [&](std::string_view name, std::size_t salt) {
        std::string text;
        text.append("[").append(name).append("]\r\n");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            text.push_back(keys[i]);
            if (name == "45")
                text.push_back('S');
            text.append("=").append(kValues[(i + salt) % 2]).append(" ");
            text.append(std::to_string(i)).append("\r\n");
        }
        text.append("\r\n");
        return text;
    };
    std::string file = "; generated for the benchmark\r\n";
    std::size_t filler = 0;
    for (std::size_t i = 0; i < std::size(kAsked); ++i) {
        std::string asked = section(kAsked[i], i);
        if (conditional)
            asked = section(std::string(kAsked[i]) + " 10=BCDEF", i + 1) +
                    section(std::string(kAsked[i]) + " 3=1 10=VWX", i) + asked;
        const std::size_t end = targetBytes * (i + 1) / std::size(kAsked);
        while (file.size() + asked.size() < end)
            file += section(std::string("S").append(std::to_string(100000 + filler)).append(conditional ? " 10=W" : ""),
                            filler),
                ++filler;
        file += asked;
    }
    return file;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Subject {
    std::string label;
    std::filesystem::path path;
    std::string bytes;
};

// Collects each benchmark's time per iteration, in nanoseconds, beside the console output.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const double perUnit = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime() * perUnit;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "zodavavi-bench-XXXXXX").native();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;

    std::vector<Subject> subjects;
    const std::filesystem::path shipped = ZODAVAVI_LOOKUP_FILE;
    bool haveShipped = lookupFileExists(shipped);
    if (haveShipped) {
        subjects.push_back({"shipped", shipped, readFile(shipped)});
    } else {
        std::fprintf(stderr, "note: %s is not built; a generated file of 45 KB stands in for it\n",
                     shipped.c_str());
        subjects.push_back({"shipped", dir / "stand-in.ini", generateLookupFile(45'000)});
    }
    struct Generated {
        const char* label;
        std::size_t size;
        bool conditional;
    };
    const std::size_t shippedSize = subjects.front().bytes.size();
    for (const Generated& g : {Generated{"10KB", 10'000, false}, Generated{"1MB", 1'000'000, false},
                               Generated{"10MB", 10'000'000, false}, Generated{"cond-shipped-size", shippedSize, true},
                               Generated{"cond-10MB", 10'000'000, true}})
        subjects.push_back({g.label, dir / (std::string(g.label) + ".ini"), generateLookupFile(g.size, g.conditional)});
    for (const Subject& subject : subjects) {
        if (subject.path.parent_path() == dir)
            std::ofstream(subject.path, std::ios::binary) << subject.bytes;
    }

    for (const Subject& s : subjects) {
        benchmark::RegisterBenchmark(("decode_file/" + s.label).c_str(), [&s](benchmark::State& state) {
            NullHost host;
            TMainForm form(host, [&s] { return s.path; });
            form.setInputText(kVin);
            for (auto _ : state)
                form.DecodeVIN();
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih_file/" + s.label).c_str(), [&s](benchmark::State& state) {
            for (auto _ : state) {
                std::size_t entries = 0;
                ini_parse(s.path.c_str(), countingHandler, &entries);
                benchmark::DoNotOptimize(entries);
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("decode_memory/" + s.label).c_str(), [&s](benchmark::State& state) {
            for (auto _ : state)
                decodeFromBytes(s.bytes);
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih_memory/" + s.label).c_str(), [&s](benchmark::State& state) {
            for (auto _ : state) {
                std::size_t entries = 0;
                ini_parse_string(s.bytes.c_str(), countingHandler, &entries);
                benchmark::DoNotOptimize(entries);
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
        })->Unit(benchmark::kMicrosecond);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // NaN for a benchmark that did not run (filtered out), so its ratios print as "nan".
    const auto time = [&](const std::string& name) {
        const auto found = reporter.nanoseconds.find(name);
        return found == reporter.nanoseconds.end() ? std::nan("") : found->second;
    };
    std::printf("\nRatios (decoding / inih parse of the same bytes; target <= 0.30, cond- files have conditional sections):\n");
    for (const Subject& s : subjects) {
        const double file = time("decode_file/" + s.label) / time("inih_file/" + s.label);
        const double memory = time("decode_memory/" + s.label) / time("inih_memory/" + s.label);
        std::printf("  %-17s %9zu bytes  from the file %5.2f   in memory %5.2f%s\n", s.label.c_str(),
                    s.bytes.size(), file, memory,
                    s.label == "shipped" && !haveShipped ? "   (generated stand-in)" : "");
    }
    std::printf("\nGrowth with the file's size (linear: the time grows like the size):\n");
    const Subject* previous = nullptr;
    for (const Subject& s : subjects) {
        if (s.label == "shipped" || s.label.starts_with("cond-"))
            continue;
        const double ns = time("decode_file/" + s.label);
        std::printf("  %-8s %9zu bytes  %10.1f us  %6.3f ns/byte", s.label.c_str(), s.bytes.size(),
                    ns / 1e3, ns / static_cast<double>(s.bytes.size()));
        if (previous)
            std::printf("   time x%.1f for size x%.1f", ns / time("decode_file/" + previous->label),
                        static_cast<double>(s.bytes.size()) / static_cast<double>(previous->bytes.size()));
        std::printf("\n");
        previous = &s;
    }

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
