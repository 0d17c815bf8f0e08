// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <zodavavi/decoder.h>
#include <zodavavi/reference_reader.h>
#include "temp_dir.h"
#include "utf8.h"

using namespace zodavavi;

namespace {

constexpr std::string_view kDefault = "<default>";

struct LookupCase {
    const char* what;
    std::string file;
    std::string_view section;
    std::string_view key;
    std::string expected;
};

std::string read(std::string bytes, std::string_view section, std::string_view key)
{
    return TIniFile::fromBytes(std::move(bytes)).ReadString(section, key, kDefault);
}

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

} // namespace

// How a profile reader answers look-ups, one small file per rule.
TEST(TIniFile, AnswersByTheProfileRules)
{
    const LookupCase cases[] = {
        {"names ignore case", "[General]\nName=Alpha", "general", "NAME", "Alpha"},
        {"first duplicate key wins", "[General]\nJS=upper\njs=lower", "General", "js", "upper"},
        {"empty value is empty", "[General]\nEmptyVal=", "General", "EmptyVal", ""},
        {"blank value is empty", "[General]\nk=   ", "General", "k", ""},
        {"line without = is no key", "[General]\nNoEquals", "General", "NoEquals", "<default>"},
        {"missing section", "[General]\na=1", "Other", "a", "<default>"},
        {"missing key", "[General]\na=1", "General", "b", "<default>"},
        {"empty file", "", "General", "a", "<default>"},
        {"double quotes removed", "[Q]\ndq=\"double\"", "Q", "dq", "double"},
        {"single quotes removed", "[Q]\nsq='single'", "Q", "sq", "single"},
        {"blanks inside quotes kept", "[Q]\ndq_pad=\"  padded  \"", "Q", "dq_pad", "  padded  "},
        {"mismatched quotes kept", "[Q]\nmis1=\"mismatch'", "Q", "mis1", "\"mismatch'"},
        {"only one pair removed", "[Q]\ndbl=\"\"double\"\"", "Q", "dbl", "\"double\""},
        {"lone quote kept", "[Q]\nlone_dq=\"", "Q", "lone_dq", "\""},
        {"no comment syntax", "[Q]\ncomment_after=\"val\" ; comment", "Q", "comment_after",
         "\"val\" ; comment"},
        {"key and value trimmed", "[Blanks]\n   k4   =   value with inner   spaces   ", "Blanks",
         "k4", "value with inner   spaces"},
        {"tabs are blanks", "[T]\n\tk\t=\tv\t", "T", "k", "v"},
        {"header trimmed inside brackets", "  [  Spaced Section  ]  \ninner=4", "Spaced Section",
         "inner", "4"},
        {"text after ] ignored", "[Head] trailing text\na=1", "Head", "a", "1"},
        {"name runs to the last ]", "[a]b]\nk=1", "a]b", "k", "1"},
        {"[ without ] is no header", "[Prev]\n[NoClose\nc=3", "Prev", "c", "3"},
        {"first duplicate section wins", "[D]\nk=first\n[D]\nk=second\nonly=2", "D", "k", "first"},
        {"later duplicate section is not searched", "[D]\nk=first\n[D]\nonly=2", "D", "only",
         "<default>"},
        {"section ends at the next header", "[A]\nx=1\n[B]\ny=2", "A", "y", "<default>"},
        {"; key is an ordinary key", "[C]\n;key5=commented\nkey5=real5", "C", "key5", "real5"},
        {"; key can be asked for", "[C]\n;key5=commented", "C", ";key5", "commented"},
        {"later = belongs to the value", "[E]\nk=a=b=c", "E", "k", "a=b=c"},
        {"blank key and =", "[E]\nk = = v", "E", "k", "= v"},
        {"CR LF ends lines", "[L]\r\na=1\r\nb=2\r\n", "L", "b", "2"},
        {"CR alone ends lines", "[L]\ra=1\rb=2", "L", "b", "2"},
        {"header after a CR alone", "[A]\ra=1\r  [L]\rb=2", "L", "b", "2"},
        {"[ inside a line starts no header", "[S]\nk=a [T] b\nj=2", "S", "j", "2"},
        {"blank lines skipped", "\n\n[L]\n\n\na=1\n", "L", "a", "1"},
        {"value ends at NUL", std::string("[N]\nk=ab\0cd", 11), "N", "k", "ab"},
        {"NUL bytes elsewhere are text", std::string("[N]\n\0x=1\nk=2", 12), "N", "k", "2"},
        {"two-character key", "[45]\nJS=Cavalier", "45", "js", "Cavalier"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.file, c.section, c.key), c.expected);
    }
}

