# SPDX-License-Identifier: MIT
"""The makers and makes behind sections [2] and [3] of data/zodavavi-utf8.ini.

GM's own WMIs: curated tables (WMI, model years, text), written from vPIC's Wmi
table (manufacturer, makes), the names of the schemas each WMI links in
Wmi_VinSchema and the years of those links, checked against GM's VIN tables.
The years of a row are cut to the years vPIC links schemas to that WMI.

Other makers' WMIs: vPIC's Wmi table as it stands, through the two name tables
below (vPIC manufacturer name -> maker, vPIC make -> make). Only makers of light
vehicles sold in the US or Japan are named; every other WMI shows nothing (the
field reads "不明"). A WMI whose vPIC makes are more than one make gets no make.
"""
import re

import lookup_data as ld

GM = "ゼネラルモーターズ (GM)"
ALL = range(1981, 2040)
# GM's WMIs that vPIC files no schema for, so lookup_data.GM_WMIS leaves them
# out: ADM, GM South Africa's (the Hummer H3 of Port Elizabeth, 2006-2010),
# and GM's South American makers 9BG (Brazil), 8AG (Argentina) and 8GG (Chile)
# (public WMI tables, R3). Named here as GM's, never as another maker's; their
# positions 4 to 8 follow layouts this file does not read (but the H3's).
EXTRA_GM = {"ADM": (2006, 2010), "9BG": (1981, None), "8AG": (1981, None), "8GG": (1981, None)}
# GM's makers abroad whose VINs keep their own layout of positions 4 to 8 (and
# mostly 11), and that vPIC files under other manufacturers or not at all (public
# WMI tables, R3): Saab (YS3; GM's from 1990 to 2010, vPIC: Saab Cars North
# America), GM-Holden before November 2002 (6H8; 17-character VINs from the VN
# Commodore of 1988), and GM Daewoo's and GM Korea's export codes KL3 and KLY. Named
# here with their own makers; their positions 4 to 8 and 11 are not read.
OTHER_MARKETS = {"YS3": (1981, 2011), "6H8": (1988, 2003), "KL3": (1981, None), "KLY": (1981, None)}
GM_ALL = sorted(set(ld.GM_WMIS) | set(EXTRA_GM) | set(OTHER_MARKETS))
# The model years of GM WMIs where vPIC's schema links tell less than GM's own
# use of them: W0L, Adam Opel's and Vauxhall's WMI until 30 June 2017 (model year
# 2018 at the latest; opel-infos.de VIN tables, R4), W0V, Opel Automobile's WMI
# from 1 July 2017 (R4), 6G1, GM-Holden's from November 2002 until Holden's last
# car of October 2017 (R3; vPIC links only the US Caprice of 2011-2013), and
# KL1, GM Korea's Chevrolet WMI after vPIC's last link (2013): the Cruze, Trax and
# Captiva it exports were built to 2018 and later.
SPANS = {"W0L": (1981, 2018), "W0V": (2017, None), "6G1": (2003, 2017), "KL1": (2004, None)}


def years(first, last):
    return range(first, last + 1)


