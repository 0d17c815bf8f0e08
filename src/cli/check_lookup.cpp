// SPDX-License-Identifier: MIT
#include "check_lookup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <unordered_map>

#include "console.h"
#include "lookup.h"
#include "platform.h"
#include "sections.h"
#include "vin.h"

namespace zodavavi::cli {

namespace {

// Which VIN system reads a section: characters 1 to 8 in position 3 select system 1.
enum class ReadIn { Both, System1, System2 };

// The sections the program reads, the VIN position their keys come from, and how
// many characters a key has.
struct SectionRule {
    std::string_view name;
    int position; // 0: VIN_SYSTEM, keyed by the system number
    std::size_t keyLength;
    ReadIn readIn;
};

constexpr std::array<SectionRule, 24> kRules = {{
    {"1", 1, 1, ReadIn::Both},       {"2", 2, 1, ReadIn::Both},       {"3", 3, 1, ReadIn::Both},
    {"VIN_SYSTEM", 0, 1, ReadIn::Both},
    {"45", 4, 2, ReadIn::System1},   {"6", 6, 1, ReadIn::System1},    {"7", 7, 1, ReadIn::System1},
    {"8_1", 8, 1, ReadIn::System1},  {"8_2", 8, 1, ReadIn::System1},  {"8_3", 8, 1, ReadIn::System1},
    {"8_4", 8, 1, ReadIn::System1},  {"8_6", 8, 1, ReadIn::System1},
    {"4_1", 4, 1, ReadIn::System2},  {"4_2", 4, 1, ReadIn::System2},  {"5", 5, 1, ReadIn::System2},
    {"6B", 6, 1, ReadIn::System2},   {"7B", 7, 1, ReadIn::System2},   {"8B_1", 8, 1, ReadIn::System2},
    {"8B_2", 8, 1, ReadIn::System2}, {"8B_3", 8, 1, ReadIn::System2}, {"8B_4", 8, 1, ReadIn::System2},
    {"8B_6", 8, 1, ReadIn::System2},
    {"10", 10, 1, ReadIn::Both},     {"11", 11, 1, ReadIn::Both},
}};

constexpr int kModelYearPosition = 10;
constexpr int kSystemPosition = 3;

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string folded(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
    return out;
}

const SectionRule* ruleFor(std::string_view base)
{
    const std::string name = folded(base);
    for (const SectionRule& rule : kRules) {
        if (rule.name == name)
            return &rule;
    }
    return nullptr;
}

bool selectsSystem1(char c) { return c >= '1' && c <= '8'; }

// Why no VIN can hold `key` in a section of this rule, or empty when one can.
std::string keyProblem(const SectionRule& rule, std::string_view key)
{
    const std::size_t length = splitCharacters(key).size();
    if (rule.position == 0) {
        if (key == "1" || key == "2")
            return {};
        return "no VIN can hold it: the section is read with the VIN system number, \"1\" or \"2\"";
    }
    if (length != rule.keyLength) {
        return "no VIN can hold it: " + std::to_string(length) + (length == 1 ? " character" : " characters") +
               " where the section is read with " + std::to_string(rule.keyLength);
    }
    for (const char c : key) {
        const char upper = asciiUpper(c);
        if (upper == 'I' || upper == 'O' || upper == 'Q')
            return "no VIN can hold it: VINs hold no I, O or Q";
        if (!isVinCharacter(upper))
            return "no VIN can hold it: VINs hold only digits and the letters A to Z";
    }
    if (rule.position == kModelYearPosition && key.find_first_of("UZ0uz") != std::string_view::npos)
        return "no VIN can hold it: position 10 (the model year) never holds U, Z or 0";
    if (folded(key) != key)
        return "it is lower case; VINs are upper case (the key is read as \"" + folded(key) + "\")";
    return {};
}

// Why a conditional section is never read although its name and conditions are
// sound: a condition on position 3 that rules out the only VIN system reading it.
std::string systemProblem(const SectionRule& rule, const SectionName& name)
{
    if (rule.readIn == ReadIn::Both)
        return {};
    for (const SectionCondition& condition : name.conditions) {
        if (condition.position != kSystemPosition)
            continue;
        const bool any1 = std::any_of(condition.characters.begin(), condition.characters.end(), selectsSystem1);
        const bool any2 = !std::all_of(condition.characters.begin(), condition.characters.end(), selectsSystem1);
        if (rule.readIn == ReadIn::System1 && !any1)
            return "only VIN system 1 (character 3 from 1 to 8) reads [" + std::string(rule.name) +
                   "], and the condition 3=" + condition.characters + " rules it out";
        if (rule.readIn == ReadIn::System2 && !any2)
            return "only VIN system 2 (character 3 not from 1 to 8) reads [" + std::string(rule.name) +
                   "], and the condition 3=" + condition.characters + " rules it out";
    }
    return {};
}

// The first character of a UTF-8 text that code page 932 cannot hold.
std::string firstCharacterNotInCp932(std::string_view text)
{
    for (const std::string_view character : splitCharacters(text)) {
        if (!utf8ToCp932(character))
            return std::string(character);
    }
    return {};
}

class Checker {
public:
    Checker(std::string_view shownName, std::FILE* out) : m_name(shownName), m_out(out) {}

    std::size_t problems() const { return m_problems; }

    // The encoding the reader found, as a note before any problem.
    void setEncoding(std::string_view encoding)
    {
        m_encoding = encoding;
        print(1, "note: read as " + m_encoding);
    }

    void problem(std::size_t line, const std::string& message)
    {
        ++m_problems;
        print(line, message);
    }

