// SPDX-License-Identifier: MIT
// The cost of one decoding, beside the parse of the same bytes by inih, a fast C
// INI parser, as the baseline.
//
// A decoding is what Enter costs after the check. The window's way
// (decode_file): find the file, read it, compare its bytes with the last
// decoding's and, when they are the same, answer from the table compiled then;
// the file does not change between iterations here. The other way the window
// could go (decode_file_recompile): read the file and compile it at every Enter.
// Beside them: compiling the bytes alone (compile), one decoding from a table
// already compiled, as the batch program makes one per VIN (decode_compiled),
// and inih's ini_parse on the same file (inih_file), with a handler that does
// nothing, so the baseline is its bare parse.
//
// Files: the shipped lookup file, and generated code page 932 files of about
// 10 KB to 100 MB in which the sections a decoding asks lie spread over the
// whole file (the last at its end). The cond- files have conditional sections.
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
#include <zodavavi/decoder.h>
#include "generated_lookup.h"

using namespace zodavavi;
using zodavavi::bench::generateLookupFile;

namespace {

constexpr std::string_view kVin = "1G1JS52MXW8904713";

struct NullHost : FormHost {
    void showMessage(std::string_view) override { std::abort(); } // a benchmark that shows a message measures nothing
    void moveFocus(FocusTarget) override {}
    void setClipboardText(std::string_view) override {}
};

int countingHandler(void* user, const char*, const char*, const char*)
{
    ++*static_cast<std::size_t*>(user);
    return 1;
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
                               Generated{"cond-1MB", 1'000'000, true}, Generated{"cond-10MB", 10'000'000, true},
                               Generated{"cond-100MB", 100'000'000, true}})
        subjects.push_back({g.label, dir / (std::string(g.label) + ".ini"), generateLookupFile(g.size, g.conditional)});
    for (const Subject& subject : subjects) {
        if (subject.path.parent_path() == dir)
            std::ofstream(subject.path, std::ios::binary) << subject.bytes;
    }

    for (const Subject& s : subjects) {
        const auto perByte = [&s](benchmark::State& state) {
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
        };
        benchmark::RegisterBenchmark(("decode_file/" + s.label).c_str(), [&s, perByte](benchmark::State& state) {
            NullHost host;
            TMainForm form(host, [&s] { return s.path; });
            form.setInputText(kVin);
            form.DecodeVIN(); // the first Enter compiles
            for (auto _ : state)
                form.DecodeVIN();
            perByte(state);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("decode_file_recompile/" + s.label).c_str(), [&s, perByte](benchmark::State& state) {
            for (auto _ : state) {
                if (!lookupFileExists(s.path))
                    std::abort();
                const Lookup lookup = Lookup::fromFile(s.path);
                benchmark::DoNotOptimize(decode(lookup, kVin).values);
            }
            perByte(state);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("inih_file/" + s.label).c_str(), [&s, perByte](benchmark::State& state) {
            for (auto _ : state) {
                std::size_t entries = 0;
                ini_parse(s.path.c_str(), countingHandler, &entries);
                benchmark::DoNotOptimize(entries);
            }
            perByte(state);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("compile/" + s.label).c_str(), [&s, perByte](benchmark::State& state) {
            for (auto _ : state) {
                const Lookup lookup = Lookup::fromBytes(s.bytes);
                benchmark::DoNotOptimize(&lookup);
            }
            perByte(state);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("decode_compiled/" + s.label).c_str(), [&s](benchmark::State& state) {
            const Lookup lookup = Lookup::fromBytes(s.bytes);
            for (auto _ : state) {
                const Decoding decoding = decode(lookup, kVin);
                benchmark::DoNotOptimize(decoding.values);
            }
        })->Unit(benchmark::kNanosecond);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // NaN for a benchmark that did not run (filtered out), so its ratios print as "nan".
    const auto time = [&](const std::string& name) {
        const auto found = reporter.nanoseconds.find(name);
        return found == reporter.nanoseconds.end() ? std::nan("") : found->second;
    };
    std::printf("\nRatios to inih's parse of the same file (target <= 0.30; cond- files have conditional sections):\n");
    for (const Subject& s : subjects) {
        const double inih = time("inih_file/" + s.label);
        std::printf("  %-17s %10zu bytes  window %6.3f   recompiling at every Enter %6.2f%s\n", s.label.c_str(),
                    s.bytes.size(), time("decode_file/" + s.label) / inih,
                    time("decode_file_recompile/" + s.label) / inih,
                    s.label == "shipped" && !haveShipped ? "   (generated stand-in)" : "");
    }
    std::printf("\nGrowth with the file's size (conditional files):\n");
    const Subject* previous = nullptr;
    for (const Subject& s : subjects) {
        if (!s.label.starts_with("cond-") || s.label == "cond-shipped-size")
            continue;
        const double compile = time("compile/" + s.label);
        const double decode = time("decode_compiled/" + s.label);
        const double window = time("decode_file/" + s.label);
        std::printf("  %-10s %10zu bytes  compile %10.1f us (%5.2f ns/byte)  decoding %6.0f ns  window %9.1f us",
                    s.label.c_str(), s.bytes.size(), compile / 1e3, compile / static_cast<double>(s.bytes.size()),
                    decode, window / 1e3);
        if (previous) {
            std::printf("   size x%.1f: compile x%.1f, decoding x%.2f, window x%.1f",
                        static_cast<double>(s.bytes.size()) / static_cast<double>(previous->bytes.size()),
                        compile / time("compile/" + previous->label), decode / time("decode_compiled/" + previous->label),
                        window / time("decode_file/" + previous->label));
        }
        std::printf("\n");
        previous = &s;
    }
    std::printf("\nCompiling the shipped file: %.2f ms\n", time("compile/shipped") / 1e6);

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
