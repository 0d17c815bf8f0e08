// SPDX-License-Identifier: MIT
// zodavavi-decode end to end: the real program with a small lookup file, its
// output formats, standard input, wrong VINs, missing files and bad options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Main.h"
#include "fake_host.h"
#include "input_rule_cases.h"
#include "run_program.h"
#include "temp_dir.h"

using namespace zodavavi;

namespace {

const std::filesystem::path kProgram = ZODAVAVI_DECODE;
const std::filesystem::path kShippedFile = ZODAVAVI_SHIPPED_LOOKUP_FILE;

const std::string U = "不明";
// A value longer than the reader delivers: it arrives cut to 1023 bytes.
const std::string kLongValue(1030, 'L');
const std::string kLongValueRead(1023, 'L');

// A value with a comma, one with quotes inside, one whose enclosing quotes the
// reader removes; the truck's car-line field joins three values with line breaks.
const std::string kLookup = "[1]\n"
                            "1=USA, Michigan\n"
                            "2=Canada\n"
                            "[2]\n"
                            "G=GM \"Detroit\"\n"
                            "[3]\n"
                            "1=Chevrolet\n"
                            "C=Chevrolet Truck\n"
                            "[VIN_SYSTEM]\n"
                            "1=car\n"
                            "2=truck\n"
                            "[45]\n"
                            "JS=" + kLongValue + "\n"
                            "[6]\n"
                            "5=sedan\\wagon\n"
                            "[4_1]\n"
                            "E=6,001-7,000 lb\n"
                            "[4_2]\n"
                            "E=hydraulic\tbrakes\n"
                            "[5]\n"
                            "K=\"4x4\"\n"
                            "[10]\n"
                            "W=1998\n";

std::string withValidCheck(std::string vin)
{
    vin[8] = expectedCheckCharacter(vin);
    return vin;
}

const std::string kCar = "1G1JS52MXW8904713";
const std::string kTruck = withValidCheck("2GCEK19T0X1234567");
const std::string kWrong = "1G1JS52M0W8904713"; // check character 0 instead of X

class DecodeTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path lookup = dir.write("lookup.ini", kLookup);

    RunResult run(std::vector<std::string> args, const std::string& input = {})
    {
        args.insert(args.begin(), {"--lookup", lookup.native()});
        return runProgram(kProgram, args, input);
    }
};

std::string join(const std::vector<std::string>& cells, const std::string& separator)
{
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? separator : "") + cells[i];
    return out;
}

const std::vector<std::string> kHeader = {
    "VIN（17digit）:", "VIN SYSTEM:", "COUNTRY:", "MANUFACTUER:", "MAKE:", "CAR LINE/SERIES:",
    "BODY(GM) STYLE", "RESTRAINT SYSTEM:", "RPO CODE:", "ENGINE DISPLACEMENT LITERS:", "NO. OF CYLINDERS:",
    "FUEL SYSTEM:", "PRODUCT IN:", "MODEL YEAR:", "ASSEMBLY PLANT:", "SEQUENTIAL NO.:", "CHECK:", "MESSAGE:"};

} // namespace