// Code page 932: double-byte characters are whole characters, even where their
// trail byte is "\", "[", "]" or an ASCII letter.
TEST(TIniFile, ReadsCodePage932)
{
    const LookupCase cases[] = {
        {"Japanese names and value", "[\x95\x5C\x8E\xA6]\n\x83\x5C\x83\x74\x83\x67=\x95\x5C\x8E\xA6\x94\x5C\x97\xCD",
         "表示", "ソフト", "表示能力"},
        {"trail byte \\ ends no line", "[\x90\xDD\x92\xE8]\n\x83\x70\x83\x58=C:\\dir\\\x95\x5C\n\x8E\x9F=next",
         "設定", "次", "next"},
        {"trail byte \\ at the end of a value", "[S]\nk=C:\\dir\\\x95\x5C", "S", "k", "C:\\dir\\表"},
        {"trail byte [ in a header", "[\x81\x5B]\nk=long", "ー", "k", "long"},
        {"trail byte ] is not the closing bracket", "[\x8D\x5D]\nk=river", "江", "k", "river"},
        {"no header when only a trail byte is ]", "[P]\n[\x8D\x5D\nk=1", "P", "k", "1"},
        {"a trail byte [ starts no header", "[S]\n\x81\x5Bx]=1\nk=\x81\x5B" "B]\nj=2", "S", "j", "2"},
        {"trail bytes do not fold case", "[S]\n\x83\x41=a-kana", "S", "\xE3\x83\x82" /* ヂ, 83 61 */,
         "<default>"},
        {"trail byte letter matches itself", "[S]\n\x83\x41=a-kana", "S", "ア", "a-kana"},
        {"invalid byte becomes a middle dot", "[S]\nk=a\xFD" "b\x82\xA0", "S", "k", "a・bあ"},
        {"lead byte at the end", "[S]\nk=\x82\xA0\x82", "S", "k", "あ・"},
        {"fallback text in the file", "[1]\nX=\x95\x73\x96\xBE", "1", "X", "不明"},
        {"unrepresentable key matches nothing", "[S]\nk=1", "S", "\xF0\x9F\x98\x80", "<default>"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.file, c.section, c.key), c.expected);
    }
}

TEST(TIniFile, RecognisesUtf8AndUtf16)
{
    const std::string utf16 = std::string("\xFF\xFE", 2) +
                              std::string("[\0S\0]\0\n\0k\0=\0\x42\x30\xFF\xDB", 16); // "あ" and a lone surrogate
    const LookupCase cases[] = {
        {"UTF-8 without a mark", "[表示]\nソフト=表示能力", "表示", "ソフト", "表示能力"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF[S]\nk=あ", "S", "k", "あ"},
        {"marked UTF-8 with a bad byte", "\xEF\xBB\xBF[S]\nk=a\xFF" "b", "S", "k", "a・b"},
        {"UTF-16LE with a mark", utf16, "S", "k", "あ・"},
        {"a mark alone", "\xFF\xFE", "S", "k", "<default>"},
        // Without a mark, UTF-8 needs a character of three or more bytes, as Japanese text has.
        {"code page 932 half-width katakana, valid UTF-8 of two-byte characters", "[S]\nk=\xD7\xB8\xDB\xBD", "S",
         "k", "ﾗｸﾛｽ"},
        {"UTF-8 of two-byte characters alone", "[S]\nk=caf\xC3\xA9", "S", "k", "cafﾃｩ"},
        {"the same with a mark", "\xEF\xBB\xBF[S]\nk=caf\xC3\xA9", "S", "k", "café"},
        {"the same with one three-byte character", "[S]\nk=caf\xC3\xA9\n; 注\n", "S", "k", "café"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.file, c.section, c.key), c.expected);
    }
}

