# SPDX-License-Identifier: MIT
"""The truck layout's curated tables (trucks.py): the engines of 1981-2009, GM's truck
WMIs and model names, the drives that GM's line and series letters name, and the
bodies GM built each model in."""

# Where the engine comes from (section 8B_6).
CHEV = "GM (シボレー, 米国)"
CHEV_V8 = "GM (シボレー V8, 米国)"
CHEV_V8_CA = "GM (シボレー V8, 米国・カナダ)"
CHEV_I6 = "GM (シボレー 直6, 米国)"
V6_60 = "GM (60度 V6, 米国)"
BUICK = "GM (ビュイック 3800 V6, 米国)"
BUICK_V6 = "GM (ビュイック V6, 米国)"
OLDS = "GM (オールズモビル ディーゼル, 米国)"
PONT = "GM (ポンティアック 直4, 米国)"
ATLAS = "GM (アトラス 直列エンジン, 米国)"
ECOTEC = "GM (エコテック 直4, 米国等)"
HF_V6 = "GM (高出力 V6, 米国等)"
CADDY = "GM (キャデラック V8, 米国)"
CHINA = "GM (上海 GM 製, 中国)"
DIESEL = "GM (デトロイト ディーゼル設計)"
DMAX = "DMAX (GM・いすゞ合弁, 米国)"
ISUZU = "いすゞ (日本)"
SUZUKI = "スズキ (日本)"

# Fuel systems (section 8B_4).
CARB1 = "キャブレター (1バレル)"
CARB2 = "キャブレター (2バレル)"
CARB4 = "キャブレター (4バレル)"
CPI = "CPI (セントラル ポート)"
CSFI = "CSFI (セントラル SFI)"
IDI = "ディーゼル 副室式"
IDI_TURBO = "ディーゼル 副室式 ターボ"
DURAMAX = "ディーゼル 直噴 ターボ (コモンレール)"
FLEX = "SFI (フレックス燃料 E85)"
AFM = "SFI (気筒休止)"
FLEX_AFM = "SFI (E85 対応, 気筒休止)"
VVT = "SFI (可変バルブ)"
NO_RPO = "RPO 不明"  # vPIC files the engine of that year without an RPO code

