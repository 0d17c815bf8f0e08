// SPDX-License-Identifier: MIT
// The reference reader: a lookup file read by the rules of the Windows
// profile-string reader, section by section and key by key (ReadString,
// ValueExists, ReadSections), and the decoding written plainly on top of it. It
// shares no code with the compiled table that decode() answers from, so the
// tests and the fuzzers hold the one against the other. Not for the hot path:
// every look-up searches the file's text.
//
// Defined in: reference_reader.cpp. A library of its own (zodavavi_reference),
// which only the tests and the fuzzers link.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <zodavavi/rules.h>

namespace zodavavi {

// Reader of one INI file. Creating it reads nothing and never fails; the file is
// read once, at the first look-up, and never written, created or locked. A file
// that cannot be read answers every look-up with the default.
//
// Texts in and out are UTF-8. The file may be code page 932 (the usual form),
// UTF-16LE with a byte-order mark, or UTF-8 (with a byte-order mark, or when all
// its bytes are valid UTF-8).
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path path);

    // A reader over bytes already in memory, as if they were the file's content.
    static TIniFile fromBytes(std::string bytes);

    TIniFile(TIniFile&&) noexcept;
    TIniFile& operator=(TIniFile&&) noexcept;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    ~TIniFile();

    // The value of `key` in `section`, or `defaultValue` when the section or the
    // key is missing. Names compare without regard to ASCII letter case; the first
    // of duplicate sections or keys wins. The value is trimmed of blanks, loses one
    // pair of enclosing quotes, ends at a NUL byte and is cut to kMaxValueBytes.
    // A present key with an empty value yields an empty text. The default comes
    // back without trailing blanks and cut like a value. Never throws.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue);

    // The names of the file's sections in file order; of sections with the same
    // name (without regard to ASCII case) only the first, the one look-ups search.
    const std::vector<std::string>& ReadSections();

    // True when `section` exists and holds `key`, even with an empty value.
    bool ValueExists(std::string_view section, std::string_view key);

private:
    struct Content;
    TIniFile() = default;
    Content& content();

    std::filesystem::path m_path;
    std::unique_ptr<Content> m_content; // loaded at the first look-up
};

// A look-up of a section of the program's for a VIN by the rule of conditional
// sections (rules.h): the first section in file order named after `section`
// with conditions that hold for the VIN and that has the key; else the plain
// section's value; else kFallbackText.
std::string referenceLookUp(TIniFile& file, std::string_view section, std::string_view key, std::string_view vin);

// What decode() gives, by the reference reader: the check's result and, when it
// passed, the VIN system and every value's text, with the lines of a value
// joined by LF. The switched captions are the section table's alone
// (switchedCaption): the reader has nothing to say of them.
struct ReferenceDecoding {
    bool checked = false;
    VinSystem system = VinSystem::Car;
    std::array<std::string, kValueCount> values{};
};
ReferenceDecoding referenceDecode(TIniFile& file, std::string_view vin);

} // namespace zodavavi