# (WMIs, model years, maker) for position 2. First matching row wins.
GM_MAKERS = [
    ("1Y1 5Y2", ALL, "NUMMI (GM・トヨタ合弁)"),
    ("2C1 2C2 2CK 2CN 2CT", years(1981, 2009), "CAMI (GM・スズキ合弁)"),
    ("2C0 2C1 2C2 2CK 2CN 2CT", years(2010, 2039), "CAMI (GM カナダ)"),
    ("6G1 6G2 6G3 6H8", ALL, "GM ホールデン (オーストラリア)"),
    ("J81 J8B J8D J8Z", ALL, "いすゞ (日本)"),
    ("JG1 JG2 JGC JGT", ALL, "GM (スズキ製造)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", years(1981, 2002), "大宇自動車 (韓国)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", years(2003, 2010), "GM 大宇 (韓国)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", years(2011, 2039), "GM 韓国 (旧 GM 大宇)"),
    ("LRB LRE LSG", ALL, "上海 GM (上海汽車・GM 合弁)"),
    ("W04 W06 W08", years(1981, 2017), "オペル (ドイツ, GM 傘下)"),
    ("W04 W06 W08", years(2018, 2039), "オペル (ドイツ)"),
    # W0L is Adam Opel's and Vauxhall's alike (R4), GM's until the sale to PSA in
    # 2017; W0V is Opel Automobile's, PSA's (later Stellantis') from August 2017.
    # GM built the Ampera-e for Opel in Orion under W0V (AMPERA_E below).
    ("W0L", years(1981, 2017), "オペル / ボクスホール (GM 傘下)"),
    ("W0L", years(2018, 2039), "オペル / ボクスホール"),
    ("W0V", ALL, "オペル / ボクスホール"),
    # Saab Automobile: GM held half of it from 1990 and all of it from 2000 until
    # the sale to Spyker in February 2010 (model year 2010 the last GM built).
    ("YS3", years(1990, 2010), "サーブ (スウェーデン, GM 出資・傘下)"),
    ("YS3", ALL, "サーブ (スウェーデン)"),
    ("5S3", ALL, "ゼネラルモーターズ (GM, サーブ向け)"),
    ("ADM", ALL, "GM 南アフリカ"),
    ("9BG", ALL, "GM ブラジル"),
    ("8AG", ALL, "GM アルゼンチン"),
    ("8GG", ALL, "GM チリ"),
    ("J8C J8T 2CG", ALL, GM),
    # Every other GM WMI is General Motors itself (vPIC: GENERAL MOTORS LLC).
    (None, ALL, GM),
]

