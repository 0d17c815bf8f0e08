// SPDX-License-Identifier: MIT
// The lookup file's text by the rules of the Windows profile reader (file_text.h).
#include "file_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ascii.h"
#include "platform.h"
#include <zodavavi/rules.h>
#include "utf8.h"

namespace zodavavi {

namespace {

// A UTF-8 text with every invalid byte replaced by kInvalidMark.
std::string sanitizeUtf8(std::string_view text)
{
    if (isValidUtf8(text))
        return std::string(text);
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = decodeUtf8(text, pos);
        if (c == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD")
            out.append(kInvalidMark);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

bool isCp932Lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool isCp932Trail(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Name = "UTF-16LE";
constexpr std::string_view kMarkedUtf8Name = "UTF-8 with byte-order mark";

// The number, from 1, of the line that holds the byte at `offset`; lines end at
// CR LF, LF or CR.
std::size_t lineNumberAt(std::string_view data, std::size_t offset)
{
    std::size_t number = 1;
    for (std::size_t pos = 0; pos < offset;) {
        const Line line = lineAt(data, pos);
        if (line.next > offset || line.next == pos)
            break;
        ++number;
        pos = line.next;
    }
    return number;
}

} // namespace

// Takes the bytes by rvalue reference: a by-value parameter moved into here
// makes GCC 12 at -O3 warn (falsely) that the prefix tests below read it
// uninitialized.
void FileText::setBytes(std::string&& bytes)
{
    if (bytes.starts_with(kUtf16Mark)) {
        data = utf16leToUtf8(std::string_view(bytes).substr(kUtf16Mark.size()));
        encoding = Encoding::Utf8;
        encodingName = kUtf16Name;
        encodingReason = "the file starts with the byte-order mark FF FE";
    } else if (bytes.starts_with(kUtf8Mark)) {
        bytes.erase(0, kUtf8Mark.size()); // in place: no second copy of a large file
        data = std::move(bytes);
        encoding = Encoding::Utf8;
        encodingName = kMarkedUtf8Name;
        encodingReason = "the file starts with the byte-order mark EF BB BF";
    } else {
        const Utf8Scan scan = scanUtf8(bytes);
        const bool utf8 = scan.firstInvalid == Utf8Scan::npos && scan.firstLong != Utf8Scan::npos;
        encoding = utf8 ? Encoding::Utf8 : Encoding::Cp932;
        encodingName = utf8 ? "UTF-8" : "CP932";
        if (scan.firstInvalid != Utf8Scan::npos)
            encodingReason = "no byte-order mark, and line " + std::to_string(lineNumberAt(bytes, scan.firstInvalid)) +
                             " is not valid UTF-8";
        else if (utf8)
            encodingReason = "no byte-order mark; valid UTF-8, with a character of three or more bytes on line " +
                             std::to_string(lineNumberAt(bytes, scan.firstLong));
        else if (isAscii(bytes))
            encodingReason = "no byte-order mark, and ASCII only";
        else
            encodingReason = "no byte-order mark; valid UTF-8, but without a character of three or more bytes, "
                             "which Japanese UTF-8 text always has";
        data = std::move(bytes);
    }
}

bool FileText::isFileItself() const { return encodingName != kUtf16Name && encodingName != kMarkedUtf8Name; }

bool FileText::holds(std::string_view bytes) const
{
    if (bytes.starts_with(kUtf16Mark))
        return encodingName == kUtf16Name && utf16leToUtf8(bytes.substr(kUtf16Mark.size())) == data;
    if (bytes.starts_with(kUtf8Mark))
        return encodingName == kMarkedUtf8Name && bytes.substr(kUtf8Mark.size()) == data;
    // Without a mark the bytes are the text, and the same bytes choose the same encoding.
    return isFileItself() && bytes == data;
}

std::optional<std::string> FileText::toFileEncoding(std::string_view name) const
{
    if (encoding == Encoding::Utf8 || isAscii(name))
        return std::string(name);
    return utf8ToCp932(name);
}

std::string FileText::toUtf8(std::string_view text) const
{
    if (encoding == Encoding::Utf8)
        return sanitizeUtf8(text);
    if (isAscii(text)) // section names and keys mostly are: no conversion needed
        return std::string(text);
    return cp932ToUtf8(text);
}

std::size_t charLength(std::string_view text, std::size_t pos, Encoding encoding)
{
    if (encoding == Encoding::Cp932 && pos + 1 < text.size() &&
        isCp932Lead(static_cast<unsigned char>(text[pos])) &&
        isCp932Trail(static_cast<unsigned char>(text[pos + 1])))
        return 2;
    return 1;
}

bool namesEqual(std::string_view a, std::string_view b, Encoding encoding)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t pos = 0; pos < a.size();) {
        const std::size_t length = charLength(a, pos, encoding);
        if (length == 2) {
            if (a.compare(pos, 2, b, pos, 2) != 0 || charLength(b, pos, encoding) != 2)
                return false;
        } else if (asciiLower(a[pos]) != asciiLower(b[pos])) {
            return false;
        }
        pos += length;
    }
    return true;
}

void appendFoldedName(std::string& out, std::string_view name, Encoding encoding)
{
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t length = charLength(name, pos, encoding);
        if (length == 2)
            out.append(name.substr(pos, 2));
        else
            out.push_back(asciiLower(name[pos]));
        pos += length;
    }
}

std::size_t nameHash(std::string_view name, Encoding encoding)
{
    // 64-bit FNV-1a also where std::size_t has 32 bits (32-bit Windows).
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t pos = 0; pos < name.size();) {
        if (static_cast<unsigned char>(name[pos]) < 0x80) { // ASCII, the usual case
            hash = (hash ^ static_cast<unsigned char>(asciiLower(name[pos]))) * 1099511628211u;
            ++pos;
            continue;
        }
        const std::size_t length = charLength(name, pos, encoding);
        for (std::size_t i = 0; i < length; ++i) {
            const char c = length == 1 ? asciiLower(name[pos]) : name[pos + i];
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        }
        pos += length;
    }
    return static_cast<std::size_t>(hash);
}

