// SPDX-License-Identifier: MIT
// The input field's rule: what it drops, folds and keeps of any text.
#include <zodavavi/input_rule.h>

#include <algorithm>
#include <vector>

#include "ascii.h"
#include "platform.h"
#include "utf8.h"

namespace zodavavi {

namespace {

// Blanks, tabs and line breaks (the characters Unicode calls white space), and
// the hyphens and dashes written between a VIN's groups.
constexpr bool isDropped(char32_t c)
{
    const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                       (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                       c == 0x3000;
    const bool hyphen = c == U'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFF0D;
    return space || hyphen;
}

// The same for ASCII, byte by byte.
constexpr bool isDropped(char c) { return isDropped(static_cast<char32_t>(static_cast<unsigned char>(c))); }
static_assert(!isDropped(U'ー') && !isDropped('_') && isDropped('-') && isDropped('\r'));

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

std::string_view VinInput::take(std::string_view input)
{
    if (input.size() <= kMaxVinLength && isAscii(input)) {
        // The usual input: one byte a character, and no more than the field holds.
        std::size_t size = 0;
        for (const char c : input) {
            if (!isDropped(c))
                m_buffer[size++] = asciiUpper(c);
        }
        return std::string_view(m_buffer.data(), size);
    }
    std::size_t cursor = 0;
    m_other = applyInputRule(input, cursor);
    std::size_t end = 0;
    for (std::size_t count = 0; end < m_other.size() && count < kMaxVinLength; ++count)
        decodeUtf8(m_other, end);
    m_other.resize(end);
    return m_other;
}

std::string normalizeVinInput(std::string_view text)
{
    VinInput input;
    return std::string(input.take(text));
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

} // namespace zodavavi