# (code, model years, RPO, displacement, cylinders, fuel system, origin, other conditions)
ENGINES = [
    # Chevrolet Tracker (CAMI, line E or J): Suzuki engines, GM RPO with Suzuki's code.
    ("C", "1999-2004", "L34 (J20)", "2.0L", "I4", "MFI", SUZUKI, {2: "C", 5: "EJ"}),
    ("4", "1999-2004", "LE8 (H25)", "2.5L", "V6", "MFI", SUZUKI, {2: "C", 5: "EJ"}),
    ("6", "1999-2002", "L01 (G16)", "1.6L", "I4", "MFI", SUZUKI, {2: "C", 5: "EJ"}),
    ("U", "1989-1995", NO_RPO, "1.6L", "I4", None, SUZUKI, {2: "C", 5: "EJ"}),
    ("6", "1996-1998", NO_RPO, "1.6L", "I4", None, SUZUKI, {2: "C", 5: "EJ"}),
    # 2006-2007 D: the Duramax LBZ in full-size pickups, the 2.2 L Ecotec elsewhere.
    ("D", "2006-2007", "LBZ", "6.6L (403)", "V8", DURAMAX, DMAX, {5: "CK"}),
    # 2007 Z: the Vue Green Line hybrid of Saturn; full-size trucks keep the L59.
    ("Z", "2007", "LAT", "2.4L", "I4", "MFI (ハイブリッド BAS)", ECOTEC, {3: "Z"}),
    # 2008-2009 X: the HHR SS's turbocharged 2.0 L (line A, vPIC: 2.0 L four for line A).
    ("X", "2008-2009", "LNF", "2.0L", "I4", "直噴 ターボ", ECOTEC, {5: "A"}),

    # The El Camino and Caballero (line W, 1981-1987) carry the engines of GM's cars
    # (vPIC 1981-1984 files A, J, K and N apart for line W; RPO codes from the list below).
    ("A", "1981-1984", "LD5", "3.8L (231)", "V6", CARB2, BUICK_V6, {5: "W"}),
    ("H", "1981-1987", "LG4", "5.0L (305)", "V8", CARB4, CHEV_V8, {5: "W"}),
    ("J", "1981-1982", "L39", "4.4L (267)", "V8", CARB2, CHEV_V8, {5: "W"}),
    ("K", "1981-1982", "LC3", "3.8L (229)", "V6", CARB2, CHEV, {5: "W"}),
    ("N", "1981-1984", "LF9", "5.7L (350)", "V8", IDI, OLDS, {5: "W"}),

    # 1981-1986 (vPIC 1981-1986; carburettor sizes as vPIC files them).
    ("A", "1982-1985", "LR1", "1.9L (119)", "I4", CARB2, ISUZU, {}),
    ("B", "1982-1985", "LR2", "2.8L (173)", "V6", CARB2, CHEV, {}),
    ("D", "1981-1985", "LE3", "4.1L (250)", "I6", CARB2, CHEV_I6, {}),
    ("F", "1981-1986", "LF3", "5.0L (305)", "V8", CARB4, CHEV_V8, {}),
    ("G", "1981", "LG9", "5.0L (305)", "V8", CARB2, CHEV_V8, {}),
    ("H", "1981-1986", "LE9", "5.0L (305)", "V8", CARB4, CHEV_V8, {}),
    ("L", "1981-1986", "LS9", "5.7L (350)", "V8", CARB4, CHEV_V8, {}),
    ("M", "1981-1988", "LT9", "5.7L (350)", "V8", CARB4, CHEV_V8, {}),
    ("N", "1985-1986", "LB1", "4.3L (262)", "V6", CARB4, CHEV, {}),
    ("S", "1983-1985", "LQ7", "2.2L (137)", "I4", IDI, ISUZU, {}),
    ("T", "1981-1990", "L25", "4.8L (292)", "I6", CARB1, CHEV_I6, {}),
    ("W", "1981-1989", "LE8", "7.4L (454)", "V8", CARB4, CHEV_V8, {}),
    ("Y", "1983-1985", "LQ2", "2.0L (121)", "I4", CARB2, CHEV, {}),
    # 1982-1995: diesels, the 2.5 L, the 4.3 L V6 and the small-block V8 on throttle-body
    # injection (vPIC 1985-1995; GM's 1993 truck table for W and Z).
    ("C", "1982-1993", "LH6", "6.2L (379)", "V8", IDI, DIESEL, {}),
    ("J", "1982-1993", "LL4", "6.2L (379)", "V8", IDI, DIESEL, {}),
    ("E", "1985-1991", "LN8", "2.5L (151)", "I4", "TBI", PONT, {}),
    ("Z", "1985-1995", "LB4", "4.3L (262)", "V6", "TBI", CHEV, {}),
    ("R", "1986-1993", "LL2", "2.8L (173)", "V6", "TBI", CHEV, {}),
    ("H", "1987-1995", "L03", "5.0L (305)", "V8", "TBI", CHEV_V8, {}),
    ("K", "1987-1995", "L05", "5.7L (350)", "V8", "TBI", CHEV_V8, {}),
    ("N", "1987-1995", "L19", "7.4L (454)", "V8", "TBI", CHEV_V8, {}),
    ("D", "1990-1995", "LG6", "3.1L (191)", "V6", "MFI", V6_60, {}),
    ("L", "1992-1995", "L27", "3.8L (231)", "V6", "SFI", BUICK, {}),
    ("W", "1992-1995", "L35", "4.3L (262)", "V6", CPI, CHEV, {}),
    ("4", "1994-2003", "LN2", "2.2L (134)", "I4", "MFI", CHEV, {}),
    ("F", "1994-2002", "L65", "6.5L (395)", "V8", IDI_TURBO, DIESEL, {}),
    # Engines vPIC files without an RPO code: the 6.5 L diesels from 1992 (S and F
    # turbocharged as vPIC's 1995 schema says), the high-output 4.3 L, a 5.0 L V8 and
    # the older 5.7 L; None leaves a field to the plain section.
    ("F", "1992-1993", NO_RPO, "6.5L (395)", "V8", IDI_TURBO, DIESEL, {}),
    ("P", "1992-1995", NO_RPO, "6.5L (395)", "V8", IDI, DIESEL, {}),
    ("S", "1992-1999", NO_RPO, "6.5L (395)", "V8", IDI_TURBO, DIESEL, {}),
    ("Y", "1992-1999", NO_RPO, "6.5L (395)", "V8", IDI, DIESEL, {}),
    ("B", "1986-1991", NO_RPO, "4.3L (262)", "V6", "TBI", CHEV, {}),
    ("E", "1992-1995", NO_RPO, "5.0L (305)", "V8", None, CHEV_V8, {}),
    ("7", "1981-1993", NO_RPO, "5.7L (350)", "V8", None, CHEV_V8, {}),
    ("N", "1996-1999", NO_RPO, "7.4L (454)", "V8", None, CHEV_V8, {}),
    ("K", "1996-2003", "L05", "5.7L (350)", "V8", "TBI", CHEV_V8, {}),
    # Character X up to 1995: no GM engine (vPIC: "engine delete, installed by other than
    # GM"); the Cummins diesels of the forward-control chassis (vPIC 1987-1991: L 3.9 L
    # 4BT, M 3.9 L 4BTA); the S-10 Electric (vPIC 1997-2002 electric, LN1 from 2000).
    ("X", "1981-1995", "なし", "なし (GM 以外が搭載)", "なし", "なし", "GM 以外 (架装メーカー)", {}),
    ("L", "1987-1991", NO_RPO, "3.9L", "I4", "ディーゼル 直噴 (カミンズ 4BT)", "カミンズ (米国)", {}),
    ("M", "1989-1991", NO_RPO, "3.9L", "I4", "ディーゼル 直噴 ターボ (カミンズ 4BTA)", "カミンズ (米国)", {}),
    ("H", "1997-2002", "LN1", "電動機 (85 kW)", "なし", "電気 (312 V 電池)", "GM (電気自動車, 米国)", {}),
    ("L", "1999-2003", "LH3", "4.1L (250)", "I6", "MFI", CHEV_I6, {}),
    # 1996-2005: Vortec engines with central sequential injection (vPIC 1996-2005).
    ("W", "1996-2005", "L35", "4.3L (262)", "V6", CSFI, CHEV, {}),
    ("X", "1996-1999", "LF6", "4.3L (262)", "V6", CSFI, CHEV, {}),
    ("X", "2000-2009", "LU3", "4.3L (262)", "V6", "MFI", CHEV, {}),
    ("M", "1996-2002", "L30", "5.0L (305)", "V8", CSFI, CHEV_V8, {}),
    ("R", "1996-2008", "L31", "5.7L (350)", "V8", CSFI, CHEV_V8, {}),
    ("J", "1996-2000", "L29", "7.4L (454)", "V8", "SFI", CHEV_V8, {}),
    ("E", "1996-2005", "LA1", "3.4L (204)", "V6", "SFI", V6_60, {}),
    ("5", "2000-2003", "L43", "2.2L (134)", "I4", "MFI (フレックス燃料 E85)", CHEV, {}),
    # 1999-2007: the GMT800 V8s and the Duramax (GM 2002 Sierra table, vPIC 1999-2007).
    ("V", "1999-2007", "LR4", "4.8L (293)", "V8", "SFI", CHEV_V8_CA, {}),
    ("T", "1999-2007", "LM7", "5.3L (325)", "V8", "SFI", CHEV_V8_CA, {}),
    ("U", "1999-2008", "LQ4", "6.0L (364)", "V8", "SFI", CHEV_V8, {}),
    ("G", "2001-2009", "L18", "8.1L (496)", "V8", "MFI", CHEV_V8, {}),
    ("1", "2001-2004", "LB7", "6.6L (403)", "V8", DURAMAX, DMAX, {}),
    ("Z", "2002-2007", "L59", "5.3L (325)", "V8", FLEX, CHEV_V8, {}),
    ("N", "2002-2007", "LQ9", "6.0L (364)", "V8", "SFI", CHEV_V8, {}),
    ("S", "2002-2009", "LL8", "4.2L", "I6", "SFI", ATLAS, {}),
    ("D", "2002-2008", "L61", "2.2L (134)", "I4", "SFI", ECOTEC, {}),
    ("P", "2003-2005", "LM4", "5.3L (325)", "V8", "SFI", CHEV_V8, {}),
    ("2", "2004-2007", "LLY", "6.6L (403)", "V8", DURAMAX, DMAX, {}),
    ("6", "2004-2006", "L52", "3.5L", "I5", "SFI", ATLAS, {}),
    ("8", "2004-2006", "LK5", "2.8L", "I4", "SFI", ATLAS, {}),
    ("7", "2004-2009", "LY7", "3.6L", "V6", VVT, HF_V6, {}),
    ("A", "2004-2009", "LH2", "4.6L", "V8", "SFI", CADDY, {}),
    ("B", "2005-2008", "L33", "5.3L (325)", "V8", "SFI", CHEV_V8, {}),
    ("4", "2004-2007", "L66", "3.5L", "V6", "SFI", "ホンダ (日本・米国)", {}),
    ("F", "2005-2009", "LNJ", "3.4L (204)", "V6", "SFI", CHINA, {}),
    ("L", "2005-2007", "LX9", "3.5L", "V6", "SFI", V6_60, {}),
    ("M", "2005-2009", "LH6", "5.3L (325)", "V8", AFM, CHEV_V8, {}),
    ("E", "2006-2009", "LLR", "3.7L", "I5", "SFI", ATLAS, {}),
    ("H", "2006-2009", "LS2", "6.0L (364)", "V8", "SFI", CHEV_V8, {}),
    ("P", "2006-2009", "LE5", "2.4L", "I4", "SFI", ECOTEC, {}),
    ("1", "2006-2009", "LZ9", "3.9L", "V6", "SFI", V6_60, {}),
    # 2007-2009: the GMT900 V8s (vPIC 2007-2009).
    ("0", "2007-2009", "LMG", "5.3L (325)", "V8", FLEX_AFM, CHEV_V8, {}),
    ("3", "2007-2009", "LC9", "5.3L (325)", "V8", FLEX_AFM, CHEV_V8, {}),
    ("C", "2007-2009", "LY2", "4.8L (293)", "V8", "SFI", CHEV_V8, {}),
    ("J", "2007-2009", "LY5", "5.3L (325)", "V8", AFM, CHEV_V8, {}),
    ("K", "2007-2009", "LY6", "6.0L (364)", "V8", VVT, CHEV_V8, {}),
    ("Y", "2007-2009", "L76", "6.0L (364)", "V8", AFM, CHEV_V8, {}),
    ("8", "2007-2009", "L92", "6.2L (376)", "V8", VVT, CHEV_V8, {}),
    ("6", "2007-2009", "LMM", "6.6L (403)", "V8", DURAMAX, DMAX, {}),
    ("9", "2007-2009", "LLV", "2.9L", "I4", VVT, ATLAS, {}),
    ("L", "2008-2009", "LH8", "5.3L (325)", "V8", "SFI", CHEV_V8, {}),
    ("N", "2008-2009", "LZ4", "3.5L", "V6", "SFI", V6_60, {}),
    ("5", "2008-2009", "LFA", "6.0L (364)", "V8", "SFI (ハイブリッド, 気筒休止)", CHEV_V8, {}),
    ("Z", "2008-2009", "LAT", "2.4L", "I4", "MFI (ハイブリッド BAS)", ECOTEC, {}),
    ("2", "2009", "L9H", "6.2L (376)", "V8", "SFI (E85 対応)", CHEV_V8, {}),
    ("4", "2008-2009", "LMF", "5.3L (325)", "V8", "SFI", CHEV_V8, {}),
    ("W", "2007-2009", "LGD", "3.9L", "V6", FLEX, V6_60, {}),
    ("B", "2009", "LCS", "3.6L", "V6", "SFI", HF_V6, {}),
    ("D", "2009", "LLT", "3.6L", "V6", "SIDI (直噴)", HF_V6, {}),
    ("V", "2009", "LE9", "2.4L", "I4", "SFI", ECOTEC, {}),
]

