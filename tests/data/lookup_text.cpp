// SPDX-License-Identifier: MIT
#include "lookup_text.h"

#include <cerrno>
#include <fstream>
#include <iconv.h>
#include <iterator>

#include "form.h"
#include <zodavavi/rules.h>

namespace lookuptext {

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<std::string> convert(std::string_view bytes, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string input(bytes);
    std::string output;
    char* in = input.data();
    std::size_t inLeft = input.size();
    bool ok = true;
    while (inLeft > 0) {
        char buffer[4096];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, sizeof buffer - outLeft);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return output;
}

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

File parse(std::string_view utf8)
{
    File file;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= utf8.size()) {
        const std::size_t end = utf8.find_first_of("\r\n", pos);
        std::string_view line = utf8.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        ++lineNumber;
        if (end == std::string_view::npos) {
            pos = utf8.size() + 1;
        } else {
            pos = end + 1;
            if (utf8[end] == '\r' && pos < utf8.size() && utf8[pos] == '\n')
                ++pos;
        }

        const std::string_view text = trimmed(line);
        const auto equals = text.find('=');
        if (text.empty())
            continue;
        if (text.front() == ';' && equals == std::string_view::npos)
            continue;
        if (text.front() == '[') {
            if (text.back() == ']' && text.find(']') == text.size() - 1) {
                const std::string name(trimmed(text.substr(1, text.size() - 2)));
                file.sections.push_back({name, name.substr(0, name.find(' ')), lineNumber, {}});
            } else {
                file.strayLines.push_back(lineNumber);
            }
            continue;
        }
        if (equals == std::string_view::npos || file.sections.empty()) {
            file.strayLines.push_back(lineNumber);
            continue;
        }
        file.sections.back().entries.push_back(
            {std::string(trimmed(text.substr(0, equals))), std::string(trimmed(text.substr(equals + 1))), lineNumber});
    }
    return file;
}

std::optional<Field> fieldOf(std::string_view section)
{
    for (const zodavavi::SectionRule& rule : zodavavi::sectionRules()) {
        if (rule.name != section)
            continue;
        // The widths of the value fields in the window at 96 dpi. A memo's frame
        // and document margin leave 8 px less than its width for each line.
        const zodavavi::Field field = zodavavi::rowOf(rule.value).value;
        const zodavavi::ControlDescription& control = zodavavi::controlOf(field);
        const bool memo = control.kind == zodavavi::ControlKind::Memo;
        return Field{zodavavi::fieldName(field), memo ? control.geometry.width - 8 : control.geometry.width, memo};
    }
    return std::nullopt;
}

const std::vector<std::string_view>& sectionNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const zodavavi::SectionRule& rule : zodavavi::sectionRules())
            all.push_back(rule.name);
        return all;
    }();
    return names;
}

} // namespace lookuptext
