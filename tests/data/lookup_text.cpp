// SPDX-License-Identifier: MIT
#include "lookup_text.h"

#include <cerrno>
#include <fstream>
#include <iconv.h>
#include <iterator>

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
    // Widths of the value fields in the window at 96 dpi. The memos are 353 px
    // wide; their frame and document margin leave about 345 px for each line.
    constexpr int kLabel = 345;
    if (section == "1")
        return Field{"LabelCountry", 141};
    if (section == "2")
        return Field{"LabelMANUFACTUER", kLabel};
    if (section == "3")
        return Field{"LabelMAKE", kLabel};
    if (section == "VIN_SYSTEM")
        return Field{"LabelVinSystem", kLabel, true};
    if (section == "45" || section == "4_1" || section == "4_2" || section == "5")
        return Field{"Label_45C", kLabel};
    if (section == "6" || section == "6B")
        return Field{"Label_6C", kLabel};
    if (section == "7" || section == "7B")
        return Field{"Label_7C", kLabel, true};
    if (section == "8_1" || section == "8B_1")
        return Field{"Label_8_1C", 73};
    if (section == "8_2" || section == "8B_2")
        return Field{"Label_8_2C", 165};
    if (section == "8_3" || section == "8B_3")
        return Field{"Label_8_3C", 81};
    if (section == "8_4" || section == "8B_4")
        return Field{"Label_8_4C", 249};
    if (section == "8_6" || section == "8B_6")
        return Field{"Label_8_6C", 249};
    if (section == "10")
        return Field{"Label_10C", kLabel};
    if (section == "11")
        return Field{"Label_11C", kLabel};
    return std::nullopt;
}

const std::vector<std::string_view>& sectionNames()
{
    static const std::vector<std::string_view> names = {
        "1",   "2",   "3",    "VIN_SYSTEM", "45",   "6",    "7",    "8_1",  "8_2",  "8_3", "8_4", "8_6",
        "4_1", "4_2", "5",    "6B",         "7B",   "8B_1", "8B_2", "8B_3", "8B_4", "8B_6", "10", "11"};
    return names;
}

} // namespace lookuptext
