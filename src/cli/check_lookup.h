// SPDX-License-Identifier: MIT
// The lookup-file checker: reads a lookup file as the decoder does and reports
// what the window would silently ignore or read otherwise than its author meant.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zodavavi::cli {

// Writes one "NAME:LINE: message" per problem to `out`, after a note that names
// the encoding the file was read in; `shownName` is the file's name in them.
// Returns the number of problems, or nullopt when the file cannot be read at all
// (then `out` has nothing and `error` says why).
std::optional<std::size_t> checkLookupFile(const std::filesystem::path& path, std::string_view shownName,
                                           std::FILE* out, std::string& error);

} // namespace zodavavi::cli
