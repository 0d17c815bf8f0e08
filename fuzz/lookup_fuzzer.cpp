// SPDX-License-Identifier: MIT
// Feeds any bytes to the reference reader (the profile API) as the content of
// the file and asks any section and key, plus every section a decoding asks.
//
// Input: section NUL key NUL file-bytes. A missing NUL leaves the names empty,
// so every input is usable and the seeds stay readable.
//
// Besides the sanitizers it checks what must hold for any file:
// - a look-up returns valid UTF-8 within the value limit, or the default;
// - locating sections first answers exactly like locating them one at a time;
// - the ASCII letter case of the names asked does not change the answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ascii.h"
#include <zodavavi/reference_reader.h>
#include <zodavavi/rules.h>
#include "utf8.h"

namespace {

constexpr std::string_view kDefault = "\x01<default>";

// A value of at most kMaxValueBytes code page 932 bytes: no character there takes
// more than three bytes of UTF-8 (half-width katakana and the mark of an invalid byte).
constexpr std::size_t kMaxResultBytes = 3 * zodavavi::kMaxValueBytes;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string swapAsciiCase(std::string_view text)
{
    using zodavavi::asciiLower;
    using zodavavi::asciiUpper;
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c) != c ? asciiUpper(c) : asciiLower(c);
    return out;
}

void checkResult(const std::string& result)
{
    if (result == kDefault)
        return;
    require(zodavavi::isValidUtf8(result));
    require(result.size() <= kMaxResultBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view section;
    std::string_view key;
    std::string_view file = input;
    if (const std::size_t first = input.find('\0'); first != std::string_view::npos) {
        section = input.substr(0, first);
        const std::string_view rest = input.substr(first + 1);
        const std::size_t second = rest.find('\0');
        key = rest.substr(0, second);
        file = second == std::string_view::npos ? std::string_view{} : rest.substr(second + 1);
    }

    zodavavi::TIniFile plain = zodavavi::TIniFile::fromBytes(std::string(file));
    const std::string answer = plain.ReadString(section, key, kDefault);
    checkResult(answer);

    // A reader that lists its sections first answers like one that does not, and
    // every name it lists parses as a plain or conditional section name.
    zodavavi::TIniFile located = zodavavi::TIniFile::fromBytes(std::string(file));
    for (const std::string& name : located.ReadSections()) {
        const zodavavi::SectionName parsed = zodavavi::parseSectionName(name);
        require(parsed.isMalformed() ? parsed.conditions.empty() : true);
        require(!zodavavi::conditionsHold(parsed, key) || !parsed.isMalformed());
    }
    require(located.ReadString(section, key, kDefault) == answer);
    require(located.ReadString(swapAsciiCase(section), swapAsciiCase(key), kDefault) == answer);

    // The sections of a decoding, asked with the fuzzed key and keys of the
    // sample VIN, in both readers.
    for (const zodavavi::SectionRule& rule : zodavavi::sectionRules()) {
        const std::string_view name = rule.name;
        for (std::string_view asked : {key, std::string_view("1"), std::string_view("JS"),
                                       std::string_view("M"), std::string_view("W")}) {
            const std::string value = located.ReadString(name, asked, kDefault);
            checkResult(value);
            require(plain.ReadString(name, asked, kDefault) == value);
        }
    }
    return 0;
}
