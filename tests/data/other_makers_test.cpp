// SPDX-License-Identifier: MIT
// Other makers' real VINs decoded through the form model with the shipped lookup
// file. Each VIN is published by the source named beside it, which also states the
// vehicle. Such a VIN shows its country, its own maker and make where vPIC's WMI
// table names them (never a GM name), one model year, and no GM meaning in any
// field of GM's own codes: those show 不明, and the VIN system says positions 4 to
// 8 and 11 are the maker's own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "Main.h"
#include "shipped_form.h"

using namespace zodavavi;

namespace {

constexpr std::string_view kOther = "GM 以外のメーカー: 4-8桁と11桁はそのメーカー独自の符号 (このファイルでは読まない)";
constexpr std::string_view kUsa = "アメリカ合衆国";

struct OtherVin {
    std::string_view vin;
    std::string_view country; // LabelCountry
    std::string_view maker;   // LabelMANUFACTUER
    std::string_view make;    // LabelMAKE
    std::string_view year;    // Label_10C
};

// clang-format off
constexpr OtherVin kOtherVins[] = {
    // The examples (issue 14): a 2014 Ford F-150, a 2010 Toyota built in
    // Kentucky, a 2019 Tesla Model 3 and a 1996 Dodge Ram (Chrysler's WMI 1B7; a digit
    // in position 7 before 2010).
    {"1FTFW1ET4EFC23745", kUsa, "フォード", "フォード", "2014年"},
    {"4T1BB3EK5AU118081", kUsa, "トヨタ", "トヨタ", "2010年"},
    {"5YJ3E1EB8KF533636", kUsa, "テスラ", "テスラ", "2019年"},
    {"1B7HF16Y4TS518710", kUsa, "クライスラー", "ダッジ", "1996年"},
    // Mercedes-Benz M-Class built in Alabama (4JG, which vPIC files under Mercedes-Benz of
    // North America): issue 18's 2001 example, a 2000 M-Class in a public repository's
    // vehicle seed data and a 2007 M-Class in another's (VIN, make, model and year). A
    // digit in position 7: one model year of 1980-2009.
    {"4JGAB54E11A277331", kUsa, "メルセデス・ベンツ", "メルセデス・ベンツ", "2001年"},
    {"4JGAB54E2YA207931", kUsa, "メルセデス・ベンツ", "メルセデス・ベンツ", "2000年"},
    {"4JGBB86E27A199749", kUsa, "メルセデス・ベンツ", "メルセデス・ベンツ", "2007年"},
    // badvin.com listings naming year, make and model: a 2016 Honda Accord (Ohio), a
    // 2022 Nissan Sentra (Mexico; vPIC files Nissan and Infiniti under 3N1, so the
    // WMI names no make), a 2016 BMW 3 Series (Germany) and a 2015 BMW X4 (South
    // Carolina).
    {"1HGCR2F36GA243222", kUsa, "ホンダ", "ホンダ", "2016年"},
    {"3N1AB8CV9NY287827", "メキシコ", "日産", "不明", "2022年"},
    {"WBA8E9C57GK645031", "ドイツ", "BMW", "BMW", "2016年"},
    {"5UXXW3C54F0F89439", kUsa, "BMW", "BMW", "2015年"},
    // A car-rental web app's seed data in a public repository (VIN, make, model and
    // year): a 2023 Hyundai Elantra (Korea), a 2022 Subaru Crosstrek (Japan), a 2019
    // Kia Optima (Georgia), a 2022 Volvo S60 (South Carolina: 7F to 70 are US WMIs),
    // a 2017 Audi Q3 (Germany) and a 2016 Jeep Wrangler (1C4 holds seven makes in
    // vPIC; its line in position 5, J, is Jeep's).
    {"KMHLN4AJ0PU047489", "韓国", "ヒュンダイ", "ヒュンダイ", "2023年"},
    {"JF2GTHMC4N8213990", "日本", "スバル", "スバル", "2022年"},
    {"5XXGT4L33KG330445", kUsa, "起亜", "起亜", "2019年"},
    {"7JRBR0FM4NG179054", kUsa, "ボルボ", "ボルボ", "2022年"},
    {"WA1ECCFS9HR006677", "ドイツ", "アウディ", "アウディ", "2017年"},
    {"1C4BJWFG5GL218652", kUsa, "クライスラー", "ジープ", "2016年"},
};
// clang-format on

// The fields of GM's own codes for positions 4 to 8 (both VIN systems).
constexpr Field kGmCodeFields[] = {
    Field::Label_45C,  Field::Label_6C,   Field::Label_7C,   Field::Label_8_1C,
    Field::Label_8_2C, Field::Label_8_3C, Field::Label_8_4C, Field::Label_8_6C,
};

// True when every line of the text (Label_45C has three in VIN system 2) is 不明
// or names GM 以外.
bool showsNoGmMeaning(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line != kFallbackText && line.find("GM 以外") == std::string::npos)
            return false;
    }
    return true;
}

} // namespace

TEST(OtherMakersVins, ShowTheirCountryMakerMakeAndOneModelYear)
{
    for (const OtherVin& c : kOtherVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        EXPECT_EQ(form.text(Field::LabelCountry), c.country);
        EXPECT_EQ(form.text(Field::LabelMANUFACTUER), c.maker);
        EXPECT_EQ(form.text(Field::LabelMAKE), c.make);
        EXPECT_EQ(form.text(Field::LabelVinSystem), kOther);
        EXPECT_EQ(form.text(Field::Label_10C), c.year);
        EXPECT_EQ(form.text(Field::Label_11C), kFallbackText);
        EXPECT_EQ(form.text(Field::Label_12C), c.vin.substr(11));
    }
}

TEST(OtherMakersVins, ShowNoGmMeaningInTheFieldsOfGmsCodes)
{
    for (const OtherVin& c : kOtherVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        for (const Field field : kGmCodeFields)
            EXPECT_TRUE(showsNoGmMeaning(shipped.form.text(field))) << fieldName(field) << ": "
                                                                      << shipped.form.text(field);
    }
}
