// SPDX-License-Identifier: MIT
// What the program needs from the operating system, one file per platform
// (platform_posix.cpp, platform_win32.cpp; CMake builds the one that fits).
// Every function gives the same answer on both platforms for the same input,
// except where a comment names the difference.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zodavavi {

// What bytes that are no valid text become when decoded: "・", the character
// Windows itself shows for them.
inline constexpr std::string_view kInvalidMark = "・";

// The real path of the running executable, or empty when the system cannot tell.
// On Linux symlinks are resolved (a link in a bin folder leads to the real binary);
// Windows reports the path the program was started by.
std::filesystem::path executablePath();

// The bytes of the file at `path` if it is a regular disk file of at most
// `maxBytes`; empty for anything else (no file, no permission, a directory, a
// pipe, a device, a larger file). Never blocks on a pipe or device swapped in at
// the path, never writes or locks the file.
std::string readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// True when readRegularFile(path, maxBytes) would give exactly `bytes`: read in
// pieces and compared as it goes, so a file that has not changed costs no copy of
// it in memory. False as soon as it differs, and for anything readRegularFile
// reads as nothing when `bytes` is not empty.
bool regularFileEquals(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view bytes);

// Code page 932 as Windows defines it, on both platforms. Each byte that starts no
// valid character becomes kInvalidMark and decoding goes on with the next byte.
std::string cp932ToUtf8(std::string_view bytes);

// A UTF-8 text in code page 932, or nullopt when the text holds a character the
// code page has no exact byte sequence for (Windows' "best fit" substitutes, such
// as "¥" for "\", do not count) or is no valid UTF-8.
std::optional<std::string> utf8ToCp932(std::string_view text);

// UTF-16LE bytes (without a byte-order mark) as UTF-8. An unpaired surrogate
// becomes kInvalidMark, as does an odd byte at the end.
std::string utf16leToUtf8(std::string_view bytes);

// The upper case of one character by the system's case table: letters of every
// script with a simple upper-case mapping, full-width letters too; the rest as it is.
char32_t toUpper(char32_t c);

} // namespace zodavavi
