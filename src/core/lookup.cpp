// SPDX-License-Identifier: MIT
#include "lookup.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "utf8.h"

namespace zodavavi {

// ---------------------------------------------------------------------------
// Locating the file

std::filesystem::path lookupPathFor(const std::filesystem::path& executable)
{
    auto name = executable.filename().native(); // wide on Windows
    const std::size_t dot = name.rfind('.');
    if (dot != decltype(name)::npos)
        name.erase(dot);
    std::filesystem::path file(std::move(name));
    file += ".ini";
    return executable.parent_path() / file;
}

std::filesystem::path locateLookupFile()
{
    const std::filesystem::path executable = executablePath();
    return executable.empty() ? std::filesystem::path{} : lookupPathFor(executable);
}

bool lookupFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// ---------------------------------------------------------------------------
// Text conversion

namespace {

enum class Encoding { Utf8, Cp932 };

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

// The length in bytes of the character at `pos`: 2 for a CP932 double-byte
// character, else 1. UTF-8 text needs no such care: its multi-byte sequences
// hold no ASCII bytes.
std::size_t charLength(std::string_view text, std::size_t pos, Encoding encoding)
{
    if (encoding == Encoding::Cp932 && pos + 1 < text.size() &&
        isCp932Lead(static_cast<unsigned char>(text[pos])) &&
        isCp932Trail(static_cast<unsigned char>(text[pos + 1])))
        return 2;
    return 1;
}

// How many bytes a UTF-8 character takes in code page 932: one for ASCII and
// half-width katakana, two for everything else.
std::size_t cp932Width(char32_t c) { return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2; }

// The longest prefix of a value that fits kMaxValueBytes of code page 932,
// cut before a character that does not fit whole.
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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares two names of the file's encoding without regard to ASCII letter case.
// Double-byte characters compare exactly: their trail bytes may look like letters.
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

// ---------------------------------------------------------------------------
// Lines

struct Line {
    std::string_view text;
    std::size_t next; // where the following line starts
};

// The line that starts at `pos`. A line ends at CR LF, LF or CR; none of these
// can be the trail byte of a double-byte character.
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

// The name of a section header line, or nullopt when the line is none: its first
// non-blank character is '[' and the name runs to the line's last ']'.
std::optional<std::string_view> headerName(std::string_view line, Encoding encoding)
{
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (start == line.size() || line[start] != '[')
        return std::nullopt;
    std::size_t close = std::string_view::npos;
    for (std::size_t pos = start + 1; pos < line.size(); pos += charLength(line, pos, encoding)) {
        if (line[pos] == ']')
            close = pos;
    }
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(start + 1, close - start - 1));
}

} // namespace

// ---------------------------------------------------------------------------
// The reader

struct TIniFile::Content {
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    struct Located {
        std::string name;           // in the file's encoding
        std::optional<Range> range; // nullopt: no such section
    };

    std::string data; // UTF-8 or code page 932, without a byte-order mark
    Encoding encoding = Encoding::Utf8;
    std::vector<Located> located;

    void setBytes(std::string bytes)
    {
        if (bytes.starts_with("\xFF\xFE")) {
            data = utf16leToUtf8(std::string_view(bytes).substr(2));
            encoding = Encoding::Utf8;
        } else if (bytes.starts_with("\xEF\xBB\xBF")) {
            bytes.erase(0, 3); // in place: no second copy of a large file
            data = std::move(bytes);
            encoding = Encoding::Utf8;
        } else {
            encoding = isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp932;
            data = std::move(bytes);
        }
    }

    // A UTF-8 name as the file spells it, or nullopt when the file's encoding
    // cannot hold it (then no section or key of the file can match it).
    std::optional<std::string> toFileEncoding(std::string_view name) const
    {
        if (encoding == Encoding::Utf8)
            return std::string(name);
        const bool ascii = std::all_of(name.begin(), name.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii)
            return std::string(name);
        return utf8ToCp932(name);
    }

    std::string toUtf8(std::string_view value) const
    {
        if (encoding == Encoding::Utf8)
            return sanitizeUtf8(value);
        return cp932ToUtf8(value);
    }

