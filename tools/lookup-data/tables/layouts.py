# SPDX-License-Identifier: MIT
"""The layouts of positions 4 to 8 (section [VIN_SYSTEM]) by WMI and model year, and the WMIs
whose model years position 10 reads apart (section [10]). Model years are (first, last) pairs."""

from tables.makers import ALL

T_CARS81 = "乗用車 (1981-84年): 4桁 乗員保護, 5桁 シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン"
T_CARS85 = "乗用車 (1985-86年): 4-5桁 車種・シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン"
T_CARS = "乗用車: 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン"
T_CARS_LETTER = "乗用車 (3桁目が英字の GM 車): 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン"
T_TRUCKS = "トラック・MPV: 4桁 GVWR とブレーキ, 5桁 車種と駆動, 6桁 シリーズ, 7桁 ボディ, 8桁 エンジン"
T_TRUCKS10 = "トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン"
T_MPV86 = ("MPV (-1986年の GMC・シボレー): 4-8桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ,"
           " 8桁 エンジン)")
T_CROSS = ("MPV (3G5 ランデブー・3G7 アズテック): 4-7桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ),"
           " 8桁 エンジン")
T_97X = "MPV (5S3 サーブ 9-7X): 4-7桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ), 8桁 エンジン"
T_MPV10 = "MPV (2010年-, 3桁目が数字): 4桁 GVWR とブレーキ, 5-6桁 車種・シリーズ, 7桁 乗員保護, 8桁 エンジン"
T_BRIGHTDROP = "商用 EV バン (ブライトドロップ): 4-8桁は組で車種・GVWR・ボディ・駆動モーターを表す"
T_OTHER = "GM 以外のメーカー: 4-8桁と11桁はそのメーカー独自の符号 (このファイルでは読まない)"
T_MARKET = "GM 系の海外向け VIN: 4-8桁はそのメーカー独自の符号 (このファイルでは読まない)"
# (WMIs, model years, key, text); first match wins; None: no text.
LAYOUTS = [
    ("1G5 1G8 2G5 2G8", (1981, 1986), "1", T_MPV86),
    ("3G5 3G7", ALL, "1", T_CROSS),
    ("5S3", ALL, "1", T_97X),
    ("KL4 KL7 4W5", (2010, 2039), "1", T_MPV10),
    ("2G5", (2022, 2039), "1", T_BRIGHTDROP),
    ("5G5", ALL, "1", T_BRIGHTDROP),
    ("1G0", (1981, 1986), "2", T_TRUCKS),
    ("1G0", (2007, 2039), "2", T_CARS_LETTER),
    # GM's makers abroad with layouts of their own: Opel and Vauxhall (R4: the
    # layouts of 1982-1997, of 1998 on, and of the Insignia and Astra J), Saab
    # (its own product-line and transmission codes), Holden (6H8, 6G1) and GM
    # Korea's export codes. W0V's Ampera-e, built to GM's layout in Orion, and
    # 6G1's US Caprice are keyed apart (AMPERA_E_LAYOUT, gm_layout_lines).
    ("W0L W0V KLY", ALL, "2", T_MARKET),
    ("YS3 6H8 KL3 6G1", ALL, "1", T_MARKET),
    ("LSG LRE KLA", ALL, "2", T_CARS_LETTER),
    # Isuzu's layout (W-series and other Isuzu-built trucks), and WMIs whose
    # layout vPIC leaves unclear: no text.
    ("J8B J8D 4KB 4KD 4KL 4GT J8C J8T JGC JGT 4GL 4NS 4GD 4G5 5GD 2CG 4W1 5G3 9BG 8AG 8GG", ALL, None, None),
]
LAYOUT_SOURCE = {
    T_CARS81: "vPIC's GM car schemas of those years key the model on position 5 and the body on 6-7 (B1); C1.",
    T_CARS85: "vPIC's GM car schemas key the car line on 4-5, the body on 6-7 (B1); C1.",
    T_CARS: "G1, G2 and vPIC's GM car schemas (B1; 2010 on the same positions: 1G1, KL8, 6G3).",
    T_CARS_LETTER: "cars with a letter in position 3 (vPIC Wmi table: Passenger Car; schemas, B1).",
    T_TRUCKS: "G1 (2002 Sierra), vPIC's GM truck and MPV schemas (B1).",
    T_TRUCKS10: "vPIC's GM truck and MPV schemas from 2010: GVWR/brake on 4, model and series on 5-6, restraint on 7 (B1).",
    T_MPV86: "the GMC and Chevrolet MPVs with a car digit, truck layout (vPIC 1981-1986 schemas, B1).",
    T_CROSS: "an MPV with truck-style characters 4 to 7 under a car digit (vPIC 3G5, 3G7 schemas, B1).",
    T_97X: "the Saab 9-7X built by GM, truck layout under a car digit (vPIC 5S3 schemas, B1).",
    T_MPV10: "MPVs with a car digit from 2010 (Encore, Trax, ZDX): vPIC GVWR/brake and restraint schemas (B1).",
    T_MARKET: "GM's makers abroad (Opel/Vauxhall R4, Saab, Holden, GM Korea's export codes, R3), whose "
              "positions 4 to 8 follow their own layouts, not GM North America's.",
    T_BRIGHTDROP: "vPIC's BrightDrop schemas key every element on positions 4 to 8 together (B1).",
}
# GM's WMIs abroad whose VINs of model years 2010 on are partly made to GM North
# America's layout (vPIC's schemas), partly to their makers' own: a VIN made to
# 49 CFR 565.15 has a letter in position 7 from model year 2010 (R1, R2), so one
# with a digit there is of the maker's own layout. (WMI, the VIN system's key, the
# years of position 10's codes there, after MARKET_YEARS, who makes them.) GM
# Korea's KL1 (its export VINs, e.g. a 2014 Cruze's KL1JF6889EK617029: positions
# 4-8 JF688, position 9 not the North American check character) and Shanghai GM's
# LSG (its home-market VINs).
OWN_LAYOUT_DIGIT_7 = [
    ("KL1", "1", (2010, 2030), "GM Korea's export VINs"),
    ("LSG", "2", (2010, 2028), "Shanghai GM's home-market VINs"),
]
# Isuzu's layout: GVWR over 10,000 lb and no rule for position 7.
HEAVY = {"J8B", "J8D", "4KB", "4KD", "4KL", "4GT"}
LIGHT_TYPES = {"Passenger Car", "Multipurpose Passenger Vehicle (MPV)", "Truck", "Incomplete Vehicle"}
# Their trucks include medium ones without the rule.
HEAVY_MAKERS = {"いすゞ", "三菱自動車", "ナビスター (インターナショナル)", "シフト・グループ (旧スパルタン)"}
# GM's WMIs abroad whose VINs do not all keep position 7's rule (their makers'
# own layouts put other codes there), but whose years of use fit in 30: a code
# of position 10 names the one year of that span, the codes of no year in it
# give 不明. (WMI, conditions on other positions, first, last year, source.)
# Opel and Vauxhall (W0L): position 10 is the model year in the layout of model
# year 1998 on (W = 1998, R4), whose position 5 is a letter (the platform, or from
# the Insignia and Astra J the trim); the older layout (positions 4 to 7 zero,
# R4) is read only for 1997 (V) and 1998 (W), the years its sources show. W0V
# from July 2017 (R4). Saab (YS3, 1981-2011): position 10 the model year by ISO
# 3779 (R5); B is 1981 or 2011, told by position 7 (a letter from 2010, R5).
# GM-Holden: 6H8 from 1988 to November 2002, 6G1 from then to 2017 (R3, R5). GM
# Korea's KL1 from 2004 (vPIC's first link) and Shanghai GM's LSG from 1999 (the
# plant's first cars), whose export and home-market VINs need not keep the rule.
MARKET_YEARS = [
    ("W0L", [(5, "ABCDEFGHJKLMNPRSTUVWXYZ")], 1998, 2018, "W0L of the 1998 layout (position 5 a letter): R4."),
    ("W0L", [(5, "0123456789")], 1997, 1998, "W0L of the layout up to 1998 (position 5 a digit): R4."),
    ("W0V", [], 2017, 2039, "W0V, Opel Automobile's WMI from July 2017: R4."),
    ("YS3", [(7, "ABCDEFGHJKLMNPRSTUVWXYZ")], 1982, 2011, "Saab (YS3) with a letter in position 7: R5, B1."),
    ("YS3", [(7, "0123456789")], 1981, 2010, "Saab (YS3) with a digit in position 7: R5, B1."),
    ("6H8", [], 1988, 2003, "GM-Holden's 6H8 (1988 to November 2002): R3, R5."),
    ("6G1", [], 2003, 2017, "GM-Holden's 6G1 (November 2002 to 2017; vPIC's US Caprice of 2011-2013): R3, B1."),
    ("KL1", [], 2004, 2033, "GM Daewoo's and GM Korea's KL1 from 2004 (vPIC Wmi_VinSchema, B1)."),
    ("LSG", [], 1999, 2028, "Shanghai GM's LSG from 1999 (R3; vPIC links it from 2006, B1)."),
]