TEST(TIniFile, CutsLongValuesBeforeACharacterThatDoesNotFit)
{
    const std::string ascii1030 = repeated('v', 1030);
    EXPECT_EQ(read("[S]\nk=" + ascii1030, "S", "k"), ascii1030.substr(0, 1023));
    EXPECT_EQ(read("[S]\nk=" + repeated('v', 1023), "S", "k"), repeated('v', 1023));

    // 1022 bytes then "あ": the double-byte character would need bytes 1023 and 1024.
    EXPECT_EQ(read("[S]\nk=" + repeated('v', 1022) + "\x82\xA0", "S", "k"), repeated('v', 1022));
    EXPECT_EQ(read("[S]\nk=" + repeated('v', 1021) + "\x82\xA0", "S", "k"), repeated('v', 1021) + "あ");
    // A UTF-8 file is measured as code page 932 would hold it: "あ" takes two bytes.
    EXPECT_EQ(read("[S]\nk=" + repeated('v', 1022) + "あ", "S", "k"), repeated('v', 1022));
    std::string kana;
    for (int i = 0; i < 600; ++i)
        kana += "あ";
    EXPECT_EQ(read("[S]\nk=" + kana, "S", "k"), kana.substr(0, 511 * 3));
    // The cut comes after the quotes are removed.
    EXPECT_EQ(read("[S]\nk=\"" + repeated('v', 1023) + "\"", "S", "k"), repeated('v', 1023));
}

// The section list is what the form model chooses conditional sections from: file
// order, the first of duplicates, names as the file spells them.
TEST(TIniFile, ListsItsSectionsAndTellsWhichKeysExist)
{
    TIniFile ini = TIniFile::fromBytes("[a]\nk=1\n[B 10=W]\nk=\n[A]\nk=3\n  [ c ] x\nk=4\n[NoClose\n");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"a", "B 10=W", "c"}));
    EXPECT_TRUE(ini.ValueExists("b 10=w", "K")) << "an empty value exists";
    EXPECT_FALSE(ini.ValueExists("a", "missing"));
    EXPECT_FALSE(ini.ValueExists("missing", "k"));
    EXPECT_EQ(ini.ReadString("A", "k", kDefault), "1") << "only the first [a] is searched";
    EXPECT_TRUE(TIniFile::fromBytes("").ReadSections().empty());

    // A code page 932 name comes back in UTF-8.
    EXPECT_EQ(TIniFile::fromBytes("[\x95\x5C]\n\x83\x5C=x").ReadSections(), std::vector<std::string>{"表"});
}

// The default comes back as the profile reader gives it: trailing blanks gone, cut like a value.
TEST(TIniFile, DeliversTheDefaultLikeAValue)
{
    TIniFile ini = TIniFile::fromBytes("[S]\nk=v");
    EXPECT_EQ(ini.ReadString("S", "missing", "  fallback \t "), "  fallback");
    EXPECT_EQ(ini.ReadString("S", "missing", repeated('d', 1030)), repeated('d', 1023));
    EXPECT_EQ(ini.ReadString("S", "missing", repeated('d', 1022) + "あ"), repeated('d', 1022));
    EXPECT_EQ(ini.ReadString("S", "missing", "不明"), "不明");
}