# (WMIs, model years, make) for position 3. First matching row wins; WMIs and
# years without a row show nothing.
GM_MAKES = [
    ("1G0 2G0", years(1981, 1986), "GMC トラック・バン (-1986)"),
    # vPIC: the Opel GT (Roadster, and "Opel" on MG in the Saturn schema of 2010)
    # under 1G0 to 2010, the Ampera from 2012 and the Ampera-e from 2017.
    ("1G0", years(2007, 2010), "オペル (GM 製: GT)"),
    ("1G0", years(2011, 2039), "オペル (GM 米国製: アンペラ等)"),
    ("1G1 2G1 3G1", ALL, "シボレー (乗用車)"),
    ("4G1 4G3", ALL, "シボレー (乗用車)"),
    ("1G2 2G2 3G2 4G2", ALL, "ポンティアック (乗用車)"),
    ("1G3 2G3 3G3", ALL, "オールズモビル (乗用車)"),
    ("1G4 2G4 3G4", ALL, "ビュイック (乗用車)"),
    ("1G5 2G5", years(1981, 1986), "GMC MPV (ジミー・サバーバン等, -1986)"),
    ("1G8 2G8", years(1981, 1986), "シボレー MPV (ブレイザー・サバーバン等, -1986)"),
    ("2G5", years(2022, 2024), "ブライトドロップ (GM の商用 EV バン)"),
    ("2G5", years(2025, 2039), "シボレー (ブライトドロップ 商用 EV バン)"),
    ("5G5", ALL, "ブライトドロップ (GM の商用 EV バン)"),
    ("1G6 2G6", ALL, "キャデラック (乗用車)"),
    ("1G7 2G7", years(1981, 1991), "ポンティアック (カナダ向け)"),
    ("1G8", years(1991, 2010), "サターン (乗用車)"),
    ("1GA 2GA", ALL, "シボレー バス (エクスプレス等 乗用バン)"),
    ("1GB 2GB 3GB 4KB", ALL, "シボレー 未完成車 (インコンプリート, シャシーキャブ等)"),
    ("1GC 2GC 3GC", ALL, "シボレー トラック"),
    ("1GD 2GD 3GD 4KD", ALL, "GMC 未完成車 (インコンプリート, シャシーキャブ等)"),
    ("1GE 2GE", ALL, "キャデラック 未完成車 (商用シャシー)"),
    ("1GG", ALL, "いすゞ 向け GM 製トラック (1GG: ホンブレ等)"),
    ("1GH", years(1989, 2009), "オールズモビル MPV (シルエット・ブラバダ)"),
    ("1GH", years(2019, 2039), "ホールデン MPV (GM 米国製: アカディア)"),
    ("1GJ 2GJ", ALL, "GMC バン系 (1GJ: サバナ等)"),
    ("1GK 2GK 3GK", years(1981, 2009), "GMC MPV (ユーコン・ジミー・エンボイ・アカディア)"),
    ("1GK 2GK 3GK", years(2010, 2039), "GMC MPV"),
    ("1GM", ALL, "ポンティアック MPV (トランススポーツ・モンタナ)"),
    ("1GN 2GN 3GN", years(1981, 2009), "シボレー MPV (サバーバン・タホ・ブレイザー等)"),
    ("1GN 2GN 3GN 3GM", years(2010, 2039), "シボレー MPV"),
    ("3GM", ALL, "シボレー MPV"),
    ("1GT 2GT 3GT", ALL, "GMC トラック"),
    ("1GY 3GY", years(1981, 2009), "キャデラック MPV (エスカレード・SRX)"),
    ("1GY 3GY", years(2010, 2039), "キャデラック MPV"),
    ("1Y1", years(1985, 1988), "シボレー (NUMMI 製: ノバ)"),
    ("1Y1", years(1989, 1997), "ジオ (NUMMI 製: プリズム)"),
    ("1Y1", years(1998, 2002), "シボレー (NUMMI 製: プリズム)"),
    ("5Y2", ALL, "ポンティアック (NUMMI 製: バイブ)"),
    ("2C0", ALL, "GMC (CAMI 製)"),
    ("2C1", years(1989, 1991), "ジオ / シボレー (CAMI 製: メトロ・スプリント)"),
    ("2C1", years(1992, 1997), "ジオ (CAMI 製: メトロ)"),
    ("2C1", years(1998, 2001), "シボレー (CAMI 製: メトロ)"),
    # vPIC links 2C1 to GM's shared Chevrolet car schemas up to 2010 and files its
    # make as Chevrolet (Wmi_Make), the one make of the WMI after Geo.
    ("2C1", years(2002, 2039), "シボレー (CAMI 製)"),
    ("2C2", ALL, "ポンティアック (CAMI 製)"),
    ("2CK", years(1989, 2005), "GMC・ポンティアック MPV (CAMI 製)"),
    ("2CK", years(2006, 2009), "ポンティアック MPV (CAMI 製: トレント)"),
    ("2CN", years(1989, 1997), "ジオ・シボレー MPV (CAMI 製: トラッカー)"),
    ("2CN", years(1998, 2004), "シボレー MPV (CAMI 製: トラッカー)"),
    ("2CN", years(2005, 2039), "シボレー MPV (CAMI 製: エクイノックス)"),
    ("2CT", years(1981, 2009), "GMC MPV (CAMI 製)"),
    ("2CT", years(2010, 2039), "GMC MPV (CAMI 製: テレイン)"),
    ("3G0", years(2011, 2012), "サーブ MPV (GM 製: 9-4X)"),
    ("3G0", years(2018, 2039), "ホールデン MPV (GM 製: エクイノックス)"),
    ("3G5", ALL, "ビュイック MPV (ランデブー)"),
    ("3G7", ALL, "ポンティアック MPV (アズテック等)"),
    ("3GG", ALL, "キャデラック トラック (エスカレード EXT)"),
    ("3GP", ALL, "ホンダ (GM 製: プロローグ)"),
    ("3GS", ALL, "サターン MPV (ビュー)"),
    ("4GT 4KL", ALL, "いすゞ 中型トラック (GM 製)"),
    ("4NU", ALL, "いすゞ MPV (GM 製: アセンダー)"),
    ("4W1", ALL, "シボレー MPV (サバーバン HD)"),
    ("4W5", ALL, "アキュラ (GM 製: ZDX)"),
    ("5G2", ALL, "クルーズ (GM の自動運転車)"),
    ("5G3", ALL, "GMC (クルーズ オリジン)"),
    ("5G8", years(2012, 2039), "ホールデン (GM 米国製: ボルト)"),
    ("5GA", years(1981, 2009), "ビュイック MPV (レイニア・エンクレーブ)"),
    ("5GA", years(2010, 2039), "ビュイック MPV"),
    ("5GN", ALL, "ハマー (H3 系)"),
    ("5GR", ALL, "ハマー (H2)"),
    ("5GT", ALL, "ハマー (H3)"),
    ("5GZ", ALL, "サターン MPV (ビュー・アウトルック等)"),
    ("5S3", ALL, "サーブ MPV (GM 製: 9-7X)"),
    ("ADM", ALL, "ハマー (GM 南アフリカ製: H3)"),
    ("9BG 8AG 8GG", ALL, "シボレー 等 (GM 南米製)"),
    # 6G1 is GM-Holden's WMI from November 2002 for its own Holdens as well as the
    # Chevrolets it built (Caprice PPV, Lumina and Caprice for the Middle East).
    ("6G1", ALL, "ホールデン / シボレー (ホールデン製)"),
    ("6G3", ALL, "シボレー (ホールデン製)"),
    ("6H8", ALL, "ホールデン 等 (GM ホールデン製)"),
    ("6G2", ALL, "ポンティアック (ホールデン製: GTO・G8)"),
    ("J81", years(1981, 1988), "シボレー (いすゞ製: スペクトラム)"),
    ("J81", years(1989, 2039), "ジオ (いすゞ製: スペクトラム・ストーム)"),
    ("J8B", ALL, "シボレー トラック (いすゞ製)"),
    ("J8D", ALL, "GMC トラック (いすゞ製)"),
    ("J8Z", ALL, "シボレー トラック (いすゞ製: LUV)"),
    ("JG1", years(1981, 1988), "シボレー (スズキ製: スプリント)"),
    ("JG1", years(1989, 2039), "ジオ / シボレー (スズキ製: メトロ・スプリント)"),
    ("JG2", ALL, "ポンティアック (スズキ製: ファイアフライ)"),
    ("KL1", years(1981, 2010), "シボレー (GM 大宇製: アベオ等)"),
    ("KL1 KL8", years(2011, 2039), "シボレー (GM 韓国製)"),
    ("KL2", years(1981, 2002), "ポンティアック (大宇製: ルマン)"),
    ("KL2", years(2003, 2039), "ポンティアック (GM 大宇製: ウェーブ・G3)"),
    ("KL4", ALL, "ビュイック MPV (GM 韓国製)"),
    ("KL5", ALL, "スズキ (GM 大宇製: フォレンザ・レノ等)"),
    ("KL7", years(2010, 2039), "シボレー MPV (GM 韓国製)"),
    ("KLA", years(1981, 2002), "大宇 (乗用車: ラノス・ヌビラ・レガンザ)"),
    ("LRB", ALL, "ビュイック MPV (上海 GM 製: エンビジョン)"),
    ("LRE", ALL, "キャデラック (上海 GM 製: CT6)"),
    ("LSG", ALL, "上海 GM 製 (ビュイック・キャデラック等)"),
    ("W04", ALL, "ビュイック (オペル製: リーガル・カスケーダ)"),
    ("W06", ALL, "キャデラック (オペル製: カテラ)"),
    ("W08", ALL, "サターン (オペル製: アストラ)"),
    ("W0L W0V", ALL, "オペル / ボクスホール"),
    # Saab built the Cadillac BLS beside the 9-3 in Trollhattan (2006-2010).
    ("YS3", years(2006, 2010), "サーブ / キャデラック (BLS, サーブ製)"),
    ("YS3", ALL, "サーブ"),
]

