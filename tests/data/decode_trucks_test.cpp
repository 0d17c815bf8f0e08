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
    {"2GCEC19Z0S1245490", "6,001-7,000 lbs\n油圧ブレーキ\nC/K 系 GMT400 (後輪駆動)", kHalfTon,
     "エクステンデッド キャブ", "LB4", "4.3L (262)", "V6", "TBI", kGm},
    // 1996 Chevrolet "GMT-400 Conventional Cab", same test data: W the Vortec 4300.
    {"1GCEC14W6TZ228585", "6,001-7,000 lbs\n油圧ブレーキ\nC/K 系 GMT400 (後輪駆動)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    // 2001 Chevrolet "Silverado 2500 3/4 Ton", same test data.
    {"1GCHK29U21E231713", "9,001-10,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", kThreeQuarterTon,
     "エクステンデッド キャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    // 1984 Chevrolet K10 short bed and 1983 GMC K1500, the owners' records in the
    // seed data of a public vehicle-records application.
    {"1GCEK14L9EJ147915", "6,001-7,000 lbs\n油圧ブレーキ\nC/K ピックアップ (4WD)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "LS9", "5.7L (350)", "V8", "キャブレター (4バレル)", kGmV8},
    {"1GTEK14H6DJ501481", "6,001-7,000 lbs\n油圧ブレーキ\nC/K ピックアップ (4WD)", kHalfTon,
     "2ドア キャブ (レギュラーキャブ)", "LE9", "5.0L (305)", "V8", "キャブレター (4バレル)", kGmV8},
    // 2001 Chevrolet Astro, the owner's own van in the tests of a public web application.
    {"1GNDM19W41B138351", "5,001-6,000 lbs\n油圧ブレーキ\nアストロ (後輪駆動)", kHalfTon,
     "エクステンデッド バン (ロングボディ)", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    // 1998 Chevrolet Venture, listed with make, model and year in public seed data.
    {"1GNDX03E8WD341403", "5,001-6,000 lbs\n油圧ブレーキ\nベンチャー (前輪駆動)",
     "多目的車 (MPV, シリーズ区分なし)", "4ドア ミニバン (スライドドア 2枚)", "LA1", "3.4L (204)", "V6", "SFI",
     "GM (60度 V6, 米国)"},
    // 1998 Chevrolet S10 standard cab with the 2.2 L Vortec four, a public salvage
    // inventory sample.
    {"1GCCS1449WK235424", "4,001-5,000 lbs\n油圧ブレーキ\nS-10 ピックアップ (後輪駆動)",
     kHalfTon, "2ドア キャブ (レギュラーキャブ)", "LN2", "2.2L (134)", "I4", "MFI", kGm},
    // 2005 Chevrolet TrailBlazer, a public sample vehicle database.
    {"1GNDT13S552325449", "5,001-6,000 lbs\n油圧ブレーキ\nトレイルブレイザー (4WD)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // 2004 GMC Sierra 2500HD SLT 4WD crew cab, named in a dealer's inventory address.
    {"1GTHK23U64F251261", "9,001-10,000 lbs\n油圧ブレーキ\nシエラ (4WD)", kThreeQuarterTon,
     "4ドア クルーキャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    // 2006 GMC Envoy "4WD 6C 4D SUV", a salvage yard's parts listing.
    {"1GKDT13S562232445", "5,001-6,000 lbs\n油圧ブレーキ\nエンボイ (4WD)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // 1997 Pontiac Trans Sport, listed with make, model and year in public seed data.
    {"1GMDX03E8VD266902", "5,001-6,000 lbs\n油圧ブレーキ\nトランスポート (前輪駆動)",
     "多目的車 (MPV, シリーズ区分なし)", "4ドア ミニバン (スライドドア 2枚)", "LA1", "3.4L (204)", "V6", "SFI",
     "GM (60度 V6, 米国)"},
    // 2008 Chevrolet Suburban, a public sample sales database.
    // vPIC's 2008 Chevrolet MPV schema: series 1 the half-ton LS.
    {"3GNFK16318G269795", "7,001-8,000 lbs\n油圧ブレーキ\nサバーバン (4WD)", "1/2 トン (LS)",
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LC9", "5.3L (325)", "V8", "SFI (E85 対応, 気筒休止)",
     kGmV8},
    // 2009 Chevrolet "UTILITY 4D LS 4WD 5.3L V8", a vehicle line quoted in a public
    // document parser: series 1 the half-ton LS, as vPIC's 2009 MPV schema has it.
    {"1GNFK13029R208547", "7,001-8,000 lbs\n油圧ブレーキ\nタホ (4WD)", "1/2 トン (LS)",
     "4ドア ユーティリティ", "LMG", "5.3L (325)", "V8", "SFI (E85 対応, 気筒休止)", kGmV8},
    // 2008 Chevrolet Silverado, the VIN in a public OBD tracker message parser's test.
    {"1GCEK19J48Z137290", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", kHalfTon,
     "エクステンデッド キャブ", "LY5", "5.3L (325)", "V8", "SFI (気筒休止)", kGmV8},
    // The truck and MPV VINs of decode_test.cpp, with the sources named there.
    {"1GNEK13ZX3R298984", "6,001-7,000 lbs\n油圧ブレーキ\nタホ (4WD)", kHalfTon,
     "4ドア ユーティリティ", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    {"1GNEK13T7YJ204464", "6,001-7,000 lbs\n油圧ブレーキ\nタホ (4WD)", kHalfTon,
     "4ドア ユーティリティ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"1GCEK19T96Z235844", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", kHalfTon,
     "エクステンデッド キャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"3GNEC16Z32G321433", "6,001-7,000 lbs\n油圧ブレーキ\nサバーバン (後輪駆動)", kHalfTon,
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    {"2CNBE13C3Y6933055", "3,001-4,000 lbs\n油圧ブレーキ\nトラッカー (後輪駆動)", kHalfTon,
     "4ドア ユーティリティ", "L34 (J20)", "2.0L", "I4", "MFI", "スズキ (日本)"},
    {"1GNDT13W2X2112254", "5,001-6,000 lbs\n油圧ブレーキ\nブレイザー (4WD)",
     kHalfTon, "4ドア ユーティリティ", "L35", "4.3L (262)", "V6", kCsfi, kGm},
    {"1GHDT13S842114585", "5,001-6,000 lbs\n油圧ブレーキ\nブラバダ (4WD)",
     kHalfTon, "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", kAtlas},
    // (python-libvin names this Acadia "Acadia AWD" after fueleconomy.gov.)
    {"1GKEV13728J123735", "6,001-7,000 lbs\n油圧ブレーキ\nアカディア (AWD)", "1/2 トン (グレード 1)",
     "4ドア ユーティリティ", "LY7", "3.6L", "V6", "SFI (可変バルブ)", "GM (高出力 V6, 米国等)"},
    {"5GRGN23U25H106645", "8,001-9,000 lbs\n油圧ブレーキ\nハマー H2 (4WD)", kThreeQuarterTon,
     "4ドア ユーティリティ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"1GCGG29U751203383", "8,001-9,000 lbs\n油圧ブレーキ\nエクスプレス (後輪駆動)",
     kThreeQuarterTon, "エクステンデッド バン (ロングボディ)", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"2GCEK13T661195420", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", kHalfTon,
     "4ドア クルーキャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"3GNEK12Z35G151684", "6,001-7,000 lbs\n油圧ブレーキ\nアバランチ (4WD)", kHalfTon,
     "4ドア ピックアップ型 ユーティリティ (アバランチ・H2 SUT 等)", "L59", "5.3L (325)", "V8", kFlex, kGmV8},
    // The further truck and MPV VINs of decode_test.cpp, sources named there; vPIC's
    // 2006 Escalade schema reads 66 as the long ESV and 62 as the EXT.
    {"2GTEC19T231296115", "6,001-7,000 lbs\n油圧ブレーキ\nシエラ (後輪駆動)", kHalfTon,
     "エクステンデッド キャブ", "LM7", "5.3L (325)", "V8", "SFI", kGmV8UsCanada},
    {"1GTHC29U21E142995", "9,001-10,000 lbs\n油圧ブレーキ\nシエラ (後輪駆動)", kThreeQuarterTon,
     "エクステンデッド キャブ", "LQ4", "6.0L (364)", "V8", "SFI", kGmV8},
    {"3GYFK66NX5G204649", "7,001-8,000 lbs\n油圧ブレーキ\nエスカレード (4WD)", "1/2 トン 高級仕様 (デナリ・エスカレード等)",
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LQ9", "6.0L (364)", "V8", "SFI", kGmV8},
    {"1GKET16P436178491", "6,001-7,000 lbs\n油圧ブレーキ\n小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)", kHalfTon,
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "LM4", "5.3L (325)", "V8", "SFI", kGmV8},
    {"1GCEK19B45E223906", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", kHalfTon,
     "エクステンデッド キャブ", "L33", "5.3L (325)", "V8", "SFI", kGmV8},
    {"2GCEC19K6P1198797", "6,001-7,000 lbs\n油圧ブレーキ\nC/K 系 GMT400 (後輪駆動)", kHalfTon,
     "エクステンデッド キャブ", "L05", "5.7L (350)", "V8", "TBI", kGmV8},
    {"1GYEK63N94R311853", "6,001-7,000 lbs\n油圧ブレーキ\nエスカレード (4WD)", "1/2 トン 高級仕様 (デナリ・エスカレード等)",
     "4ドア ユーティリティ", "LQ9", "6.0L (364)", "V8", "SFI", kGmV8},
    {"2CNBJ13C3Y6924710", "3,001-4,000 lbs\n油圧ブレーキ\nトラッカー (4WD)", kHalfTon,
     "4ドア ユーティリティ", "L34 (J20)", "2.0L", "I4", "MFI", "スズキ (日本)"},
    // The 1981-2009 trucks and MPVs of issue 14, each named there with its model: the
    // line field names the model and, where GM's line letter gives it, the drive.
    {"1GYFC56299R410242", "7,001-8,000 lbs\n油圧ブレーキ\nエスカレード (後輪駆動)", "不明",
     "4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)", "L9H", "6.2L (376)", "V8", "SFI (E85 対応)", "GM (シボレー V8, 米国)"},
    {"3GNEK18K1SG116406", "6,001-7,000 lbs\n油圧ブレーキ\nタホ (4WD)", "1/2 トン (1500 等)",
     "2ドア ユーティリティ (ブレイザー・ジミー等)", "L05", "5.7L (350)", "V8", "TBI", "GM (シボレー V8, 米国)"},
    {"3GNEK13T02G250369", "6,001-7,000 lbs\n油圧ブレーキ\nアバランチ (4WD)", "1/2 トン (1500 等)",
     "4ドア ユーティリティ", "LM7", "5.3L (325)", "V8", "SFI", "GM (シボレー V8, 米国・カナダ)"},
    {"5GADS13S072592644", "5,001-6,000 lbs\n油圧ブレーキ\nレイニア (後輪駆動)", "1/2 トン (1500 等)",
     "4ドア ユーティリティ", "LL8", "4.2L", "I6", "SFI", "GM (アトラス 直列エンジン, 米国)"},
    {"5GZCZ53454S846342", "4,001-5,000 lbs\n油圧ブレーキ\nビュー", "不明",
     "4ドア ユーティリティ", "L66", "3.5L", "V6", "SFI", "ホンダ (日本・米国)"},
    {"1GHDT13W1W2701782", "5,001-6,000 lbs\n油圧ブレーキ\nブラバダ (4WD)", "1/2 トン (1500 等)",
     "4ドア ユーティリティ", "L35", "4.3L (262)", "V6", "CSFI (セントラル SFI)", "GM (シボレー, 米国)"},
    {"1GMDX03E5XD151936", "5,001-6,000 lbs\n油圧ブレーキ\nモンタナ (前輪駆動)", "多目的車 (MPV, シリーズ区分なし)",
     "4ドア ミニバン (スライドドア 2枚)", "LA1", "3.4L (204)", "V6", "SFI", "GM (60度 V6, 米国)"},
    {"2CKDL63F466028243", "5,001-6,000 lbs\n油圧ブレーキ\nトレント", "1/2 トン (グレード 6)",
     "4ドア ユーティリティ", "LNJ", "3.4L (204)", "V6", "SFI", "GM (上海 GM 製, 中国)"},
    // 2010-2026 (GM's layout of these years: 4 GVWR with cab or body, 5 line and drive, 6
    // series and trim, 7 restraint system, 8 engine, as vPIC's schemas of the WMI and
    // year file them). BODY TYPE shows the body that vPIC's Body Class and Doors give for
    // positions 4 to 6 where it fits the model, then the restraint code. Issue 14: a 2021
    // Silverado 1500 (5.3 L V8), a 2014 SRX and a 2022 Equinox (1.5 L four).
    {"1GCPYFED0MZ278517", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", "1500 (Trail Boss - LT)",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AY0)", "L84", "5.3L", "V8", "直噴", "GM"},
    {"3GYFNEE37ES675267", "5,001-6,000 lbs\n油圧ブレーキ\nSRX (AWD)", "Luxury",
     "SUV (4ドア)・拘束装置: 手動ベルト (AY0)", "LFX", "3.6L", "V6", "ガソリン (E85 対応)", "GM"},
    {"2GNAXNEV8N6128817", "4,001-5,000 lbs\n油圧ブレーキ\nエクイノックス (前輪駆動)", "Premier (1LZ)",
     "SUV (4ドア)・拘束装置: カーテン エアバッグ (AY0/AYC)", "LYX", "1.5L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    // The drive by GM's series letter (position 6): the crossovers' two runs of trims, the
    // first front drive, the second AWD. badvin.com listings that state the drive: 2019
    // Terrain Denali 2.0 L turbo FWD and SLT 1.5 L turbo AWD (issue 18's examples), 2021
    // Terrain SLE 1.5 L turbo "2 wheel drive - front", 2021 Equinox LT 1.5 L turbo AWD.
    {"3GKALSEX1KL102754", "4,001-5,000 lbs\n油圧ブレーキ\nテレイン (前輪駆動)", "Denali",
     "SUV (4ドア)", "LTG", "2.0L", "I4", "ガソリン ターボ", "GM"},
    {"3GKALVEV6KL320866", "4,001-5,000 lbs\n油圧ブレーキ\nテレイン (AWD)", "SLT",
     "SUV (4ドア)", "LYX", "1.5L", "I4", "ガソリン ターボ", "GM"},
    {"3GKALMEV2ML321977", "4,001-5,000 lbs\n油圧ブレーキ\nテレイン (前輪駆動)", "SLE",
     "SUV (4ドア)", "LYX", "1.5L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    {"3GNAXUEV4MS103262", "4,001-5,000 lbs\n油圧ブレーキ\nエクイノックス (AWD)", "LT (1LT)",
     "SUV (4ドア)", "LYX", "1.5L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    // Issue 18's 2013 Equinox 2LT AWD: the Equinox of 2010-2017 files each trim under two
    // letters too, but nothing public tells which is which drive, so the line is the model.
    {"2GNFLNEK4D6150464", "5,001-6,000 lbs\n油圧ブレーキ\nエクイノックス", "2LT",
     "SUV (4ドア)", "LEA", "2.4L", "I4", "ガソリン (E85 対応)", "GM"},
    // Used-vehicle listings on badvin.com (the page of each VIN states year, model, engine
    // and drive): 2021 Tahoe 6.2 L V8 4WD, 2023 Tahoe 5.3 L V8 4WD, 2021 Yukon XL 6.2 L
    // 4WD; 2019 Sierra 1500 AT4 6.2 L V8 4WD, 2020 Sierra 3500HD and 2022 Sierra 3500
    // Duramax diesel 4WD, 2019 Sierra 1500 2.7 L four 4WD, 2022 Sierra 3500 diesel 4WD.
    {"1GNSKTKL1MR406275", "7,001-8,000 lbs\n油圧ブレーキ\nタホ (4WD)", "High Country",
     "SUV (4ドア)・拘束装置: 前席センター・カーテン エアバッグ (AYQ)", "L87", "6.2L", "V8", "ガソリン", "GM"},
    {"1GNSKPKD4PR477782", "7,001-8,000 lbs\n油圧ブレーキ\nタホ (4WD)", "Z71",
     "SUV (4ドア)・拘束装置: 前席センター エアバッグ (AYQ)", "L84", "5.3L", "V8", "直噴 (気筒休止)", "GM"},
    {"1GKS2JKL3MR233554", "7,001-8,000 lbs\n油圧ブレーキ\nユーコン XL (4WD)", "Denali",
     "SUV (4ドア)・拘束装置: 前席センター・カーテン エアバッグ (AYQ)", "L87", "6.2L", "V8", "ガソリン", "GM"},
    {"3GTP9EEL8KG297425", "6,001-7,000 lbs\n油圧ブレーキ\nシエラ (4WD)", "1500 (AT4)",
     "ピックアップ (4ドア)", "L87", "6.2L", "V8", "ガソリン", "GM"},
    {"1GT49WEY2LF145812", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ (4WD)", "3500 (Denali)",
     "ピックアップ (4ドア)", "L5P", "6.6L", "V8", "ディーゼル ターボ", "GM (デュラマックス ディーゼル)"},
    {"1GT49VEYXNF270098", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ HD (4WD)", "3500 (AT4)",
     "ピックアップ・拘束装置: 手動ベルト (AY0)", "L5P", "6.6L", "V8", "ディーゼル 直噴 ターボ", "GM (デュラマックス ディーゼル)"},
    {"1GTR9BEK0KZ339584", "6,001-7,000 lbs\n油圧ブレーキ\nシエラ (4WD)", "1500 (SLE)",
     "ピックアップ", "L3B", "2.7L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    {"1GT49WEYXNF144927", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ HD (4WD)", "3500 (Denali)",
     "ピックアップ・拘束装置: 手動ベルト (AY0)", "L5P", "6.6L", "V8", "ディーゼル 直噴 ターボ", "GM (デュラマックス ディーゼル)"},
    // badvin.com listings: 2019 Express 6.0 L V8 flex-fuel rear drive, 2023 Express cargo
    // 4.3 L V6 rear drive; 2022 Colorado 3.6 L V6 4WD and four-cylinder rear drive, 2023
    // Colorado 2.7 L four 4WD; Acadias of 2024 (2.5 L turbo four, front drive), 2023 (2.0 L
    // turbo, AWD), 2020 (2.5 L, front drive) and 2023 (3.6 L V6, AWD). GM's series letters
    // name the drive (vPIC's 2018 filing names it for each letter: K SLE front drive, R SLE
    // and U SLT AWD; the 2024 filing's first run J-L, the Denali L among them, front drive).
    // GM's 2022 Colorado filing names the crew cab of position 4 G and P.
    {"1GAZGPFG4K1175647", "9,001-10,000 lbs\n油圧ブレーキ\nエクスプレス (後輪駆動)", "3500 乗用 (LT エクステンデッド)",
     "乗用バン・拘束装置: カーテン エアバッグ", "L96", "6.0L", "V8", "ガソリン (E85 対応)", "GM"},
    {"1GCWGAFP2P1203329", "8,001-9,000 lbs\n油圧ブレーキ\nエクスプレス (後輪駆動)", "2500 カーゴ",
     "カーゴバン・拘束装置: カーテン エアバッグ (AK5/ASF)", "LV1", "4.3L", "V6", "直噴 (可変バルブ)", "GM"},
    {"1GCGTDEN1N1104225", "5,001-6,000 lbs\n油圧ブレーキ\nコロラド (4WD)", "Z71",
     "ピックアップ (クルーキャブ)・拘束装置: 手動ベルト (AY0)", "LGZ", "3.6L", "V6", "直噴 (可変バルブ)", "GM"},
    {"1GCGSBEA6N1127603", "5,001-6,000 lbs\n油圧ブレーキ\nコロラド (後輪駆動)", "ワークトラック",
     "ピックアップ (クルーキャブ)・拘束装置: 手動ベルト (AY0)", "LCV", "2.5L", "I4", "直噴 (E85 対応, 可変バルブ)", "GM"},
    {"1GCPTFEK4P1135344", "6,001-7,000 lbs\n油圧ブレーキ\nコロラド (4WD)", "ZR2",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AYH)", "L3B", "2.7L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    {"1GKENLKS4RJ150373", "6,001-7,000 lbs\n油圧ブレーキ\nアカディア (前輪駆動)", "Denali",
     "SUV (4ドア)・拘束装置: 前席センター・前席サイド・カーテン エアバッグ (ASD)", "LK0", "2.5L", "I4", "直噴 ターボ", "GM"},
    {"1GKKNRL4XPZ124526", "6,001-7,000 lbs\n油圧ブレーキ\nアカディア (AWD)", "SLE",
     "SUV (4ドア)・拘束装置: 前席センター エアバッグ (AYY)", "LSY", "2.0L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    {"1GKKNKLA1LZ240365", "6,001-7,000 lbs\n油圧ブレーキ\nアカディア (前輪駆動)", "SLE",
     "SUV (4ドア)・拘束装置: 前席センター エアバッグ", "LCV", "2.5L", "I4", "ガソリン (E85 対応)", "GM"},
    {"1GKKNULS6PZ252294", "6,001-7,000 lbs\n油圧ブレーキ\nアカディア (AWD)", "SLT",
     "SUV (4ドア)・拘束装置: 前席センター エアバッグ (AYY)", "LGX", "3.6L", "V6", "直噴 (可変バルブ)", "GM"},
    // 2025 Blazer EVs of dealer listings, quoted with the drive of each (FWD, AWD, RWD and the
    // SS, AWD) in a public repository's EV-data tests: the drive unit of position 8 names the
    // drive, as vPIC's Other Engine Info files it (M "FWD", J "FWD, EAWD", K "RWD", L "RWD, PAWD").
    {"3GNKDBRM0SS254972", "6,001-7,000 lbs\n油圧ブレーキ\nブレイザー EV (前輪駆動)", "LT",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYD)", "X0B", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"3GNKD1RJ3SS153232", "6,001-7,000 lbs\n油圧ブレーキ\nブレイザー EV (AWD)", "RS",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYD)", "X0C", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"3GNKDHRK7SS178250", "6,001-7,000 lbs\n油圧ブレーキ\nブレイザー EV (後輪駆動)", "RS",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYD)", "X0D", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"3GNKDERL7SS254220", "6,001-7,000 lbs\n油圧ブレーキ\nブレイザー EV (AWD)", "SS",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYD)", "X0E", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    // Live listings in the same repository's tests: a 2026 Sierra EV AT4 and a 2025 Sierra EV
    // Max Range, a 2026 Hummer EV pickup 3X and a 2026 Hummer EV SUV 3X. Every drive unit of
    // these is filed "EAWD, 2-MOTOR" or "3-MOTOR": GM's e4WD.
    {"1GT4EVEL0TU417635", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ EV (4WD)", "AT4 24",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AYH)", "XRJ", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GT40LEL3SU408686", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ EV (4WD)", "Denali",
     "ピックアップ・拘束装置: 手動ベルト (AYH)", "XRJ + ETN", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GT4EDDA2TU600125", "10,001-14,000 lbs\n油圧ブレーキ\nハマー EV ピックアップ (4WD)", "3X",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AJ7)", "XRL", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GKTERDC3TU604974", "10,001-14,000 lbs\n油圧ブレーキ\nハマー EV SUV (4WD)", "3X",
     "SUV (4ドア)・拘束装置: 手動ベルト (AJ7)", "XRL", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    // A 2016 Chevrolet Express named with its VIN in the policy notes of a public
    // repository: vPIC files its positions as the 3500 cutaway.
    {"1GB0GRFF2G1138353", "9,001-10,000 lbs\n油圧ブレーキ\nエクスプレス (後輪駆動)", "3500 カッタウェイ",
     "カッタウェイ (未完成車)・拘束装置: カーテン エアバッグ", "L20", "4.8L", "V8", "ガソリン (E85 対応)", "GM"},
    // badvin.com listings of Silverado 1500s: 2024 with the 2.7 L four, rear drive (line A of
    // 2022 on); 2021 with the 5.3 L V8 and 2020 with the 3.0 L diesel, both 4WD (line Y).
    {"1GCPABEK3RZ389615", "6,001-7,000 lbs\n油圧ブレーキ\nシルバラード (後輪駆動)", "1500 (Custom)",
     "ピックアップ・拘束装置: 手動ベルト (AY0)", "L3B", "2.7L", "I4", "直噴 ターボ (可変バルブ)", "GM"},
    {"3GCUYEED1MG203631", "7,001-8,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", "1500 (RST)",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AY0)", "L84", "5.3L", "V8", "ガソリン", "GM"},
    {"3GCUYGET7LG275080", "7,001-8,000 lbs\n油圧ブレーキ\nシルバラード (4WD)", "1500 (LTZ)",
     "ピックアップ (4ドア)", "LM2", "3.0L", "I6", "ディーゼル ターボ", "GM (デュラマックス ディーゼル)"},
    // EVs under their own names, not their engined namesakes': VINs of live dealer listings
    // quoted in the tests of a public EV range data set (model, year and trim stated
    // there), and a 2026 Equinox EV LT in a dealer's inventory address
    // (morristownchevrolet.com). A 2024 Blazer EV, a 2024 and a 2025 Sierra EV
    // Denali, a 2026 Hummer EV pickup 2X and a 2024 Hummer EV SUV 3X.
    {"3GN7DNRP2TS109533", "6,001-7,000 lbs\n油圧ブレーキ\nエクイノックス EV (前輪駆動)", "LT 2 PDE",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYD)", "X0B", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"3GNKDBRJ0RS212608", "6,001-7,000 lbs\n油圧ブレーキ\nブレイザー EV (AWD)", "2LT",
     "SUV (4ドア)・拘束装置: 手動ベルト (AYX)", "X0C", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GT401EL1RU401931", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ EV (4WD)", "Denali",
     "ピックアップ・拘束装置: 手動ベルト (AYH)", "XRJ + ETN", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GT10MED2SU412715", "9,001-10,000 lbs\n油圧ブレーキ\nシエラ EV (4WD)", "Denali",
     "ピックアップ・拘束装置: 手動ベルト (AYH)", "XRJ + ETI", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GT4EADD4TU602693", "10,001-14,000 lbs\n油圧ブレーキ\nハマー EV ピックアップ (4WD)", "3VL 2X",
     "ピックアップ (4ドア)・拘束装置: 手動ベルト (AJ7)", "XRJ", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
    {"1GKB0RDC9RU100285", "9,001-10,000 lbs\n油圧ブレーキ\nハマー EV SUV (4WD)", "3X",
     "SUV (4ドア)・拘束装置: 手動ベルト (AJ7)", "XRL + ETJ", "電気モーター", "なし", "電気 (電池)", "GM (電気駆動)"},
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
// 2009 at Chevrolet line "V" was both, and the engine tells them apart. vPIC files the
// 2024 Silverado EV as model "Silverado": its electric drive code (position 8) names it
// as the EV.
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
        {"5GZEV33717J100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nアウトルック (AWD)"},
        {"5GZDV23117D100001", Field::Label_45C, "5,001-6,000 lbs\n油圧ブレーキ\nリレー"},
        {"1GNEV23D49S100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\nトラバース (AWD)"},
        {"1GNDV23W29D100001", Field::Label_7C, "4ドア ミニバン (スライドドア 2枚)"},
        {"1GC40ZEL9RU100001", Field::Label_45C, "10,001-14,000 lbs\n油圧ブレーキ\nシルバラード EV (4WD)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        const TMainForm& form = shipped.form;
        EXPECT_EQ(form.text(c.field), c.expected);
    }
}

// The line letters of the 2025 full-size utilities, heavy-duty pickups and the Canyon
// name the drive as GM's other letters do: the 4WD-only trims (Z71, AT4, ZR2) stand
// under the 4WD letter alone in vPIC's filings. VINs made for this test from vPIC's
// 2025 patterns (their check digits computed): Tahoe LS on 5 and Z71 on 6, Suburban
// Z71, Silverado 2500 HD Work Truck on A, Sierra 2500 HD AT4 on U, Canyon Elevation
// on 1 and AT4 on 2.
TEST(RealGmTruckVins, LineLettersOf2025NameTheDrive)
{
    struct Case {
        std::string_view vin;
        std::string_view line;
    };
    constexpr Case kCases[] = {
        {"1GNS5MKD8SR100001", "7,001-8,000 lbs\n油圧ブレーキ\nタホ (後輪駆動)"},
        {"1GNS6PKDXSR100001", "7,001-8,000 lbs\n油圧ブレーキ\nタホ (4WD)"},
        {"1GNS6DKD1SR100001", "7,001-8,000 lbs\n油圧ブレーキ\nサバーバン (4WD)"},
        {"1GC1ALEY5SF100001", "9,001-10,000 lbs\n油圧ブレーキ\nシルバラード HD (後輪駆動)"},
        {"1GT4UPEY0SF100001", "10,001-14,000 lbs\n油圧ブレーキ\nシエラ HD (4WD)"},
        {"1GTP1BEK9S1100001", "6,001-7,000 lbs\n油圧ブレーキ\nキャニオン (後輪駆動)"},
        {"1GTP2DEK8S1100001", "6,001-7,000 lbs\n油圧ブレーキ\nキャニオン (4WD)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(Field::Label_45C), c.line);
    }
}

// A line letter of 1981-2009 names a line and its drive only in the years (and,
// where it is one make's, at the WMIs) GM used it so; elsewhere the line is 不明,
// never a join of two eras. VINs made for this test from real patterns (their check
// digits computed): the 2005 Montana SV6 with X, then the all-wheel-drive one, not
// the front-drive extended minivan X of 1997-2004; the 2005 SRX with E, the
// Tracker's 4x2 letter at CAMI only; a 2000 Tracker from CAMI; R in 1995, between
// the old R/V (to 1991) and the Lambdas (from 2007); W in 1988, after the last El
// Camino.
TEST(RealGmTruckVins, LineLettersAnswerOnlyInTheirYears)
{
    struct Case {
        std::string_view vin;
        std::string_view line;
    };
    constexpr Case kCases[] = {
        {"1GMDX33L75D100001", "5,001-6,000 lbs\n油圧ブレーキ\nモンタナ SV6 (AWD)"},
        {"1GYEE63A750100001", "6,001-7,000 lbs\n油圧ブレーキ\nSRX"},
        {"2CNBJ13C7Y6100001", "3,001-4,000 lbs\n油圧ブレーキ\nトラッカー (4WD)"},
        {"1GNER16K5SF100001", "6,001-7,000 lbs\n油圧ブレーキ\n不明"},
        {"1GCEW80HXJR100001", "6,001-7,000 lbs\n油圧ブレーキ\n不明"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(Field::Label_45C), c.line);
    }
}

// VINs made for this test from vPIC's own patterns of the WMI and model year (the
// pattern's characters, the check digit computed, serial 100001), each field as the
// pinned copy's patterns give it by vPIC's rule: the engine code decides the 2015
// Colorado's cylinders (the model schema's six under "TA" is for its V6 alone), so
// the 2.8 L Duramax four and the 6.2 L V8; the 2010 Cadillac hearse on line K with
// 0 in position 6; the 2011 Express with the LZ1 two-mode hybrid (second fuel
// electric); no 2024 SRX, whose schema ended with model year 2016; the 2011 Saab 9-4X
// built in Mexico with the 3.6 L and the Aero's 2.8 L turbo V6; the 2014 XTS funeral
// coach of 2GE; the 2018 Shanghai-built CT6 of LRE; the 3.0 L Duramax (LM2) of a 2021
// Suburban and a 2023 Sierra, an in-line six though vPIC files it V-shaped in most
// schemas; the LC8 of a 2018 Savana and a 2019 Silverado HD, a petrol V8 prepared for
// CNG or LPG (vPIC lists both; the VIN does not say which was fitted); the 2011 DTS
// limousine on the commercial chassis and a 2018 Yukon XL "SLT Standard Edition", their
// series' descriptive words in Japanese.
TEST(RealGmTruckVins, VinsMadeFromVpicPatternsShowWhatThePatternsGive)
{
    struct Case {
        std::string_view vin;
        Field field;
        std::string_view expected;
    };
    constexpr Case kCases[] = {
        {"1GBHTAK19FZ100001", Field::Label_8_3C, "I4"},
        {"1GBPTAKJ4FR100001", Field::Label_8_3C, "V8"},
        {"1GYLK0EF5A8100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\n霊柩車 (ハース)"},
        {"1GC6GDTJ1B0100001", Field::Label_8_4C, "ガソリン, ハイブリッド"},
        {"3GYWNFE56RA100001", Field::Label_45C, "8,001-9,000 lbs\n油圧ブレーキ\n不明"},
        {"3G0FNSED2BS100001", Field::Label_45C, "5,001-6,000 lbs\n油圧ブレーキ\n9-4X (サーブ)"},
        {"3G0FNSE60BS100001", Field::Label_8_3C, "V6"},
        {"2GEXG7EL6E1100001", Field::Label_45C, "6,001-7,000 lbs\n油圧ブレーキ\n霊柩車 (フューネラル コーチ)"},
        {"LREKA5AX4JU100001", Field::Label_45C, "不明\n不明\nCT6"},
        {"1GNSKCKT1MZ100001", Field::Label_8_3C, "I6"},
        {"3GTUHDST3PZ100001", Field::Label_8_3C, "I6"},
        {"1GT37AHB5JZ100001", Field::Label_8_4C, "ガソリン (CNG・LPG 対応)"},
        {"2GC5CTMB3KZ100001", Field::Label_8_4C, "ガソリン (CNG・LPG 対応)"},
        {"1GE7K9W31BZ100001", Field::Label_6C, "未完成車 リムジン (DTS)"},
        {"1GKS2JKJ7JR100001", Field::Label_6C, "SLT スタンダード エディション"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(c.field), c.expected);
    }
}

// BODY TYPE from 2010 on: the body vPIC files for positions 4 to 6 where it fits the
// model, then the restraint code of position 7. VINs made for this test from vPIC's
// patterns of their WMI and year (check digits computed): a 2012 Avalanche and a 2010
// Hummer H2 filed as sport utility trucks, a 2021 Silverado 3500 chassis cab with one
// and with two rows (position 4 3 and 4), a 2021 Express cutaway, a 2011 Cadillac
// hearse on the commercial chassis; a 2021 Silverado 1500 with a position 7 letter no
// filing names, which still shows its body; and a 2010 Opel GT from 1G0, a roadster
// that vPIC files as a coupe (no body shown), whose airbag-delete code is said so.
TEST(RealGmTruckVins, BodyTypeNamesTheBodyBeforeTheRestraint)
{
    struct Case {
        std::string_view vin;
        std::string_view body;
    };
    constexpr Case kCases[] = {
        {"3GNTKFE78CG100001", "SUT (荷台付き SUV, 4ドア)"},
        {"5GRGNCEU9AH100001", "SUT (荷台付き SUV, 4ドア)・拘束装置: カーテン エアバッグ"},
        {"1GB3YSEY8MF100001", "キャブシャシ (シングルキャブ)・拘束装置: 手動ベルト (AY0)"},
        {"1GB4YSEY2MF100001", "キャブシャシ (ダブルキャブ)・拘束装置: 手動ベルト (AY0)"},
        {"1GB0GRFG6M1100001", "カッタウェイ (未完成車)・拘束装置: カーテン エアバッグ (AK5/ASF)"},
        {"1GE8K8E31B9100001", "コマーシャル シャシ (未完成車)"},
        {"1GCPYFZD5MZ100001", "ピックアップ (4ドア)"},
        {"1G0MG1AAXAF100001", "拘束装置: 手動ベルト (エアバッグなし)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vin));
        ShippedForm shipped;
        ASSERT_TRUE(shipped.enter(c.vin)) << shipped.message();
        EXPECT_EQ(shipped.form.text(Field::Label_7C), c.body);
    }
}

// GM's WMIs of Isuzu's layout keep no rule for position 7, but GM's VINs took their
// 17-character form with model year 1981, so position 10 A is 2010 alone. The VIN is
// made for this test (a 2010 NPR's positions under 4GT, check digit computed).
TEST(RealGmTruckVins, IsuzuLayoutWmisReadAAs2010Alone)
{
    ShippedForm shipped;
    ASSERT_TRUE(shipped.enter("4GTK4PFB2AF100001")) << shipped.message();
    EXPECT_EQ(shipped.form.text(Field::Label_10C), "2010年");
    EXPECT_EQ(shipped.form.text(Field::LabelMAKE), "いすゞ 中型トラック (GM 製)");
}