// What a file checker sees of each line.
TEST(Lookup, ScansEveryLineWithItsNumber)
{
    const Lookup ini = Lookup::fromBytes("; note\r\n[S 10=W]\rk = \"v\"\nlong=" + repeated('x', 1030) + "\n\xFF=\x81");
    EXPECT_EQ(ini.encodingName(), "CP932");
    std::vector<LookupLine> lines;
    ini.scanLines([&](const LookupLine& line) { lines.push_back(line); });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].kind, LookupLine::Kind::Other);
    EXPECT_EQ(lines[1].kind, LookupLine::Kind::Header);
    EXPECT_EQ(lines[1].name, "S 10=W");
    EXPECT_EQ(lines[2].kind, LookupLine::Kind::Key);
    EXPECT_EQ(lines[2].number, 3u);
    EXPECT_EQ(lines[2].name, "k");
    EXPECT_EQ(lines[2].value, "v");
    EXPECT_FALSE(lines[2].valueCut);
    EXPECT_EQ(lines[3].valueBytes, 1030u);
    EXPECT_TRUE(lines[3].valueCut);
    EXPECT_TRUE(lines[4].invalidText);
    EXPECT_FALSE(lines[2].invalidText);

    const Lookup utf8 = Lookup::fromBytes("[S]\nk=あ😀");
    EXPECT_EQ(utf8.encodingName(), "UTF-8");
    std::vector<LookupLine> utf8Lines;
    utf8.scanLines([&](const LookupLine& line) { utf8Lines.push_back(line); });
    ASSERT_EQ(utf8Lines.size(), 2u);
    EXPECT_FALSE(utf8Lines[1].holdsInCp932) << "CP932 has no emoji";
    EXPECT_EQ(utf8Lines[1].valueBytes, 4u);
}

