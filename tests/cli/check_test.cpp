// SPDX-License-Identifier: MIT
// zodavavi-decode --check-lookup end to end: a small file with one planted
// problem of each kind, the code page 932 measures, files it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"
#include "temp_dir.h"

namespace {

const std::filesystem::path kProgram = ZODAVAVI_DECODE;

} // namespace

TEST(CheckLookup, ReportsEachPlantedProblemWithItsLine)
{
    TempDir dir;
    const std::filesystem::path file = dir.write("planted.ini",
        "; a note, and a clean section\n"       // 1
        "stray=before any section\n"            // 2
        "[1]\n"                                 // 3
        "1=USA\n"                               // 4
        "1=again\n"                             // 5 duplicate key
        "AB=two characters\n"                   // 6 wrong length
        "I=letter I\n"                          // 7 no VIN character
        "a=lower case\n"                        // 8 lower case
        "[Coutry]\n"                            // 9 never read
        "1=typo\n"                              // 10 (its key goes with it)
        "[1]\n"                                 // 11 duplicate section
        "2=duplicate section\n"                 // 12
        "[10]\n"                                // 13
        "U=no year\n"                           // 14 year key
        "[VIN_SYSTEM]\n"                        // 15
        "3=no system\n"                         // 16
        "[8B_1 10=RSTVWI]\n"                    // 17 malformed condition
        "[45 3=C]\n"                            // 18 a condition no reader of [45] meets
        "[45 3=1 10=W]\n"                       // 19 sound
        "JS=" + std::string(1030, 'x') + "\n"   // 20 value cut
        "JS forgot the equals\n"                // 21 no "="
        "[2\n"                                  // 22 no "]"
        "[2]\n"                                 // 23
        "G=GM \xE2\x91\xA0 \xF0\x9F\x98\x80\n"  // 24 circled 1 fits CP932, the emoji does not
        "[8_1 10=W]\n"                          // 25
        "M=L82\n"                               // 26
        "[8_1 10=w]\n");                        // 27 the same name without case
    const RunResult result = runProgram(kProgram, {"--check-lookup", file.native()});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string f = file.native();
    EXPECT_EQ(result.out,
              f + ":1: note: read as UTF-8 (no byte-order mark; valid UTF-8, with a character of three or more "
                  "bytes on line 24)\n" +
              f + ":2: key \"stray\" outside any section is never read\n" +
              f + ":5: key \"1\" again in [1]; the first, on line 4, wins\n" +
              f + ":6: key \"AB\" in [1]: no VIN can hold it: 2 characters where the section is read with 1\n" +
              f + ":7: key \"I\" in [1]: no VIN can hold it: VINs hold no I, O or Q\n" +
              f + ":8: key \"a\" in [1]: it is lower case; VINs are upper case (the key is read as \"A\")\n" +
              f + ":9: section [Coutry] is never read: no VIN position reads a section [Coutry]\n" +
              f + ":11: section [1] again; only the first, on line 3, is read\n" +
              f + ":14: key \"U\" in [10]: no VIN can hold it: position 10 (the model year) never holds U, Z or 0\n" +
              f + ":16: key \"3\" in [VIN_SYSTEM]: no VIN can hold it: the section is read with the VIN system "
                  "number, \"1\" or \"2\"\n" +
              f + ":17: malformed conditions in [8B_1 10=RSTVWI]: \"10=RSTVWI\": \"I\" is no VIN character; the "
                  "section never applies\n" +
              f + ":18: section [45 3=C] is never read: only VIN system 1 (character 3 from 1 to 8) reads [45], "
                  "and the condition 3=C rules it out\n" +
              f + ":20: the value of \"JS\" in [45 3=1 10=W] is 1030 bytes in code page 932; only the first 1023 "
                  "are read\n" +
              f + ":21: the line has no \"=\": it is neither a key nor a section header and is never read (a note "
                  "starts with \";\")\n" +
              f + ":22: no closing \"]\": the line is no section header and is never read\n" +
              f + ":24: \"\xF0\x9F\x98\x80\": text that code page 932 cannot hold\n" +
              f + ":27: section [8_1 10=w] again; only the first, on line 25, is read\n");
}