# Makes and makers that positions 4 to 8 and 11 decide within a WMI, before the
# rows above: (WMI, conditions on other positions, model years, maker, make,
# source). vPIC's Opel Ampera-e schemas of W0V (2017-2019 on): positions 4-5 F8
# and plant code 4, Orion Assembly, where GM built it beside the Bolt EV. vPIC's
# Trax and Tracker schema for 3GN/KL7/LSG of 2019 on: position 5 J with position
# 6 K to R, 7 or 8 (Trax, Tracker), make Chevrolet, and a letter in position 7 as
# GM's layout has it (Shanghai GM's home-market VINs keep their own).
KEYED = [
    ("W0V", [(4, "F"), (5, "8"), (11, "4")], years(2017, 2039), "ゼネラルモーターズ (GM 米国製, オペル向け)",
     "オペル (GM 米国製: アンペラ-e)", "vPIC's Opel Ampera-e schemas for W0V (B1)"),
    ("LSG", [(5, "J"), (6, "KLMNPR78"), (7, ld.LETTERS)], years(2019, 2039), None,
     "シボレー (上海 GM 製: トラックス・トラッカー)", "vPIC's Trax/Tracker schema for 3GN/KL7/LSG (B1)"),
]

# vPIC manufacturer names (regular expressions, first match wins) -> maker.
MAKERS = [
    (r"^MAZDA TOYOTA", "マツダ・トヨタ (米国合弁)"),
    (r"^AUTO ALLIANCE", "オートアライアンス (フォード・マツダ合弁)"),
    (r"^New United Motor", "NUMMI (トヨタ車の合弁工場)"),
    (r"^FORD", "フォード"),
    (r"^TOYOTA", "トヨタ"),
    (r"HONDA", "ホンダ"),
    (r"^NISSAN", "日産"),
    (r"^TESLA", "テスラ"),
    (r"^BMW", "BMW"),
    (r"^ROLLS ROYCE", "ロールス・ロイス (BMW 傘下)"),
    # vPIC files the Alabama plant's WMI 4JG under Mercedes-Benz of North America.
    (r"^(?i:MERCEDES-BENZ)(, AG| Cars| USA| U\.S\. INTERNATIONAL| OF NORTH AMERICA)", "メルセデス・ベンツ"),
    (r"^(FCA US|FCA CANADA|CHRYSLER)", "クライスラー"),
    (r"^FCA ITALY", "フィアット"),
    (r"^(SUBARU|FUJI HEAVY)", "スバル"),
    (r"^MAZDA", "マツダ"),
    (r"^HYUNDAI MOTOR (CO$|MANUFACTURING)", "ヒュンダイ"),
    (r"^KIA", "起亜"),
    (r"^VOLKSWAGEN", "フォルクスワーゲン"),
    (r"^AUDI", "アウディ"),
    (r"^DR\. ING\. H\.C\.F\. PORSCHE", "ポルシェ"),
    (r"^BENTLEY", "ベントレー"),
    (r"^AUTOMOBILI LAMBORGHINI", "ランボルギーニ"),
    (r"^(VOLVO CAR|DAQING VOLVO)", "ボルボ"),
    (r"^POLESTAR", "ポールスター"),
    (r"^Mitsubishi Motors Corporation|^MITSUBISHI MOTORS", "三菱自動車"),
    (r"^SUZUKI", "スズキ"),
    (r"^ISUZU (MOTORS|NORTH AMERICA)", "いすゞ"),
    (r"^JAGUAR LAND ROVER", "ジャガー・ランドローバー"),
    (r"^RIVIAN", "リヴィアン"),
    (r"^LUCID", "ルーシッド"),
    (r"^FERRARI", "フェラーリ"),
    (r"^MASERATI", "マセラティ"),
    (r"^ALFA ROMEO", "アルファロメオ"),
    (r"^ASTON MARTIN", "アストンマーティン"),
    (r"^DAIHATSU", "ダイハツ"),
    (r"^VINFAST", "ビンファスト"),
    (r"^AMERICAN MOTORS", "アメリカン・モーターズ (AMC)"),
    # The builders of GM-branded trucks (branded.py): Navistar, renamed International
    # Motors in 2024, and The Shyft Group (Spartan Motors until 2020).
    (r"^(INTERNATIONAL MOTORS|NAVISTAR)", "ナビスター (インターナショナル)"),
    (r"^(THE SHYFT GROUP|SPARTAN MOTOR)", "シフト・グループ (旧スパルタン)"),
]

