// SPDX-License-Identifier: MIT
// Real GM truck and MPV VINs decoded through the form model with the shipped
// lookup file: every field the truck sections fill, as its whole text. Each VIN
// is published by the source named beside it, which also states the vehicle;
// what the positions mean follows GM's truck VIN tables and NHTSA vPIC's GM
// truck schemas of the model year, the sources the file names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Main.h"
#include "shipped_form.h"

using namespace zodavavi;

namespace {


struct TruckVin {
    std::string_view vin;
    std::string_view line;         // Label_45C: GVWR, brakes, line and chassis
    std::string_view series;       // Label_6C
    std::string_view body;         // Label_7C
    std::string_view rpo;          // Label_8_1C
    std::string_view displacement; // Label_8_2C
    std::string_view cylinders;    // Label_8_3C
    std::string_view fuel;         // Label_8_4C
    std::string_view origin;       // Label_8_6C
};

constexpr std::string_view kHalfTon = "1/2 トン (1500 等)";
constexpr std::string_view kThreeQuarterTon = "3/4 トン (2500 等)";
constexpr std::string_view kGmV8 = "GM (シボレー V8, 米国)";
constexpr std::string_view kGmV8UsCanada = "GM (シボレー V8, 米国・カナダ)";
constexpr std::string_view kGm = "GM (シボレー, 米国)";
constexpr std::string_view kAtlas = "GM (アトラス 直列エンジン, 米国)";
constexpr std::string_view kFlex = "SFI (フレックス燃料 E85)";
constexpr std::string_view kCsfi = "CSFI (セントラル SFI)";

// clang-format off
constexpr TruckVin kTruckVins[] = {
    // 1995 Chevrolet "GMT-400 Conventional Cab" built in Oshawa, test data of the
    // davidpeckham/vin library (vPIC decodes): Z is the 4.3 L LB4 until 1995, not
    // the 5.3 L L59 of 2002 on.
    {"2GCEC19Z0S1245490", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kHalfTon,
     "エクステンデッド キャブ", "LB4", "4.3L (262)", "V6", "TBI", kGm},
    // 1996 Chevrolet "GMT-400 Conventional Cab", same test data: W the Vortec 4300.
    {"1GCEC14W6TZ228585", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    // 2001 Chevrolet "Silverado 2500 3/4 Ton", same test data.
    {"1GCHK29U21E231713", "9,001-10,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kThreeQuarterTon,
     "エクステンデッド キャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    // 1984 Chevrolet K10 short bed and 1983 GMC K1500, the owners' records in the
    // seed data of a public vehicle-records application.
    {"1GCEK14L9EJ147915", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "LS9", "5.7L (350)", "V8", "キャブレター (4バレル)", kGmV8},
    {"1GTEK14H6DJ501481", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "LE9", "5.0L (305)", "V8", "キャブレター (4バレル)", kGmV8},
    // 2001 Chevrolet Astro, the owner's own van in the tests of a public web application.
    {"1GNDM19W41B138351", "5,001-6,000 lbs\n油圧ブレーキ\nアストロ・サファリ 後輪駆動", kHalfTon,
     "エクステンデッド バン (ロングボディ)", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    // 1998 Chevrolet Venture, listed with make, model and year in public seed data.
    {"1GNDX03E8WD341403", "5,001-6,000 lbs\n油圧ブレーキ\nミニバン ロングホイールベース (前輪駆動)",
     "多目的車 (MPV, シリーズ区分なし)", "4ドア ミニバン (スライドドア 2枚)", "LA1", "3.4L (204)", "V6", "SFI",
     "GM (60度 V6, 米国)"},
    // 1998 Chevrolet S10 standard cab with the 2.2 L Vortec four, a public salvage
    // inventory sample.
    {"1GCCS1449WK235424", "4,001-5,000 lbs\n油圧ブレーキ\n小型・中型 4x2 (S-10・ブレイザー・トレイルブレイザー等)",
     kHalfTon, "2ドア キャブ (レギュラーキャブ)", "LN2", "2.2L (134)", "I4", "MFI", kGm},
    // 2005 Chevrolet TrailBlazer, a public sample vehicle database.
    {"1GNDT13S552325449", "5,001-6,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // 2004 GMC Sierra 2500HD SLT 4WD crew cab, named in a dealer's inventory address.
    {"1GTHK23U64F251261", "9,001-10,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kThreeQuarterTon,
     "4ドア クルーキャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    // 2006 GMC Envoy "4WD 6C 4D SUV", a salvage yard's parts listing.
    {"1GKDT13S562232445", "5,001-6,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // 1997 Pontiac Trans Sport, listed with make, model and year in public seed data.
    {"1GMDX03E8VD266902", "5,001-6,000 lbs\n油圧ブレーキ\nミニバン ロングホイールベース (前輪駆動)",
     "多目的車 (MPV, シリーズ区分なし)", "4ドア ミニバン (スライドドア 2枚)", "LA1", "3.4L (204)", "V6", "SFI",
     "GM (60度 V6, 米国)"},
    // 2008 Chevrolet Suburban, a public sample sales database.
    // vPIC's 2008 Chevrolet MPV schema: series 1 the half-ton LS.
    {"3GNFK16318G269795", "7,001-8,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", "1/2 トン (LS)",
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LC9", "5.3L (325)", "V8", "SFI (E85 対応, 気筒休止)",
     kGmV8},
    // 2009 Chevrolet "UTILITY 4D LS 4WD 5.3L V8", a vehicle line quoted in a public
    // document parser: series 1 the half-ton LS, as vPIC's 2009 MPV schema has it.
    {"1GNFK13029R208547", "7,001-8,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", "1/2 トン (LS)",
     "4ドア ユーティリティ", "LMG", "5.3L (325)", "V8", "SFI (E85 対応, 気筒休止)", kGmV8},
    // 2008 Chevrolet Silverado, the VIN in a public OBD tracker message parser's test.
    {"1GCEK19J48Z137290", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "エクステンデッド キャブ", "LY5", "5.3L (325)", "V8", "SFI (気筒休止)", kGmV8},
    // The truck and MPV VINs of decode_test.cpp, with the sources named there.
    {"1GNEK13ZX3R298984", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "4ドア ユーティリティ", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    {"1GNEK13T7YJ204464", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "4ドア ユーティリティ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"1GCEK19T96Z235844", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "エクステンデッド キャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"3GNEC16Z32G321433", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kHalfTon,
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    {"2CNBE13C3Y6933055", "3,001-4,000 lbs\n油圧ブレーキ\n小型 4x2 (トラッカー等)", kHalfTon,
     "4ドア ユーティリティ", "L34 (J20)", "2.0L", "I4", "MFI", "スズキ (日本)"},
    {"1GNDT13W2X2112254", "5,001-6,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)",
     kHalfTon, "4ドア ユーティリティ", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    {"1GHDT13S842114585", "5,001-6,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // (python-libvin names this Acadia "Acadia AWD" after fueleconomy.gov.)
    {"1GKEV13728J123735", "6,001-7,000 lbs\n油圧ブレーキ\nラムダ系 AWD (アカディア)", "1/2 トン (グレード 1)",
     "4ドア ユーティリティ", "LY7", "3.6L", "V6", "SFI (可変バルブ)", "GM (高出力 V6, 米国等)"},
    {"5GRGN23U25H106645", "8,001-9,000 lbs\n油圧ブレーキ\nハマー H2・H3 系 (4x4)", kThreeQuarterTon,
     "4ドア ユーティリティ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"1GCGG29U751203383", "8,001-9,000 lbs\n油圧ブレーキ\nフルサイズ バン 4x2 (G バン・エクスプレス・サバナ)",
     kThreeQuarterTon, "エクステンデッド バン (ロングボディ)", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"2GCEK13T661195420", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "4ドア クルーキャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"3GNEK12Z35G151684", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "4ドア ピックアップ型 ユーティリティ (アバランチ・H2 SUT 等)", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    // The further truck and MPV VINs of decode_test.cpp, sources named there; vPIC's
    // 2006 Escalade schema reads 66 as the long ESV and 62 as the EXT.
    {"2GTEC19T231296115", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kHalfTon,
     "エクステンデッド キャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"1GTHC29U21E142995", "9,001-10,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kThreeQuarterTon,
     "エクステンデッド キャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"3GYFK66NX5G204649", "7,001-8,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", "1/2 トン 高級仕様 (デナリ・エスカレード等)",
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LQ9", "6.0L (364)", "V8", "SFI", kGmV8},
    {"1GKET16P436178491", "6,001-7,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)", kHalfTon,
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LM4", "5.3L (325)", "V8", "SFI", kGmV8},
    {"1GCEK19B45E223906", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", kHalfTon,
     "エクステンデッド キャブ", "L33", "5.3L (325)", "V8", "SFI", kGmV8},
    {"2GCEC19K6P1198797", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x2 (C/K の C)", kHalfTon,
     "エクステンデッド キャブ", "L05", "5.7L (350)", "V8", "TBI", kGmV8},
    {"1GYEK63N94R311853", "6,001-7,000 lbs\n油圧ブレーキ\nフルサイズ 4x4 (C/K の K)", "1/2 トン 高級仕様 (デナリ・エスカレード等)",
     "4ドア ユーティリティ", "LQ9", "6.0L (364)", "V8", "SFI", kGmV8},
    {"2CNBJ13C3Y6924710", "3,001-4,000 lbs\n油圧ブレーキ\n小型 4x4 (トラッカー等)", kHalfTon,
     "4ドア ユーティリティ", "L34 (J20)", "2.0L", "I4", "MFI", "スズキ (日本)"},
};
// clang-format on

} // namespace

TEST(RealGmTruckVins, DecodeToOneExactTextInEveryTruckField)
{
    for (const TruckVin& c : kTruckVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;

        EXPECT_EQ(form.text(Field::Label_45C), c.line);
        EXPECT_EQ(form.text(Field::Label_6C), c.series);
        EXPECT_EQ(form.text(Field::Label_7C), c.body);
        EXPECT_EQ(form.text(Field::Label_8_1C), c.rpo);
        EXPECT_EQ(form.text(Field::Label_8_2C), c.displacement);
        EXPECT_EQ(form.text(Field::Label_8_3C), c.cylinders);
        EXPECT_EQ(form.text(Field::Label_8_4C), c.fuel);
        EXPECT_EQ(form.text(Field::Label_8_6C), c.origin);
    }
}

// Where two truck lines used one engine character in the same model year, the
// line or the make decides. VINs made for this test from real patterns (their
// check digits computed): a 2006 Silverado 2500HD and a 2006 HHR with "D", a
// 2007 Saturn Vue Green Line and a 2007 Silverado Classic from Oshawa with "Z", a
// 1982 El Camino (a car engine) and a 1982 C10 with "H"; the 2006 Uplander's line
// "V" is the long minivan, the 2008 Acadia's a crossover; in 2007 at Saturn and in
// 2009 at Chevrolet line "V" was both, and the engine tells them apart.
TEST(RealGmTruckVins, LineOrMakeChoosesBetweenMeaningsOfTheSameYear)
{
    struct Case {
        std::string_view vin;
        Field field;
        std::string_view expected;
    };
    constexpr Case kCases[] = {
        {"1GCHK23D06F100001", Field::Label_8_1C, "LBZ"},
        {"3GNDA13D86S500001", Field::Label_8_1C, "L61"},
        {"5GZCZ33Z77S800001", Field::Label_8_1C, "LAT"},
        {"2GCEK19ZX71100001", Field::Label_8_1C, "L59"},
        {"1GCCW80H7CR100001", Field::Label_8_1C, "LG4"},
        {"1GCEC14H5CJ100001", Field::Label_8_1C, "LE9"},
        {"1GNDV23L06D100001", Field::Label_7C, "4ドア ミニバン (スライドドア 2枚)"},
        {"1GKEV13778J100001", Field::Label_7C, "4ドア ユーティリティ"},
        {"5GZEV33717J100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nラムダ系 AWD (アウトルック)"},
        {"5GZDV23117D100001", Field::Label_45C, "5,001-6,000 lbs\n油圧ブレーキ\nミニバン ロング (リレー)"},
        {"1GNEV23D49S100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nラムダ系 AWD (トラバース)"},
        {"1GNDV23W29D100001", Field::Label_7C, "4ドア ミニバン (スライドドア 2枚)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        EXPECT_EQ(form.text(c.field), c.expected);
    }
}
