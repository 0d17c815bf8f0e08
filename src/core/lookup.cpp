// SPDX-License-Identifier: MIT
#include "lookup.h"

#include <algorithm>
#include <cstdint>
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

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

} // namespace

// ---------------------------------------------------------------------------
// The reader

struct TIniFile::Content {
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    struct Section {
        std::string_view name; // in the file's encoding, a view into data
        Range body;
        std::size_t hash;      // of the name, as nameHash gives it
    };

    std::string data; // UTF-8 or code page 932, without a byte-order mark
    Encoding encoding = Encoding::Utf8;
    std::string_view encodingName = "UTF-8";
    bool indexed = false;
    std::vector<Section> sections; // file order, first of duplicates only
    // An open-addressing table over sections: each slot 0 (empty) or an index + 1.
    // A power of two in size, at most half full. Flat, so a decoding's index costs
    // no allocation per section.
    std::vector<std::size_t> slots;
    // The sections' names in UTF-8, made at the first ReadSections.
    std::optional<std::vector<std::string>> sectionNames;

    // A hash of a name as namesEqual compares names: ASCII letters without case,
    // double-byte characters exactly.
    std::size_t nameHash(std::string_view name) const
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

    // The slot that holds `name`, or the empty slot where it would go.
    std::size_t slotFor(std::string_view name, std::size_t hash) const
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::size_t entry = slots[slot];
            if (entry == 0)
                return slot;
            const Section& section = sections[entry - 1];
            if (section.hash == hash && namesEqual(section.name, name, encoding))
                return slot;
        }
    }

    // Adds a section unless one of its name is there already; true when added.
    bool addSection(std::string_view name, Range body)
    {
        if ((sections.size() + 1) * 2 > slots.size()) {
            slots.assign(std::max<std::size_t>(16, slots.size() * 2), 0);
            for (std::size_t i = 0; i < sections.size(); ++i)
                slots[slotFor(sections[i].name, sections[i].hash)] = i + 1;
        }
        const std::size_t hash = nameHash(name);
        const std::size_t slot = slotFor(name, hash);
        if (slots[slot] != 0)
            return false;
        sections.push_back({name, body, hash});
        slots[slot] = sections.size();
        return true;
    }

    // Takes the bytes by rvalue reference: a by-value parameter moved into here
    // makes GCC 12 at -O3 warn (falsely) that the prefix tests below read it
    // uninitialized.
    void setBytes(std::string&& bytes)
    {
        if (bytes.starts_with("\xFF\xFE")) {
            data = utf16leToUtf8(std::string_view(bytes).substr(2));
            encoding = Encoding::Utf8;
            encodingName = "UTF-16LE";
        } else if (bytes.starts_with("\xEF\xBB\xBF")) {
            bytes.erase(0, 3); // in place: no second copy of a large file
            data = std::move(bytes);
            encoding = Encoding::Utf8;
            encodingName = "UTF-8 with byte-order mark";
        } else {
            encoding = isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp932;
            encodingName = encoding == Encoding::Utf8 ? "UTF-8" : "CP932";
            data = std::move(bytes);
        }
    }

    // A UTF-8 name as the file spells it, or nullopt when the file's encoding
    // cannot hold it (then no section or key of the file can match it).
    std::optional<std::string> toFileEncoding(std::string_view name) const
    {
        if (encoding == Encoding::Utf8)
            return std::string(name);
        if (isAscii(name))
            return std::string(name);
        return utf8ToCp932(name);
    }

    std::string toUtf8(std::string_view value) const
    {
        if (encoding == Encoding::Utf8)
            return sanitizeUtf8(value);
        if (isAscii(value)) // section names and keys mostly are: no conversion needed
            return std::string(value);
        return cp932ToUtf8(value);
    }

    // True when the text is valid in the file's encoding (no byte would show as "・").
    bool isClean(std::string_view text) const
    {
        if (encoding == Encoding::Utf8)
            return isValidUtf8(text);
        // Only an invalid byte or a real "・" (81 45) decodes to "・": count both.
        std::size_t marks = 0;
        for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos, encoding)) {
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
    std::size_t cp932Bytes(std::string_view text) const
    {
        if (encoding == Encoding::Cp932)
            return text.size();
        std::size_t bytes = 0;
        for (std::size_t pos = 0; pos < text.size();)
            bytes += cp932Width(decodeUtf8(text, pos));
        return bytes;
    }

    // True when code page 932 can hold every character of the text.
    bool holdsInCp932(std::string_view text) const
    {
        if (encoding == Encoding::Cp932)
            return true;
        return utf8ToCp932(text).has_value();
    }

    // One pass over the file: every section header, the first of each name with
    // the body that follows it up to the next header.
    void index()
    {
        if (indexed)
            return;
        indexed = true;
        // A header is a line whose first non-blank character is '[': find each '['
        // and keep those with only blanks before them on their line. Neither CR nor
        // LF can be the trail byte of a double-byte character, and a '[' that is one
        // has its lead byte before it, so the test holds in code page 932 too. This
        // pass runs at every decoding; it touches the bytes between headers once.
        const char* const begin = data.data();
        const char* const end = begin + data.size();
        std::size_t open = std::string::npos; // the section whose body is being read
        for (const char* from = begin; from < end;) {
            const char* bracket = static_cast<const char*>(std::memchr(from, '[', static_cast<std::size_t>(end - from)));
            if (!bracket)
                break;
            const char* line = bracket;
            while (line > begin && isBlank(line[-1]))
                --line;
            if (line > begin && line[-1] != '\n' && line[-1] != '\r') {
                from = bracket + 1; // inside a line: no header
                continue;
            }
            const Line header = lineAt(data, static_cast<std::size_t>(line - begin));
            if (const std::optional<std::string_view> name = headerName(header.text, encoding)) {
                const auto pos = static_cast<std::size_t>(line - begin);
                if (open != std::string::npos)
                    sections[open].body.end = pos;
                open = std::string::npos;
                if (addSection(*name, Range{header.next, data.size()}))
                    open = sections.size() - 1;
            }
            from = begin + header.next;
        }
    }

    const Section* find(std::string_view name)
    {
        index();
        if (sections.empty())
            return nullptr;
        const std::size_t entry = slots[slotFor(name, nameHash(name))];
        return entry == 0 ? nullptr : &sections[entry - 1];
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

    // The raw value of `key` in `section` (UTF-8 names), or nullopt when either is missing.
    std::optional<std::string_view> rawValue(std::string_view section, std::string_view key)
    {
        const std::optional<std::string> sectionName = toFileEncoding(section);
        const std::optional<std::string> keyName = toFileEncoding(key);
        if (!sectionName || !keyName)
            return std::nullopt;
        const Section* found = find(*sectionName);
        if (!found)
            return std::nullopt;
        return valueIn(found->body, *keyName);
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

const std::vector<std::string>& TIniFile::ReadSections()
{
    static const std::vector<std::string> none;
    try {
        Content& file = content();
        if (!file.sectionNames) {
            file.index();
            std::vector<std::string> names;
            names.reserve(file.sections.size());
            for (const Content::Section& section : file.sections)
                names.push_back(file.toUtf8(section.name));
            file.sectionNames = std::move(names);
        }
        return *file.sectionNames;
    } catch (const std::bad_alloc&) {
        return none;
    }
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key)
{
    try {
        return content().rawValue(section, key).has_value();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

namespace {

// A value as the reader delivers it: trimmed of blanks, one pair of enclosing
// quotes removed, ended at a NUL byte (it reaches its reader as a C string).
std::string_view deliveredValue(std::string_view raw)
{
    std::string_view value = trimBlanks(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, value.find('\0'));
}

// The default as the reader delivers it: without trailing blanks, cut like a value.
std::string deliveredDefault(std::string_view defaultValue)
{
    while (!defaultValue.empty() && isBlank(defaultValue.back()))
        defaultValue.remove_suffix(1);
    return std::string(cutToValueLimit(defaultValue, Encoding::Utf8));
}

} // namespace

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue)
{
    try {
        Content& file = content();
        const std::optional<std::string_view> raw = file.rawValue(section, key);
        if (!raw)
            return deliveredDefault(defaultValue);
        return file.toUtf8(cutToValueLimit(deliveredValue(*raw), file.encoding));
    } catch (const std::bad_alloc&) {
        return deliveredDefault(defaultValue);
    }
}

std::string_view TIniFile::encodingName()
{
    return content().encodingName;
}

void TIniFile::scan(const std::function<void(const ScannedLine&)>& visit)
{
    Content& file = content();
    std::size_t number = 0;
    ScannedLine scanned;
    for (std::size_t pos = 0; pos < file.data.size();) {
        const Line line = lineAt(file.data, pos);
        pos = line.next;
        ++number;
        scanned = ScannedLine{};
        scanned.number = number;
        if (const std::optional<std::string_view> name = headerName(line.text, file.encoding)) {
            scanned.kind = ScannedLine::Kind::Header;
            scanned.name = file.toUtf8(*name);
            scanned.invalidText = !file.isClean(*name);
            scanned.holdsInCp932 = file.holdsInCp932(*name);
        } else if (const std::size_t equals = line.text.find('='); equals != std::string_view::npos) {
            scanned.kind = ScannedLine::Kind::Key;
            const std::string_view key = trimBlanks(line.text.substr(0, equals));
            const std::string_view value = deliveredValue(line.text.substr(equals + 1));
            scanned.name = file.toUtf8(key);
            scanned.value = file.toUtf8(value);
            scanned.valueBytes = file.cp932Bytes(value);
            scanned.valueCut = cutToValueLimit(value, file.encoding).size() < value.size();
            scanned.invalidText = !file.isClean(key) || !file.isClean(value);
            scanned.holdsInCp932 = file.holdsInCp932(key) && file.holdsInCp932(value);
        } else {
            scanned.kind = ScannedLine::Kind::Other;
            scanned.name = file.toUtf8(trimBlanks(line.text));
            scanned.invalidText = !file.isClean(line.text);
            scanned.holdsInCp932 = file.holdsInCp932(line.text);
        }
        visit(scanned);
    }
}

} // namespace zodavavi
