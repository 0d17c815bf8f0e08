// SPDX-License-Identifier: MIT
// The platform layer gives the same answers on Linux and on Windows: these tests
// run on both. Code page 932 is Windows' own; the cases are the entries where
// glibc's table differs from it, and the rules for invalid bytes.
#include <gtest/gtest.h>

#include <fstream>

#include <zodavavi/decoder.h>
#include <zodavavi/reference_reader.h>
#include "platform.h"
#include "temp_dir.h"

#ifdef _WIN32
#include "windows_api.h"
#endif

using namespace zodavavi;

namespace {

struct Conversion {
    const char* what;
    std::string cp932;
    std::string utf8;
};

} // namespace

TEST(Platform, DecodesCodePage932AsWindowsDoes)
{
    const Conversion cases[] = {
        {"ASCII and a backslash", "C:\\a~", "C:\\a~"},
        {"double-byte and half-width", "\x95\x5C\x8E\xA6\xB1", "表示ｱ"},
        {"NEC and IBM extensions", "\x87\x40\xED\x40\xFA\x40", "①纊ⅰ"},
        {"0x80 is U+0080", "a\x80" "b", "a\xC2\x80" "b"},
        {"wave dash row is the full-width tilde", "\x81\x60\x81\x7C\x81\x5F", "～－＼"},
        {"bytes that start no character", "\xA0\xFD\xFE\xFF", "・・・・"},
        {"lead byte with a byte that cannot follow it", "\x81\x7F" "a", "・\x7F" "a"},
        {"unassigned pair", "\x85\x40", "・@"},
        {"lead byte at the end", "\x82\xA0\x82", "あ・"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp932ToUtf8(c.cp932), c.utf8);
    }
}

TEST(Platform, EncodesCodePage932AsWindowsDoes)
{
    const Conversion cases[] = {
        {"ASCII", "JS", "JS"},
        {"Japanese", "\x95\x5C\x8E\xA6", "表示"},
        {"half-width katakana", "\xB1", "ｱ"},
        {"U+0080 and the private-use characters of bytes A0 and FD to FF", "\x80\xA0\xFD\xFE\xFF",
         "\xC2\x80\xEF\xA3\xB0\xEF\xA3\xB1\xEF\xA3\xB2\xEF\xA3\xB3"},
        {"mixed with them", "a\x80\x82\xA0", "a\xC2\x80あ"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932);
    }
    // Characters glibc would write as the bytes of another character (or of a
    // look-alike); Windows has no exact bytes for them.
    for (const char* character : {"¢", "£", "¥", "¬", "—", "‖", "‾", "−", "〜", "😀", "\xFF", "ä"}) {
        SCOPED_TRACE(character);
        EXPECT_EQ(utf8ToCp932(std::string("a") + character), std::nullopt);
    }
}

TEST(Platform, DecodesUtf16le)
{
    EXPECT_EQ(utf16leToUtf8(std::string("A\0\x42\x30", 4)), "Aあ");
    EXPECT_EQ(utf16leToUtf8(std::string("\x3D\xD8\x00\xDE", 4)), "😀");
    EXPECT_EQ(utf16leToUtf8(std::string("\x00\xDC" "a\0", 4)), "・a");     // a low surrogate alone
    EXPECT_EQ(utf16leToUtf8(std::string("\x3D\xD8" "a\0", 4)), "・a");     // a high one without its pair
    EXPECT_EQ(utf16leToUtf8(std::string("a\0\x3D\xD8", 4)), "a・");         // and at the end
    EXPECT_EQ(utf16leToUtf8(std::string("a\0b", 3)), "a・");               // an odd byte at the end
    EXPECT_EQ(utf16leToUtf8(std::string{}), "");
}

TEST(Platform, UpperCase)
{
    const std::pair<char32_t, char32_t> cases[] = {
        {U'a', U'A'}, {U'Z', U'Z'}, {U'1', U'1'}, {U'ä', U'Ä'}, {U'ａ', U'Ａ'},
        {U'ж', U'Ж'}, {U'あ', U'あ'}, {U'ß', U'ß'}, {0x1E922, 0x1E900}, // Adlam, beyond the BMP
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(toUpper(lower), upper) << static_cast<unsigned>(lower);
}

TEST(Platform, ReadsOnlyRegularFiles)
{
    TempDir dir;
    const std::filesystem::path file = dir.path() / "zodavavi.ini";
    std::ofstream(file, std::ios::binary) << std::string("[1]\r\n1=\x95\x5C\0x", 9);
    EXPECT_EQ(readRegularFile(file, 1024), std::string("[1]\r\n1=\x95\x5C\0x", 9));
    EXPECT_EQ(readRegularFile(file, 8), "") << "larger than allowed";
    EXPECT_EQ(readRegularFile(dir.path(), 1024), "") << "a directory";
    EXPECT_EQ(readRegularFile(dir.path() / "missing.ini", 1024), "");
    EXPECT_EQ(readRegularFile({}, 1024), "");
}

TEST(Platform, ExecutablePathNamesThisTest)
{
    const std::filesystem::path path = executablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(path.stem(), std::filesystem::path("base_tests"));
}

// Japanese folder names: the path stays wide on Windows from the module's name to
// the file's bytes, and is UTF-8 bytes on Linux.
TEST(Platform, JapaneseFolderNames)
{
    TempDir dir;
    const std::filesystem::path folder = dir.path() / std::filesystem::path(u8"ジャパン 車検");
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / std::filesystem::path(u8"zodavavi.ini");
    std::ofstream(file, std::ios::binary) << "[1]\n1=\x95\x5C\n";
    EXPECT_EQ(lookupPathFor(folder / std::filesystem::path(u8"zodavavi.exe")), file);
    EXPECT_TRUE(lookupFileExists(file));
    EXPECT_EQ(readRegularFile(file, 1024), "[1]\n1=\x95\x5C\n");
    EXPECT_EQ(TIniFile(file).ReadString("1", "1", "-"), "表");
}

#ifdef _WIN32
TEST(Platform, WindowsPathsDevicesAndPipes)
{
    EXPECT_EQ(lookupPathFor(L"C:\\Tools\\vin.exe"), std::filesystem::path(L"C:\\Tools\\vin.ini"));
    EXPECT_EQ(lookupPathFor(L"C:\\build.d\\zodavavi"), std::filesystem::path(L"C:\\build.d\\zodavavi.ini"));

    EXPECT_EQ(readRegularFile(L"NUL", 1024), "") << "a device";
    EXPECT_FALSE(lookupFileExists(L"NUL"));
    // A pipe with a server that never writes: reading it must neither block nor count.
    const wchar_t* pipeName = L"\\\\.\\pipe\\zodavavi-platform-test";
    const HANDLE server = CreateNamedPipeW(pipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    EXPECT_EQ(readRegularFile(pipeName, 1024), "") << "a pipe";
    CloseHandle(server);
}
#endif