// Paths, symlinks, FIFOs and devices of POSIX systems; platform_test.cpp has
// Windows' own cases.
#ifndef _WIN32
TEST(LookupPath, ReplacesTheExtensionOfTheFileName)
{
    const struct {
        const char* executable;
        const char* expected;
    } cases[] = {
        {"/opt/tools/vin.exe", "/opt/tools/vin.ini"},
        {"/usr/lib/zodavavi/zodavavi", "/usr/lib/zodavavi/zodavavi.ini"},
        {"/home/u/build.d/zodavavi", "/home/u/build.d/zodavavi.ini"}, // a dot in a folder is no extension
        {"/x/a.b.c", "/x/a.b.ini"},                                  // the last dot of the name
        {"/x/trailing.", "/x/trailing.ini"},
        {"/x/.hidden", "/x/.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookupPathFor(c.executable).native(), c.expected) << c.executable;
}

TEST(LookupPath, FollowsTheRealExecutableNotTheSymlink)
{
    const TempDir dir;
    const std::filesystem::path link = dir.path() / "renamed-tool";
    std::filesystem::create_symlink(PRINT_LOOKUP_PATH, link);
    FILE* pipe = popen(link.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096] = {};
    const std::size_t got = fread(buffer, 1, sizeof buffer - 1, pipe);
    ASSERT_EQ(pclose(pipe), 0);
    const std::string printed(buffer, got);
    const std::filesystem::path real = std::filesystem::canonical(PRINT_LOOKUP_PATH);
    EXPECT_EQ(printed, real.parent_path().native() + "/print_lookup_path.ini\n");
}

TEST(LookupPath, ExistsOnlyForARegularFile)
{
    const TempDir dir;
    const std::filesystem::path file = dir.write("tool.ini", "[1]\n");
    std::filesystem::create_directory(dir.path() / "folder.ini");
    ASSERT_EQ(mkfifo((dir.path() / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink(file, dir.path() / "link.ini");

    EXPECT_TRUE(lookupFileExists(file));
    EXPECT_TRUE(lookupFileExists(dir.path() / "link.ini"));
    EXPECT_FALSE(lookupFileExists(dir.path() / "folder.ini"));
    EXPECT_FALSE(lookupFileExists(dir.path() / "fifo.ini"));
    EXPECT_FALSE(lookupFileExists(dir.path() / "absent.ini"));
    EXPECT_FALSE(lookupFileExists("/dev/null"));
    EXPECT_FALSE(lookupFileExists(""));
}

#endif

TEST(TIniFile, ReadsAFileOnceAndNeverChangesIt)
{
    const TempDir dir;
    const std::filesystem::path path = dir.write("tool.ini", "[1]\nG=first\n");
    const auto modified = std::filesystem::last_write_time(path);
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("1", "G", kDefault), "first");
        dir.write("tool.ini", "[1]\nG=second\n"); // the same reader keeps what it read
        EXPECT_EQ(ini.ReadString("1", "G", kDefault), "first");
    }
    EXPECT_EQ(TIniFile(path).ReadString("1", "G", kDefault), "second"); // a new reader reads afresh

    const std::filesystem::path untouched = dir.write("untouched.ini", "[1]\nG=x\n");
    std::filesystem::last_write_time(untouched, modified);
    TIniFile(untouched).ReadString("1", "G", kDefault);
    EXPECT_EQ(std::filesystem::last_write_time(untouched), modified);
    EXPECT_EQ(std::filesystem::file_size(untouched), 8u);
}

#ifndef _WIN32
TEST(TIniFile, WhatCannotBeReadAnswersTheDefault)
{
    const TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.ini");
    ASSERT_EQ(mkfifo((dir.path() / "fifo.ini").c_str(), 0600), 0);
    for (const std::filesystem::path& path :
         {dir.path() / "absent.ini", dir.path() / "folder.ini", dir.path() / "fifo.ini",
          std::filesystem::path("/dev/zero")}) {
        TIniFile ini(path); // a FIFO without a writer must not block
        EXPECT_EQ(ini.ReadString("1", "G", kDefault), kDefault) << path;
    }
}

TEST(TIniFile, UnreadableFileAnswersTheDefault)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    const TempDir dir;
    const std::filesystem::path path = dir.write("tool.ini", "[1]\nG=hidden\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(TIniFile(path).ReadString("1", "G", kDefault), kDefault);
}
#endif

// Where each value came from, as the explainer tells it: the section and key as
// the file writes them and the line of the text read, whatever the file's
// encoding and line ends; the decoding itself is decode()'s.
TEST(LookUpExplainer, NamesTheLineOfEachValueInEveryEncoding)
{
    struct Case {
        const char* what;
        std::string file;
    };
    // "[11]" / "8=plain" / "[11 10=w]" / " 8 = 工場 ", after a note line.
    const std::string utf8 = "; note\r\n[11]\n8=plain\r[11 10=w]\n 8 = 工場 \n";
    std::string utf16 = "\xFF\xFE";
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, pos);
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const Case cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16LE", utf16},
        {"code page 932", "; note\r\n[11]\n8=plain\r[11 10=w]\n 8 = \x8D\x48\x8F\xEA \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lookup lookup = Lookup::fromBytes(c.file);
        const LookUpExplainer explainer(lookup);
        std::vector<LookUp> lookUps;
        const Decoding decoding = explainer.explain("1G1JS52MXW8904713", lookUps);
        ASSERT_TRUE(decoding.checked);
        EXPECT_EQ(decoding.text(Value::AssemblyPlant).joined(), decode(lookup, "1G1JS52MXW8904713").text(Value::AssemblyPlant).joined());
        ASSERT_EQ(lookUps.size(), 15u); // 14 look-ups of the car layout and the serial
        const LookUp& plant = lookUps[13];
        EXPECT_EQ(plant.value, Value::AssemblyPlant);
        EXPECT_EQ(plant.text, "工場");
        EXPECT_EQ(plant.section, "11 10=w");
        EXPECT_EQ(plant.key, "8");
        EXPECT_EQ(plant.line, std::optional<std::size_t>(5));
        const LookUp& country = lookUps[0];
        EXPECT_EQ(country.value, Value::Country);
        EXPECT_EQ(country.text, kFallbackText);
        EXPECT_EQ(country.section, "1") << "what it looked for";
        EXPECT_EQ(country.key, "1");
        EXPECT_EQ(country.line, std::nullopt);
        EXPECT_EQ(lookUps.back().value, Value::Serial);
        EXPECT_EQ(lookUps.back().text, "904713");
        EXPECT_TRUE(lookUps.back().section.empty() && !lookUps.back().line);
    }
    std::vector<LookUp> none;
    const Lookup empty;
    EXPECT_FALSE(LookUpExplainer(empty).explain("1G1JS52M0W8904713", none).checked);
    EXPECT_TRUE(none.empty()) << "nothing for a VIN that fails the check";
}