TRUCK_TYPES = ("Truck", "Multipurpose Passenger Vehicle (MPV)", "Bus", "Incomplete Vehicle")
CORE = ("1GC", "1GN", "1GT", "1GK", "1GB", "1GD")
# Cars with a letter in position 3 (so the program reads them in the truck layout's sections)
# whose schemas of 2010 on are GM's own car schemas: 1G0 (the US-built Opel Ampera and
# Ampera-e, the 2010 Saturns for Opel), LRE (the Shanghai-built CT6, vPIC's "Cadillac CT6
# schema for 1G6/LRE") and LSG (the 2019 Trax and Tracker of "GM Chevrolet Trax/Tracker Schema
# for 3GN/KL7/LSG - 2019").
LETTER_CARS = ("1G0", "LRE", "LSG")

MODELS = {
    "Acadia": "アカディア", "Ascender": "アセンダー (いすゞ)", "Astro Van": "アストロ",
    "Avalanche": "アバランチ", "Aztek": "アズテック", "Blazer": "ブレイザー", "Bravada": "ブラバダ",
    "BrightDrop": "ブライトドロップ", "Caballero": "カバレロ", "Canyon": "キャニオン",
    "Captiva Sport": "キャプティバ スポーツ", "Colorado": "コロラド", "El Camino": "エルカミーノ",
    "Enclave": "エンクレーブ", "Encore": "アンコール", "Envision": "エンビジョン", "Envoy": "エンボイ",
    "Equinox": "エクイノックス", "Escalade": "エスカレード", "Escalade ESV": "エスカレード ESV",
    "Escalade IQ": "エスカレード IQ", "Escalade IQL": "エスカレード IQL", "Express": "エクスプレス",
    "G-Series": "G バン", "Geo Tracker": "ジオ トラッカー", "H2": "ハマー H2", "H3": "ハマー H3",
    "H3T": "ハマー H3T", "HHR": "HHR", "Hombre": "オンブレ (いすゞ)", "Hummer EV Pickup": "ハマー EV ピックアップ",
    "Hummer EV SUV": "ハマー EV SUV", "Jimmy": "ジミー", "Jimmy Utility": "ジミー", "Lumina APV": "ルミナ APV",
    "Lyriq": "リリック", "Montana": "モンタナ", "Montana SV6": "モンタナ SV6", "Optiq": "オプティック",
    "Outlook": "アウトルック", "Prologue": "プロローグ (ホンダ)", "Rainier": "レイニア", "Rally": "ラリー",
    "Relay": "リレー", "Rendezvous": "ランデブー", "S-10 Blazer": "S-10 ブレイザー", "S-10 Pickup": "S-10 ピックアップ",
    "S15 Pickup": "S15 ピックアップ", "S15 Utility": "S15 ジミー", "SRX": "SRX", "SSR": "SSR", "Safari": "サファリ",
    "Savana": "サバナ", "Sierra": "シエラ", "Sierra HD": "シエラ HD", "Sierra Limited": "シエラ リミテッド",
    "Silhouette": "シルエット", "Silverado": "シルバラード", "Silverado HD": "シルバラード HD",
    "Silverado LD": "シルバラード LD", "Silverado LTD": "シルバラード LTD", "Sintra": "シントラ (オペル)",
    "Sonoma": "ソノマ", "Suburban": "サバーバン", "Suburban HD": "サバーバン HD", "Tahoe": "タホ",
    "Terrain": "テレイン", "Terraza": "テラザ", "Torrent": "トレント", "Tracker": "トラッカー",
    "Trailblazer": "トレイルブレイザー", "Trans Sport": "トランスポート", "Traverse": "トラバース",
    "Traverse Limited": "トラバース リミテッド", "Trax": "トラックス", "Typhoon": "タイフーン",
    "Uplander": "アップランダー", "Vandura": "バンデューラ", "Venture": "ベンチャー", "Vistiq": "ビスティック",
    "Vue": "ビュー", "XT4": "XT4", "XT5": "XT5", "XT6": "XT6", "Yukon": "ユーコン", "Yukon XL": "ユーコン XL",
    "ZDX": "ZDX (アキュラ)", "9-7X": "9-7X (サーブ)", "i-280": "i-280 (いすゞ)", "i-290": "i-290 (いすゞ)",
    "i-350": "i-350 (いすゞ)", "i-370": "i-370 (いすゞ)", "GMT-400": "C/K 系 GMT400", "C/K Pickup": "C/K ピックアップ",
    "R Conventional": "R/V (旧型)", "V Conventional": "R/V (旧型)", "Cutaway Chassis": "カッタウェイ シャシー",
    "Cutaway Van": "カッタウェイ バン", "Motorhome Chassis": "モーターホーム シャシー", "Forward Control": "フォワードコントロール",
    "P - Series": "P シリーズ (フォワードコントロール)", "P Truck Forward": "P シリーズ (フォワードコントロール)",
    "Hi-Cube": "ハイキューブ バン", "Value Van": "バリュー バン", "Magna Van": "マグナ バン",
    "Bus Chassis": "バス シャシー", "Military Truck": "軍用トラック", "Zevo": "ゼボ (ブライトドロップ)",
    "Bolt Incomplete": "ボルト (未完成車)", "LUV": "LUV (いすゞ)", "Cruise Origin AV": "クルーズ オリジン",
}
# The Cadillac professional vehicles that GM files as incomplete vehicles (1GE of 2010-2011,
# 2GE of 2013 on, XTS-based) and the Saab 9-4X GM built in Mexico (3G0, 2011-2012).
MODELS.update({"Hearse": "霊柩車 (ハース)", "Limousine": "リムジン", "Stretch Limousine": "ストレッチ リムジン",
               "Funeral Coach": "霊柩車 (フューネラル コーチ)", "Armored Vehicle": "装甲車",
               "9-4x": "9-4X (サーブ)",
               # LETTER_CARS
               "Ampera": "アンペラ", "Ampera-e": "アンペラ-e", "Aura": "オーラ", "Sky": "スカイ", "CT6": "CT6",
               # vPIC's "Opel" on MG of the 2010 Saturn schema for 1G8, W08 and 1G0: the Opel GT
               "Opel": "オペル GT"})
