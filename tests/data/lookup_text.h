// SPDX-License-Identifier: MIT
// Reads the shipped lookup file as text, line by line, for the tests that check
// its form, its keys and the width of its values. Stricter than the program's
// reader: every line must be blank, a note, a section header or a key line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lookuptext {

struct Entry {
    std::string key;
    std::string value; // UTF-8
    int line = 0;
};

struct Section {
    std::string name; // the whole name, with its conditions
    std::string base; // the name before the first space: the section a decoding asks for
    int line = 0;
    std::vector<Entry> entries;
};

struct File {
    std::vector<Section> sections;
    // Lines that are none of blank, note (';' and no '='), "[name]" or "key=value",
    // and key lines before the first section.
    std::vector<int> strayLines;
};

std::string readBytes(const std::filesystem::path& path);

// Converts between encodings with the C library's iconv; nullopt when the bytes
// are not valid in `from` or a character has no form in `to`.
std::optional<std::string> convert(std::string_view bytes, const char* from, const char* to);

// Parses UTF-8 text.
File parse(std::string_view utf8);

// The field a section's values are shown in (by the program's section table), and
// its width in pixels at 96 dpi (by the window's description).
struct Field {
    std::string_view name;
    int width = 0;
    bool memo = false; // wraps within two lines
};
std::optional<Field> fieldOf(std::string_view section);

// The 24 sections the program asks for.
const std::vector<std::string_view>& sectionNames();

} // namespace lookuptext
