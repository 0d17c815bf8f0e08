// SPDX-License-Identifier: MIT
#include "input_field.h"

#include <algorithm>
#include <vector>

#include "ascii.h"
#include "platform.h"
#include "utf8.h"

namespace zodavavi {

std::optional<std::string_view> normalizeAsciiVinInput(std::string_view text, std::array<char, kMaxVinLength>& buffer)
{
    if (text.size() > kMaxVinLength || !isAscii(text))
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        buffer[i] = asciiUpper(text[i]);
    return std::string_view(buffer.data(), text.size());
}

std::string normalizeVinInput(std::string_view text)
{
    std::array<char, kMaxVinLength> buffer;
    if (const std::optional<std::string_view> ascii = normalizeAsciiVinInput(text, buffer))
        return std::string(*ascii);
    std::string result;
    result.reserve(text.size());
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count < kMaxVinLength; ++count)
        appendUtf8(result, toUpper(decodeUtf8(text, pos)));
    return result;
}

std::optional<InputEdit> fitInputEdit(std::string_view before, std::string_view after, std::size_t cursor)
{
    const std::vector<std::string_view> old = splitCharacters(before);
    const std::vector<std::string_view> edited = splitCharacters(after);
    if (edited.size() <= kMaxVinLength)
        return InputEdit{normalizeVinInput(after), std::min(cursor, edited.size())};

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
    return InputEdit{normalizeVinInput(text), prefix + room};
}

} // namespace zodavavi
