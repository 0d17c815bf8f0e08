// SPDX-License-Identifier: MIT
// zodavavi-decode's system layer on Windows: the UTF-16 command line as UTF-8,
// file names from UTF-8 as wide paths, standard streams in binary mode, and the
// console written and read as UTF-16, so Japanese shows and types right whatever
// the console's code page. A file or pipe gets the same UTF-8 bytes as on POSIX.
#include "console.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <io.h>

#include "windows_api.h"

#include <shellapi.h>

#include "text_win32.h"

namespace zodavavi::cli {

namespace {

// One of the two output streams: whether it is a console and, if so, what was
// written to it so far ends in the middle of a UTF-8 sequence.
struct Output {
    bool console = false;
    bool failed = false;
    std::string pending; // the start of a UTF-8 sequence whose end has not come yet
};

Output standardOutput;
Output standardError;

// Console input: the end was typed (Ctrl+Z at the start of a line), the last
// read ended a line, and a high surrogate whose low half has not come yet.
struct Input {
    bool console = false;
    bool ended = false;
    bool atLineStart = true;
    wchar_t highSurrogate = 0;
};

Input standardInput;

Output& outputOf(std::FILE* stream) { return stream == stderr ? standardError : standardOutput; }

HANDLE handleOf(std::FILE* stream)
{
    return GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetFileType(handle) == FILE_TYPE_CHAR &&
           GetConsoleMode(handle, &mode);
}

// How many bytes at the end of `text` begin a UTF-8 sequence that is not complete.
std::size_t incompleteTail(std::string_view text)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

void writeConsole(HANDLE handle, Output& output, const std::wstring& wide)
{
    for (std::size_t at = 0; at < wide.size() && !output.failed;) {
        // In pieces a console takes at once, never between the halves of a pair.
        std::size_t piece = std::min<std::size_t>(wide.size() - at, 8192);
        if (at + piece < wide.size() && wide[at + piece - 1] >= 0xD800 && wide[at + piece - 1] <= 0xDBFF)
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data() + at, static_cast<DWORD>(piece), &written, nullptr) || written == 0) {
            output.failed = true;
            errno = EIO;
            return;
        }
        at += written;
    }
}

} // namespace

void setUpStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    standardOutput.console = isConsole(GetStdHandle(STD_OUTPUT_HANDLE));
    standardError.console = isConsole(GetStdHandle(STD_ERROR_HANDLE));
    standardInput.console = isConsole(GetStdHandle(STD_INPUT_HANDLE));
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(toUtf8(std::wstring_view(wide[i])));
    LocalFree(wide);
    return arguments;
}

std::filesystem::path pathFromUtf8(const std::string& name)
{
    // Windows' own conversion, which never fails (the library's UTF-8 path
    // constructor throws on bytes that are no UTF-8).
    return std::filesystem::path(toWide(name));
}

std::string pathToUtf8(const std::filesystem::path& path)
{
    const std::wstring& wide = path.native();
    return toUtf8(wide);
}

void writeText(std::FILE* stream, std::string_view text)
{
    Output& output = outputOf(stream);
    if (!output.console) {
        std::fwrite(text.data(), 1, text.size(), stream);
        return;
    }
    // A sequence cut between two writes is shown whole with the second.
    std::string bytes = std::move(output.pending);
    bytes.append(text);
    const std::size_t tail = incompleteTail(bytes);
    output.pending.assign(bytes, bytes.size() - tail, tail);
    bytes.resize(bytes.size() - tail);
    std::fflush(stream);
    writeConsole(handleOf(stream), output, toWide(bytes));
}

bool flushText(std::FILE* stream)
{
    Output& output = outputOf(stream);
    if (output.console && !output.pending.empty()) {
        // The output ended inside a sequence: what came shows as U+FFFD.
        writeConsole(handleOf(stream), output, toWide(output.pending));
        output.pending.clear();
    }
    return std::fflush(stream) == 0 && !std::ferror(stream) && !output.failed;
}

bool textFailed(std::FILE* stream) { return std::ferror(stream) != 0 || outputOf(stream).failed; }

std::ptrdiff_t readInput(char* buffer, std::size_t size)
{
    if (!standardInput.console) {
        const int got = _read(_fileno(stdin), buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 20)));
        return got;
    }
    if (standardInput.ended)
        return 0;
    // A UTF-16 unit becomes at most 3 bytes of UTF-8; a pair 4.
    std::wstring wide(std::max<std::size_t>(size / 3, 2), L'\0');
    std::size_t start = 0;
    if (standardInput.highSurrogate) {
        wide[0] = standardInput.highSurrogate;
        standardInput.highSurrogate = 0;
        start = 1;
    }
    for (;;) {
        DWORD got = 0;
        if (!ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), wide.data() + start, static_cast<DWORD>(wide.size() - start),
                          &got, nullptr)) {
            errno = EIO;
            return -1;
        }
        if (got == 0 && start == 0)
            return 0;
        std::size_t length = start + got;
        if (standardInput.atLineStart && start == 0 && wide[0] == L'\x1a') {
            standardInput.ended = true;
            return 0;
        }
        if (length > 0 && wide[length - 1] >= 0xD800 && wide[length - 1] <= 0xDBFF && got > 0) {
            standardInput.highSurrogate = wide[length - 1];
            --length;
        }
        if (length == 0)
            continue;
        standardInput.atLineStart = wide[length - 1] == L'\n';
        const std::string utf8 = toUtf8(std::wstring_view(wide.data(), length));
        const std::size_t copied = std::min(utf8.size(), size);
        std::copy_n(utf8.data(), copied, buffer);
        return static_cast<std::ptrdiff_t>(copied);
    }
}

std::FILE* openForReading(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }

} // namespace zodavavi::cli