# Models whose every VIN has one drive (GM's line-ups): the Escalade IQ and Vistiq
# have a motor on each axle (AWD), the Hummer EV two or three (e4WD); the H2 and H3 are
# 4x4 only; the El Camino, Caballero and SSR rear-driven, the HHR front-driven.
ONE_DRIVE = {"Escalade IQ": "AWD", "Escalade IQL": "AWD",
             "Vistiq": "AWD", "H2": "4WD", "H3": "4WD", "H3T": "4WD",
             "Hummer EV Pickup": "4WD", "Hummer EV SUV": "4WD",
             "El Camino": "後輪駆動", "Caballero": "後輪駆動", "SSR": "後輪駆動", "HHR": "前輪駆動"}
# GM's line letters (position 5) that name the drive, for the models that use them:
# C/K (GM's full-size trucks and utilities; GMC 1/2 and Cadillac 3/4 from 2014 and 2015),
# S/T the midsize pickups, G/H (7/8 at GMC) the full-size vans, R/V the Lambda crossovers,
# W/Y (8/9 at GMC) the pickups of 2019 on, A/D (H/U at GMC) the Silverado and Sierra 1500
# of 2022 on (A/K the Silverado HD, H/U the Sierra HD of 2025 on), 5/6 the Canyon of 2023
# and 2024 and the Tahoe and Suburban of 2025 on, 1/2 the Canyon of 2025 on. For these
# letters of 2019 on the filings give the 4WD-only trims (Trail Boss, AT4, ZR2, and the
# Tahoe's and Suburban's Z71, and the Escalade-V) under the 4WD letter alone, which
# check_drive_letters verifies.
FULL_SIZE = {"Silverado", "Silverado HD", "Silverado LD", "Silverado LTD", "Sierra", "Sierra HD",
             "Sierra Limited", "Tahoe", "Suburban", "Yukon", "Yukon XL", "Escalade", "Escalade ESV",
             "Avalanche", "Suburban HD"}