TEST_F(DecodeTest, TextIsTheCopyTextWithTerminalLineEnds)
{
    const std::string car = "VIN（17digit）:" + kCar + "\n"
                            "VIN SYSTEM:car\n"
                            "COUNTRY:USA, Michigan\n"
                            "MANUFACTUER:GM \"Detroit\"\n"
                            "MAKE:Chevrolet\n"
                            "CAR LINE/SERIES:" + kLongValueRead + "\n"
                            "RESTRAINT SYSTEM:" + U + "\n"
                            "RPO CODE:" + U + "\n"
                            "NO. OF CYLINDERS:" + U + "\n"
                            "ENGINE DISPLACEMENT LITERS:" + U + "\n"
                            "FUEL SYSTEM:" + U + "\n"
                            "PRODUCT IN:" + U + "\n"
                            "MODEL YEAR:1998\n"
                            "ASSEMBLY PLANT:" + U + "\n"
                            "SEQUENTIAL NO.:904713\n";
    RunResult result = run({kCar});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, car);
    EXPECT_EQ(result.err, "");

    // Several VINs in text: an empty line between them; the truck's line 6 keeps
    // its inner bare LFs under --crlf.
    result = run({"--format=text", "--crlf", kCar, kTruck});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string carCrlf;
    for (const char c : car)
        carCrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string truckLine6 = "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:"
                                   "6,001-7,000 lb\nhydraulic\tbrakes\n4x4\r\n";
    ASSERT_TRUE(result.out.starts_with(carCrlf + "\r\nVIN（17digit）:" + kTruck + "\r\n")) << result.out;
    EXPECT_NE(result.out.find("\r\nMAKE:Chevrolet Truck\r\n" + truckLine6 + "BODY TYPE:" + U + "\r\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(result.out.ends_with("SEQUENTIAL NO.:234567\r\n"));
}

TEST_F(DecodeTest, TableFormatsQuoteWhatTheirSeparatorsCannotHold)
{
    const std::vector<std::string> car = {kCar, "car", "USA, Michigan", "GM \"Detroit\"", "Chevrolet",
                                          kLongValueRead, "sedan\\wagon", U, U, U, U, U, U, "1998", U, "904713", "ok", ""};
    const std::vector<std::string> truckTsv = {
        kTruck, "truck", "Canada", "GM \"Detroit\"", "Chevrolet Truck", "6,001-7,000 lb\\nhydraulic\\tbrakes\\n4x4",
        U, U, U, U, U, U, U, U, U, "234567", "ok", ""};
    const std::vector<std::string> truckCsv = {
        kTruck, "truck", "Canada", "\"GM \"\"Detroit\"\"\"", "Chevrolet Truck", "\"6,001-7,000 lb\nhydraulic\tbrakes\n4x4\"",
        U, U, U, U, U, U, U, U, U, "234567", "ok", ""};
    std::vector<std::string> carTsv = car;
    carTsv[6] = "sedan\\\\wagon";
    std::vector<std::string> carCsv = car;
    carCsv[2] = "\"USA, Michigan\"";
    carCsv[3] = "\"GM \"\"Detroit\"\"\"";

    RunResult result = run({kCar, kTruck}); // tsv for several VINs
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, join(kHeader, "\t") + "\n" + join(carTsv, "\t") + "\n" + join(truckTsv, "\t") + "\n");

    result = run({"-f", "csv", kCar, kTruck});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              join(kHeader, ",") + "\r\n" + join(carCsv, ",") + "\r\n" + join(truckCsv, ",") + "\r\n");

    result = run({"--format", "json", kCar, kTruck});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "{\"vin\":\"" + kCar + "\",\"vin_system\":\"car\",\"country\":\"USA, Michigan\","
              "\"manufacturer\":\"GM \\\"Detroit\\\"\",\"make\":\"Chevrolet\",\"car_line\":\"" + kLongValueRead +
              "\",\"body_style\":\"sedan\\\\wagon\",\"restraint\":\"不明\",\"rpo_code\":\"不明\",\"displacement\":\"不明\","
              "\"cylinders\":\"不明\",\"fuel_system\":\"不明\",\"product_in\":\"不明\",\"model_year\":\"1998\","
              "\"assembly_plant\":\"不明\",\"serial\":\"904713\",\"check\":\"ok\",\"message\":null}\n"
              "{\"vin\":\"" + kTruck + "\",\"vin_system\":\"truck\",\"country\":\"Canada\","
              "\"manufacturer\":\"GM \\\"Detroit\\\"\",\"make\":\"Chevrolet Truck\","
              "\"car_line\":\"6,001-7,000 lb\\nhydraulic\\tbrakes\\n4x4\",\"body_style\":\"不明\","
              "\"restraint\":\"不明\",\"rpo_code\":\"不明\",\"displacement\":\"不明\",\"cylinders\":\"不明\","
              "\"fuel_system\":\"不明\",\"product_in\":\"不明\",\"model_year\":\"不明\","
              "\"assembly_plant\":\"不明\",\"serial\":\"234567\",\"check\":\"ok\",\"message\":null}\n");
}

