// SPDX-License-Identifier: MIT
// Other makers' real VINs, and those of GM's makers abroad with layouts of their
// own, decoded through the form model with the shipped lookup file. Each VIN is
// published by the source named beside it, which also states the vehicle. Such a
// VIN shows its country, its own maker and make where vPIC's WMI table (or for
// GM's makers abroad GM's ownership years) names them, one model year where the
// VIN decides it, and no North American GM meaning in any field of GM's own
// codes: those show 不明, and the VIN system says the positions are the maker's own.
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

// GM's makers abroad, whose VINs keep layouts of their own: their maker by the WMI
// and the model year (GM's only in the years GM owned it), their make, the one
// note that positions 4 to 8 are that maker's own codes, and a model year only
// where the maker's own tables put it in position 10. Their positions 4 to 8 show
// no North American GM meaning.
constexpr std::string_view kMarket = "GM 系の海外向け VIN: 4-8桁はそのメーカー独自の符号 (このファイルでは読まない)";

struct MarketVin {
    std::string_view vin;
    std::string_view country; // LabelCountry
    std::string_view maker;   // LabelMANUFACTUER
    std::string_view make;    // LabelMAKE
    std::string_view system;  // LabelVinSystem
    std::string_view year;    // Label_10C
    std::string_view plant;   // Label_11C
};

// clang-format off
constexpr MarketVin kMarketVins[] = {
    // A 2010 Saab 9-3, carlook.net's vehicle page for this VIN ("2010 SAAB 9-3"):
    // Saab was GM's in model year 2010; A is 2010 (Saab's WIS: position 10 the
    // model year by ISO 3779). Saab built the Cadillac BLS under the same WMI.
    {"YS3FA4CY7A1615469", "スウェーデン", "サーブ (スウェーデン, GM 出資・傘下)", "サーブ / キャデラック (BLS, サーブ製)",
     kMarket, "2010年", "不明"},
    // An Opel Astra F (C16NZ engine) in an OBD app's seed data in a public repository,
    // listed there as a 1994 car. Positions 4 to 7 are zero: Opel's layout up to
    // model year 1998, whose position 10 its tables show only for 1997 and 1998, so
    // T (1996 in ISO's table) gives no year; GM owned Opel in every year T can be.
    {"W0L000058T2562926", "ドイツ", "オペル / ボクスホール (GM 傘下)", "オペル / ボクスホール", kMarket, "不明", "不明"},
    // A 2011 Vauxhall Astra J 1.7 CDTi, UK registration FG11 YKC, a public repository's
    // reference vehicle ("a real UK vehicle"): Opel's Astra J layout, whose position 10
    // is the model year (R4: B 2011), GM's Vauxhall in 2011.
    {"W0LPD6EGXBG121817", "ドイツ", "オペル / ボクスホール (GM 傘下)", "オペル / ボクスホール", kMarket, "2011年", "不明"},
    // A 2014 Chevrolet Cruze exported from Korea, in an OBD tool's test notes in a public
    // repository (KL1JF6889EK617029, odometer in km), with its check character computed
    // by the North American rule: the real one is not (see the test below). A digit in
    // position 7 with a model year of 2010 on: GM Korea's export layout.
    {"KL1JF6882EK617029", "韓国", "GM 韓国 (旧 GM 大宇)", "シボレー (GM 韓国製)", kMarket, "2014年", "不明"},
    // Made, not real (serial 100001, check digit computed): positions 4-8 of a Buick
    // Excelle GT's VIN in a repair shop's sample data in a public repository
    // (LSGKE5418NW0***33, a 2022 model year by its position 10), with the digit in
    // position 7 of Shanghai GM's home-market VINs: their own layout, not GM's.
    {"LSGKE5413NW100001", "中国", "上海 GM (上海汽車・GM 合弁)", "上海 GM 製 (ビュイック・キャデラック等)", kMarket,
     "2022年", "不明"},
    // Made from vPIC's patterns (serial 100001, check digit computed), not real: a
    // 6G1 of 2011 with PA in positions 4-5, which vPIC's shared Chevrolet car schema
    // of 2011 (linked to 6G1) files as a Cruze. Holden built no Cruze for GM's
    // layout under 6G1; its own cars keep Holden's layout. L is Elizabeth.
    {"6G1PA8E25BL100001", "オーストラリア", "GM ホールデン (オーストラリア)", "ホールデン / シボレー (ホールデン製)", kMarket,
     "2011年", "エリザベス (南オーストラリア州)"},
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


// The fields that name who made a VIN and when: country, maker, make, VIN system,
// model year and plant, as one row of a table states them.
struct Identity {
    std::string_view country, maker, make, system, year, plant;
};

void expectIdentity(const TMainForm& form, const Identity& expected)
{
    EXPECT_EQ(form.text(Field::LabelCountry), expected.country);
    EXPECT_EQ(form.text(Field::LabelMANUFACTUER), expected.maker);
    EXPECT_EQ(form.text(Field::LabelMAKE), expected.make);
    EXPECT_EQ(form.text(Field::LabelVinSystem), expected.system);
    EXPECT_EQ(form.text(Field::Label_10C), expected.year);
    EXPECT_EQ(form.text(Field::Label_11C), expected.plant);
}

void expectNoGmMeaning(const TMainForm& form)
{
    for (const Field field : kGmCodeFields)
        EXPECT_TRUE(showsNoGmMeaning(form.text(field))) << fieldName(field) << ": " << form.text(field);
}

} // namespace

