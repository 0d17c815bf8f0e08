// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Main.h"
#include "fake_host.h"
#include "fallback_copy_text.h"
#include "temp_dir.h"
#include "tagged_lookup_file.h"

using namespace zodavavi;

namespace {

// A VIN with its check character put right.
std::string withValidCheck(std::string vin)
{
    vin[8] = expectedCheckCharacter(vin);
    return vin;
}

// The copy text with no result shown: the captions at start and the input's text.
std::string noResultCopy(std::string_view vin)
{
    return "VIN（17digit）:" + std::string(vin) +
           "\r\nVIN SYSTEM:\r\nCOUNTRY:\r\nMANUFACTUER:\r\n"
           "MAKE:\r\nCAR LINE/SERIES:\r\nRESTRAINT SYSTEM:\r\nRPO CODE:\r\nNO. OF CYLINDERS:\r\n"
           "ENGINE DISPLACEMENT LITERS:\r\nFUEL SYSTEM:\r\nPRODUCT IN:\r\nMODEL YEAR:\r\n"
           "ASSEMBLY PLANT:\r\nSEQUENTIAL NO.:\r\n";
}

class FormTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path lookupPath = dir.path() / "zodavavi.ini";
    FakeHost host;
    TMainForm form{host, [this] { return lookupPath; }};

    void writeLookupFile(std::string_view bytes) { lookupPath = dir.write("zodavavi.ini", bytes); }
    void enter(std::string_view vin)
    {
        form.setInputText(vin);
        form.ButInputClick();
    }
    std::string copied()
    {
        form.ButClipClick();
        return host.clipboardWrites.empty() ? std::string{} : host.clipboardWrites.back();
    }
};

} // namespace

TEST_F(FormTest, StartsWithCaptionsEmptyValuesAndCopyDisabled)
{
    for (const Field field : allFields())
        EXPECT_EQ(form.text(field), initialText(field)) << fieldName(field);
    EXPECT_EQ(form.text(Field::Label_6), "BODY(GM) STYLE");
    EXPECT_EQ(form.text(Field::Label_8), "ENGINE TYPE");
    EXPECT_EQ(form.text(Field::LabelCountry), "");
    EXPECT_FALSE(form.isButClipEnabled());
    EXPECT_EQ(fieldName(Field::Label_8_2C), "Label_8_2C");
}

TEST_F(FormTest, EnterOnEmptyInputOnlyMovesTheFocus)
{
    writeLookupFile("");
    form.ButInputClick();
    EXPECT_EQ(host.focus, std::vector{FocusTarget::EditVIN});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.changed.empty());
    EXPECT_FALSE(form.isButClipEnabled());
}

TEST_F(FormTest, InputFieldUpperCasesAndHoldsSeventeenCharacters)
{
    form.setInputText("1g1js52mxw8904713zz");
    EXPECT_EQ(form.text(Field::EditVIN), "1G1JS52MXW8904713");
    EXPECT_EQ(host.changed, std::vector{Field::EditVIN});
    form.setInputText("1G1JS52MXW8904713");
    EXPECT_EQ(host.changed.size(), 1u) << "an unchanged text is not reported";
}

// With an existing but empty lookup file every looked-up field falls back; only
// the serial comes from the VIN itself.
TEST_F(FormTest, TestWithEmptyLookupFileCopiesTheFallbackText)
{
    writeLookupFile("");
    form.Button2Click();

    EXPECT_EQ(form.text(Field::EditVIN), "1G1JS52MXW8904713");
    EXPECT_EQ(host.focus, std::vector{FocusTarget::ButInput});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(form.isButClipEnabled());
    EXPECT_EQ(host.copyButtonEnabledCalls, 1);
    EXPECT_EQ(form.text(Field::Label_6), "BODY(GM) STYLE:");
    EXPECT_EQ(form.text(Field::Label_6C), "不明");
    EXPECT_EQ(copied(), cases::kSampleFallbackCopyText);
    EXPECT_EQ(host.clipboardWrites.size(), 1u) << "the copy text goes to the clipboard in one write";
}