Line lineAt(std::string_view data, std::size_t pos)
{
    const char* begin = data.data() + pos;
    const std::size_t left = data.size() - pos;
    const void* lf = std::memchr(begin, '\n', left);
    std::size_t length = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
    if (const void* cr = std::memchr(begin, '\r', length))
        length = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    std::size_t next = pos + length;
    if (next < data.size()) {
        const bool crlf = data[next] == '\r' && next + 1 < data.size() && data[next + 1] == '\n';
        next += crlf ? 2 : 1;
    }
    return {data.substr(pos, length), next};
}

std::optional<std::string_view> headerName(std::string_view line, Encoding encoding)
{
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (start == line.size() || line[start] != '[')
        return std::nullopt;
    std::size_t close = std::string_view::npos;
    const std::string_view rest = line.substr(start + 1);
    if (encoding == Encoding::Utf8 || isAscii(rest)) {
        // No trail byte to mistake for a bracket: the last ']' of the line.
        close = line.rfind(']');
        if (close <= start)
            close = std::string_view::npos;
    } else {
        for (std::size_t pos = start + 1; pos < line.size(); pos += charLength(line, pos, encoding)) {
            if (line[pos] == ']')
                close = pos;
        }
    }
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(start + 1, close - start - 1));
}

std::optional<KeyLine> keyLine(std::string_view line)
{
    const std::size_t equals = line.find('='); // never a trail byte
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimBlanks(line.substr(0, equals)), line.substr(equals + 1)};
}

std::string_view deliveredValue(std::string_view raw)
{
    std::string_view value = trimBlanks(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, value.find('\0'));
}

std::size_t cp932Width(char32_t c) { return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2; }

std::string_view cutToValueLimit(std::string_view value, Encoding encoding)
{
    // No character is longer in CP932 than in UTF-8, so a short value always fits.
    if (value.size() <= kMaxValueBytes)
        return value;
    std::size_t pos = 0;
    std::size_t used = 0;
    while (pos < value.size()) {
        std::size_t next = pos;
        std::size_t width = 0;
        if (encoding == Encoding::Cp932) {
            width = charLength(value, pos, encoding);
            next = pos + width;
        } else {
            width = cp932Width(decodeUtf8(value, next));
        }
        if (used + width > kMaxValueBytes)
            break;
        used += width;
        pos = next;
    }
    return value.substr(0, pos);
}

std::string deliveredDefault(std::string_view defaultValue)
{
    while (!defaultValue.empty() && isBlank(defaultValue.back()))
        defaultValue.remove_suffix(1);
    return std::string(cutToValueLimit(defaultValue, Encoding::Utf8));
}

} // namespace zodavavi