# vPIC make names -> make.
MAKES = {
    "Ford": "フォード", "Lincoln": "リンカーン", "Mercury": "マーキュリー",
    "Toyota": "トヨタ", "Lexus": "レクサス", "Scion": "サイオン",
    "Honda": "ホンダ", "Acura": "アキュラ", "Nissan": "日産", "Infiniti": "インフィニティ",
    "Tesla": "テスラ", "BMW": "BMW", "MINI": "MINI", "Rolls-Royce": "ロールス・ロイス",
    "Mercedes-Benz": "メルセデス・ベンツ", "smart": "スマート", "Maybach": "マイバッハ",
    "Dodge": "ダッジ", "Chrysler": "クライスラー", "Jeep": "ジープ", "Ram": "ラム",
    "Plymouth": "プリムス", "Eagle": "イーグル", "Fiat": "フィアット", "Alfa Romeo": "アルファロメオ",
    "Subaru": "スバル", "Mazda": "マツダ", "Hyundai": "ヒュンダイ", "Genesis": "ジェネシス",
    "Kia": "起亜", "Volkswagen": "フォルクスワーゲン", "Audi": "アウディ", "Porsche": "ポルシェ",
    "Bentley": "ベントレー", "Lamborghini": "ランボルギーニ", "Volvo": "ボルボ",
    "Polestar": "ポールスター", "Mitsubishi": "三菱", "Suzuki": "スズキ", "Isuzu": "いすゞ",
    "Jaguar": "ジャガー", "Land Rover": "ランドローバー", "Rivian": "リヴィアン",
    "RIVIAN": "リヴィアン", "Lucid": "ルーシッド", "Ferrari": "フェラーリ", "Maserati": "マセラティ",
    "Aston Martin": "アストンマーティン", "Daihatsu": "ダイハツ", "VinFast": "ビンファスト",
    "American Motors": "AMC",
}
# GM's WMIs abroad under which only some car lines keep GM North America's layout,
# by vPIC's model name, with the make's text of those lines: 6G1's Caprice Police
# Vehicle, which Holden built for the US as a Chevrolet (vPIC's 6G1 schemas of
# 2011-2013: positions 4-5 MK, and NS in 2013, make Chevrolet), beside Holden's own
# cars of its own layout under the same WMI. vPIC links 6G1 to GM's shared
# Chevrolet car schemas of 2011 and 2012 as well, whose other models (Camaro,
# Corvette, Cruze, ...) Holden never built.
GM_LAYOUT_MODELS = {"6G1": {"Caprice Police Vehicle": "シボレー (ホールデン製: カプリス PPV)"}}