TEST(OtherMakersVins, ShowTheirCountryMakerMakeAndOneModelYear)
{
    for (const OtherVin& c : kOtherVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        expectIdentity(form, {c.country, c.maker, c.make, kOther, c.year, kFallbackText});
        EXPECT_EQ(form.text(Field::Label_12C), c.vin.substr(11));
    }
}

TEST(OtherMakersVins, ShowNoGmMeaningInTheFieldsOfGmsCodes)
{
    for (const OtherVin& c : kOtherVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        expectNoGmMeaning(shipped.form);
    }
}

TEST(GmVinsOfOtherMarkets, ShowTheirOwnMakerAndNoNorthAmericanMeaning)
{
    for (const MarketVin& c : kMarketVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        expectIdentity(form, {c.country, c.maker, c.make, c.system, c.year, c.plant});
        expectNoGmMeaning(form);
    }
}

// GM-branded vehicles built by other makers under their own WMIs: the builder is
// the maker, the make is the one vPIC's Make_Model gives the model of the builder's
// Model pattern for the VIN's positions and year, and the other fields read the
// builder's own codes by its vPIC schemas (the VIN system says so). These WMIs keep
// no rule for position 7, so position 10 names one year where the builder filed
// the VIN's positions in that reading only; 1HT's positions KH were International's
// trucks of 1989 too, so that year shows both readings and the make both vehicles.
constexpr std::string_view kBrandedTruck =
    "他社製の GM ブランド車 (トラック式): 4-8桁と12桁は製造者の符号 (その vPIC 届出で読む), 10桁 年式 (7桁の規則なし), 11桁 工場";
constexpr std::string_view kBrandedNissan = "他社製の GM ブランド車 (日産製): 4-8桁は日産の符号 (その vPIC 届出で読む), 11桁 工場";
constexpr std::string_view kBrandedDigit =
    "他社製の GM ブランド車 (いすゞ製): 4-8桁と12桁は製造者の符号 (その vPIC 届出で読む), 10桁 年式 (7桁の規則なし), 11桁 工場";

struct BrandedVin {
    std::string_view vin;
    std::string_view country, maker, make, system, year, plant;
    std::string_view line;         // Label_45C (its last line in VIN system 2)
    std::string_view displacement; // Label_8_2C
};

