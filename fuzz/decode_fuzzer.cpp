// SPDX-License-Identifier: MIT
// Any lookup file and any VIN, decoded twice: by decode() through the compiled
// table, and by the reference reader (the profile API with the rule of
// conditional sections on top, reference_reader.h). Both must give the same
// check result and the same text in every value, and every text must be valid
// UTF-8 where the VIN is. The explainer's decoding is decode()'s, and each of
// its look-ups gives the text of its value's line, with a line when it found one.
//
// Input: VIN NUL file-bytes (without a NUL, all of it is the VIN and the file is
// empty). Unless the VIN starts with "!", its ninth character is made its check
// character first, so most inputs pass the check and are decoded.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <zodavavi/decoder.h>
#include <zodavavi/reference_reader.h>
#include "utf8.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The VIN with the right check character in position 9, when it has 17 characters.
std::string withCheckCharacter(std::string_view vin)
{
    const zodavavi::VinCharacters characters = zodavavi::vinCharacters(vin);
    const char expected = zodavavi::expectedCheckCharacter(characters);
    if (expected == '\0')
        return std::string(vin);
    const std::string_view ninth = characters.at[8];
    const auto at = static_cast<std::size_t>(ninth.data() - vin.data());
    std::string fixed(vin);
    fixed.replace(at, ninth.size(), 1, expected);
    return fixed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    std::string_view vin = input.substr(0, nul);
    const std::string_view file = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
    const std::string asked = vin.starts_with('!') ? std::string(vin.substr(1)) : withCheckCharacter(vin);

    const zodavavi::Lookup lookup = zodavavi::Lookup::fromBytes(std::string(file));
    const zodavavi::Decoding decoding = zodavavi::decode(lookup, asked);
    zodavavi::TIniFile reference = zodavavi::TIniFile::fromBytes(std::string(file));
    const zodavavi::ReferenceDecoding expected = zodavavi::referenceDecode(reference, asked);

    require(decoding.checked == expected.checked);
    require(decoding.checked == zodavavi::checkVin(asked));
    if (!decoding.checked)
        return 0;
    require(decoding.system == expected.system);
    for (const zodavavi::Value value : zodavavi::kValues) {
        const std::string text = decoding.text(value).joined();
        require(text == expected.values[zodavavi::indexOf(value)]);
        // The file's values always are; the VIN's own characters when the VIN is.
        require(zodavavi::isValidUtf8(text) || !zodavavi::isValidUtf8(asked));
    }

    const zodavavi::LookUpExplainer explainer(lookup);
    std::vector<zodavavi::LookUp> lookUps;
    const zodavavi::Decoding explained = explainer.explain(asked, lookUps);
    std::array<std::size_t, zodavavi::kValueCount> lines{};
    for (const zodavavi::LookUp& row : lookUps) {
        const zodavavi::ValueText& text = explained.text(row.value);
        require(lines[zodavavi::indexOf(row.value)] < text.count);
        require(row.text == text.lines[lines[zodavavi::indexOf(row.value)]++]);
        // A look-up with no line found nothing; the serial has none.
        require(row.line ? row.value != zodavavi::Value::Serial
                         : row.value == zodavavi::Value::Serial || row.text == zodavavi::kFallbackText);
        require(!row.line || !row.section.empty());
    }
    for (const zodavavi::Value value : zodavavi::kValues) {
        require(explained.text(value).joined() == decoding.text(value).joined());
        require(lines[zodavavi::indexOf(value)] == decoding.text(value).count);
    }
    return 0;
}