RWD, FOUR_WD = "後輪駆動", "4WD"
# (models, {line letter: drive})
LINE_DRIVES = [
    (FULL_SIZE, {"C": RWD, "K": FOUR_WD, "1": RWD, "2": FOUR_WD, "3": RWD, "4": FOUR_WD, "W": RWD, "Y": FOUR_WD,
                 "8": RWD, "9": FOUR_WD}),
    (("Silverado", "Silverado LTD"), {"A": RWD, "D": FOUR_WD}),
    (("Silverado HD",), {"A": RWD}),
    (("Sierra", "Sierra Limited", "Sierra HD"), {"H": RWD, "U": FOUR_WD}),
    (("Tahoe", "Suburban"), {"5": RWD, "6": FOUR_WD}),
    (("Colorado", "Canyon"), {"S": RWD, "T": FOUR_WD, "5": RWD, "6": FOUR_WD}),
    (("Canyon",), {"1": RWD, "2": FOUR_WD}),
    (("Express", "Savana"), {"G": RWD, "H": "AWD", "7": RWD, "8": "AWD"}),
    (("Traverse", "Acadia", "Enclave", "Outlook"), {"R": "前輪駆動", "V": "AWD"}),
]
FOUR_WD_TRIMS = ("Trail Boss", "AT4", "ZR2")
# Trims built with 4WD only on some models (GM's line-ups of 2019 on).
FOUR_WD_MODEL_TRIMS = {"Tahoe": ("Z71",), "Suburban": ("Z71",), "Escalade": ("V-Series",),
                       "Escalade ESV": ("V-Series",)}