TEST_F(FormTest, CarVinReadsEachPositionFromItsSection)
{
    writeLookupFile(kTaggedLookupFile);
    form.Button2Click();
    const std::pair<Field, std::string_view> expected[] = {
        {Field::LabelCountry, "1/1"},   {Field::LabelMANUFACTUER, "2/G"}, {Field::LabelMAKE, "3/1"},
        {Field::LabelVinSystem, "VS/1"}, {Field::Label_45C, "45/JS"},     {Field::Label_6C, "6/5"},
        {Field::Label_7C, "7/2"},       {Field::Label_8_1C, "8_1/M"},     {Field::Label_8_2C, "8_2/M"},
        {Field::Label_8_3C, "8_3/M"},   {Field::Label_8_4C, "8_4/M"},     {Field::Label_8_6C, "8_6/M"},
        {Field::Label_10C, "10/W"},     {Field::Label_11C, "11/8"},       {Field::Label_12C, "904713"},
        {Field::Label_45, "CAR LINE/SERIES:"}, {Field::Label_6, "BODY(GM) STYLE:"},
        {Field::Label_7, "RESTRAINT SYSTEM:"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(form.text(field), text) << fieldName(field);
}

TEST_F(FormTest, TruckVinSwitchesCaptionsAndBackAgain)
{
    writeLookupFile(kTaggedLookupFile);
    const std::string truck = withValidCheck("1GCEK14T?XE123456");
    enter(truck);
    ASSERT_TRUE(host.messages.empty());
    const std::pair<Field, std::string_view> expected[] = {
        {Field::LabelMAKE, "3/C"},
        {Field::LabelVinSystem, "VS/2"},
        {Field::Label_45, "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:"},
        {Field::Label_45C, "4_1/E\n4_2/E\n5/K"},
        {Field::Label_6, "SERIES:"},
        {Field::Label_6C, "6B/1"},
        {Field::Label_7, "BODY TYPE:"},
        {Field::Label_7C, "7B/4"},
        {Field::Label_8_1C, "8B_1/T"}, {Field::Label_8_2C, "8B_2/T"}, {Field::Label_8_3C, "8B_3/T"},
        {Field::Label_8_4C, "8B_4/T"}, {Field::Label_8_6C, "8B_6/T"},
        {Field::Label_10C, "10/X"},
        {Field::Label_11C, "11/E"},
        {Field::Label_12C, "123456"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(form.text(field), text) << fieldName(field);

    // The copy text keeps the bare line feeds inside line 6.
    const std::string copy = copied();
    const std::size_t line6 = copy.find("GVWR RANGE ON lbs.:");
    ASSERT_NE(line6, std::string::npos);
    const std::string sixth = copy.substr(line6, copy.find("\r\n", line6) - line6);
    EXPECT_EQ(sixth, "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:4_1/E\n4_2/E\n5/K");

    form.Button2Click();
    EXPECT_EQ(form.text(Field::Label_45), "CAR LINE/SERIES:");
    EXPECT_EQ(form.text(Field::Label_6), "BODY(GM) STYLE:");
    EXPECT_EQ(form.text(Field::Label_7), "RESTRAINT SYSTEM:");
    EXPECT_EQ(form.text(Field::Label_45C), "45/JS");
}

TEST_F(FormTest, ThirdCharacterNineOrZeroIsATruck)
{
    writeLookupFile("");
    for (const char* vin : {"1G9EK14T?XE123456", "1G0EK14T?XE123456", "1GkEK14T?XE123456"}) {
        enter(withValidCheck(normalizeVinInput(vin)));
        EXPECT_EQ(form.text(Field::Label_6), "SERIES:") << vin;
        EXPECT_EQ(form.text(Field::Label_45C), "不明\n不明\n不明") << vin;
    }
    EXPECT_TRUE(host.messages.empty());
}

// A failed attempt puts every field the decoding writes back to its text at start
// (the switched captions too), so no VIN is shown or copied beside another VIN's
// meanings; the message, the focus and the copy button are as for any wrong VIN.
TEST_F(FormTest, WrongVinClearsThePreviousResult)
{
    writeLookupFile(kTaggedLookupFile);
    enter(withValidCheck("1GCEK14T?XE123456")); // a truck: three captions switched
    ASSERT_EQ(form.text(Field::Label_6), "SERIES:");
    host.focus.clear();

    enter("1G1JS52M0W8904713"); // check character "0" instead of "X"
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "VINが間違っています。下記を参考にもう一度入力してください。\r\n\n"
              "・桁数は17桁ですか？\r\n"
              "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\r\n"
              "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？");
    EXPECT_TRUE(host.focus.empty());
    EXPECT_TRUE(form.isButClipEnabled());
    EXPECT_EQ(form.text(Field::EditVIN), "1G1JS52M0W8904713");
    for (const Field field : allFields()) {
        if (field != Field::EditVIN) {
            EXPECT_EQ(form.text(field), initialText(field)) << fieldName(field);
        }
    }
    EXPECT_EQ(copied(), noResultCopy("1G1JS52M0W8904713"));
}

// The copy's first line names the VIN the shown values were decoded from, even
// after the input field has been edited; with no result shown, the field's text.
TEST_F(FormTest, CopyNamesTheVinItsValuesWereDecodedFrom)
{
    writeLookupFile(kTaggedLookupFile);
    form.Button2Click();
    const std::string decoded = copied();
    ASSERT_EQ(decoded.substr(0, decoded.find("\r\n")), "VIN（17digit）:1G1JS52MXW8904713");

    for (const char* edit : {"1G1JS52M", "", "1GCEK14T0XE123456"}) {
        form.setInputText(edit);
        EXPECT_EQ(copied(), decoded) << "field edited to \"" << edit << '"';
    }

    // The lookup file gone: the attempt fails and clears the result.
    form.Button2Click();
    std::filesystem::remove(lookupPath);
    form.setInputText("1G1JS52MXW8904713");
    form.ButInputClick();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Iniファイルがありません"});
    EXPECT_EQ(form.text(Field::LabelCountry), "");
    EXPECT_EQ(copied(), noResultCopy("1G1JS52MXW8904713"));
    form.setInputText("1G1JS");
    EXPECT_EQ(copied(), noResultCopy("1G1JS")) << "no result shown: the field's text";
}

TEST_F(FormTest, ShortVinFailsTheCheck)
{
    writeLookupFile("");
    enter("1G1JS52MXW890471");
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(kWrongVinMessage)});
    EXPECT_FALSE(form.isButClipEnabled());
}

TEST_F(FormTest, MissingLookupFileSaysSoAndLeavesTheFieldsEmpty)
{
    for (const bool asDirectory : {false, true}) {
        SCOPED_TRACE(asDirectory ? "a directory at the path" : "nothing at the path");
        FakeHost freshHost;
        TMainForm fresh(freshHost, [&] { return dir.path() / (asDirectory ? "folder.ini" : "absent.ini"); });
        std::filesystem::create_directories(dir.path() / "folder.ini");
        fresh.Button2Click();
        EXPECT_EQ(freshHost.messages, std::vector<std::string>{"Iniファイルがありません"});
        EXPECT_TRUE(fresh.isButClipEnabled());
        fresh.ButClipClick();
        ASSERT_EQ(freshHost.clipboardWrites.size(), 1u);
        EXPECT_EQ(freshHost.clipboardWrites[0], noResultCopy("1G1JS52MXW8904713"));
    }
}

TEST_F(FormTest, EditedLookupFileTakesEffectAtTheNextEnter)
{
    writeLookupFile("[1]\n1=before\n");
    form.Button2Click();
    EXPECT_EQ(form.text(Field::LabelCountry), "before");
    writeLookupFile("[1]\n1=after\n");
    form.ButInputClick();
    EXPECT_EQ(form.text(Field::LabelCountry), "after");
}

// The window keeps the file's compilation while its bytes stay the same: an edit
// that keeps the size, a change of encoding alone, and a file made unreadable
// must each still show at the next Enter.
TEST_F(FormTest, AnyChangeOfTheBytesTakesEffectAtTheNextEnter)
{
    struct Step {
        const char* what;
        std::string bytes;
        const char* country;
    };
    const std::string utf8 = "[1]\n1=\xE6\x97\xA5\n";               // 日
    const std::string utf16 = std::string("\xFF\xFE[\0" "1\0]\0\n\0" "1\0=\0\xE5\x65\n\0", 18); // 日
    const Step steps[] = {
        {"first", "[1]\n1=abc\n", "abc"},
        {"the same again", "[1]\n1=abc\n", "abc"},
        {"one byte changed", "[1]\n1=abd\n", "abd"},
        {"a section added", "[1]\n1=abd\n[2]\ng=x\n", "abd"},
        {"UTF-8", utf8, "日"},
        {"the same with a byte-order mark", "\xEF\xBB\xBF" + utf8, "日"},
        {"the mark, then the value changed", "\xEF\xBB\xBF[1]\n1=\xE6\x9C\x88\n", "月"},
        {"UTF-16", utf16, "日"},
        {"code page 932: the same text as bytes of another meaning", "[1]\n1=\x93\xFA\n", "日"},
        {"emptied", "", "不明"},
        {"back", "[1]\n1=abc\n", "abc"},
    };
    for (const Step& step : steps) {
        writeLookupFile(step.bytes);
        enter("1G1JS52MXW8904713");
        EXPECT_EQ(form.text(Field::LabelCountry), step.country) << step.what;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FormTest, CopyIsANoOpWhileTheButtonIsDisabled)
{
    form.ButClipClick();
    EXPECT_TRUE(host.clipboardWrites.empty());
}

TEST_F(FormTest, ValuesKeepAmpersandsAndMarkupAsText)
{
    writeLookupFile("[1]\n1=A&B <b>x</b>\n");
    form.Button2Click();
    EXPECT_EQ(form.text(Field::LabelCountry), "A&B <b>x</b>");
    EXPECT_NE(copied().find("COUNTRY:A&B <b>x</b>\r\n"), std::string::npos);
}
