// SPDX-License-Identifier: MIT
// zodavavi-decode's system layer on POSIX: arguments, file names and streams are
// bytes, which the program reads and writes as UTF-8 unchanged.
#include "console.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace zodavavi::cli {

void setUpStandardStreams() {}

std::vector<std::string> utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

std::filesystem::path pathFromUtf8(const std::string& name) { return name; }

std::string pathToUtf8(const std::filesystem::path& path) { return path.native(); }

// The program has one thread: the streams need no locking, which would cost a
// good part of a record's time in a batch.
#if defined(__GLIBC__)
void writeText(std::FILE* stream, std::string_view text) { fwrite_unlocked(text.data(), 1, text.size(), stream); }
#else
void writeText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }
#endif

bool flushText(std::FILE* stream) { return std::fflush(stream) == 0 && !std::ferror(stream); }

#if defined(__GLIBC__)
bool textFailed(std::FILE* stream) { return ferror_unlocked(stream) != 0; }
#else
bool textFailed(std::FILE* stream) { return std::ferror(stream) != 0; }
#endif

std::ptrdiff_t readInput(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, size);
        if (got < 0 && errno == EINTR)
            continue;
        return got;
    }
}

std::FILE* openForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

} // namespace zodavavi::cli
