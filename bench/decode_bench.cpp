// SPDX-License-Identifier: MIT
// Batch decoding: zodavavi-decode over a file of VINs, beside the window's way of
// decoding one VIN after another, and beside another build of zodavavi-decode.
//
//   decode_bench [--old=PROGRAM] [COUNT] [LOOKUP]...
//
// Writes COUNT (default 100,000) VINs with right check characters to a temporary
// file and times, each in a child process of its own with its peak resident
// memory (VmHWM at its exit):
//   - zodavavi-decode --format tsv and --format json reading the file on standard
//     input, output to /dev/null;
//   - the same with ten times as many VINs, to show that the memory stays flat;
//   - the form model in a loop: setInputText, CheckVIN and DecodeVIN() per VIN,
//     the lookup file read each time, as Enter does in the window (for the first
//     lookup file, and only up to 200,000 VINs);
//   - with --old, that program the same way beside this build's, and the output
//     of both, TSV and JSON, compared byte for byte.
// Times are medians of three runs, except the ten-fold one and the old program's.
//
// LOOKUP is a lookup file, or generated:BYTES for a generated conditional file of
// about that size (lookup_bench's shape), or mixed:BYTES for a generated file
// whose conditional sections test random positions (generated_lookup.h). The
// default is the shipped file.
//
// The VINs are random but seeded: the characters of every position drawn from
// the digits and letters a VIN holds, about one in eight a truck (VIN system 2).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Main.h"
#include "generated_lookup.h"
#include <zodavavi/decoder.h>
#include "platform.h"

using namespace zodavavi;

namespace {

struct Measured {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// Writes the VINs one at a time: this process stays small, since a child it
// starts inherits its peak memory as the starting point of its own figure.
void writeVins(std::ofstream& out, std::size_t count, unsigned seed)
{
    static constexpr std::string_view kSystem1 = "12345678";
    static constexpr std::string_view kSystem2 = "BCDTNMHKYAZ";
    std::mt19937 random(seed);
    const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    std::string vin(17, '0');
    for (std::size_t i = 0; i < count; ++i) {
        for (char& c : vin)
            c = pick(kVinCharacters);
        vin[1] = 'G';
        vin[2] = random() % 8 == 0 ? pick(kSystem2) : pick(kSystem1);
        vin[8] = expectedCheckCharacter(vin);
        out << vin << '\n';
    }
}

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct CountingHost : FormHost {
    std::size_t messages = 0;
    void showMessage(std::string_view) override { ++messages; }
    void moveFocus(FocusTarget) override {}
    void setClipboardText(std::string_view) override {}
};

// The window's way: every VIN of the file through Enter's check and the
// DecodeVIN() that finds, opens and reads the lookup file itself. Runs in a
// process of its own (this program started again with --window-style).
int windowStyle(const std::filesystem::path& vins, const std::filesystem::path& lookup)
{
    CountingHost host;
    TMainForm form(host, [&] { return lookup; });
    std::ifstream in(vins, std::ios::binary);
    std::size_t checksum = 0;
    for (std::string line; std::getline(in, line);) {
        form.setInputText(line);
        if (form.CheckVIN())
            form.DecodeVIN();
        checksum += form.text(Field::Label_11C).size();
    }
    return host.messages == 0 && checksum > 0 ? 0 : 1;
}

// The peak resident memory of a process's current program (VmHWM), in KiB.
long peakOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// Runs a program with standard input from a file and output to `output`. Its
// peak memory is read at its exit, traced, from /proc: the kernel's own figure
// for a child (ru_maxrss) starts from the peak of the process that started it.
Measured run(std::vector<std::string> args, const std::filesystem::path& input,
             const std::filesystem::path& output = "/dev/null")
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0)
            _exit(126);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(argv.front(), argv.data());
        _exit(127);
    }
    Measured measured;
    for (int status = 0;;) {
        if (waitpid(pid, &status, 0) < 0)
            break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            measured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        int forward = 0;
        if (WSTOPSIG(status) == SIGTRAP && (status >> 16) == PTRACE_EVENT_EXIT)
            measured.peakKiB = peakOf(pid);
        else if (WSTOPSIG(status) == SIGTRAP && (status >> 16) == 0)
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL); // at exec
        else
            forward = WSTOPSIG(status);
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(forward)));
    }
    measured.seconds = since(start);
    return measured;
}

// The median time of three runs, and the highest peak.
template <typename Run>
Measured median3(Run runOnce)
{
    std::vector<Measured> runs = {runOnce(), runOnce(), runOnce()};
    std::sort(runs.begin(), runs.end(), [](const Measured& a, const Measured& b) { return a.seconds < b.seconds; });
    Measured result = runs[1];
    for (const Measured& one : runs) {
        result.peakKiB = std::max(result.peakKiB, one.peakKiB);
        result.status = one.status != 0 ? one.status : result.status;
    }
    return result;
}

Measured runBatch(const std::string& program, const std::filesystem::path& vins, const std::filesystem::path& lookup,
                  const char* format, const std::filesystem::path& output = "/dev/null")
{
    return run({program, "--lookup=" + lookup.native(), std::string("--format=") + format}, vins, output);
}

// Where two files first differ, or empty when they are the same.
std::string firstDifference(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::ifstream left(a, std::ios::binary);
    std::ifstream right(b, std::ios::binary);
    std::vector<char> x(1 << 16);
    std::vector<char> y(1 << 16);
    for (std::uintmax_t offset = 0;;) {
        left.read(x.data(), static_cast<std::streamsize>(x.size()));
        right.read(y.data(), static_cast<std::streamsize>(y.size()));
        const std::streamsize got = left.gcount();
        if (got != right.gcount() || !std::equal(x.begin(), x.begin() + got, y.begin())) {
            std::size_t i = 0;
            while (i < static_cast<std::size_t>(std::min(got, right.gcount())) && x[i] == y[i])
                ++i;
            return "differ at byte " + std::to_string(offset + i);
        }
        if (got == 0)
            return {};
        offset += static_cast<std::uintmax_t>(got);
    }
}

