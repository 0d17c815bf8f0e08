// SPDX-License-Identifier: MIT
#include "check_lookup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <unordered_map>

#include "ascii.h"
#include "console.h"
#include <zodavavi/decoder.h>
#include "platform.h"
#include "utf8.h"

namespace zodavavi::cli {

namespace {

constexpr int kSystemPosition = 3;

// Why a conditional section is never read although its name and conditions are
// sound: a condition on position 3 that rules out the only VIN system reading it.
std::string systemProblem(const SectionRule& rule, const SectionName& name)
{
    if (rule.readBy == ReadBy::Both)
        return {};
    for (const SectionCondition& condition : name.conditions) {
        if (condition.position != kSystemPosition)
            continue;
        const bool any1 = std::any_of(condition.characters.begin(), condition.characters.end(), selectsCarSystem);
        const bool any2 = !std::all_of(condition.characters.begin(), condition.characters.end(), selectsCarSystem);
        if (rule.readBy == ReadBy::Car && !any1)
            return "only VIN system 1 (character 3 from 1 to 8) reads [" + std::string(rule.name) +
                   "], and the condition 3=" + condition.characters + " rules it out";
        if (rule.readBy == ReadBy::Truck && !any2)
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

    // The encoding the reader found and why, as a note before any problem.
    void setEncoding(std::string_view encoding, std::string_view reason)
    {
        m_encoding = encoding;
        print(1, "note: read as " + m_encoding + " (" + std::string(reason) + ")");
    }

    void problem(std::size_t line, const std::string& message)
    {
        ++m_problems;
        print(line, message);
    }

    void line(const LookupLine& scanned)
    {
        textProblems(scanned);
        switch (scanned.kind) {
        case LookupLine::Kind::Header: header(scanned); break;
        case LookupLine::Kind::Key: key(scanned); break;
        case LookupLine::Kind::Other: other(scanned); break;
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
    void textProblems(const LookupLine& scanned)
    {
        if (scanned.invalidText)
            problem(scanned.number, "bytes that are not valid " + m_encoding + " text (read as \"・\")");
        if (!scanned.holdsInCp932) {
            const std::string text = scanned.kind == LookupLine::Kind::Key
                                         ? scanned.name + "=" + scanned.value
                                         : scanned.name;
            // Appended, not "\"" + temporary: GCC 12 at -O3 falsely reports -Wrestrict there.
            problem(scanned.number, std::string("\"")
                                        .append(firstCharacterNotInCp932(text))
                                        .append("\": text that code page 932 cannot hold"));
        }
    }

    void header(const LookupLine& scanned)
    {
        m_open = Open{scanned.name, nullptr, {}};
        m_inSection = true;
        const std::size_t line = scanned.number;
        const std::string shown = "[" + scanned.name + "]";

        const auto [first, inserted] = m_sections.emplace(asciiUpperCase(scanned.name), line);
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
        const SectionRule* rule = sectionRuleNamed(name.base);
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

    void key(const LookupLine& scanned)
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
        const auto [first, inserted] = m_open.keys.emplace(asciiUpperCase(scanned.name), line);
        if (!inserted) {
            problem(line, "key " + shown + " again" + where + "; the first, on line " + std::to_string(first->second) +
                              ", wins");
            return;
        }
        if (const std::optional<KeyFault> fault = keyFault(*m_open.rule, scanned.name))
            problem(line, "key " + shown + where + ": " + describeKeyFault(*fault, *m_open.rule, scanned.name));
        if (scanned.valueCut)
            problem(line, "the value of " + shown + where + " is " + std::to_string(scanned.valueBytes) +
                              " bytes in code page 932; only the first " + std::to_string(kMaxValueBytes) +
                              " are read");
    }

    void other(const LookupLine& scanned)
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
    const Lookup lookup = Lookup::fromFile(path);
    checker.setEncoding(lookup.encodingName(), lookup.encodingReason());
    lookup.scanLines([&](const LookupLine& line) { checker.line(line); });
    return checker.problems();
}

} // namespace zodavavi::cli