# The maker of a make, for a WMI whose vPIC manufacturer is not in MAKERS
# (e.g. Hyundai-Kia America Technical Center's WMIs).
MAKER_OF_MAKE = {"ヒュンダイ": "ヒュンダイ", "ジェネシス": "ヒュンダイ", "起亜": "起亜"}
# WMIs left out although their manufacturer is named: Mitsubishi Fuso's trucks
# filed under Mitsubishi Motors (JW6, JW7).
LEFT_OUT = {"JW6", "JW7"}


def wmi_rows(vpic):
    """{WMI: (manufacturer, vehicle type, [makes], first year, last year or None)}
    of vPIC's three-character WMIs (cached on the connection)."""
    if not hasattr(vpic, "common_wmi_rows"):
        years = {r[0]: (r[1], None if r[2] == 9999 else r[2]) for r in vpic.db.execute(
            "select WmiId, min(YearFrom), max(coalesce(YearTo, 9999)) from Wmi_VinSchema group by WmiId")}
        makes = {}
        for wmi_id, make in vpic.db.execute("select wm.WmiId, mk.Name from Wmi_Make wm join Make mk on mk.Id = wm.MakeId"):
            makes.setdefault(wmi_id, []).append(make)
        rows = {}
        for wmi_id, wmi, manufacturer, vtype in vpic.db.execute(
                "select w.Id, w.Wmi, m.Name, vt.Name from Wmi w left join Manufacturer m on m.Id = w.ManufacturerId "
                "left join VehicleType vt on vt.Id = w.VehicleTypeId where length(w.Wmi) = 3"):
            first, last = years.get(wmi_id, (None, None))
            rows[wmi] = (manufacturer, vtype, makes.get(wmi_id, []), first, last)
        vpic.common_wmi_rows = rows
    return vpic.common_wmi_rows


