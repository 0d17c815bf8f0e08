// SPDX-License-Identifier: MIT
// The checker's view of a lookup file: every line as the decoding reads it, with
// the measurements the checker reports on (invalid bytes, characters code page
// 932 cannot hold, a value's length in code page 932 and whether it is cut).
#include <functional>

#include "ascii.h"
#include "loaded_lookup.h"
#include "platform.h"
#include "utf8.h"

namespace zodavavi {

namespace {

// True when the text is valid in the file's encoding (no byte would show as "・").
bool isClean(const FileText& file, std::string_view text)
{
    if (file.encoding == Encoding::Utf8)
        return isValidUtf8(text);
    // Only an invalid byte or a real "・" (81 45) decodes to "・": count both.
    std::size_t marks = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos, file.encoding)) {
        if (text.compare(pos, 2, "\x81\x45") == 0)
            ++marks;
    }
    const std::string decoded = cp932ToUtf8(text);
    std::size_t decodedMarks = 0;
    for (std::size_t pos = decoded.find(kInvalidMark); pos != std::string::npos;
         pos = decoded.find(kInvalidMark, pos + kInvalidMark.size()))
        ++decodedMarks;
    return marks == decodedMarks;
}

// The length of a text of the file in code page 932 bytes, the measure of the value limit.
std::size_t cp932Bytes(const FileText& file, std::string_view text)
{
    if (file.encoding == Encoding::Cp932)
        return text.size();
    std::size_t bytes = 0;
    for (std::size_t pos = 0; pos < text.size();)
        bytes += cp932Width(decodeUtf8(text, pos));
    return bytes;
}

// True when code page 932 can hold every character of the text.
bool holdsInCp932(const FileText& file, std::string_view text)
{
    if (file.encoding == Encoding::Cp932)
        return true;
    return utf8ToCp932(text).has_value();
}

} // namespace

void Lookup::scanLines(const std::function<void(const LookupLine&)>& visit) const
{
    const FileText& file = m_loaded->text;
    std::size_t number = 0;
    LookupLine scanned;
    for (std::size_t pos = 0; pos < file.data.size();) {
        const Line line = lineAt(file.data, pos);
        pos = line.next;
        ++number;
        scanned = LookupLine{};
        scanned.number = number;
        if (const std::optional<std::string_view> name = headerName(line.text, file.encoding)) {
            scanned.kind = LookupLine::Kind::Header;
            scanned.name = file.toUtf8(*name);
            scanned.invalidText = !isClean(file, *name);
            scanned.holdsInCp932 = holdsInCp932(file, *name);
        } else if (const std::optional<KeyLine> entry = keyLine(line.text)) {
            scanned.kind = LookupLine::Kind::Key;
            const std::string_view value = deliveredValue(entry->rawValue);
            scanned.name = file.toUtf8(entry->key);
            scanned.value = file.toUtf8(value);
            scanned.valueBytes = cp932Bytes(file, value);
            scanned.valueCut = cutToValueLimit(value, file.encoding).size() < value.size();
            scanned.invalidText = !isClean(file, entry->key) || !isClean(file, value);
            scanned.holdsInCp932 = holdsInCp932(file, entry->key) && holdsInCp932(file, value);
        } else {
            scanned.kind = LookupLine::Kind::Other;
            scanned.name = file.toUtf8(trimBlanks(line.text));
            scanned.invalidText = !isClean(file, line.text);
            scanned.holdsInCp932 = holdsInCp932(file, line.text);
        }
        visit(scanned);
    }
}

} // namespace zodavavi
