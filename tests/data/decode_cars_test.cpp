// SPDX-License-Identifier: MIT
// Real GM car VINs decoded through the form model with the shipped lookup file:
// the car line, body, restraint and engine fields must each show the one meaning
// that fits the VIN's own make, year and layout. Each VIN is published by the
// source named beside it, which also states the vehicle; what the positions mean
// follows GM's VIN tables and NHTSA's vPIC schemas, the sources of the file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Main.h"
#include "shipped_form.h"

using namespace zodavavi;

namespace {


struct CarVin {
    std::string_view vin;
    std::string_view line;     // Label_45C
    std::string_view body;     // Label_6C
    std::string_view restraint; // Label_7C
    std::string_view rpo;      // Label_8_1C
    std::string_view litres;   // Label_8_2C
    std::string_view cylinders; // Label_8_3C
    std::string_view fuel;     // Label_8_4C
    std::string_view origin;   // Label_8_6C
};

// clang-format off
constexpr CarVin kCarVins[] = {
    // 1982 Corvette, Mecum lot named in a public repository's vehicle fixture; the
    // 1981-84 layout: A manual belts, series Y, body 07, 8 the Cross-Fire L83.
    {"1G1AY0788C5117947", "コルベット", "2ドア ハッチバッククーペ (車体番号 07)", "手動ベルト (4桁目 A, -1984)",
     "L83", "5.7L (350)", "V8", "クロスファイア TBI (2基)", "GM (シボレー, 米国)"},
    // 1986 Corvette (C4 Corvette Registry thread): 1985-86 layout, car line and
    // series YY, body 07, no restraint code.
    {"1G1YY0787G5124859", "コルベット", "2ドア ハッチバッククーペ (車体番号 07)", "符号なし (1985-86年: 6-7桁は車体番号)",
     "L98", "5.7L (350)", "V8", "TPI", "GM (シボレー, 米国)"},
    // 1987 Buick GNX, Mecum Kissimmee lot S238 as recorded by CLASSIC.COM (cited in a
    // public research notes file): GJ Regal, body 1, restraint 1, 7 the intercooled LC2.
    {"1G4GJ1173HP449474", "リーガル", "2ドア クーペ (GM 27・37・47・57)", "手動ベルトのみ",
     "LC2", "3.8L (231)", "V6", "SFI ターボ (インタークーラー)", "GM (ビュイック, 米国)"},
    // 1996 Chevrolet B-body, check-digit example of a "Corvette VIN breakdown" document;
    // BL was both the Caprice Classic and the Impala SS, so the line names both.
    {"1G1BL52P7TR115520", "カプリス クラシック・インパラ SS", "4ドア セダン (GM 19・69)",
     "手動ベルト + 運転席・助手席エアバッグ (前席)", "LT1", "5.7L (350)", "V8", "SFI", "GM (シボレー, 米国)"},
    // 1996 Saturn SW1, bumper.com's decoder example: Saturn's car line ZH is the SL1,
    // SC2 or SW1 by body, and 8 the SOHC 1.9 L.
    {"1G8ZH8286TZ365097", "SW1", "4ドア ステーションワゴン (GM 35)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "L24", "1.9L", "I4", "MFI・SFI (SOHC)", "サターン (米国)"},
    // 1997 Oldsmobile Eighty-Eight, a salvage-yard inventory sample.
    {"1G3HN52K7V4814419", "エイティエイト (88) LS", "4ドア セダン (GM 19・69)",
     "手動ベルト + 運転席・助手席エアバッグ (前席)", "L36", "3.8L (231)", "V6", "SFI", "GM (ビュイック系 3800, 米国)"},
    // 1999 Corvette and 2001 Firebird Formula/Trans Am, a public list of GM engine
    // controller calibration files.
    {"1G1YY22G6X5111143", "コルベット", "2ドア (GM 07・08・77・87, ハッチバック等)",
     "手動ベルト + 運転席・助手席エアバッグ (前席)", "LS1", "5.7L (346)", "V8", "SFI", "GM (シボレー, 米国・カナダ)"},
    {"2G2FV22G112102638", "ファイヤーバード フォーミュラ・トランザム", "2ドア (GM 07・08・77・87, ハッチバック等)",
     "手動ベルト + 運転席・助手席エアバッグ (前席)", "LS1", "5.7L (346)", "V8", "SFI", "GM (シボレー, 米国・カナダ)"},
    // 2000 Pontiac Grand Prix GTP, vPIC decode page on carlook.net.
    {"1G2WR5216YF160755", "グランプリ GTP", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "L67", "3.8L (231)", "V6", "SFI (スーパーチャージャー付)", "GM (ビュイック系 3800, 米国)"},
    // 2004 Cadillac CTS-V, the calibration file list; restraint 7 is the rear side air
    // bags of vPIC's 2000-2005 GM car schemas.
    {"1G6DN57S040162128", "CTS-V", "4ドア セダン (GM 19・69)", "前席エアバッグ + 後席サイドエアバッグ",
     "LS6", "5.7L (346)", "V8", "SFI", "GM (シボレー, 米国)"},
    // Vehicles named with these VINs in public repositories' fixtures (each VIN passes
    // the check digit): 1997 Cadillac DeVille with a V8 (a salvage-yard data file),
    // 1998 Chevrolet Cavalier (a simulated-car table), 1999 Chevrolet Malibu sedan (a
    // car-club fixture), 2002 Buick LeSabre (a repair-shop test), 2004 Chevrolet
    // "Classic" fleet car, the Malibu Classic (a VIN-service mock).
    {"1G6KD54Y1VU257147", "ドゥビル", "4ドア セダン (GM 19・69)", "前席 + サイドエアバッグ",
     "LD8", "4.6L", "V8", "SFI (Northstar)", "GM (キャデラック Northstar, 米国)"},
    {"1G1JC5246W7180425", "キャバリエ", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "LN2", "2.2L (134)", "I4", "MFI・SFI", "GM (シボレー, 米国)"},
    {"1G1ND52J8X6272941", "マリブ", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "LG8", "3.1L (191)", "V6", "SFI", "GM (シボレー, 米国・カナダ)"},
    {"1G4HP54K62U201495", "ルセイバー Custom", "4ドア セダン (GM 19・69)", "前席 + サイドエアバッグ",
     "L36", "3.8L (231)", "V6", "SFI", "GM (ビュイック系 3800, 米国)"},
    {"1G1ND52F14M587843", "マリブ クラシック", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "L61", "2.2L", "I4", "SFI", "GM (Ecotec, 米国)"},
    // 2007 Pontiac G5, the typical VIN of GM's 2007 Passenger Car VIN System card.
    {"1G2AL15F877120231", "G5", "2ドア クーペ (GM 27・37・47・57)", "前席エアバッグ + 乗員センサー",
     "L61", "2.2L", "I4", "SFI", "GM (Ecotec, 米国)"},
    // 2008 Pontiac G8 built by Holden (the calibration file list): 6G2 takes the
    // Pontiac car lines; Y is the G8 GT's 6.0 L L76, not the LD8 of GM's other cars.
    {"6G2EC57Y18L120977", "G8", "4ドア セダン (GM 19・69)", "前席・サイド・ルーフ エアバッグ + 乗員センサー",
     "L76", "6.0L (364)", "V8", "SFI (気筒休止)", "GM (シボレー V8)"},
    // Cars the shared decode test names (their sources are cited there): a 1992 Geo
    // Prizm built by NUMMI (Toyota's 4A-FE), a 1996 Chevrolet Lumina from Oshawa and
    // a 1998 Cadillac Catera built by Opel.
    {"1Y1SK5463NZ058407", "プリズム (ジオ, NUMMI 製)", "4ドア セダン (GM 19・69)", "自動ベルト (パッシブ)",
     "4A-FE", "1.6L", "I4", "MFI (DOHC)", "トヨタ (NUMMI 向け)"},
    {"2G1WL52M2T1187676", "ルミナ", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "L82", "3.1L (191)", "V6", "SFI", "GM (シボレー, 米国・カナダ)"},
    {"W06VR52R9WR220134", "カテラ", "4ドア セダン (GM 19・69)", "手動ベルト + 運転席・助手席エアバッグ (前席)",
     "L81", "3.0L", "V6", "MFI・SFI (DOHC)", "オペル (ドイツ・英国)"},
    // 2004 Buick Rendezvous built in Mexico, the salvage-yard sample: a car make digit
    // with truck-style characters 4 to 7 (D GVWR, A front drive, 0 series, 3 body).
    {"3G5DA03E94S588069", "ランデブー 前輪駆動 (GVWR 5,001-6,000 lbs)", "MPV・SRV (シリーズ区分なし)",
     "4ドア ユーティリティ (SUV)", "LA1", "3.4L (204)", "V6", "SFI", "GM (シボレー, 米国・カナダ)"},
    // Model years 2010-2026: position 7 is a letter, and each meaning comes from vPIC's
    // schema of the VIN's own WMI and year. The issue's own examples (issue 14): a 2017
    // Bolt EV, whose engine fields name its electric drive and no cylinders (vPIC files
    // no drive-unit code for it, so the RPO field stays unknown, as in the trucks);
    // a 2017 Volt, the 1.5 L range extender with the electric drive; a 2013 Spark built
    // by GM Korea. vPIC files no restraint code S for these three, so it stays unknown.
    {"1G1FW6S07H4179725", "ボルト EV LT (前輪駆動)", "4ドア ハッチバック", "不明",
     "不明", "電気モーター", "なし", "電気 (電池)", "不明"},
    {"1G1RB6S57HU119593", "ボルト (Volt) Premier (前輪駆動)", "4ドア ハッチバック", "不明",
     "L3A", "1.5L + 電気モーター", "I4", "直噴, PHEV (充電式ハイブリッド)", "GM"},
    {"KL8CD6S91DC510760", "スパーク 1LT (前輪駆動)", "4ドア ハッチバック", "不明",
     "LL0", "1.2L", "I4", "ガソリン", "GM"},
    // Listings on badvin.com that state model, year and engine: a 2015 Sonic hatchback
    // with the 1.8 L four, a 2016 Impala with the 3.6 L flexible-fuel V6, a 2016 Buick
    // Encore with the 1.4 L turbo four and a 2023 Encore GX with the 1.3 L turbo three,
    // both built by GM Korea; and a 2017 Encore listed on edmunds.com (four-cylinder).
    // The Korean MPVs (KL4) keep the truck-style series in position 6 (with the line
    // in 5): the body field names the series where vPIC gives one.
    {"1G1JC6SH3F4123836", "ソニック LT (前輪駆動)", "4ドア ハッチバック", "不明",
     "LUW", "1.8L", "I4", "MFI (E85 対応)", "GM"},
    {"1G1145S39GU163660", "インパラ LTZ (2LZ, 前輪駆動)", "4ドア セダン", "不明",
     "LFX", "3.6L", "V6", "直噴 (可変バルブ・E85 対応)", "GM"},
    {"KL4CJASB7GB591712", "アンコール", "4ドア SUV・MPV", "不明",
     "LUV", "1.4L", "I4", "MFI ターボ (可変バルブ)", "GM"},
    {"KL4CJ1SB4HB057262", "アンコール", "4ドア SUV・MPV Sport Touring", "不明",
     "LUV", "1.4L", "I4", "MFI ターボ (可変バルブ)", "GM"},
    {"KL4MMCSL6PB005520", "アンコール GX", "4ドア SUV・MPV", "手動ベルト (AYF)",
     "L3T", "1.3L", "I3", "直噴ターボ (可変バルブ)", "GM"},
    // A 2014 Camaro LT coupe built in Oshawa (2G1), a row of a public used-car auction
    // data set quoted in a public repository; and a 2020 Bolt EV from a public
    // repository's list of sample Bolt VINs.
    {"2G1FB1E35E9238302", "カマロ LT (後輪駆動)", "2ドア クーペ", "手動ベルト (AY0)",
     "LFX", "3.6L", "V6", "直噴 (可変バルブ・E85 対応)", "GM"},
    {"1G1FY6S09L4105175", "ボルト EV LT (前輪駆動)", "4ドア ハッチバック", "不明",
     "不明", "電気モーター", "なし", "電気 (電池)", "不明"},
    // A 2017 Chevrolet SS built by Holden (6G3), named with its VIN on a public
    // repository's vehicle-transport dispatch sheet; the LS3 6.2 L V8.
    {"6G3F15RW7HL308730", "SS (後輪駆動)", "4ドア セダン", "不明",
     "LS3", "6.2L (376)", "V8", "SFI", "GM"},
    // A 2009 Vibe in the test data of the libvin library (EPA: automatic, 4 cylinders,
    // 2.4 L): code 0 of that year is the 2.4 L four. A 2025 Encore GX Sport Touring on
    // badvin.com (1.3 L, 3 cylinders, FWD): the cylinders GM files once for both engine
    // codes. Issue 18's 2013 Encore, whose series is "Leather": the body field names it as
    // a Japanese dealer writes it, after the body vPIC files for the line (positions 4-5).
    {"5Y2SP67069Z433697", "バイブ", "4ドア セダン・ハッチバック (GM 26・29・48・68)",
     "前席・サイド・ルーフ エアバッグ + 乗員センサー", "LAX", "2.4L", "I4", "SFI (DOHC)", "トヨタ (NUMMI 向け)"},
    {"KL4AMDSL0SB017924", "アンコール GX", "4ドア SUV・MPV", "手動ベルト (AYF)",
     "L3T", "1.3L", "I3", "直噴ターボ (可変バルブ)", "GM"},
    {"KL4CJGSB5DB108684", "アンコール", "4ドア SUV・MPV レザー", "不明",
     "LUV", "1.4L", "I4", "MFI ターボ (可変バルブ・E85 対応)", "GM"},
    // A 2021 Trailblazer LT in a dealer's used-vehicle feed quoted in a public repository
    // (VIN, price, miles): engine code 2, the 1.2 L turbo three, which GM builds with front
    // drive only (AWD comes with the 1.3 L), so the car line names the drive.
    {"KL79MPS22MB078483", "トレイルブレイザー (前輪駆動)", "4ドア SUV・MPV LT",
     "手動ベルト・ルーフ (カーテン) エアバッグ 全列 (AYF)", "LIH", "1.2L", "I3", "直噴ターボ (可変バルブ)", "GM"},
};
// clang-format on

} // namespace

TEST(RealGmCarVins, CarFieldsShowTheMeaningOfTheirMakeAndYear)
{
    for (const CarVin& c : kCarVins) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;

        EXPECT_EQ(form.text(Field::Label_45C), c.line);
        EXPECT_EQ(form.text(Field::Label_6C), c.body);
        EXPECT_EQ(form.text(Field::Label_7C), c.restraint);
        EXPECT_EQ(form.text(Field::Label_8_1C), c.rpo);
        EXPECT_EQ(form.text(Field::Label_8_2C), c.litres);
        EXPECT_EQ(form.text(Field::Label_8_3C), c.cylinders);
        EXPECT_EQ(form.text(Field::Label_8_4C), c.fuel);
        EXPECT_EQ(form.text(Field::Label_8_6C), c.origin);
    }
}