TEST_F(DecodeTest, AWrongVinIsReportedInItsRowAndTheBatchGoesOn)
{
    // Standard input: blank lines, surrounding blanks, Windows line ends, lower
    // case (the input field's rules), and no line end at the very end.
    const std::string input = "\n   \t\n  " + kWrong + "\t\r\n\r\n1g1js52mxw8904713 \n" + kTruck;
    RunResult result = run({"--format=tsv"}, input);
    EXPECT_EQ(result.status, 1);
    const std::string wrongMessageTsv = "VINが間違っています。下記を参考にもう一度入力してください。\\r\\n\\n"
                                        "・桁数は17桁ですか？\\r\\n"
                                        "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\\r\\n"
                                        "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？";
    std::vector<std::string> wrong(kHeader.size(), "");
    wrong[0] = kWrong;
    wrong[16] = "wrong";
    wrong[17] = wrongMessageTsv;
    const std::string lines = result.out;
    ASSERT_TRUE(lines.starts_with(join(kHeader, "\t") + "\n" + join(wrong, "\t") + "\n" + kCar + "\tcar\t"))
        << lines;
    EXPECT_NE(lines.find("\n" + kTruck + "\ttruck\t"), std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);

    // Standard input gives the same rows as the same VINs as arguments.
    EXPECT_EQ(run({"--format=tsv", kWrong, "1g1js52mxw8904713", kTruck}).out, result.out);

    result = run({"--format=json", kWrong});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.starts_with("{\"vin\":\"" + kWrong + "\",\"vin_system\":null,")) << result.out;
    EXPECT_TRUE(result.out.ends_with(
        "\"serial\":null,\"check\":\"wrong\",\"message\":\"VINが間違っています。下記を参考にもう一度入力してください。"
        "\\r\\n\\n・桁数は17桁ですか？\\r\\n・VINで使用されるアルファベットに\\\"I\\\"と\\\"Q\\\"は存在しません。"
        "\\r\\n・アルファベットの\\\"O\\\"と数字の\\\"0\\\"を間違ってませんか？\"}\n"))
        << result.out;

    result = run({"--format=csv", kWrong});
    EXPECT_TRUE(result.out.ends_with(",wrong,\"VINが間違っています。下記を参考にもう一度入力してください。\r\n\n"
                                     "・桁数は17桁ですか？\r\n"
                                     "・VINで使用されるアルファベットに\"\"I\"\"と\"\"Q\"\"は存在しません。\r\n"
                                     "・アルファベットの\"\"O\"\"と数字の\"\"0\"\"を間違ってませんか？\"\r\n"))
        << result.out;

    // In text, the message goes to standard error with terminal line ends; the
    // good VINs are still printed.
    result = run({"--format=text", kWrong, kCar});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.starts_with("VIN（17digit）:" + kCar + "\n"));
    EXPECT_EQ(result.err, "zodavavi-decode: " + kWrong +
                              ": VINが間違っています。下記を参考にもう一度入力してください。\n\n"
                              "・桁数は17桁ですか？\n"
                              "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\n"
                              "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？\n");
}

// Each argument and each line is read by the input field's rule (the table the
// core's and both windows' tests run); a line the rule leaves empty is a blank line.
TEST_F(DecodeTest, ReadsEachVinByTheInputFieldsRule)
{
    const auto firstColumns = [](const std::string& tsv) {
        std::vector<std::string> vins;
        for (std::size_t pos = tsv.find('\n') + 1, end; (end = tsv.find('\n', pos)) != std::string::npos; pos = end + 1)
            vins.push_back(tsv.substr(pos, tsv.find('\t', pos) - pos));
        return vins;
    };
    std::vector<std::string> args{"--format=tsv"};
    std::vector<std::string> expected;
    std::string input = "\u3000\u00A0\n";
    std::vector<std::string> expectedLines;
    for (const cases::InputRuleCase& c : cases::kInputRuleCases) {
        args.emplace_back(c.text);
        expected.emplace_back(c.expected);
        if (c.text.find('\n') == std::string_view::npos) { // one line of standard input
            input += std::string(c.text) + "\n";
            expectedLines.emplace_back(c.expected);
        }
    }
    EXPECT_EQ(firstColumns(run(args).out), expected);
    EXPECT_EQ(firstColumns(run({"--format=tsv"}, input).out), expectedLines);
    EXPECT_EQ(run({"\u3000 \t"}).status, 2) << "an argument the rule leaves empty is no VIN";
}

