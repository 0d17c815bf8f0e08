// SPDX-License-Identifier: MIT
// What zodavavi-decode needs from the system beyond the platform layer (platform.h):
// its arguments, its standard streams and its file names, all as UTF-8. One
// file per platform (console_posix.cpp, console_win32.cpp; CMake builds the one
// that fits). Both give the program the same bytes for the same input, and its
// output the same bytes, except where a comment names the difference.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zodavavi::cli {

// Called first thing in main: the standard streams carry bytes as they are (on
// Windows: binary mode, so LF stays LF and a CR LF of the input reaches the
// program unchanged).
void setUpStandardStreams();

// The program's arguments, argv[0] included, as UTF-8. POSIX: argv as it is (the
// bytes the caller gave). Windows: the UTF-16 command line, split by the system's
// rules (argv, in the ANSI code page, cannot hold every name).
std::vector<std::string> utf8Arguments(int argc, char** argv);

// A file name given as UTF-8 (an argument) as a path, and a path as UTF-8 for
// messages. POSIX: the bytes as they are both ways.
std::filesystem::path pathFromUtf8(const std::string& name);
std::string pathToUtf8(const std::filesystem::path& path);

// Writes UTF-8 text to stdout or stderr. On a Windows console the text is shown
// as UTF-16 characters (WriteConsoleW), so Japanese shows whatever the console's
// code page; everywhere else (a file, a pipe, any POSIX stream) the bytes go out
// as they are.
void writeText(std::FILE* stream, std::string_view text);

// Writes what is waiting in the stream's buffer; false when writing failed.
bool flushText(std::FILE* stream);

// True when anything written to the stream so far failed.
bool textFailed(std::FILE* stream);

// Reads up to `size` bytes of standard input: the count, 0 at its end, -1 on an
// error (errno says which). Returns as soon as some bytes are there, so a line
// typed or piped in is answered before the next one comes. On a Windows console
// the typed characters come as UTF-8 too, and Ctrl+Z at the start of a line ends
// the input, as it does for every console program there.
std::ptrdiff_t readInput(char* buffer, std::size_t size);

// Opens a file to read its bytes (fopen "rb" of the path's own form).
std::FILE* openForReading(const std::filesystem::path& path);

} // namespace zodavavi::cli