# GM's series letters (position 6) that name the drive, by model and model year, with
# the line letter (position 5) they stand with. GM files these crossovers' trims in
# two runs of letters, the same trims in the same order in each: the first run is
# front-wheel drive, the second AWD. Sources: vPIC's filings of the years (each pair
# checked by check_series_drive: the same trim under both letters); vPIC names the
# drive itself in the 2018 Acadia filing (SL ... Denali FWD under J to P, SLE 1 ...
# Denali AWD under R to X) and the 2018 Terrain's (SL FWD under L, the trim sold with
# front drive only); the trims sold with front drive only stand alone in the first run
# (the Equinox L under G, the Blazer L under A, the SRX Standard under A; GM's line-ups
# and Cadillac's 2010 SRX line-up: Standard FWD only, Luxury, Performance and Premium
# FWD or AWD) and the Terrain AT4 (Y) and Acadia AT4 (P of 2024 on), AWD only, in the
# second; used-vehicle records that state the drive agree for each run (badvin.com: 2021
# Terrain 3GKALM... FWD, 2021 Equinox 3GNAXU... AWD, 2019 Terrain 3GKALS... FWD and
# 3GKALV... AWD, 2024 Acadia Denali 1GKENL... FWD). The 2026 Acadia's Denali Ultimate
# (S, T) stands outside the runs, so it is left without a drive. GM's 2012 Terrain
# filing names the drive of its letters itself (SLE 1 ... Denali FWD under M R S T U,
# SLE 1 ... Denali AWD under V W X Y Z), and the 2013 to 2015 filings keep the same trims
# under the same letters (the 2015 SL under L and second SLE 2 under N stand outside the
# runs). Not here: the SRX of 2010-2013, the Equinox and Terrain of 2010-2011 and
# 2016-2017, the Equinox of 2011-2015, and the Trax, Encore GX, XT4 to XT6 (their filings
# pair the trims in ways that do not show which letter is which drive, and no GM source
# we have names it).
# (model, model years, line letters, FWD letters, AWD letters, pairs checked)
SERIES_DRIVE = [
    ("Acadia", range(2017, 2020), "N", "JKLMNP", "RSTUVWX", ["KR", "LS", "MU", "NW", "PX"]),
    ("Acadia", range(2020, 2024), "N", "JKMP", "RUX", ["KR", "MU", "PX"]),
    ("Acadia", range(2024, 2025), "N", "JKL", "MNPR", ["JM", "KN", "LR"]),
    ("Acadia", range(2025, 2028), "N", "KL", "NPR", ["KN", "LR"]),
    ("Equinox", range(2018, 2019), "X", "GHJKLMNP", "RSTUVWX", ["HR", "JS", "KT", "LU", "MV", "NW", "PX"]),
    ("Equinox", range(2019, 2022), "X", "GHJKLMNPR", "STUVWXYZ",
     ["HS", "JT", "KU", "LV", "MW", "NX", "PY", "RZ"]),
    ("Equinox", range(2022, 2023), "X", "GHJKMNPR", "STUVXYZ", ["HS", "JT", "KU", "MV", "NX", "PY", "RZ"]),
    ("Equinox", range(2023, 2025), "X", "HJKMN", "STUWX", ["HS", "JT", "KU", "MW", "NX"]),
    ("Terrain", range(2012, 2016), "L", "MRSTU", "VWXYZ", ["MV", "RW", "SX", "TY", "UZ"]),
    ("Terrain", range(2018, 2021), "L", "LMNPRS", "TUVWX", ["MT", "NU", "PV", "RW", "SX"]),
    ("Terrain", range(2021, 2022), "L", "LMPS", "TVX", ["MT", "PV", "SX"]),
    ("Terrain", range(2022, 2025), "L", "MPS", "TVXY", ["MT", "PV", "SX"]),
    ("SRX", range(2014, 2017), "N", "ABCD", "EFG", ["BE", "CF", "DG"]),
    ("Blazer", range(2019, 2020), "B", "ABCDEF", "GHJK", ["CG", "DH", "EJ", "FK"]),
    ("Blazer", range(2020, 2022), "B", "ABCDEF", "HJKL", ["CH", "DJ", "EK", "FL"]),
    ("Blazer", range(2022, 2026), "B", "ABCDEF", "GHJKL", ["CH", "DJ", "EK", "FL"]),
]
# GM's electric models file the drive of each drive-unit code (position 8) in vPIC's
# Other Engine Info: "FWD" or "RWD" for the one motor, "EAWD" or "PAWD" where a second
# motor drives the other axle ("GEN 3, FWD, 10-MOD"; "GEN 3, RWD, PAWD, 12-MOD"; "EAWD,
# 2-MOTOR SYSTEM"). Read for the models whose line-ups agree with it (GM's specifications
# of each model year: the Equinox EV and Blazer EV front-, rear- or all-wheel driven by
# their drive unit, the Lyriq rear or AWD, the Optiq AWD in 2025 and rear or AWD in the
# 2026 filing, the Vistiq, Escalade IQ and the pickups dual-motor only); the BrightDrop vans' filings call
# their single front motor EAWD, so they are not read. GM calls the pickups' and the
# Hummer's dual-motor drive e4WD.
EV_DRIVE_MODELS = {"Equinox", "Blazer", "Lyriq", "Optiq", "Vistiq", "Escalade IQ", "Escalade IQL",
                   "Silverado", "Sierra", "Hummer EV Pickup", "Hummer EV SUV"}