// VINs made for this test from vPIC's own patterns of the WMI and model year (the
// pattern's characters, the check digit computed, serial 100001), each field as the
// pinned copy's patterns give it by vPIC's rule: the 2016-2020 Trax and Tracker of
// KL7, told apart by position 6; the 2026 Corvette ZR1X, whose second fuel
// (electric) is filed on positions 4-5; the 2016 ELR, a range-extended plug-in; the
// cylinders filed once for two codes (2024 Corvette LT2, 2021 CT4 2.7 L); where a
// narrower engine pattern holds beside a wider one, the narrower decides (2025
// Envista 1.2 L three, 2021 Trax 1.4 L, 2026 Celestiq's motors), and a wider pattern
// of another engine lends nothing (the 2011 Caprice's 3.6 L is no turbo); an EV shows
// its drive unit's codes where vPIC files them (the Celestiq) and none where it does
// not (the 2022 Bolt EUV), the motor under the displacement; the 2016 CTS's LGX, a
// naturally aspirated V6 that vPIC flags as turbocharged, shows no turbo.
TEST(RealGmCarVins, VinsMadeFromVpicPatternsShowWhatThePatternsGive)
{
    struct Case {
        std::string_view vin;
        Field field;
        std::string_view expected;
    };
    constexpr Case kCases[] = {
        {"KL7LJRLE5GB100001", Field::Label_45C, "トラックス"},
        {"KL7CJ8ABXHB100001", Field::Label_45C, "トラッカー"},
        {"1G1YR2D45T5100001", Field::Label_8_4C, "直噴 (可変バルブ), ハイブリッド"},
        {"1G6RM1F48GL100001", Field::Label_8_2C, "1.4L + 電気モーター"},
        {"1G6RM1F48GL100001", Field::Label_8_4C, "PHEV (充電式ハイブリッド)"},
        {"1G1YA2D45R5100001", Field::Label_8_3C, "V8"},
        {"1G6DA5RL5M0100001", Field::Label_8_3C, "I4"},
        {"KL47LAEP3SB100001", Field::Label_8_3C, "I3"},
        {"KL7CJKSB2MB100001", Field::Label_8_2C, "1.4L"},
        {"1G6MF5R16TU100001", Field::Label_8_4C, "電気 (電池)"},
        {"1G6MF5R16TU100001", Field::Label_8_1C, "X0E + EXN"},
        {"1G1FZ6S06N4100001", Field::Label_8_1C, "不明"},
        {"1G1FZ6S06N4100001", Field::Label_8_2C, "電気モーター"},
        {"1G6AY5RS8GZ100001", Field::Label_8_4C, "直噴 (可変バルブ)"},
        {"1G1MK1FV0BF100001", Field::Label_8_4C, "直噴"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(c.field), c.expected);
    }
}
