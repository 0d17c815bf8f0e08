// SPDX-License-Identifier: MIT
// zodavavi-lookup-cp932: the build's converter of the default lookup file from
// its UTF-8 source to code page 932, by the program's own code page 932 table
// (Windows' table, platform.h), so the built file means to Windows what its
// source says. A character the code page cannot hold fails the build with the
// line it is on, and no output is left behind.
//
//   zodavavi-lookup-cp932 SOURCE OUTPUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform.h"
#include "utf8.h"

using namespace zodavavi;

namespace {

int fail(const std::string& message)
{
    std::fprintf(stderr, "zodavavi-lookup-cp932: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: zodavavi-lookup-cp932 SOURCE OUTPUT");
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return fail(source.string() + ": cannot read it");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!isValidUtf8(text))
        return fail(source.string() + ": not valid UTF-8");

    // Line by line, so a character that does not convert is reported with its line.
    // Line ends are ASCII and pass through as they are.
    std::string converted;
    converted.reserve(text.size());
    std::size_t number = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
        const std::string_view line = std::string_view(text).substr(pos, end - pos);
        const std::optional<std::string> bytes = utf8ToCp932(line);
        if (!bytes) {
            for (const std::string_view character : splitCharacters(line)) {
                if (!utf8ToCp932(character))
                    return fail(source.string() + ":" + std::to_string(number) + ": \"" + std::string(character) +
                                "\": text that code page 932 cannot hold");
            }
            return fail(source.string() + ":" + std::to_string(number) + ": cannot convert the line");
        }
        converted += *bytes;
        pos = end;
        ++number;
    }

    std::filesystem::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(converted.data(), static_cast<std::streamsize>(converted.size()));
        if (!out.flush())
            return fail(temporary.string() + ": cannot write it");
    }
    std::error_code error;
    std::filesystem::rename(temporary, output, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return fail(output.string() + ": cannot write it");
    }
    return 0;
}