def other_wmis(vpic):
    """{WMI: (maker or None, make or None, vehicle type, first year, last year or None)}
    for the three-character WMIs of vPIC that are not GM's."""
    out = {}
    for wmi, (manufacturer, vtype, makes, first, last) in wmi_rows(vpic).items():
        if wmi in GM_ALL or wmi in LEFT_OUT or any(c not in ld.VIN_CHARACTERS for c in wmi):
            continue
        maker = next((name for pattern, name in MAKERS if manufacturer and re.search(pattern, manufacturer)), None)
        names = {MAKES.get(m) for m in makes}
        make = names.pop() if len(names) == 1 else None
        if maker is None and make in MAKER_OF_MAKE:
            maker = MAKER_OF_MAKE[make]
        if maker is None:
            make = None  # only the makers named above
        out[wmi] = (maker, make, vtype, first, last)
    return out


def makes_by_year(vpic, wmi):
    """{year: make} for the model years in which every model that the WMI's
    schemas name belongs to one make (vPIC Make_Model) that MAKES names; only
    for a WMI of two makes (a maker and its other brand), as vPIC's models of
    the multi-brand WMIs (1C4: seven makes) are not complete in every year."""
    count = vpic.db.execute("select count(*) from Wmi w join Wmi_Make wm on wm.WmiId = w.Id where w.Wmi = ?",
                            (wmi,)).fetchone()[0]
    if count != 2:
        return {}
    found = {}
    for year_from, year_to, make in vpic.db.execute(
            "select distinct ws.YearFrom, ws.YearTo, mk.Name from Wmi w join Wmi_VinSchema ws on ws.WmiId = w.Id "
            "join Pattern p on p.VinSchemaId = ws.VinSchemaId and p.ElementId = 28 "
            "join Make_Model mm on mm.ModelId = p.AttributeId join Make mk on mk.Id = mm.MakeId "
            "join Wmi_Make wm on wm.WmiId = w.Id and wm.MakeId = mk.Id where w.Wmi = ?", (wmi,)):
        for year in range(max(year_from, 1981), min(year_to or 2026, 2026) + 1):
            found.setdefault(year, set()).add(MAKES.get(make))
    return {y: m.pop() for y, m in found.items() if len(m) == 1 and None not in m}


def makes_by_line(vpic, wmi):
    """{(year, character 5): make} for a WMI of Chrysler's or FCA Italy's (FCA,
    Stellantis) that vPIC files several makes under: from 2011 its position 5 is
    the brand's line (D Dodge, J Jeep, R Ram, C Chrysler, F Fiat in vPIC's model
    patterns of 1C4, 1C6, 2C3, 2C4, 3C4, 3C6, ZAC ...). A character 5 gets the make when every
    model pattern of the WMI and year that allows it names that one make."""
    found = {}
    for year_from, year_to, keys, make in vpic.db.execute(
            "select distinct ws.YearFrom, ws.YearTo, p.Keys, mk.Name from Wmi w "
            "join Wmi_VinSchema ws on ws.WmiId = w.Id "
            "join Pattern p on p.VinSchemaId = ws.VinSchemaId and p.ElementId = 28 "
            "join Make_Model mm on mm.ModelId = p.AttributeId join Make mk on mk.Id = mm.MakeId "
            "join Wmi_Make wm on wm.WmiId = w.Id and wm.MakeId = mk.Id where w.Wmi = ?", (wmi,)):
        chars = ld.parse_keys(keys).get(5, set(ld.VIN_CHARACTERS))
        for year in range(max(year_from, 2011), min(year_to or 2026, 2026) + 1):
            for c in chars:
                found.setdefault((year, c), set()).add(MAKES.get(make))
    return {k: m.pop() for k, m in found.items() if len(m) == 1 and None not in m}


def gm_years(vpic):
    """{GM WMI: (first, last or None when open)} from vPIC's schema links."""
    rows = wmi_rows(vpic)
    out = {w: rows[w][3:] for w in ld.GM_WMIS if w in rows and rows[w][3]}
    out.update(EXTRA_GM)
    out.update(OTHER_MARKETS)
    out.update(SPANS)
    return out


def span(first_last):
    first, last = first_last
    return set(range(max(first, 1981), (last or 2039) + 1))


