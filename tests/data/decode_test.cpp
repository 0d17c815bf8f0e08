// SPDX-License-Identifier: MIT
// Real GM VINs decoded through the form model with the shipped lookup file. Each
// VIN is published by the source named beside it, which also states the vehicle;
// what the positions mean follows GM's own VIN tables (service manual vehicle
// identification pages and the 2007 VIN card) and NHTSA's vPIC data, the same
// sources as the file. This file checks the fields that characters 1 to 3, 10 and
// 11 decide (country, maker, make, VIN layout, model year, assembly plant), each
// as its exact whole text: the VIN decides every one of them, so none may offer
// alternatives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Main.h"
#include "shipped_form.h"

using namespace zodavavi;

namespace {


// The texts of LabelVinSystem: the layout of characters 4 to 8.
constexpr std::string_view kCars = "乗用車: 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン";
constexpr std::string_view kCars1981 =
    "乗用車 (1981-84年): 4桁 乗員保護, 5桁 シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン";
constexpr std::string_view kCars1985 = "乗用車 (1985-86年): 4-5桁 車種・シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン";
constexpr std::string_view kTrucks =
    "トラック・MPV: 4桁 GVWR とブレーキ, 5桁 車種と駆動, 6桁 シリーズ, 7桁 ボディ, 8桁 エンジン";
constexpr std::string_view kCrossover = "MPV (3G5 ランデブー・3G7 アズテック): 4-7桁はトラック式 (4桁 GVWR, 5桁 "
                                        "車種・駆動, 6桁 シリーズ, 7桁 ボディ), 8桁 エンジン";
// From model year 2010 GM's trucks and MPVs key the restraint on position 7 and
// model and series on 5-6; MPVs with a car digit in position 3 (Encore, Trax) follow it.
constexpr std::string_view kTrucks2010 =
    "トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン";
constexpr std::string_view kMpv2010 =
    "MPV (2010年-, 3桁目が数字): 4桁 GVWR とブレーキ, 5-6桁 車種・シリーズ, 7桁 乗員保護, 8桁 エンジン";

constexpr std::string_view kUsa = "アメリカ合衆国";
constexpr std::string_view kCanada = "カナダ";
constexpr std::string_view kMexico = "メキシコ";
constexpr std::string_view kGm = "ゼネラルモーターズ (GM)";
constexpr std::string_view kKorea = "韓国";
constexpr std::string_view kGmKorea = "GM 韓国 (旧 GM 大宇)";

struct RealVin {
    std::string_view vin;
    std::string_view country; // LabelCountry
    std::string_view maker;   // LabelMANUFACTUER
    std::string_view make;    // LabelMAKE
    std::string_view system;  // LabelVinSystem
    std::string_view year;    // Label_10C
    std::string_view plant;   // Label_11C
    // The engine's RPO code, found in Label_8_1C; empty where the file does not
    // yet know this VIN's engine (then the other fields of positions 4 to 8 are
    // not checked either).
    std::string_view engine;
};

// clang-format off
constexpr RealVin kRealVins[] = {
    // 1986 Corvette coupe, L98, Bowling Green: decoded position by position from the
    // GM Corvette repair manual in a C4 Corvette Registry forum thread ("decode vin").
    {"1G1YY0787G5124859", kUsa, kGm, "シボレー (乗用車)", kCars1985, "1986年", "ボウリンググリーン (ケンタッキー州)", "L98"},
    // The typical VIN printed on GM's 2007 Passenger Car VIN System card (Pontiac,
    // 2007, Lordstown); F is the 2.2 L L61 as in the 2003 Cavalier/Sunfire manual.
    {"1G2AL15F877120231", kUsa, kGm, "ポンティアック (乗用車)", kCars, "2007年", "ローズタウン (オハイオ州)", "L61"},
    // 2000 Pontiac Grand Prix, vPIC decode page on carlook.net; WR GTP and 1 = L67 per
    // the 1999 Grand Prix manual; F Fairfax.
    {"1G2WR5216YF160755", kUsa, kGm, "ポンティアック (乗用車)", kCars, "2000年", "フェアファックス (カンザス州)", "L67"},
    // 1996 Saturn SW1, example VIN of bumper.com's 1996 Saturn SW1 decoder page
    // (vPIC data); 8 is the SOHC 1.9 L, Z Spring Hill (Saturn's Z, not Fort Wayne's).
    {"1G8ZH8286TZ365097", kUsa, kGm, "サターン (乗用車)", kCars, "1996年", "スプリングヒル (テネシー州)", "L24"},
    // 1996 Chevrolet, the worked check-digit example of the "Corvette VIN breakdown"
    // document on docslib (B-body BL, LT1, Arlington).
    {"1G1BL52P7TR115520", kUsa, kGm, "シボレー (乗用車)", kCars, "1996年", "アーリントン (テキサス州)", "LT1"},
    // 2008 GMC Acadia, test data of python-libvin citing vindecoder.net and
    // fueleconomy.gov (3.6 L); a Lambda crossover (V), so J is Lansing Delta
    // Township, not Janesville.
    {"1GKEV13728J123735", kUsa, kGm, "GMC MPV (ユーコン・ジミー・エンボイ・アカディア)", kTrucks, "2008年", "ランシング デルタタウンシップ (ミシガン州)", "LY7"},
    // 2003 Chevrolet Tahoe "4WD 5.3L V8 OHV 16V FFV", listed in a public vehicle
    // database seed file; Z = L59 flex fuel per the 2002 Sierra manual; R Arlington.
    {"1GNEK13ZX3R298984", kUsa, kGm, "シボレー MPV (サバーバン・タホ・ブレイザー等)", kTrucks, "2003年", "アーリントン (テキサス州)", "L59"},
    // 2000 Chevrolet Tahoe, listed in a public vehicle seed data file; T = LM7
    // (2002 Sierra manual), J Janesville.
    {"1GNEK13T7YJ204464", kUsa, kGm, "シボレー MPV (サバーバン・タホ・ブレイザー等)", kTrucks, "2000年", "ジェーンズビル (ウィスコンシン州)", "LM7"},
    // 2006 Chevrolet Silverado, public insurance-claim data set (Mexico); T LM7, Z Fort
    // Wayne (a truck's Z).
    {"1GCEK19T96Z235844", kUsa, kGm, "シボレー トラック", kTrucks, "2006年", "フォートウェイン (インディアナ州)", "LM7"},
    // 2002 Chevrolet Suburban built in Mexico, same data set; Z L59, G Silao.
    {"3GNEC16Z32G321433", kMexico, kGm, "シボレー MPV (サバーバン・タホ・ブレイザー等)", kTrucks, "2002年", "シラオ (グアナフアト州)", "L59"},
    // 2000 Chevrolet Tracker built by CAMI in Canada, same data set; C the 2.0 L.
    {"2CNBE13C3Y6933055", kCanada, "CAMI (GM・スズキ合弁)", "シボレー MPV (CAMI 製: トラッカー)", kTrucks, "2000年", "インガソル (オンタリオ州, CAMI)", "J20"},
    // 1999 Chevrolet Blazer 4x4, the "known VIN" of a salvage-yard inventory check in
    // a public repository; W = L35 4.3 L, 2 Moraine.
    {"1GNDT13W2X2112254", kUsa, kGm, "シボレー MPV (サバーバン・タホ・ブレイザー等)", kTrucks, "1999年", "モレーン (オハイオ州)", "L35"},
    // The same inventory sample: 1997 Oldsmobile Eighty-Eight (K = L36 3800, Orion),
    // 2004 Buick Rendezvous built in Mexico (E = LA1, Ramos Arizpe; a crossover with
    // truck-style characters 4 to 7 under the car digit 5) and 2004 Oldsmobile
    // Bravada (S = LL8 4.2 L, Moraine).
    {"1G3HN52K7V4814419", kUsa, kGm, "オールズモビル (乗用車)", kCars, "1997年", "オリオン (ミシガン州)", "L36"},
    {"3G5DA03E94S588069", kMexico, kGm, "ビュイック MPV (ランデブー)", kCrossover, "2004年", "ラモスアリスペ (コアウイラ州)", "LA1"},
    {"1GHDT13S842114585", kUsa, kGm, "オールズモビル MPV (シルエット・ブラバダ)", kTrucks, "2004年", "モレーン (オハイオ州)", "LL8"},
    // VINs named in a public list of GM engine-controller calibration files:
    // 1999 Corvette (LS1), 2001 Firebird Formula/Trans Am from Ste-Therese (LS1),
    // 2004 Cadillac CTS-V (LS6, Lansing Grand River), 2005 Hummer H2 (LQ4, Mishawaka),
    // 2005 Chevrolet Express (LQ4, Wentzville), 2006 Silverado from Oshawa's truck
    // plant (LM7) and a 2005 Chevrolet truck from Silao, Mexico (L59).
    {"1G1YY22G6X5111143", kUsa, kGm, "シボレー (乗用車)", kCars, "1999年", "ボウリンググリーン (ケンタッキー州)", "LS1"},
    {"2G2FV22G112102638", kCanada, kGm, "ポンティアック (乗用車)", kCars, "2001年", "サンテレーズ (ケベック州)", "LS1"},
    {"1G6DN57S040162128", kUsa, kGm, "キャデラック (乗用車)", kCars, "2004年", "ランシング グランドリバー (ミシガン州)", "LS6"},
    {"5GRGN23U25H106645", kUsa, kGm, "ハマー (H2)", kTrucks, "2005年", "ミシャワカ (インディアナ州, AM ゼネラル)", "LQ4"},
    {"1GCGG29U751203383", kUsa, kGm, "シボレー トラック", kTrucks, "2005年", "ウェンツビル (ミズーリ州)", "LQ4"},
    {"2GCEK13T661195420", kCanada, kGm, "シボレー トラック", kTrucks, "2006年", "オシャワ トラック (オンタリオ州)", "LM7"},
    {"3GNEK12Z35G151684", kMexico, kGm, "シボレー MPV (サバーバン・タホ・ブレイザー等)", kTrucks, "2005年", "シラオ (グアナフアト州)", "L59"},
    // The same calibration list: a 2008 Pontiac G8 built by Holden in Elizabeth
    // (6G2, vPIC: Pontiac, Australia), a 2003 GMC Sierra from Oshawa's truck plant,
    // a 2001 GMC Sierra 2500 HD from Pontiac East (a truck's E, not Linden's), a
    // 2005 Cadillac Escalade from Silao (the list says EXT; its body code 66 is the
    // long ESV in vPIC's Escalade schema, 62 the EXT) and a 2003 GMC Envoy XL from
    // Oklahoma City.
    {"6G2EC57Y18L120977", "オーストラリア", "GM ホールデン (オーストラリア)", "ポンティアック (ホールデン製: GTO・G8)", kCars, "2008年", "エリザベス (南オーストラリア州)", ""},
    {"2GTEC19T231296115", kCanada, kGm, "GMC トラック", kTrucks, "2003年", "オシャワ トラック (オンタリオ州)", "LM7"},
    {"1GTHC29U21E142995", kUsa, kGm, "GMC トラック", kTrucks, "2001年", "ポンティアック イースト (ミシガン州)", "LQ4"},
    {"3GYFK66NX5G204649", kMexico, kGm, "キャデラック MPV (エスカレード・SRX)", kTrucks, "2005年", "シラオ (グアナフアト州)", ""},
    {"1GKET16P436178491", kUsa, kGm, "GMC MPV (ユーコン・ジミー・エンボイ・アカディア)", kTrucks, "2003年", "オクラホマシティ (オクラホマ州)", ""},
    // 2005 Chevrolet Silverado 1500 4WD 5.3 L, test data of python-libvin citing vPIC
    // and fueleconomy.gov; E Pontiac East.
    {"1GCEK19B45E223906", kUsa, kGm, "シボレー トラック", kTrucks, "2005年", "ポンティアック イースト (ミシガン州)", ""},
    // A salvage-yard app's public research data (vPIC decodes): a 1993 Chevrolet
    // C/K 1500 pickup, 5.7 L, built in Oshawa (a Canadian truck's 1 is Oshawa's truck
    // plant, not Wentzville), and a 2004 Cadillac Escalade (LQ9, Arlington).
    {"2GCEC19K6P1198797", kCanada, kGm, "シボレー トラック", kTrucks, "1993年", "オシャワ トラック (オンタリオ州)", ""},
    {"1GYEK63N94R311853", kUsa, kGm, "キャデラック MPV (エスカレード・SRX)", kTrucks, "2004年", "アーリントン (テキサス州)", ""},
    // 2000 Chevrolet Tracker (CAMI), listed with make, model and year in several
    // public vehicle seed files.
    {"2CNBJ13C3Y6924710", kCanada, "CAMI (GM・スズキ合弁)", "シボレー MPV (CAMI 製: トラッカー)", kTrucks, "2000年", "インガソル (オンタリオ州, CAMI)", ""},
    // 1992 Geo Prizm built by NUMMI, the VIN in the photo address of a bid.cars
    // auction ("1992-GEO-Prizm-1Y1SK5463NZ058407"): Z is NUMMI's Fremont.
    {"1Y1SK5463NZ058407", kUsa, "NUMMI (GM・トヨタ合弁)", "ジオ (NUMMI 製: プリズム)", kCars, "1992年", "フリーモント (カリフォルニア州, NUMMI)", ""},
    // A 1998 Cadillac Catera built by Opel in Ruesselsheim (W06, R), a 1996 Chevrolet
    // Lumina from Oshawa's car plant #2 and a 2008 Buick Enclave from Lansing Delta
    // Township (5GA, a Lambda crossover), each listed with make and model (the
    // Lumina and the Enclave also with the year) in a public vehicle seed file or
    // test-vehicle list.
    {"W06VR52R9WR220134", "ドイツ", "オペル (ドイツ, GM 傘下)", "キャデラック (オペル製: カテラ)", kCars, "1998年", "リュッセルスハイム (ヘッセン州)", ""},
    {"2G1WL52M2T1187676", kCanada, kGm, "シボレー (乗用車)", kCars, "1996年", "オシャワ 第2 (オンタリオ州)", ""},
    {"5GAEV23778J206256", kUsa, kGm, "ビュイック MPV (レイニア・エンクレーブ)", kTrucks, "2008年", "ランシング デルタタウンシップ (ミシガン州)", ""},
    // 1982 Chevrolet Corvette, a Mecum auction lot listed in a public vehicle seed
    // file: the 1981-84 layout (A restraint, Y series, 07 body), Bowling Green.
    {"1G1AY0788C5117947", kUsa, kGm, "シボレー (乗用車)", kCars1981, "1982年", "ボウリンググリーン (ケンタッキー州)", ""},

    // Model years 2010 to 2026. A letter in position 7 puts position 10 in the
    // 2010-2039 cycle; the plants are GM's codes of that era (vPIC's plant schemas
    // of the WMI and year, B1).
    // The examples (issue 14): a 2017 Bolt EV from Orion (vPIC also files
    // its code 4 under Lansing Grand River; GM built it in Orion), a 2017 Volt from
    // Detroit-Hamtramck, a 2021 Silverado 1500 from Fort Wayne, a 2014 SRX from Ramos
    // Arizpe, a 2013 Spark from GM Korea's Changwon plant (KL8 exists from 2012
    // only: no 1983) and a 2022 Equinox from CAMI.
    {"1G1FW6S07H4179725", kUsa, kGm, "シボレー (乗用車)", kCars, "2017年", "オリオン (ミシガン州)", ""},
    {"1G1RB6S57HU119593", kUsa, kGm, "シボレー (乗用車)", kCars, "2017年", "ハムトラミック (デトロイト, ミシガン州)", ""},
    {"1GCPYFED0MZ278517", kUsa, kGm, "シボレー トラック", kTrucks2010, "2021年", "フォートウェイン (インディアナ州)", ""},
    {"3GYFNEE37ES675267", kMexico, kGm, "キャデラック MPV", kTrucks2010, "2014年", "ラモスアリスペ (コアウイラ州)", ""},
    {"KL8CD6S91DC510760", kKorea, kGmKorea, "シボレー (GM 韓国製)", kCars, "2013年", "チャンウォン (慶尚南道)", ""},
    {"2GNAXNEV8N6128817", kCanada, kGm, "シボレー MPV", kTrucks2010, "2022年", "インガソル (オンタリオ州, CAMI)", ""},
    // Listings of the badvin.com vehicle-history site, each page naming year, make
    // and model: a 2015 Sonic (Orion), 2012 and 2024 Enclaves (Lansing Delta
    // Township), a 2024 Silverado 1500 (Fort Wayne), and from GM Korea a 2016 Encore,
    // a 2023 Encore GX (both Bupyeong) and a 2025 Trax (Changwon), MPVs with a car
    // digit in position 3.
    {"1G1JC6SH3F4123836", kUsa, kGm, "シボレー (乗用車)", kCars, "2015年", "オリオン (ミシガン州)", ""},
    {"5GAKVDED4CJ334237", kUsa, kGm, "ビュイック MPV", kTrucks2010, "2012年", "ランシング デルタタウンシップ (ミシガン州)", ""},
    {"5GAEVCKW0RJ107665", kUsa, kGm, "ビュイック MPV", kTrucks2010, "2024年", "ランシング デルタタウンシップ (ミシガン州)", ""},
    {"1GCPABEK3RZ389615", kUsa, kGm, "シボレー トラック", kTrucks2010, "2024年", "フォートウェイン (インディアナ州)", ""},
    {"KL4CJASB7GB591712", kKorea, kGmKorea, "ビュイック MPV (GM 韓国製)", kMpv2010, "2016年", "プピョン (インチョン広域市)", ""},
    {"KL4MMCSL6PB005520", kKorea, kGmKorea, "ビュイック MPV (GM 韓国製)", kMpv2010, "2023年", "プピョン (インチョン広域市)", ""},
    {"KL77LHEP7SC086092", kKorea, kGmKorea, "シボレー MPV (GM 韓国製)", kMpv2010, "2025年", "チャンウォン (慶尚南道)", ""},
    // A car-rental web app's seed data in a public repository (VIN, make, model and
    // year): a 2017 Buick Envision built by Shanghai GM in Yantai (LRB exists from
    // 2016 only), a 2023 Trailblazer from Bupyeong and a 2022 Yukon from Arlington.
    {"LRBFXESX6HD117758", "中国", "上海 GM (上海汽車・GM 合弁)", "ビュイック MPV (上海 GM 製: エンビジョン)", kTrucks2010, "2017年", "煙台 (山東省, 上海 GM 東岳)", ""},
    {"KL79MNSL4PB194091", kKorea, kGmKorea, "シボレー MPV (GM 韓国製)", kMpv2010, "2023年", "プピョン (インチョン広域市)", ""},
    {"1GKS1BKD0NR264988", kUsa, kGm, "GMC MPV", kTrucks2010, "2022年", "アーリントン (テキサス州)", ""},
    // A 2017 Chevrolet SS built by Holden in Elizabeth, the VIN of a vehicle-transport
    // order in a public dispatch tool's test data ("2017 Chevrolet SS").
    {"6G3F15RW7HL308730", "オーストラリア", "GM ホールデン (オーストラリア)", "シボレー (ホールデン製)", kCars, "2017年", "エリザベス (南オーストラリア州)", ""},
    // A 2019 Buick Regal built by Opel (then PSA's) in Ruesselsheim: a VIN of a public
    // VIN decoder's benchmark list; vPIC's W04 schemas of 2019 are the Regal's.
    {"W04GV8SX8K1013322", "ドイツ", "オペル (ドイツ)", "ビュイック (オペル製: リーガル・カスケーダ)", kCars, "2019年", "リュッセルスハイム (ヘッセン州)", ""},
};
// clang-format on

// The fields a decoding looks up for positions 4 to 8.
constexpr Field kPositions4To8[] = {
    Field::Label_45C,  Field::Label_6C,   Field::Label_7C,   Field::Label_8_1C,
    Field::Label_8_2C, Field::Label_8_3C, Field::Label_8_4C, Field::Label_8_6C,
};

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(RealGmVins, DecodeToWhatTheirSourcesState)
{
    for (const RealVin& c : kRealVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;

        EXPECT_EQ(form.text(Field::LabelCountry), c.country);
        EXPECT_EQ(form.text(Field::LabelMANUFACTUER), c.maker);
        EXPECT_EQ(form.text(Field::LabelMAKE), c.make);
        EXPECT_EQ(form.text(Field::LabelVinSystem), c.system);
        EXPECT_EQ(form.text(Field::Label_10C), c.year);
        EXPECT_EQ(form.text(Field::Label_11C), c.plant);
        EXPECT_EQ(form.text(Field::Label_12C), c.vin.substr(11));
        if (!c.engine.empty()) {
            EXPECT_TRUE(contains(form.text(Field::Label_8_1C), c.engine)) << form.text(Field::Label_8_1C);
            for (const Field field : kPositions4To8)
                EXPECT_NE(form.text(field), kFallbackText) << fieldName(field);
        }
    }
}

// The Test button's sample: a 1998 Chevrolet with an uncommon car line "JS" (the
// file names the J-body line without a confirmed series, then the older meaning).
TEST(RealGmVins, SampleOfTheTestButtonDecodesSensibly)
{
    ShippedForm shipped;
    shipped.form.Button2Click();
    ASSERT_TRUE(shipped.host.messages.empty()) << shipped.message();
    const TMainForm& form = shipped.form;
    EXPECT_EQ(form.text(Field::LabelCountry), kUsa);
    EXPECT_EQ(form.text(Field::LabelMANUFACTUER), kGm);
    EXPECT_EQ(form.text(Field::LabelMAKE), "シボレー (乗用車)");
    EXPECT_EQ(form.text(Field::LabelVinSystem), kCars);
    // GM filed no Chevrolet car line JS for 1998, so the file names none.
    EXPECT_EQ(form.text(Field::Label_45C), kFallbackText);
    EXPECT_TRUE(contains(form.text(Field::Label_6C), "4ドア セダン"));
    EXPECT_TRUE(contains(form.text(Field::Label_7C), "エアバッグ"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_1C), "L82"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_2C), "3.1L"));
    EXPECT_TRUE(contains(form.text(Field::Label_8_3C), "V6"));
    EXPECT_EQ(form.text(Field::Label_10C), "1998年");
    EXPECT_EQ(form.text(Field::Label_11C), "シュリーブポート (ルイジアナ州)");
    for (const Field field : kPositions4To8) {
        if (field != Field::Label_45C) {
            EXPECT_NE(form.text(field), kFallbackText) << fieldName(field);
        }
    }
}