// clang-format off
constexpr BrandedVin kBrandedVins[] = {
    // A 2019 Silverado Medium Duty chassis cab: a VIN resolver's report in a public
    // repository records vPIC's decoding (manufacturer International Motors, make GM,
    // model GM515, series "GM - Chevrolet Silverado Medium Duty", plant Springfield).
    {"1HTKHPVK8KH805188", kUsa, "ナビスター (インターナショナル)", "シボレー / ナビスター車", kBrandedTruck,
     "1989年 (2019年)", "スプリングフィールド (オハイオ州, ナビスター)", "シルバラード 4500HD-6500HD", "6.6L"},
    // A company's fleet list in a public repository (VIN, make, model and year): a 2022
    // Chevrolet 4500 box truck, diesel (vPIC's Isuzu schema for JAL, 2021 on: positions
    // 4-8 CDW16 and 12 K, 4500XD), built in Fujisawa.
    {"JALCDW163N7K02206", "日本", "いすゞ", "シボレー", kBrandedTruck, "2022年", "藤沢 (神奈川県, いすゞ)", "LCF 4500XD",
     "5.2L"},
    // A 2015 Chevrolet City Express, a public repository's sample VIN for Chevrolet:
    // Nissan's NV200 from its CIVAC plant by Cuernavaca (position 11 K), LS grade.
    {"3N63M0YN0FK709902", "メキシコ", "日産", "シボレー", kBrandedNissan, "2015年", "CIVAC (クエルナバカ, モレロス州, 日産)",
     "シティ エクスプレス LS", "2.0L"},
    // Made from vPIC's patterns (check digit computed; serial 100001 with position 12
    // as filed), not real: a 2017 Express cutaway of Navistar's schema for 1HA/7GZ
    // (4.8 L L20, Springfield), a 2024 GMC Savana cutaway of 7GZ (position 8 G names no
    // engine in that year's filing), a 2016 low-cab-forward Chevrolet 4500 of Spartan's
    // 54D (6.0 L L96, Charlotte; position 12 8 with CD is the 4500), a 2010 Chevrolet
    // W3500/W4500 of 54D (the filing names no displacement, and plant S none that year),
    // and a 2027 Chevrolet 3500HG of Isuzu North America's 722 (position 3 a digit: the
    // car layout's fields), 6.6 L L8T, Piedmont.
    {"1HAYGVCFXHN100001", kUsa, "ナビスター (インターナショナル)", "シボレー", kBrandedTruck, "2017年",
     "スプリングフィールド (オハイオ州, ナビスター)", "エクスプレス", "4.8L"},
    {"7GZ37TBG8RN100001", kUsa, "ナビスター (インターナショナル)", "GMC", kBrandedTruck, "2024年",
     "スプリングフィールド (オハイオ州, ナビスター)", "サバナ", "不明"},
    {"54DCDJFB9GS800001", kUsa, "シフト・グループ (旧スパルタン)", "シボレー", kBrandedTruck, "2016年",
     "シャーロット (ミシガン州, シフト・グループ)", "LCF 4500", "6.0L"},
    {"54DBDW1B5AS100001", kUsa, "シフト・グループ (旧スパルタン)", "シボレー", kBrandedTruck, "2010年", "不明",
     "W3500/W4500", "不明"},
    {"722BD11D6VP200001", kUsa, "いすゞ", "シボレー", kBrandedDigit, "2027年", "ピードモント (サウスカロライナ州, いすゞ)",
     "LCF 3500HG", "6.6L"},
};

// The builders' own vehicles under the same WMIs get no GM make and no GM meaning: a
// 2017 Isuzu NPR-XD, a 2022 NPR-HD and a 2022 International MV (the fleet list above;
// the WMIs hold several makes in vPIC, so the make is 不明), and a Nissan NV200 of 2015
// made from vPIC's patterns (CM in positions 4-5; check digit computed, serial 700001).
constexpr OtherVin kBuildersOwnVins[] = {
    {"JALC4J161H7K00736", "日本", "いすゞ", "不明", "1987年 (2017年)"},
    {"JALC4W165N7015842", "日本", "いすゞ", "不明", "1992年 (2022年)"},
    {"1HTEUMML5NH510393", kUsa, "ナビスター (インターナショナル)", "不明", "1992年 (2022年)"},
    {"3N6CM0KN4FK700001", "メキシコ", "日産", "不明", "2015年"},
};
// clang-format on