FOUR_WD_EVS = {"Silverado", "Sierra", "Hummer EV Pickup", "Hummer EV SUV"}
# Models of 2010 on that GM builds both with engines and as EVs under the same name in
# vPIC's Model (the Silverado EV, Sierra EV, Blazer EV and Equinox EV): the VIN's electric
# drive code (vPIC's Fuel Type - Primary "Electric" for position 8) names the EV.
EV_NAMESAKES = {"Silverado": "シルバラード EV", "Sierra": "シエラ EV", "Blazer": "ブレイザー EV",
                "Equinox": "エクイノックス EV"}
# The body of a 2010-2026 truck, SUV or van: vPIC's Body Class for the VIN's own positions,
# taken only where it fits the model the same positions give (a Tahoe filed as a pickup
# would show nothing). GM builds each of these models in these bodies only (GM's line-ups
# of 2010-2026); every SUV of them has four doors, so the model alone gives an SUV's body
# where the filing has no Body Class for the positions.
SUV_MODELS = {
    "Acadia", "Blazer", "Captiva Sport", "Enclave", "Encore", "Envision", "Equinox", "Escalade",
    "Escalade ESV", "Escalade IQ", "Escalade IQL", "H3", "Hummer EV SUV", "Lyriq", "Optiq", "Outlook",
    "SRX", "Suburban", "Tahoe", "Terrain", "Trailblazer", "Traverse", "Traverse Limited", "Trax", "Vistiq",
    "Vue", "XT4", "XT5", "XT6", "Yukon", "Yukon XL", "Prologue", "ZDX", "Torrent", "Suburban HD",
    "Tracker", "9-4x",
}
PICKUP_MODELS = {
    "Silverado", "Silverado HD", "Silverado LD", "Silverado LTD", "Sierra", "Sierra HD", "Sierra Limited",
    "Colorado", "Canyon", "Hummer EV Pickup", "H3T",
}
VAN_MODELS = {"Express", "Savana", "BrightDrop", "Zevo"}
# The coachbuilders' Cadillacs on GM's commercial chassis (1GE, 2GE: limousines, hearses,
# armoured cars) take the body vPIC files for them. The HHR of 2010-2011, filed as an
# SUV/MPV, is named as the car layout names that class, without doors (its panel van has
# two, the wagon four).
COACH_MODELS = {"Armored Vehicle", "Limousine", "Stretch Limousine", "Hearse", "Funeral Coach"}
# The four-door pickups that vPIC files as sport utility trucks: the Escalade EXT, the
# Avalanche, the H2 SUT and the H3T (filed under H3 too).
SUT_MODELS = {"Escalade", "Avalanche", "H2", "H3", "H3T"}
# The cars of LETTER_CARS, in the bodies GM built them in: the Aura and the CT6 are sedans,
# the Ampera-e a hatchback. vPIC's other classes for them are not taken (the 2010 filing's
# Aura wagon; the Ampera, a five-door liftback filed as a sedan; the Sky and the Opel GT,
# roadsters filed as coupes).
LETTER_CAR_BODIES = {"Aura": {"Sedan/Saloon": "セダン"}, "CT6": {"Sedan/Saloon": "セダン"},
                     "Ampera-e": {"Hatchback/Liftback/Notchback": "ハッチバック"}}
