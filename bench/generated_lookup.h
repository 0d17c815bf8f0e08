// SPDX-License-Identifier: MIT
// Generated lookup files for the benchmarks, of any size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ascii.h"
#include <zodavavi/rules.h>

namespace zodavavi::bench {

// The sections a decoding reads: the program's own table, with the trucks'
// sections before the cars' (so the last asked section, "11", ends the file).
inline std::vector<std::string_view> askedSections()
{
    std::vector<std::string_view> before; // read by both systems, ahead of the first of one system's
    std::vector<std::string_view> cars;
    std::vector<std::string_view> trucks;
    std::vector<std::string_view> after;
    for (const SectionRule& rule : sectionRules()) {
        if (rule.readBy == ReadBy::Car)
            cars.push_back(rule.name);
        else if (rule.readBy == ReadBy::Truck)
            trucks.push_back(rule.name);
        else
            (cars.empty() && trucks.empty() ? before : after).push_back(rule.name);
    }
    std::vector<std::string_view> names = before;
    names.insert(names.end(), trucks.begin(), trucks.end());
    names.insert(names.end(), cars.begin(), cars.end());
    names.insert(names.end(), after.begin(), after.end());
    return names;
}

// A code page 932 lookup file of about `targetBytes`: the 24 sections a decoding
// may ask, spread evenly among filler sections of the same shape, the last asked
// section at the end. Each section has a key for every VIN character (fewer in a
// small file), the sample VIN's keys among them.
//
// A conditional file puts before each asked section two conditional sections of
// its name, one whose conditions the sample VIN misses and one it meets, and
// gives every filler section a condition, so a decoding chooses among them all.
inline std::string generateLookupFile(std::size_t targetBytes, bool conditional = false)
{
    const std::vector<std::string_view> askedNames = askedSections();
    static constexpr std::string_view kAllKeys = "1GJ25MW8ABCDEFHKLNPRSTUVXYZ034679";
    // "日本製 乗用車 4ドア セダン" and "表示能力ソフト (ー)" in code page 932, trail bytes 0x5C and 0x5B included.
    static constexpr std::string_view kValues[] = {
        "\x93\xFA\x96\x7B\x90\xBB \x8F\xE6\x97\x70\x8E\xD4 4\x83\x68\x83\x41 \x83\x5A\x83\x5F\x83\x93",
        "\x95\x5C\x8E\xA6\x94\x5C\x97\xCD\x83\x5C\x83\x74\x83\x67 (\x81\x5B)",
    };
    // About 36 bytes a key line: as many keys as let the 24 asked sections alone fit.
    const std::size_t keyCount = std::clamp<std::size_t>(targetBytes / (24 * 40), 8, kAllKeys.size());
    const std::string_view keys = kAllKeys.substr(0, keyCount);
    // Built by appending to one string: GCC 12 at -O3 wrongly reports -Wrestrict
    // for a literal prepended to a temporary string ("[" + std::string(...)),
    // which inserts at the front (GCC bug 105329).
    const auto section = [&](std::string_view name, std::size_t salt) {
        std::string text;
        text.append("[").append(name).append("]\r\n");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            text.push_back(keys[i]);
            if (name == "45")
                text.push_back('S');
            text.append("=").append(kValues[(i + salt) % 2]).append(" ");
            text.append(std::to_string(i)).append("\r\n");
        }
        text.append("\r\n");
        return text;
    };
    std::string file = "; generated for the benchmark\r\n";
    std::size_t filler = 0;
    for (std::size_t i = 0; i < askedNames.size(); ++i) {
        std::string asked = section(askedNames[i], i);
        if (conditional)
            asked = section(std::string(askedNames[i]) + " 10=BCDEF", i + 1) +
                    section(std::string(askedNames[i]) + " 3=1 10=VWX", i) + asked;
        const std::size_t end = targetBytes * (i + 1) / askedNames.size();
        while (file.size() + asked.size() < end)
            file += section(std::string("S").append(std::to_string(100000 + filler)).append(conditional ? " 10=W" : ""),
                            filler),
                ++filler;
        file += asked;
    }
    return file;
}

// A UTF-8 lookup file of about `targetBytes` that exercises the whole rule on
// random VINs: sections of all the names a decoding asks, most of them
// conditional on one to three random positions, each with keys drawn from the
// VIN characters. Names and keys come in either case; some sections repeat a
// name, some have malformed conditions, some keys repeat, some values are
// quoted or padded. Seeded, so two runs write the same file.
inline std::string generateMixedLookupFile(std::size_t targetBytes, unsigned seed)
{
    const std::vector<std::string_view> askedNames = askedSections();
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = asciiLower(c);
        return text;
    };
    std::string file = "; generated for the benchmark\n";
    for (std::size_t s = 0; file.size() < targetBytes; ++s) {
        const std::string_view base = askedNames[pick(askedNames.size())];
        std::string name(base);
        if (pick(3) != 0) { // conditional
            const std::size_t conditions = 1 + pick(3);
            for (std::size_t c = 0; c < conditions; ++c) {
                name.append(" ").append(std::to_string(1 + pick(17))).append("=");
                const std::size_t characters = 1 + pick(12);
                for (std::size_t k = 0; k < characters; ++k)
                    name.push_back(kVinCharacters[pick(kVinCharacters.size())]);
            }
            if (pick(40) == 0)
                name.append(" stray"); // malformed: never applies
        }
        if (pick(10) == 0)
            name = lower(name);
        file.append(pick(8) == 0 ? "  [ " : "[").append(name).append("]\n");
        const std::size_t keys = 1 + pick(12);
        for (std::size_t k = 0; k < keys; ++k) {
            std::string key;
            if (base == "VIN_SYSTEM") {
                key = pick(2) ? "1" : "2";
            } else {
                key.push_back(kVinCharacters[pick(kVinCharacters.size())]);
                if (base == "45")
                    key.push_back(kVinCharacters[pick(kVinCharacters.size())]);
            }
            if (pick(10) == 0)
                key = lower(key);
            std::string value = "値";
            value.append(std::to_string(s)).append(".").append(std::to_string(k));
            switch (pick(10)) {
            case 0: value = "\"" + value + "\""; break;
            case 1: value = "  " + value + "\t "; break;
            case 2: value += " a\\b"; break;
            default: break;
            }
            file.append(key).append(pick(5) == 0 ? " = " : "=").append(value).append("\n");
        }
    }
    return file;
}

} // namespace zodavavi::bench
