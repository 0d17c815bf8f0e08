// SPDX-License-Identifier: MIT
// Real GM VINs decoded through the form model with the shipped lookup file. Each
// VIN is published by the source named beside it, which also states the vehicle;
// what the positions mean follows GM's own VIN tables (service manual vehicle
// identification pages and the 2007 VIN card), the same sources as the file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Main.h"
#include "fake_host.h"

using namespace zodavavi;

namespace {

const std::filesystem::path kShippedFile = ZODAVAVI_SHIPPED_LOOKUP_FILE;

struct RealVin {
    std::string_view vin;
    std::string_view country;  // LabelCountry, whole text
    std::string_view make;     // found in LabelMAKE
    std::string_view year;     // Label_10C, whole text
    std::string_view plant;    // found in Label_11C
    std::string_view engine;   // RPO code, found in Label_8_1C
};

// clang-format off
constexpr RealVin kRealVins[] = {
    // 1986 Corvette coupe, L98, Bowling Green: decoded position by position from the
    // GM Corvette repair manual in a C4 Corvette Registry forum thread ("decode vin").
    {"1G1YY0787G5124859", "アメリカ合衆国", "シボレー", "1986年 (2016年)", "ボウリンググリーン", "L98"},
    // The typical VIN printed on GM's 2007 Passenger Car VIN System card (Pontiac,
    // 2007, Lordstown); F is the 2.2 L L61 as in the 2003 Cavalier/Sunfire manual.
    {"1G2AL15F877120231", "アメリカ合衆国", "ポンティアック", "2007年 (2037年)", "ローズタウン", "L61"},
    // 2000 Pontiac Grand Prix, vPIC decode page on carlook.net; WR GTP and 1 = L67 per
    // the 1999 Grand Prix manual; F Fairfax.
    {"1G2WR5216YF160755", "アメリカ合衆国", "ポンティアック", "2000年 (2030年)", "フェアファックス", "L67"},
    // 1996 Saturn SW1, example VIN of bumper.com's 1996 Saturn SW1 decoder page
    // (vPIC data); 8 is the SOHC 1.9 L, Z Spring Hill.
    {"1G8ZH8286TZ365097", "アメリカ合衆国", "サターン", "1996年 (2026年)", "スプリングヒル", "L24"},
    // 1996 Chevrolet, the worked check-digit example of the "Corvette VIN breakdown"
    // document on docslib (B-body BL, LT1, Arlington).
    {"1G1BL52P7TR115520", "アメリカ合衆国", "シボレー", "1996年 (2026年)", "アーリントン", "LT1"},
    // 2008 GMC Acadia, test data of python-libvin citing vindecoder.net and
    // fueleconomy.gov (3.6 L); Lansing Delta Township.
    {"1GKEV13728J123735", "アメリカ合衆国", "GMC", "2008年 (2038年)", "ランシング デルタ", "LY7"},
    // 2003 Chevrolet Tahoe "4WD 5.3L V8 OHV 16V FFV", listed in a public vehicle
    // database seed file; Z = L59 flex fuel per the 2002 Sierra manual; R Arlington.
    {"1GNEK13ZX3R298984", "アメリカ合衆国", "シボレー", "2003年 (2033年)", "アーリントン", "L59"},
    // 2000 Chevrolet Tahoe, listed in a public vehicle seed data file; T = LM7
    // (2002 Sierra manual), J Janesville.
    {"1GNEK13T7YJ204464", "アメリカ合衆国", "シボレー", "2000年 (2030年)", "ジェーンズビル", "LM7"},
    // 2006 Chevrolet Silverado, public insurance-claim data set (Mexico); T LM7, Z Fort Wayne.
    {"1GCEK19T96Z235844", "アメリカ合衆国", "シボレー", "2006年 (2036年)", "フォートウェイン", "LM7"},
    // 2002 Chevrolet Suburban built in Mexico, same data set; Z L59, G Silao.
    {"3GNEC16Z32G321433", "メキシコ", "シボレー", "2002年 (2032年)", "シラオ", "L59"},
    // 2000 Chevrolet Tracker built by CAMI in Canada, same data set; C the 2.0 L.
    {"2CNBE13C3Y6933055", "カナダ", "CAMI", "2000年 (2030年)", "インガソル", "J20"},
    // 1999 Chevrolet Blazer 4x4, the "known VIN" of a salvage-yard inventory check in
    // a public repository; W = L35 4.3 L, 2 Moraine.
    {"1GNDT13W2X2112254", "アメリカ合衆国", "シボレー", "1999年 (2029年)", "モレーン", "L35"},
    // The same inventory sample: 1997 Oldsmobile Eighty-Eight (K = L36 3800, Orion),
    // 2004 Buick Rendezvous built in Mexico (E = LA1, Ramos Arizpe) and 2004
    // Oldsmobile Bravada (S = LL8 4.2 L, Moraine).
    {"1G3HN52K7V4814419", "アメリカ合衆国", "オールズモビル", "1997年 (2027年)", "オリオン", "L36"},
    {"3G5DA03E94S588069", "メキシコ", "ビュイック", "2004年 (2034年)", "ラモスアリスペ", "LA1"},
    {"1GHDT13S842114585", "アメリカ合衆国", "オールズモビル", "2004年 (2034年)", "モレーン", "LL8"},
    // VINs named in a public list of GM engine-controller calibration files:
    // 1999 Corvette (LS1), 2001 Firebird Formula/Trans Am from Ste-Therese (LS1),
    // 2004 Cadillac CTS-V (LS6, Lansing Grand River), 2005 Hummer H2 (LQ4, Mishawaka),
    // 2005 Chevrolet Express (LQ4, Wentzville), 2006 Silverado from Oshawa (LM7) and a
    // 2005 Chevrolet truck from Silao, Mexico (L59).
    {"1G1YY22G6X5111143", "アメリカ合衆国", "シボレー", "1999年 (2029年)", "ボウリンググリーン", "LS1"},
    {"2G2FV22G112102638", "カナダ", "ポンティアック", "2001年 (2031年)", "サンテレーズ", "LS1"},
    {"1G6DN57S040162128", "アメリカ合衆国", "キャデラック", "2004年 (2034年)", "ランシング グランドリバー", "LS6"},
    {"5GRGN23U25H106645", "アメリカ合衆国", "ハマー", "2005年 (2035年)", "ミシャワカ", "LQ4"},
    {"1GCGG29U751203383", "アメリカ合衆国", "シボレー", "2005年 (2035年)", "ウェンツビル", "LQ4"},
    {"2GCEK13T661195420", "カナダ", "シボレー", "2006年 (2036年)", "オシャワ", "LM7"},
    {"3GNEK12Z35G151684", "メキシコ", "シボレー", "2005年 (2035年)", "シラオ", "L59"},
};
// clang-format on

// The fields a decoding looks up; Label_12C is copied from the VIN.
constexpr Field kLookedUp[] = {
    Field::LabelCountry, Field::LabelMANUFACTUER, Field::LabelMAKE, Field::LabelVinSystem, Field::Label_45C,
    Field::Label_6C,     Field::Label_7C,         Field::Label_8_1C, Field::Label_8_2C,    Field::Label_8_3C,
    Field::Label_8_4C,   Field::Label_8_6C,       Field::Label_10C,  Field::Label_11C,
};

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(RealGmVins, DecodeToWhatTheirSourcesState)
{
    for (const RealVin& c : kRealVins) {
        SCOPED_TRACE(std::string(c.vin));
        ASSERT_EQ(expectedCheckCharacter(c.vin), c.vin[8]) << "not a valid VIN";
        FakeHost host;
        TMainForm form(host, [] { return kShippedFile; });
        form.setInputText(c.vin);
        form.ButInputClick();
        ASSERT_TRUE(host.messages.empty()) << host.messages.front();

        EXPECT_EQ(form.text(Field::LabelCountry), c.country);
        EXPECT_TRUE(contains(form.text(Field::LabelMANUFACTUER), "ゼネラルモーターズ")
                    || contains(form.text(Field::LabelMANUFACTUER), "CAMI"))
            << form.text(Field::LabelMANUFACTUER);
        EXPECT_TRUE(contains(form.text(Field::LabelMAKE), c.make)) << form.text(Field::LabelMAKE);
        EXPECT_EQ(form.text(Field::Label_10C), c.year);
        EXPECT_TRUE(contains(form.text(Field::Label_11C), c.plant)) << form.text(Field::Label_11C);
        EXPECT_TRUE(contains(form.text(Field::Label_8_1C), c.engine)) << form.text(Field::Label_8_1C);
        EXPECT_EQ(form.text(Field::Label_12C), c.vin.substr(11));
        for (const Field field : kLookedUp)
            EXPECT_NE(form.text(field), kFallbackText) << fieldName(field);
    }
}

// The Test button's sample: a 1998 Chevrolet with an uncommon car line "JS" (the
// file names the J-body line without a confirmed series, then the older meaning).
TEST(RealGmVins, SampleOfTheTestButtonDecodesSensibly)
{
    FakeHost host;
    TMainForm form(host, [] { return kShippedFile; });
    form.Button2Click();
    ASSERT_TRUE(host.messages.empty());
    EXPECT_EQ(form.text(Field::LabelCountry), "アメリカ合衆国");
    EXPECT_TRUE(contains(form.text(Field::LabelMANUFACTUER), "ゼネラルモーターズ"));
    EXPECT_TRUE(contains(form.text(Field::LabelMAKE), "シボレー"));
    EXPECT_TRUE(contains(form.text(Field::LabelVinSystem), "乗用車"));
    EXPECT_TRUE(contains(form.text(Field::Label_45C), "J"));
    EXPECT_TRUE(contains(form.text(Field::Label_6C), "4ドア セダン"));
    EXPECT_TRUE(contains(form.text(Field::Label_7C), "エアバッグ"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_1C), "L82"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_2C), "3.1L"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_3C), "V6"));
    EXPECT_EQ(form.text(Field::Label_10C), "1998年 (2028年)");
    EXPECT_TRUE(contains(form.text(Field::Label_11C), "シュリーブポート"));
    for (const Field field : kLookedUp)
        EXPECT_NE(form.text(field), kFallbackText) << fieldName(field);
}

// A truck VIN fills the three lines of Label_45C from their own sections.
TEST(RealGmVins, TruckVinFillsTheThreeLinesOfItsWeightBrakeAndChassisField)
{
    FakeHost host;
    TMainForm form(host, [] { return kShippedFile; });
    form.setInputText("1GCEK19T96Z235844");
    form.ButInputClick();
    EXPECT_EQ(form.text(Field::Label_45C), "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)");
    EXPECT_EQ(form.text(Field::Label_6C), "1/2 トン (1500 等)");
    EXPECT_EQ(form.text(Field::Label_7C), "エクステンデッド キャブ");
}