    void line(const TIniFile::ScannedLine& scanned)
    {
        textProblems(scanned);
        switch (scanned.kind) {
        case TIniFile::ScannedLine::Kind::Header: header(scanned); break;
        case TIniFile::ScannedLine::Kind::Key: key(scanned); break;
        case TIniFile::ScannedLine::Kind::Other: other(scanned); break;
        }
    }

private:
    struct Open {
        std::string name;
        const SectionRule* rule = nullptr; // null: the section is never read
        std::unordered_map<std::string, std::size_t> keys; // folded key -> line
    };

    void print(std::size_t line, const std::string& message)
    {
        // The message ends at a NUL a quoted text from the file may hold.
        writeText(m_out, std::string(m_name) + ":" + std::to_string(line) + ": " + message.c_str() + "\n");
    }
    void textProblems(const TIniFile::ScannedLine& scanned)
    {
        if (scanned.invalidText)
            problem(scanned.number, "bytes that are not valid " + m_encoding + " text (read as \"・\")");
        if (!scanned.holdsInCp932) {
            const std::string text = scanned.kind == TIniFile::ScannedLine::Kind::Key
                                         ? scanned.name + "=" + scanned.value
                                         : scanned.name;
            // Appended, not "\"" + temporary: GCC 12 at -O3 falsely reports -Wrestrict there.
            problem(scanned.number, std::string("\"")
                                        .append(firstCharacterNotInCp932(text))
                                        .append("\": text that code page 932 cannot hold"));
        }
    }

    void header(const TIniFile::ScannedLine& scanned)
    {
        m_open = Open{scanned.name, nullptr, {}};
        m_inSection = true;
        const std::size_t line = scanned.number;
        const std::string shown = "[" + scanned.name + "]";

        const auto [first, inserted] = m_sections.emplace(folded(scanned.name), line);
        if (!inserted) {
            problem(line, "section " + shown + " again; only the first, on line " + std::to_string(first->second) +
                              ", is read");
            return;
        }
        const SectionName name = parseSectionName(scanned.name);
        if (name.isMalformed()) {
            problem(line, "malformed conditions in " + shown + ": " + name.problem + "; the section never applies");
            return;
        }
        const SectionRule* rule = ruleFor(name.base);
        if (!rule) {
            problem(line, "section " + shown + " is never read: no VIN position reads a section [" + name.base + "]");
            return;
        }
        if (const std::string why = systemProblem(*rule, name); !why.empty()) {
            problem(line, "section " + shown + " is never read: " + why);
            return;
        }
        m_open.rule = rule;
    }

    void key(const TIniFile::ScannedLine& scanned)
    {
        const std::size_t line = scanned.number;
        const std::string shown = "\"" + scanned.name + "\"";
        if (!m_inSection) {
            problem(line, "key " + shown + " outside any section is never read");
            return;
        }
        if (!m_open.rule)
            return; // the header's problem covers its keys
        const std::string where = " in [" + m_open.name + "]";
        const auto [first, inserted] = m_open.keys.emplace(folded(scanned.name), line);
        if (!inserted) {
            problem(line, "key " + shown + " again" + where + "; the first, on line " + std::to_string(first->second) +
                              ", wins");
            return;
        }
        if (const std::string why = keyProblem(*m_open.rule, scanned.name); !why.empty())
            problem(line, "key " + shown + where + ": " + why);
        if (scanned.valueCut)
            problem(line, "the value of " + shown + where + " is " + std::to_string(scanned.valueBytes) +
                              " bytes in code page 932; only the first " + std::to_string(kMaxValueBytes) +
                              " are read");
    }

    void other(const TIniFile::ScannedLine& scanned)
    {
        const std::string_view text = scanned.name; // the trimmed line
        if (text.empty() || text.front() == ';')
            return; // blank, or a note
        if (text.front() == '[')
            problem(scanned.number, "no closing \"]\": the line is no section header and is never read");
        else
            problem(scanned.number, "the line has no \"=\": it is neither a key nor a section header and is never "
                                    "read (a note starts with \";\")");
    }

    std::string_view m_name;
    std::FILE* m_out;
    std::string m_encoding;
    std::size_t m_problems = 0;
    bool m_inSection = false;
    Open m_open;
    std::unordered_map<std::string, std::size_t> m_sections; // folded name -> line
};

} // namespace

std::optional<std::size_t> checkLookupFile(const std::filesystem::path& path, std::string_view shownName,
                                           std::FILE* out, std::string& error)
{
    // The reader takes a file it cannot read for an empty one; the checker must
    // not pass it.
    std::error_code status;
    if (!std::filesystem::exists(path, status)) {
        error = status ? status.message() : std::strerror(ENOENT);
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, status)) {
        error = "not a regular file";
        return std::nullopt;
    }
    std::FILE* file = openForReading(path);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::fgetc(file);
    const bool readFailed = std::ferror(file);
    const int readError = errno;
    std::fclose(file);
    if (readFailed) {
        error = std::strerror(readError);
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, status);

    Checker checker(shownName, out);
    if (!status && size > kMaxLookupFileBytes) {
        checker.problem(1, "the file is larger than " + std::to_string(kMaxLookupFileBytes / (1024 * 1024)) +
                               " MB; the program reads none of it");
        return checker.problems();
    }
    TIniFile reader(path);
    checker.setEncoding(reader.encodingName());
    reader.scan([&](const TIniFile::ScannedLine& line) { checker.line(line); });
    return checker.problems();
}

} // namespace zodavavi::cli