// A truck VIN fills the three lines of Label_45C from their own sections.
TEST(RealGmVins, TruckVinFillsTheThreeLinesOfItsWeightBrakeAndChassisField)
{
    ShippedForm shipped;
    ASSERT_TRUE(shipped.enter("1GCEK19T96Z235844")) << shipped.message();
    const TMainForm& form = shipped.form;
    EXPECT_EQ(form.text(Field::Label_45C), "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)");
    EXPECT_EQ(form.text(Field::Label_6C), "1/2 トン (1500 等)");
    EXPECT_EQ(form.text(Field::Label_7C), "エクステンデッド キャブ");
}

// Position 10 with position 7's rule, where a code names no model year yet: a
// letter in position 7 puts the code in the cycle of 2010 on, whose codes after
// the last model year on sale (2027) name no vehicle, so the year is 不明, not
// 2035. VINs made for this test from real patterns, with right check characters.
TEST(RealGmVins, ModelYearCodesOfYearsNotYetOnSaleShowNoYear)
{
    const struct {
        std::string_view vin;
        std::string_view year;
    } cases[] = {
        {"1G1ZD5ST9VF100000", "2027年"}, // letter in 7, V: the last model year on sale
        {"1G1ZD5ST95F100000", kFallbackText}, // letter in 7, 5 would be 2035
        {"1G1ZD51T75F100000", "2005年"}, // digit in 7: the cycle of 1980-2009
        {"4T1BB3EK28U118081", kFallbackText}, // another maker's WMI, 8 would be 2038
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(Field::Label_10C), c.year);
    }
}