    const Located* find(std::string_view name) const
    {
        for (const Located& entry : located) {
            if (namesEqual(entry.name, name, encoding))
                return &entry;
        }
        return nullptr;
    }

    // One pass over the file: the body of the first section of each given name.
    void locate(const std::vector<std::string>& names)
    {
        std::vector<std::string> wanted;
        for (const std::string& name : names) {
            if (!find(name) && std::none_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                    return namesEqual(w, name, encoding);
                }))
                wanted.push_back(name);
        }
        if (wanted.empty())
            return;
        const std::size_t firstNew = located.size();
        for (std::string& name : wanted)
            located.push_back({std::move(name), std::nullopt});

        std::size_t open = located.size(); // the entry whose body is being read
        std::size_t missing = located.size() - firstNew;
        for (std::size_t pos = 0; pos < data.size();) {
            const Line line = lineAt(data, pos);
            if (const std::optional<std::string_view> name = headerName(line.text, encoding)) {
                if (open != located.size()) {
                    located[open].range->end = pos;
                    open = located.size();
                    if (missing == 0)
                        return;
                }
                for (std::size_t i = firstNew; i < located.size(); ++i) {
                    if (!located[i].range && namesEqual(located[i].name, *name, encoding)) {
                        located[i].range = Range{line.next, data.size()};
                        open = i;
                        --missing;
                        break;
                    }
                }
            }
            pos = line.next;
        }
    }

    // The raw value of the first line of `key` in a section body, or nullopt.
    std::optional<std::string_view> valueIn(Range range, std::string_view key) const
    {
        const std::string_view body = std::string_view(data).substr(0, range.end);
        for (std::size_t pos = range.begin; pos < body.size();) {
            const Line line = lineAt(body, pos);
            pos = line.next;
            const std::size_t equals = line.text.find('='); // never a trail byte
            if (equals == std::string_view::npos)
                continue;
            if (namesEqual(trimBlanks(line.text.substr(0, equals)), key, encoding))
                return line.text.substr(equals + 1);
        }
        return std::nullopt;
    }
};

TIniFile::TIniFile(std::filesystem::path path) : m_path(std::move(path)) {}

TIniFile TIniFile::fromBytes(std::string bytes)
{
    TIniFile file;
    file.m_content = std::make_unique<Content>();
    file.m_content->setBytes(std::move(bytes));
    return file;
}

TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;
TIniFile::~TIniFile() = default;

TIniFile::Content& TIniFile::content()
{
    if (!m_content) {
        auto content = std::make_unique<Content>();
        try {
            content->setBytes(readRegularFile(m_path, kMaxLookupFileBytes));
        } catch (const std::bad_alloc&) {
            content = std::make_unique<Content>(); // too large to hold: unreadable
        }
        m_content = std::move(content);
    }
    return *m_content;
}

void TIniFile::locateSections(std::initializer_list<std::string_view> sections)
{
    try {
        Content& file = content();
        std::vector<std::string> names;
        for (std::string_view section : sections) {
            if (std::optional<std::string> name = file.toFileEncoding(section))
                names.push_back(std::move(*name));
        }
        file.locate(names);
    } catch (const std::bad_alloc&) {
        // Look-ups will locate their sections one at a time.
    }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue)
{
    try {
        Content& file = content();
        const std::optional<std::string> sectionName = file.toFileEncoding(section);
        const std::optional<std::string> keyName = file.toFileEncoding(key);
        if (!sectionName || !keyName)
            return std::string(defaultValue);
        const Content::Located* located = file.find(*sectionName);
        if (!located) {
            file.locate({*sectionName});
            located = file.find(*sectionName);
        }
        if (!located || !located->range)
            return std::string(defaultValue);
        const std::optional<std::string_view> raw = file.valueIn(*located->range, *keyName);
        if (!raw)
            return std::string(defaultValue);

        std::string_view value = trimBlanks(*raw);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // The value reaches its reader as a C string: it ends at a NUL byte.
        value = value.substr(0, value.find('\0'));
        return file.toUtf8(cutToValueLimit(value, file.encoding));
    } catch (const std::bad_alloc&) {
        return std::string(defaultValue);
    }
}

} // namespace zodavavi