TEST_F(DecodeTest, OddInputLinesNeitherCrashNorHoldMoreThanTheInputField)
{
    const std::string longJunk(200 * 1024, 'A');           // longer than the read buffer
    const std::string padded = kCar + std::string(9000, ' '); // trailing blanks past what is kept
    const std::string tooLong = kCar + "123";               // the input field keeps 17 characters
    const std::string binary = std::string("1G1\0\xff\xfe", 6) + "JS52MXW8904";
    const RunResult result = run({"--format=json"}, longJunk + "\n" + padded + "\n" + tooLong + "\n" + binary + "\n");
    EXPECT_EQ(result.status, 1);
    std::vector<std::string> lines;
    for (std::size_t pos = 0, end; (end = result.out.find('\n', pos)) != std::string::npos; pos = end + 1)
        lines.push_back(result.out.substr(pos, end - pos));
    ASSERT_EQ(lines.size(), 4u) << result.out;
    EXPECT_TRUE(lines[0].starts_with("{\"vin\":\"" + std::string(17, 'A') + "\",")) << lines[0];
    EXPECT_NE(lines[0].find("\"check\":\"wrong\""), std::string::npos);
    EXPECT_TRUE(lines[1].starts_with("{\"vin\":\"" + kCar + "\",\"vin_system\":\"car\""));
    EXPECT_TRUE(lines[2].starts_with("{\"vin\":\"" + kCar + "\",\"vin_system\":\"car\""));
    // NUL and invalid bytes reach JSON as \u0000 and U+FFFD: the output stays valid UTF-8.
    EXPECT_TRUE(lines[3].starts_with("{\"vin\":\"1G1\\u0000\uFFFD\uFFFDJS52MXW8904\",")) << lines[3];
}