static std::string lastLine(const std::string& text)
{
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

TEST(GmBrandedVinsOfOtherBuilders, ShowTheBuilderAsMakerAndWhatItsFilingsGive)
{
    for (const BrandedVin& c : kBrandedVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        expectIdentity(form, {c.country, c.maker, c.make, c.system, c.year, c.plant});
        EXPECT_EQ(lastLine(form.text(Field::Label_45C)), c.line);
        EXPECT_EQ(form.text(Field::Label_8_2C), c.displacement);
    }
}

TEST(GmBrandedVinsOfOtherBuilders, LeaveTheBuildersOwnVehiclesWithoutGmMeaning)
{
    for (const OtherVin& c : kBuildersOwnVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        expectIdentity(shipped.form, {c.country, c.maker, c.make, kOther, c.year, kFallbackText});
        expectNoGmMeaning(shipped.form);
    }
}

// An export VIN whose maker did not compute its check character by the North
// American rule is refused with the wrong-VIN message, as the README says.
TEST(GmVinsOfOtherMarkets, WithoutTheNorthAmericanCheckCharacterAreRefused)
{
    ShippedForm shipped;
    EXPECT_FALSE(shipped.enter("KL1JF6889EK617029"));
    EXPECT_EQ(shipped.message(), kWrongVinMessage);
}

// The car lines that keep GM's layout under a WMI abroad: 6G1's Caprice police
// car, which Holden built for the US as a Chevrolet (vPIC's 6G1 schemas of
// 2011-2013, MK), is read to GM's car layout; the VIN is made from vPIC's patterns (serial 100001,
// check digit computed), not real.
TEST(GmVinsOfOtherMarkets, KeepGmsLayoutOnlyOnTheCarLinesBuiltToIt)
{
    ShippedForm shipped;
    ASSERT_TRUE(shipped.enter("6G1MK5U23CL100001")) << shipped.message();
    EXPECT_EQ(shipped.form.text(Field::LabelVinSystem), "乗用車: 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン");
    EXPECT_EQ(shipped.form.text(Field::LabelMAKE), "シボレー (ホールデン製: カプリス PPV)");
    EXPECT_EQ(shipped.form.text(Field::Label_45C), "カプリス PPV (警察車両, 後輪駆動)");
    EXPECT_EQ(shipped.form.text(Field::Label_8_1C), "L77");
}

// A make and maker that positions 4 to 8 and 11 decide within a WMI. The VINs are
// made from vPIC's patterns (serial 100001, check digit computed), not real: W0V
// with F8 in positions 4-5 and plant 4 is vPIC's Opel Ampera-e, which GM built in
// Orion; the same VIN with another plant is an Opel Automobile VIN of 2018, the
// company PSA bought from GM. LSG with J in position 5 and K in 6 is vPIC's Trax
// and Tracker schema for 3GN/KL7/LSG (2019), make Chevrolet. 2C1 of 2010 is linked
// to GM's shared Chevrolet car schemas (PD the Cruze), make Chevrolet. 1G0 of 2010
// with MG is vPIC's "Opel" of its Saturn schema for 1G8, W08 and 1G0: the Opel GT
// GM built in Wilmington; the Ampera came in 2012.
TEST(GmVinsOfOtherMarkets, MakeAndMakerFollowThePositionsThatDecideThem)
{
    struct Case {
        std::string_view vin, maker, make;
    };
    constexpr Case kCases[] = {
        {"W0VF86E09J4100001", "ゼネラルモーターズ (GM 米国製, オペル向け)", "オペル (GM 米国製: アンペラ-e)"},
        {"W0VF86E07JA100001", "オペル / ボクスホール", "オペル / ボクスホール"},
        {"LSG1JKEB3KS100001", "上海 GM (上海汽車・GM 合弁)", "シボレー (上海 GM 製: トラックス・トラッカー)"},
        {"2C1PD5EB0A1100001", "CAMI (GM カナダ)", "シボレー (CAMI 製)"},
        {"1G0MG1AAXAF100001", "ゼネラルモーターズ (GM)", "オペル (GM 製: GT)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(Field::LabelMANUFACTUER), c.maker);
        EXPECT_EQ(shipped.form.text(Field::LabelMAKE), c.make);
    }
}