Measured runWindowStyle(const std::filesystem::path& vins, const std::filesystem::path& lookup)
{
    return run({executablePath().native(), "--window-style", vins.native(), lookup.native()}, "/dev/null");
}

void report(const char* what, std::size_t count, const Measured& measured)
{
    std::printf("%-44s %9zu VINs %8.3f s %11.0f VINs/s  peak %7.1f MiB%s\n", what, count, measured.seconds,
                static_cast<double>(count) / measured.seconds, static_cast<double>(measured.peakKiB) / 1024.0,
                measured.status == 0 ? "" : "  (FAILED)");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--window-style")
        return windowStyle(argv[2], argv[3]);
    std::string old;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--old="))
            old = arg.substr(6);
        else
            operands.emplace_back(arg);
    }
    const std::size_t count = operands.empty() ? 100000 : std::strtoul(operands.front().c_str(), nullptr, 10);
    if (count == 0 || (!old.empty() && !std::filesystem::exists(old))) {
        std::fprintf(stderr, "usage: decode_bench [--old=PROGRAM] [COUNT] [LOOKUP]...\n");
        return 2;
    }

    char pattern[] = "/tmp/zodavavi-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 2;
    const std::filesystem::path dir = pattern;
    std::vector<std::filesystem::path> lookups;
    for (std::size_t i = 1; i < operands.size(); ++i) {
        const std::string& operand = operands[i];
        const auto generated = [&](std::string_view prefix) {
            return operand.starts_with(prefix) ? std::strtoull(operand.c_str() + prefix.size(), nullptr, 10) : 0;
        };
        if (const std::size_t bytes = generated("generated:")) {
            lookups.push_back(dir / ("generated-" + std::to_string(bytes) + ".ini"));
            std::ofstream(lookups.back(), std::ios::binary) << zodavavi::bench::generateLookupFile(bytes, true);
        } else if (const std::size_t mixed = generated("mixed:")) {
            lookups.push_back(dir / ("mixed-" + std::to_string(mixed) + ".ini"));
            std::ofstream(lookups.back(), std::ios::binary) << zodavavi::bench::generateMixedLookupFile(mixed, 15);
        } else {
            lookups.emplace_back(operand);
        }
    }
    if (lookups.empty())
        lookups.emplace_back(ZODAVAVI_LOOKUP_FILE);
    for (const std::filesystem::path& lookup : lookups) {
        if (!lookupFileExists(lookup)) {
            std::fprintf(stderr, "decode_bench: %s: no lookup file\n", lookup.c_str());
            return 2;
        }
    }

    const std::filesystem::path vinFile = dir / "vins.txt";
    const std::filesystem::path bigFile = dir / "vins-10x.txt";
    {
        std::ofstream out(vinFile, std::ios::binary);
        writeVins(out, count, 1);
    }
    std::printf("%zu random VINs with right check characters\n", count);
    bool ok = true;
    for (std::size_t l = 0; l < lookups.size(); ++l) {
        const std::filesystem::path& lookup = lookups[l];
        std::printf("\nlookup file %s (%ju bytes)\n", lookup.c_str(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(lookup)));
        const Measured tsv = median3([&] { return runBatch(ZODAVAVI_DECODE, vinFile, lookup, "tsv"); });
        report("zodavavi-decode --format=tsv", count, tsv);
        report("zodavavi-decode --format=json", count,
               median3([&] { return runBatch(ZODAVAVI_DECODE, vinFile, lookup, "json"); }));
        ok = ok && tsv.status == 0;
        if (!old.empty()) {
            // Once: the old program takes long, and the time is not its run's own.
            const Measured oldTsv = runBatch(old, vinFile, lookup, "tsv");
            report("the old program, --format=tsv", count, oldTsv);
            std::printf("this build is %.1f times as fast as the old program (TSV)\n", oldTsv.seconds / tsv.seconds);
            for (const char* format : {"tsv", "json"}) {
                const std::filesystem::path mine = dir / "new.out";
                const std::filesystem::path theirs = dir / "old.out";
                runBatch(ZODAVAVI_DECODE, vinFile, lookup, format, mine);
                runBatch(old, vinFile, lookup, format, theirs);
                const std::string difference = firstDifference(mine, theirs);
                std::printf("%s output of both: %s (%ju bytes)\n", format,
                            difference.empty() ? "byte-identical" : difference.c_str(),
                            static_cast<std::uintmax_t>(std::filesystem::file_size(mine)));
                ok = ok && difference.empty();
                std::filesystem::remove(mine);
                std::filesystem::remove(theirs);
            }
        }
        if (l > 0)
            continue;
        {
            std::ofstream big(bigFile, std::ios::binary);
            for (unsigned seed = 1; seed <= 10; ++seed)
                writeVins(big, count, seed);
        }
        report("zodavavi-decode --format=tsv, 10x the VINs", count * 10,
               runBatch(ZODAVAVI_DECODE, bigFile, lookup, "tsv"));
        std::filesystem::remove(bigFile);
        if (count <= 200000) {
            const Measured window = median3([&] { return runWindowStyle(vinFile, lookup); });
            report("DecodeVIN() per VIN, the file read each time", count, window);
            std::printf("zodavavi-decode is %.1f times as fast as one window decoding per VIN\n",
                        window.seconds / tsv.seconds);
            ok = ok && window.status == 0;
        }
    }

    std::filesystem::remove_all(dir);
    return ok ? 0 : 1;
}
