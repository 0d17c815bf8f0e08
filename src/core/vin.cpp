// SPDX-License-Identifier: MIT
#include "vin.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform.h"
#include "utf8.h"

namespace zodavavi {

namespace {

bool isAscii(std::string_view text)
{
    unsigned char any = 0;
    for (const char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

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

int characterValue(char c)
{
    return kValues[static_cast<unsigned char>(c)];
}

int characterValue(std::string_view character) { return character.size() == 1 ? characterValue(character.front()) : 0; }

// Blanks, tabs and line breaks: the characters Unicode calls white space.
constexpr bool isDropped(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

constexpr bool isDropped(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Full-width digits and Latin letters as their ASCII forms; any other character as it is.
constexpr char32_t asciiFormOf(char32_t c)
{
    if (c >= U'０' && c <= U'９')
        return c - U'０' + U'0';
    if (c >= U'Ａ' && c <= U'Ｚ')
        return c - U'Ａ' + U'A';
    if (c >= U'ａ' && c <= U'ｚ')
        return c - U'ａ' + U'a';
    return c;
}

// The input rule before its length limit: the text without its white space, its
// full-width letters and digits in ASCII, every letter upper case. `cursor`, a
// count of the text's characters, becomes the count of the result's characters
// that stood before it.
std::string applyInputRule(std::string_view text, std::size_t& cursor)
{
    std::string result;
    result.reserve(text.size());
    std::size_t keptBefore = 0;
    for (std::size_t pos = 0, index = 0; pos < text.size(); ++index) {
        const char32_t c = decodeUtf8(text, pos);
        if (isDropped(c))
            continue;
        if (index < cursor)
            ++keptBefore;
        appendUtf8(result, toUpper(asciiFormOf(c)));
    }
    cursor = keptBefore;
    return result;
}

} // namespace

std::optional<std::string_view> normalizeAsciiVinInput(std::string_view text, std::array<char, kMaxVinLength>& buffer)
{
    if (text.size() > kMaxVinLength || !isAscii(text))
        return std::nullopt;
    std::size_t size = 0;
    for (const char c : text) {
        if (!isDropped(c))
            buffer[size++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return std::string_view(buffer.data(), size);
}

std::string normalizeVinInput(std::string_view text)
{
    std::array<char, kMaxVinLength> buffer;
    if (const std::optional<std::string_view> ascii = normalizeAsciiVinInput(text, buffer))
        return std::string(*ascii);
    std::size_t cursor = 0;
    std::string result = applyInputRule(text, cursor);
    std::size_t end = 0;
    for (std::size_t count = 0; end < result.size() && count < kMaxVinLength; ++count)
        decodeUtf8(result, end);
    result.resize(end);
    return result;
}

std::optional<InputEdit> fitInputEdit(std::string_view before, std::string_view after, std::size_t cursor)
{
    const std::string ruled = applyInputRule(after, cursor);
    const std::vector<std::string_view> old = splitCharacters(before);
    const std::vector<std::string_view> edited = splitCharacters(ruled);
    if (edited.size() <= kMaxVinLength)
        return InputEdit{ruled, std::min(cursor, edited.size())};

    // What the edit left alone at either end; the rest is what it inserted.
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < edited.size() && old[prefix] == edited[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < edited.size() - prefix &&
           old[old.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    const std::size_t kept = prefix + suffix;
    if (kept >= kMaxVinLength)
        return std::nullopt;
    const std::size_t room = kMaxVinLength - kept;
    std::string text;
    for (std::size_t i = 0; i < prefix + room; ++i)
        text += edited[i];
    for (std::size_t i = edited.size() - suffix; i < edited.size(); ++i)
        text += edited[i];
    return InputEdit{text, prefix + room};
}

std::vector<std::string_view> splitCharacters(std::string_view utf8)
{
    std::vector<std::string_view> characters;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        decodeUtf8(utf8, pos);
        characters.push_back(utf8.substr(start, pos - start));
    }
    return characters;
}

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
        const int remainder = sum % 11;
        return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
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
    const int remainder = sum % 11;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

VinSystem vinSystemOf(std::string_view thirdCharacter)
{
    const bool carDigit = thirdCharacter.size() == 1 && selectsCarSystem(thirdCharacter.front());
    return carDigit ? VinSystem::Car : VinSystem::Truck;
}

} // namespace zodavavi
