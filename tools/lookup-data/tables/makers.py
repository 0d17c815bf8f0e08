# SPDX-License-Identifier: MIT
"""The makers and makes of sections [2] and [3]: GM's own WMIs by model year (curated from
vPIC's Wmi table, the schema names each WMI links and GM's VIN tables), and the name
tables for other makers' WMIs (vPIC manufacturer -> maker, vPIC make -> make).
Model years are (first, last) pairs."""

GM = "ゼネラルモーターズ (GM)"
ALL = (1981, 2039)
# (WMIs, model years, maker) for position 2. First matching row wins.
GM_MAKERS = [
    ("1Y1 5Y2", ALL, "NUMMI (GM・トヨタ合弁)"),
    ("2C1 2C2 2CK 2CN 2CT", (1981, 2009), "CAMI (GM・スズキ合弁)"),
    ("2C0 2C1 2C2 2CK 2CN 2CT", (2010, 2039), "CAMI (GM カナダ)"),
    ("6G1 6G2 6G3 6H8", ALL, "GM ホールデン (オーストラリア)"),
    ("J81 J8B J8D J8Z", ALL, "いすゞ (日本)"),
    ("JG1 JG2 JGC JGT", ALL, "GM (スズキ製造)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", (1981, 2002), "大宇自動車 (韓国)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", (2003, 2010), "GM 大宇 (韓国)"),
    ("KL1 KL2 KL3 KL4 KL5 KL7 KL8 KLA KLY", (2011, 2039), "GM 韓国 (旧 GM 大宇)"),
    ("LRB LRE LSG", ALL, "上海 GM (上海汽車・GM 合弁)"),
    ("W04 W06 W08", (1981, 2017), "オペル (ドイツ, GM 傘下)"),
    ("W04 W06 W08", (2018, 2039), "オペル (ドイツ)"),
    # W0L is Adam Opel's and Vauxhall's alike (R4), GM's until the sale to PSA in
    # 2017; W0V is Opel Automobile's, PSA's (later Stellantis') from August 2017.
    # GM built the Ampera-e for Opel in Orion under W0V (AMPERA_E_LAYOUT in common.py).
    ("W0L", (1981, 2017), "オペル / ボクスホール (GM 傘下)"),
    ("W0L", (2018, 2039), "オペル / ボクスホール"),
    ("W0V", ALL, "オペル / ボクスホール"),
    # Saab Automobile: GM held half of it from 1990 and all of it from 2000 until
    # the sale to Spyker in February 2010 (model year 2010 the last GM built).
    ("YS3", (1990, 2010), "サーブ (スウェーデン, GM 出資・傘下)"),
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
    ("1G0 2G0", (1981, 1986), "GMC トラック・バン (-1986)"),
    # vPIC: the Opel GT (Roadster, and "Opel" on MG in the Saturn schema of 2010)
    # under 1G0 to 2010, the Ampera from 2012 and the Ampera-e from 2017.
    ("1G0", (2007, 2010), "オペル (GM 製: GT)"),
    ("1G0", (2011, 2039), "オペル (GM 米国製: アンペラ等)"),
    ("1G1 2G1 3G1", ALL, "シボレー (乗用車)"),
    ("4G1 4G3", ALL, "シボレー (乗用車)"),
    ("1G2 2G2 3G2 4G2", ALL, "ポンティアック (乗用車)"),
    ("1G3 2G3 3G3", ALL, "オールズモビル (乗用車)"),
    ("1G4 2G4 3G4", ALL, "ビュイック (乗用車)"),
    ("1G5 2G5", (1981, 1986), "GMC MPV (ジミー・サバーバン等, -1986)"),
    ("1G8 2G8", (1981, 1986), "シボレー MPV (ブレイザー・サバーバン等, -1986)"),
    ("2G5", (2022, 2024), "ブライトドロップ (GM の商用 EV バン)"),
    ("2G5", (2025, 2039), "シボレー (ブライトドロップ 商用 EV バン)"),
    ("5G5", ALL, "ブライトドロップ (GM の商用 EV バン)"),
    ("1G6 2G6", ALL, "キャデラック (乗用車)"),
    ("1G7 2G7", (1981, 1991), "ポンティアック (カナダ向け)"),
    ("1G8", (1991, 2010), "サターン (乗用車)"),
    ("1GA 2GA", ALL, "シボレー バス (エクスプレス等 乗用バン)"),
    ("1GB 2GB 3GB 4KB", ALL, "シボレー 未完成車 (インコンプリート, シャシーキャブ等)"),
    ("1GC 2GC 3GC", ALL, "シボレー トラック"),
    ("1GD 2GD 3GD 4KD", ALL, "GMC 未完成車 (インコンプリート, シャシーキャブ等)"),
    ("1GE 2GE", ALL, "キャデラック 未完成車 (商用シャシー)"),
    ("1GG", ALL, "いすゞ 向け GM 製トラック (1GG: ホンブレ等)"),
    ("1GH", (1989, 2009), "オールズモビル MPV (シルエット・ブラバダ)"),
    ("1GH", (2019, 2039), "ホールデン MPV (GM 米国製: アカディア)"),
    ("1GJ 2GJ", ALL, "GMC バン系 (1GJ: サバナ等)"),
    ("1GK 2GK 3GK", (1981, 2009), "GMC MPV (ユーコン・ジミー・エンボイ・アカディア)"),
    ("1GK 2GK 3GK", (2010, 2039), "GMC MPV"),
    ("1GM", ALL, "ポンティアック MPV (トランススポーツ・モンタナ)"),
    ("1GN 2GN 3GN", (1981, 2009), "シボレー MPV (サバーバン・タホ・ブレイザー等)"),
    ("1GN 2GN 3GN 3GM", (2010, 2039), "シボレー MPV"),
    ("3GM", ALL, "シボレー MPV"),
    ("1GT 2GT 3GT", ALL, "GMC トラック"),
    ("1GY 3GY", (1981, 2009), "キャデラック MPV (エスカレード・SRX)"),
    ("1GY 3GY", (2010, 2039), "キャデラック MPV"),
    ("1Y1", (1985, 1988), "シボレー (NUMMI 製: ノバ)"),
    ("1Y1", (1989, 1997), "ジオ (NUMMI 製: プリズム)"),
    ("1Y1", (1998, 2002), "シボレー (NUMMI 製: プリズム)"),
    ("5Y2", ALL, "ポンティアック (NUMMI 製: バイブ)"),
    ("2C0", ALL, "GMC (CAMI 製)"),
    ("2C1", (1989, 1991), "ジオ / シボレー (CAMI 製: メトロ・スプリント)"),
    ("2C1", (1992, 1997), "ジオ (CAMI 製: メトロ)"),
    ("2C1", (1998, 2001), "シボレー (CAMI 製: メトロ)"),
    # vPIC links 2C1 to GM's shared Chevrolet car schemas up to 2010 and files its
    # make as Chevrolet (Wmi_Make), the one make of the WMI after Geo.
    ("2C1", (2002, 2039), "シボレー (CAMI 製)"),
    ("2C2", ALL, "ポンティアック (CAMI 製)"),
    ("2CK", (1989, 2005), "GMC・ポンティアック MPV (CAMI 製)"),
    ("2CK", (2006, 2009), "ポンティアック MPV (CAMI 製: トレント)"),
    ("2CN", (1989, 1997), "ジオ・シボレー MPV (CAMI 製: トラッカー)"),
    ("2CN", (1998, 2004), "シボレー MPV (CAMI 製: トラッカー)"),
    ("2CN", (2005, 2039), "シボレー MPV (CAMI 製: エクイノックス)"),
    ("2CT", (1981, 2009), "GMC MPV (CAMI 製)"),
    ("2CT", (2010, 2039), "GMC MPV (CAMI 製: テレイン)"),
    ("3G0", (2011, 2012), "サーブ MPV (GM 製: 9-4X)"),
    ("3G0", (2018, 2039), "ホールデン MPV (GM 製: エクイノックス)"),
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
    ("5G8", (2012, 2039), "ホールデン (GM 米国製: ボルト)"),
    ("5GA", (1981, 2009), "ビュイック MPV (レイニア・エンクレーブ)"),
    ("5GA", (2010, 2039), "ビュイック MPV"),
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
    ("J81", (1981, 1988), "シボレー (いすゞ製: スペクトラム)"),
    ("J81", (1989, 2039), "ジオ (いすゞ製: スペクトラム・ストーム)"),
    ("J8B", ALL, "シボレー トラック (いすゞ製)"),
    ("J8D", ALL, "GMC トラック (いすゞ製)"),
    ("J8Z", ALL, "シボレー トラック (いすゞ製: LUV)"),
    ("JG1", (1981, 1988), "シボレー (スズキ製: スプリント)"),
    ("JG1", (1989, 2039), "ジオ / シボレー (スズキ製: メトロ・スプリント)"),
    ("JG2", ALL, "ポンティアック (スズキ製: ファイアフライ)"),
    ("KL1", (1981, 2010), "シボレー (GM 大宇製: アベオ等)"),
    ("KL1 KL8", (2011, 2039), "シボレー (GM 韓国製)"),
    ("KL2", (1981, 2002), "ポンティアック (大宇製: ルマン)"),
    ("KL2", (2003, 2039), "ポンティアック (GM 大宇製: ウェーブ・G3)"),
    ("KL4", ALL, "ビュイック MPV (GM 韓国製)"),
    ("KL5", ALL, "スズキ (GM 大宇製: フォレンザ・レノ等)"),
    ("KL7", (2010, 2039), "シボレー MPV (GM 韓国製)"),
    ("KLA", (1981, 2002), "大宇 (乗用車: ラノス・ヌビラ・レガンザ)"),
    ("LRB", ALL, "ビュイック MPV (上海 GM 製: エンビジョン)"),
    ("LRE", ALL, "キャデラック (上海 GM 製: CT6)"),
    ("LSG", ALL, "上海 GM 製 (ビュイック・キャデラック等)"),
    ("W04", ALL, "ビュイック (オペル製: リーガル・カスケーダ)"),
    ("W06", ALL, "キャデラック (オペル製: カテラ)"),
    ("W08", ALL, "サターン (オペル製: アストラ)"),
    ("W0L W0V", ALL, "オペル / ボクスホール"),
    # Saab built the Cadillac BLS beside the 9-3 in Trollhattan (2006-2010).
    ("YS3", (2006, 2010), "サーブ / キャデラック (BLS, サーブ製)"),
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
    ("W0V", [(4, "F"), (5, "8"), (11, "4")], (2017, 2039), "ゼネラルモーターズ (GM 米国製, オペル向け)",
     "オペル (GM 米国製: アンペラ-e)", "vPIC's Opel Ampera-e schemas for W0V (B1)"),
    ("LSG", [(5, "J"), (6, "KLMNPR78"), (7, "ABCDEFGHJKLMNPRSTUVWXYZ")], (2019, 2039), None,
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
