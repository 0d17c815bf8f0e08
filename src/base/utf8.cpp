// SPDX-License-Identifier: MIT
// Small UTF-8 helpers (utf8.h).
#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace zodavavi {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byteAt(pos + i))) {
            ++pos;
            return kReplacementCharacter;
        }
        c = (c << 6) | (byteAt(pos + i) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

Utf8Scan scanUtf8(std::string_view text)
{
    Utf8Scan scan;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Skip ASCII eight bytes at a time: lookup files are mostly ASCII.
        while (pos + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + pos, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            pos += 8;
        }
        if (pos >= text.size())
            break;
        const std::size_t start = pos;
        if (decodeUtf8(text, pos) == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
            scan.firstInvalid = start;
            break;
        }
        if (pos - start >= 3 && scan.firstLong == Utf8Scan::npos)
            scan.firstLong = start;
    }
    return scan;
}

bool isValidUtf8(std::string_view text)
{
    return scanUtf8(text).firstInvalid == Utf8Scan::npos;
}

static_assert([] {
    for (unsigned c = 0; c < 256; ++c) {
        if (escapedInTsv(static_cast<unsigned char>(c)) && !escapedInJson(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}(), "a text JSON copies as it is, TSV copies as it is too");

bool holdsNoEscapedByte(std::string_view text)
{
    // Without a branch a byte, so the compiler can test many at once.
    bool escaped = false;
    for (const char c : text)
        escaped |= escapedInJson(static_cast<unsigned char>(c));
    return !escaped;
}

bool needsNoEscaping(std::string_view text)
{
    return holdsNoEscapedByte(text) && isValidUtf8(text);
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

} // namespace zodavavi