// The first note names the encoding the file is read in and why.
TEST(CheckLookup, SaysWhichEncodingItChoseAndWhy)
{
    const struct {
        std::string bytes;
        std::string note;
    } cases[] = {
        {"\xFF\xFE[\0" "1\0]\0", "UTF-16LE (the file starts with the byte-order mark FF FE)"},
        {"\xEF\xBB\xBF[1]\n1=caf\xC3\xA9\n",
         "UTF-8 with byte-order mark (the file starts with the byte-order mark EF BB BF)"},
        {"[1]\n1=USA\n[2]\nG=\xE6\x97\xA5\n",
         "UTF-8 (no byte-order mark; valid UTF-8, with a character of three or more bytes on line 4)"},
        {"[1]\r\n1=USA\r\n\r\n[11]\r\nA=\x83\x5C\r\n", "CP932 (no byte-order mark, and line 5 is not valid UTF-8)"},
        {"[11]\nA=\xD7\xB8\xDB\xBD\n", // ﾗｸﾛｽ
         "CP932 (no byte-order mark; valid UTF-8, but without a character of three or more bytes, which Japanese "
         "UTF-8 text always has)"},
        {"[1]\n1=USA\n", "CP932 (no byte-order mark, and ASCII only)"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::filesystem::path file = dir.write("encoding.ini", c.bytes);
        const RunResult result = runProgram(kProgram, {"--check-lookup", file.native()});
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')), file.native() + ":1: note: read as " + c.note);
    }
}

TEST(CheckLookup, MeasuresCodePage932FilesInTheirOwnBytes)
{
    TempDir dir;
    // 511 double-byte characters fit in 1022 bytes; one more does not. 0xFF is no
    // CP932 byte. Windows line ends count as one line each.
    std::string fits;
    for (int i = 0; i < 511; ++i)
        fits += "\x82\xA0"; // あ
    const std::filesystem::path file = dir.write("cp932.ini",
        "[3]\r\n1=" + fits + "\r\n2=" + fits + "\x82\xA0\r\n[11]\r\nA=\x83\x5C\x83\x74\x83\x67\r\nB=\xFF\r\n");
    const RunResult result = runProgram(kProgram, {"--check-lookup", file.native()});
    EXPECT_EQ(result.status, 1);
    const std::string f = file.native();
    EXPECT_EQ(result.out, f + ":1: note: read as CP932 (no byte-order mark, and line 2 is not valid UTF-8)\n" +
                              f + ":3: the value of \"2\" in [3] is 1024 bytes in code page 932; only the first "
                                  "1023 are read\n" +
                              f + ":6: bytes that are not valid CP932 text (read as \"・\")\n");
}

TEST(CheckLookup, ACleanFileIsStatus0AndAnUnreadableOneStatus2)
{
    TempDir dir;
    const std::filesystem::path clean = dir.write("clean.ini",
        "; conditional and plain sections\n[1]\n1=USA\n\n[45 3=1 10=W]\nJS=Cavalier\n[45]\nJS=\n[10]\nW=1998\n");
    RunResult result = runProgram(kProgram, {"--check-lookup", clean.native()});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, clean.native() + ":1: note: read as CP932 (no byte-order mark, and ASCII only)\n");

    // --lookup names the file when no FILE is given.
    result = runProgram(kProgram, {"--lookup", clean.native(), "--check-lookup"});
    EXPECT_EQ(result.status, 0) << result.out;

    const std::filesystem::path missing = dir.path() / "missing.ini";
    result = runProgram(kProgram, {"--check-lookup", clean.native(), missing.native(), dir.path().native()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, clean.native() + ":1: note: read as CP932 (no byte-order mark, and ASCII only)\n");
    EXPECT_EQ(result.err, "zodavavi-decode: " + missing.native() +
                              ": cannot read the lookup file: No such file or directory\n"
                              "zodavavi-decode: " + dir.path().native() +
                              ": cannot read the lookup file: not a regular file\n");

    if (geteuid() != 0) { // root reads any file
        const std::filesystem::path locked = dir.write("locked.ini", "[1]\n1=USA\n");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        result = runProgram(kProgram, {"--check-lookup", locked.native()});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "zodavavi-decode: " + locked.native() +
                                  ": cannot read the lookup file: Permission denied\n");
    }

    result = runProgram(kProgram, {"--check-lookup", "--format=json", clean.native()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "zodavavi-decode: --check-lookup takes no --format, --crlf or --explain\n"
                          "Try 'zodavavi-decode --help' for more information.\n");
}