def gm_table(rows, vpic_years):
    """{(WMI, year): text} of a curated table, first row winning, cut to vPIC's years."""
    out = {}
    for wmis, row_years, text in rows:
        chosen = ld.GM_WMIS if wmis is None else wmis.split()
        for wmi in chosen:
            assert wmi in GM_ALL, wmi
            for year in set(row_years) & span(vpic_years.get(wmi, (1981, 2039))):
                out.setdefault((wmi, year), text)
    return out


# GM's WMIs abroad whose VINs need not keep position 7's rule (common.MARKET_YEARS):
# their texts that change with the model year are keyed on position 10 alone, over
# the years of their use, which are fewer than 31 (W0L: 1981-2018, where J is 1988
# or 2018). A code of two years with different texts gives no text.
BY_CODE = {"W0L": (1981, 2018), "W0V": (2017, 2039), "YS3": (1981, 2011), "6H8": (1988, 2003),
           "6G1": (2003, 2017), "KL1": (2004, 2033), "LSG": (1999, 2028)}


def by_code_sections(base, table, notes, keys_of, extra=()):
    """The sections of the BY_CODE WMIs' part of a table ({(WMI, year): text}):
    conditions on positions 1 to 3 (and extra), and position 10's codes."""
    found = {}
    for wmi, (first, last) in BY_CODE.items():
        for code in ld.CYCLE:
            ys = [y for y in range(first, last + 1) if ld.year_code(y) == code]
            texts = {table.get((wmi, y)) for y in ys}
            if len(texts) == 1 and None not in texts:
                found.setdefault(texts.pop(), {}).setdefault(wmi, set()).update(ys)
    sections = []
    for text, wmis in found.items():
        by_years = {}
        for wmi, ys in wmis.items():
            by_years.setdefault(frozenset(ys), []).append(wmi)
        for ys, group in by_years.items():
            for product in ld.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                conditions = product + list(extra) + [(10, ld.codes(ys))]
                sections.append(ld.Section(ld.header(base, conditions), notes(text, named, ys),
                                           [(k, text) for k in keys_of(product)]))
    return sections


def gm_sections(base, table, notes, keys_of):
    """Sections giving the table's texts ({(WMI, year): text}): one per WMI
    product and model-year cycle, the WMIs that share a text and a year set
    together (the BY_CODE WMIs by position 10 alone). keys_of(product) gives the
    keys of a product's section."""
    sections = by_code_sections(base, table, notes, keys_of)
    by_text = {}
    for (wmi, year), text in table.items():
        if wmi not in BY_CODE:
            by_text.setdefault(text, {}).setdefault(wmi, set()).add(year)
    for text, wmis in by_text.items():
        by_years = {}
        for wmi, ys in wmis.items():
            by_years.setdefault(frozenset(ys), []).append(wmi)
        for ys, group in by_years.items():
            for product in ld.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                for year_condition in ld.year_conditions(ys):
                    sections.append(ld.Section(ld.header(base, product + year_condition),
                                               notes(text, named, ys),
                                               [(k, text) for k in keys_of(product)]))
    sections.sort(key=lambda s: s.header)
    return sections


def at(position):
    """keys_of for sections keyed by a WMI position."""
    return lambda product: dict(product)[position]


def other_sections(base, key_position, values, note):
    """Sections over positions 1 and the remaining WMI position, keyed by
    key_position (2 or 3): {WMI: text} for WMIs outside GM."""
    other = 5 - key_position  # the third WMI position besides 1 and the key
    items = {}
    for wmi, text in values.items():
        items.setdefault((wmi[0], wmi[key_position - 1], text), set()).add(wmi[other - 1])
    groups = {}
    for (first, key, text), chars in items.items():
        groups.setdefault((first, ld.vin_order(chars)), {})[key] = text
    merged = {}
    for (first, chars), entries in groups.items():
        ident = (chars, tuple(sorted(entries.items())))
        merged.setdefault(ident, []).append(first)
    sections = []
    for (chars, entries), firsts in merged.items():
        conditions = [(1, "".join(firsts)), (other, chars)]
        sections.append(ld.Section(ld.header(base, conditions), [note],
                                   sorted(entries, key=lambda e: ld.VIN_CHARACTERS.index(e[0]))))
    sections.sort(key=lambda s: s.header)
    return sections
