// SPDX-License-Identifier: MIT
// The VIN text's own rules: its characters, its check character and the VIN
// system its third character selects.
#include <array>
#include <cstdint>

#include "ascii.h"
#include <zodavavi/rules.h>
#include "utf8.h"

namespace zodavavi {

namespace {

// Letter values of the check-digit rule. "O" counts 6 here, where the VIN
// standard gives it none; "I" and "Q" count 0 like every character not listed.
constexpr std::array<int, 26> kLetterValues = {
    1, 2, 3, 4, 5, 6, 7, 8, 0, // A B C D E F G H I
    1, 2, 3, 4, 5, 6, 7, 0, 9, // J K L M N O P Q R
    2, 3, 4, 5, 6, 7, 8, 9,    // S T U V W X Y Z
};

constexpr std::array<int, kMaxVinLength> kWeights = {8, 7, 6, 5, 4, 3, 2, 10, 0,
                                                     9, 8, 7, 6, 5, 4, 3, 2};

// The value of every byte as a character of its own.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (char c = '0'; c <= '9'; ++c)
        values[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(c - '0');
    for (std::size_t i = 0; i < kLetterValues.size(); ++i)
        values['A' + i] = static_cast<std::uint8_t>(kLetterValues[i]);
    return values;
}();

int characterValue(char c) { return kValues[static_cast<unsigned char>(c)]; }

int characterValue(std::string_view character) { return character.size() == 1 ? characterValue(character.front()) : 0; }

char checkCharacterOf(int sum)
{
    const int remainder = sum % 11;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

} // namespace

VinCharacters vinCharacters(std::string_view utf8)
{
    VinCharacters characters;
    if (utf8.size() == kMaxVinLength && isAscii(utf8)) { // the usual VIN: one byte a character
        for (std::size_t i = 0; i < kMaxVinLength; ++i)
            characters.at[i] = utf8.substr(i, 1);
        characters.count = kMaxVinLength;
        return characters;
    }
    for (std::size_t pos = 0; pos < utf8.size() && characters.count < kMaxVinLength; ++characters.count) {
        const std::size_t start = pos;
        if (static_cast<unsigned char>(utf8[pos]) < 0x80)
            ++pos;
        else
            decodeUtf8(utf8, pos);
        characters.at[characters.count] = utf8.substr(start, pos - start);
    }
    return characters;
}

char expectedCheckCharacter(std::string_view vinText)
{
    if (vinText.size() == kMaxVinLength && isAscii(vinText)) { // the usual VIN: one byte a character
        int sum = 0;
        for (std::size_t i = 0; i < kMaxVinLength; ++i)
            sum += characterValue(vinText[i]) * kWeights[i];
        return checkCharacterOf(sum);
    }
    return expectedCheckCharacter(vinCharacters(vinText));
}

char expectedCheckCharacter(const VinCharacters& characters)
{
    if (characters.count < kMaxVinLength)
        return '\0';
    int sum = 0;
    for (std::size_t i = 0; i < kMaxVinLength; ++i)
        sum += characterValue(characters.at[i]) * kWeights[i];
    return checkCharacterOf(sum);
}

bool checkVin(std::string_view vinText)
{
    const char expected = expectedCheckCharacter(vinText);
    if (expected == '\0')
        return false;
    // Seventeen characters in seventeen bytes are one byte each.
    const std::string_view ninth =
        vinText.size() == kMaxVinLength ? vinText.substr(8, 1) : vinCharacters(vinText).at[8];
    return ninth == std::string_view(&expected, 1);
}

VinSystem vinSystemOf(std::string_view thirdCharacter)
{
    const bool carDigit = thirdCharacter.size() == 1 && selectsCarSystem(thirdCharacter.front());
    return carDigit ? VinSystem::Car : VinSystem::Truck;
}

} // namespace zodavavi