TEST_F(DecodeTest, AnswersEachLineOfAPipeAtOnceAndReadsTheLookupFileOnce)
{
    int toChild[2];
    int fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::string program = kProgram.native();
    std::string option = "--lookup=" + lookup.native();
    std::string format = "--format=json";
    char* argv[] = {program.data(), option.data(), format.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);

    const std::string line = kCar + "\n";
    ASSERT_EQ(write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::string answer;
    char buffer[4096];
    while (answer.find('\n') == std::string::npos) {
        pollfd ready{fromChild[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 30000), 1) << "no answer while standard input stays open";
        const ssize_t got = read(fromChild[0], buffer, sizeof buffer);
        ASSERT_GT(got, 0);
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_TRUE(answer.starts_with("{\"vin\":\"" + kCar + "\",\"vin_system\":\"car\","));

    // The file was read for the first VIN and is not read again: an edit made now
    // shows in the next run, not in this one.
    dir.write("lookup.ini", "[VIN_SYSTEM]\n1=edited\n");
    ASSERT_EQ(write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    close(toChild[1]);
    for (ssize_t got; (got = read(fromChild[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    EXPECT_EQ(answer.find("edited"), std::string::npos) << answer;
    EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 2) << answer;
    EXPECT_NE(run({kCar}).out.find("VIN SYSTEM:edited\n"), std::string::npos);
    close(fromChild[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(DecodeTest, NoLookupFileIsStatus2AndNothingIsDecoded)
{
    for (const std::filesystem::path& missing : {dir.path() / "none.ini", dir.path()}) {
        const RunResult result = runProgram(kProgram, {"--lookup", missing.native(), kCar});
        EXPECT_EQ(result.status, 2) << missing;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "zodavavi-decode: " + missing.native() + ": Iniファイルがありません (no lookup file)\n");
    }

    // By default the window's zodavavi.ini beside the program's real path: a copy
    // alone in a folder has none; a symlink elsewhere finds the one beside the build.
    const std::filesystem::path copy = dir.path() / "zodavavi-decode";
    std::filesystem::copy_file(kProgram, copy);
    RunResult result = runProgram(copy, {kCar});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "zodavavi-decode: " + (dir.path() / "zodavavi.ini").native() + ": Iniファイルがありません (no lookup file)\n");

    std::filesystem::create_directory(dir.path() / "bin");
    std::filesystem::create_symlink(kProgram, dir.path() / "bin" / "zodavavi-decode");
    result = runProgram(dir.path() / "bin" / "zodavavi-decode", {kCar});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("VIN（17digit）:" + kCar + "\nVIN SYSTEM:")) << result.out;
}

TEST_F(DecodeTest, BadOptionsAreStatus2WithAMessage)
{
    struct Case {
        std::vector<std::string> args;
        std::string message; // the first line of standard error
    };
    const std::vector<Case> cases = {
        {{"--format=xml", kCar}, "zodavavi-decode: unknown format 'xml' (text, tsv, csv or json)"},
        {{"-f", "TSV", kCar}, "zodavavi-decode: unknown format 'TSV' (text, tsv, csv or json)"},
        {{"--bogus", kCar}, kProgram.native() + ": unrecognized option '--bogus'"},
        {{"-x"}, kProgram.native() + ": invalid option -- 'x'"},
        {{kCar, "--format"}, kProgram.native() + ": option '--format' requires an argument"},
        {{"--lookup="}, "zodavavi-decode: an empty lookup file name"},
        {{kCar, "  "}, "zodavavi-decode: an empty VIN argument"},
        {{"--crlf=yes"}, kProgram.native() + ": option '--crlf' doesn't allow an argument"},
        {{"--sections", kCar}, "zodavavi-decode: --sections takes no other option and no operand"},
        {{"--sections", "--format=tsv"}, "zodavavi-decode: --sections takes no other option and no operand"},
    };
    for (const Case& c : cases) {
        const RunResult result = runProgram(kProgram, c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "") << c.message;
        EXPECT_EQ(result.err, c.message + "\nTry 'zodavavi-decode --help' for more information.\n");
    }

    RunResult result = runProgram(kProgram, {"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: zodavavi-decode [OPTION]... [VIN]...\n")) << result.out;
    result = runProgram(kProgram, {"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "zodavavi-decode (VIN Zodavavi) " ZODAVAVI_VERSION "\n");
}

// The section table as the lookup-file generators read it: one line a section,
// name, key positions, VIN system, value field and JSON key, tab-separated. The
// whole text is the contract with them.
TEST(Sections, PrintsTheSectionTableForTheGenerators)
{
    const RunResult result = runProgram(kProgram, {"--sections"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "1\t1\tboth\tLabelCountry\tcountry\n"
              "2\t2\tboth\tLabelMANUFACTUER\tmanufacturer\n"
              "3\t3\tboth\tLabelMAKE\tmake\n"
              "VIN_SYSTEM\t-\tboth\tLabelVinSystem\tvin_system\n"
              "45\t4,5\t1\tLabel_45C\tcar_line\n"
              "6\t6\t1\tLabel_6C\tbody_style\n"
              "7\t7\t1\tLabel_7C\trestraint\n"
              "8_1\t8\t1\tLabel_8_1C\trpo_code\n"
              "8_2\t8\t1\tLabel_8_2C\tdisplacement\n"
              "8_3\t8\t1\tLabel_8_3C\tcylinders\n"
              "8_4\t8\t1\tLabel_8_4C\tfuel_system\n"
              "8_6\t8\t1\tLabel_8_6C\tproduct_in\n"
              "4_1\t4\t2\tLabel_45C\tcar_line\n"
              "4_2\t4\t2\tLabel_45C\tcar_line\n"
              "5\t5\t2\tLabel_45C\tcar_line\n"
              "6B\t6\t2\tLabel_6C\tbody_style\n"
              "7B\t7\t2\tLabel_7C\trestraint\n"
              "8B_1\t8\t2\tLabel_8_1C\trpo_code\n"
              "8B_2\t8\t2\tLabel_8_2C\tdisplacement\n"
              "8B_3\t8\t2\tLabel_8_3C\tcylinders\n"
              "8B_4\t8\t2\tLabel_8_4C\tfuel_system\n"
              "8B_6\t8\t2\tLabel_8_6C\tproduct_in\n"
              "10\t10\tboth\tLabel_10C\tmodel_year\n"
              "11\t11\tboth\tLabel_11C\tassembly_plant\n");
}

TEST_F(DecodeTest, AFailedWriteIsStatus2)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const RunResult result =
        runProgram(kProgram, {"--lookup", lookup.native(), "--format=tsv", kCar}, {}, "/dev/full");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "zodavavi-decode: cannot write the output: No space left on device\n");
}

// The program's answer is the form model's own: the copy text the window puts on
// the clipboard for the same VIN and the same (shipped) lookup file.
TEST(DecodeLikeTheWindow, TextWithCrLfIsTheFormsCopyText)
{
    for (const std::string& vin : {std::string(kSampleVin), withValidCheck("2GCEK19T0X1234567")}) {
        FakeHost host;
        TMainForm form(host, [] { return kShippedFile; });
        form.setInputText(vin);
        form.ButInputClick();
        ASSERT_TRUE(host.messages.empty());
        form.ButClipClick();
        ASSERT_EQ(host.clipboardWrites.size(), 1u);

        const RunResult result = runProgram(kProgram, {"--lookup", kShippedFile.native(), "--crlf", vin});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, host.clipboardWrites.front()) << vin;
    }
}