// Model year 2027: GM's latest filing in the pinned vPIC copy, its schemas that run on
// read for that year. VINs made for this test from vPIC's own patterns of the WMI and
// model year 2027 (the patterns' characters, the check digit computed, serial 100001),
// not real: one of each layout, EVs under their own names, the body before the restraint
// code in the truck layout, and models that had ended by then, which name nothing: the
// 2025 XT4's codes, and the 2019-2022 pickup's line codes (vPIC gives them the Silverado
// LTD, whose last model year was 2022).
TEST(RealGmVins, ModelYear2027ReadsGmsLatestFiling)
{
    struct Case {
        std::string_view vin;
        Field field;
        std::string_view expected;
    };
    constexpr Case kCases[] = {
        // Car layout: the 2027 Bolt, filed only for 2027, and the Corvette.
        {"1G1FY6EV8VF100001", Field::Label_45C, "ボルト LT (前輪駆動)"},
        {"1G1FY6EV8VF100001", Field::Label_8_2C, "電気モーター"},
        {"1G1FY6EV8VF100001", Field::Label_11C, "フェアファックス (カンザス州)"},
        {"1G1YA2D7XV5100001", Field::Label_45C, "コルベット 1LT"},
        {"1G1YA2D7XV5100001", Field::Label_11C, "ボウリンググリーン (ケンタッキー州)"},
        // The car layout's MPVs with a digit in position 3: the Encore GX of GM Korea.
        {"KL4AMBSL5VB100001", Field::Label_45C, "アンコール GX"},
        {"KL4AMBSL5VB100001", Field::Label_8_1C, "L3T"},
        // Truck layout: the Silverado 1500, the Tahoe, the Equinox EV and the Hummer EV.
        {"1GCNAAEKXVZ100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (後輪駆動)"},
        {"1GCNAAEKXVZ100001", Field::Label_7C, "ピックアップ・拘束装置: 手動ベルト (AY0)"},
        {"1GCNAAEKXVZ100001", Field::Label_8_1C, "L3B"},
        {"1GNS5LEK7VR100001", Field::Label_45C, "7,001-8,000 lbs\n油圧ブレーキ\nタホ (後輪駆動)"},
        {"1GNS5LEK7VR100001", Field::Label_7C, "SUV (4ドア)・拘束装置: 手動ベルト (AYH)"},
        {"3GN7DLEP5VS100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nエクイノックス EV (前輪駆動)"},
        {"3GN7DLEP5VS100001", Field::Label_8_4C, "電気 (電池)"},
        {"1GKTEHDCXVU100001", Field::Label_45C, "10,001-14,000 lbs\n油圧ブレーキ\nハマー EV SUV (4WD)"},
        {"1GKTEHDCXVU100001", Field::Label_11C, "ハムトラミック (デトロイト, ミシガン州)"},
        // Models that had ended: no car line, body or engine.
        {"1GYFZCR4XVF100001", Field::Label_45C, "不明\n不明\n不明"},
        {"1GYFZCR4XVF100001", Field::Label_8_1C, kFallbackText},
        {"1GCPYFED9VZ278517", Field::Label_45C, "不明\n不明\n不明"},
        {"1GCPYFED9VZ278517", Field::Label_8_2C, kFallbackText},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(c.field), c.expected);
        EXPECT_EQ(shipped.form.text(Field::Label_10C), "2027年");
    }
}
