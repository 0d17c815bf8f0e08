# SPDX-License-Identifier: MIT
"""The assembly plants of position 11 (section [11]). PLANTS: 1981-2009, by GM's WMIs
(conditions on positions 1 to 3 and others; "3=cars" and "3=trucks" stand for the
WMIs of the car and the truck layout), model years (first, last) and code. CITIES:
2010 on, vPIC's plant city names -> (plant, country group, first and last model year
GM built there)."""

PLANTS = [
    # Lambda crossovers (Acadia, Outlook, Enclave, Traverse; character 5 R or V)
    # from Lansing Delta Township, while Janesville kept building the
    # full-size utilities with plant J.
    ("1=15 3=AKNZ 5=RV", (2007, 2009), {"J": "ランシング デルタタウンシップ (ミシガン州)"}),
    # The U-body minivans (character 5 U) of Tarrytown, 1990 to 1996.
    ("1=1 3=HMN 5=U", (1990, 1996), {"T": "タリータウン (ニューヨーク州)"}),
    # The Chevrolet SSR (1GC, character 5 S) from the Lansing Craft Centre.
    ("1=1 3=C 5=S", (2003, 2006), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    # NUMMI (1Y1, 5Y2) and Saturn (1G8 from 1991) both used Z.
    ("1=15 2=Y", (1981, 2009), {"Z": "フリーモント (カリフォルニア州, NUMMI)"}),
    ("1=1 3=8", (1991, 2009), {"Z": "スプリングヒル (テネシー州)"}),
    # US trucks and MPVs, and the Chevrolet and GMC MPVs with a car digit
    # (1G8, 1G5) until 1986.
    ("1=145 3=trucks", (1981, 1986), {"0": "ポンティアック (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                               "F": "フリント (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=1 3=58", (1981, 1986), {"0": "ポンティアック (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                     "F": "フリント (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=145 3=trucks", (1981, 1984), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=1 3=58", (1981, 1984), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=145 3=trucks", (1987, 2009), {"E": "ポンティアック イースト (ミシガン州)", "F": "フリント (ミシガン州)",
                                               "T": "シュリーブポート (ルイジアナ州)",
                                               "Z": "フォートウェイン (インディアナ州)"}),
    ("1=145 3=trucks", (1987, 1994), {"0": "ポンティアック (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=145 3=trucks", (1987, 2005), {"K": "リンデン (ニュージャージー州)"}),
    ("1=145 3=trucks", (1995, 2005), {"L": "ランシング (ミシガン州)"}),
    ("1=145 3=trucks", (1995, 2009), {"S": "スプリングヒル (テネシー州)"}),
    ("1=145 3=trucks", (2003, 2009), {"H": "ミシャワカ (インディアナ州, AM ゼネラル)"}),
    ("1=145 3=trucks", (2004, 2009), {"0": "ランシング グランドリバー (ミシガン州)"}),
    ("1=145 3=trucks", (1981, 2005), {"B": "ボルチモア (メリーランド州)"}),
    ("1=145 3=trucks", (2006, 2009), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    # US cars.
    ("1=145 3=cars", (1981, 1986), {"B": "ボルチモア (メリーランド州)"}),
    ("1=145 3=cars", (1988, 2009), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    ("1=145 3=cars", (1981, 1982), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=145 3=cars", (1981, 2009), {"0": "ランシング グランドリバー (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                    "F": "フェアファックス (カンザス州)", "H": "フリント ビュイック シティ (ミシガン州)"}),
    # The US plants whose code means one plant for cars and trucks alike.
    ("1=145", (1981, 2009), {
        "1": "ウェンツビル (ミズーリ州)", "2": "モレーン (オハイオ州)", "3": "デトロイト (ミシガン州)",
        "4": "オリオン (ミシガン州)", "5": "ボウリンググリーン (ケンタッキー州)", "6": "オクラホマシティ (オクラホマ州)",
        "7": "ローズタウン (オハイオ州)", "8": "シュリーブポート (ルイジアナ州)", "9": "デトロイト (ミシガン州)",
        "A": "レイクウッド (ジョージア州)", "C": "ランシング (ミシガン州)", "D": "ドラビル (ジョージア州)",
        "G": "フラミンガム (マサチューセッツ州)", "J": "ジェーンズビル (ウィスコンシン州)",
        "K": "リーズ (ミズーリ州)", "L": "バンナイズ (カリフォルニア州)", "M": "ランシング (ミシガン州)",
        "N": "ノーウッド (オハイオ州)", "P": "ポンティアック (ミシガン州)", "R": "アーリントン (テキサス州)",
        "S": "セントルイス (ミズーリ州)", "T": "タリータウン (ニューヨーク州)",
        "U": "ハムトラミック (デトロイト, ミシガン州)", "V": "ポンティアック (ミシガン州)",
        "W": "ウィローラン (ミシガン州)", "X": "フェアファックス (カンザス州)", "Y": "ウィルミントン (デラウェア州)"}),
    # Canada: one list for cars and trucks but for 1, Oshawa's car plant #2
    # and its truck plant.
    ("1=2 3=trucks", (1981, 2009), {"1": "オシャワ トラック (オンタリオ州)"}),
    ("1=2 3=58", (1981, 1986), {"1": "オシャワ トラック (オンタリオ州)"}),
    ("1=2", (1981, 2009), {"1": "オシャワ 第2 (オンタリオ州)", "2": "サンテレーズ (ケベック州)",
                        "3": "サンテュスタシュ (ケベック州)", "4": "スカボロ (オンタリオ州)",
                        "5": "ロンドン (オンタリオ州)", "6": "インガソル (オンタリオ州, CAMI)",
                        "9": "オシャワ 第1 (オンタリオ州)"}),
    # Mexico.
    ("1=3", (1981, 1995), {"M": "メキシコシティ (メキシコ州)"}),
    ("1=3", (1996, 2009), {"M": "トルーカ (メキシコ州)"}),
    ("1=3", (1981, 2009), {"G": "シラオ (グアナフアト州)", "L": "サンルイスポトシ (サンルイスポトシ州)",
                        "S": "ラモスアリスペ (コアウイラ州)"}),
    # Korea (GM Daewoo and Daewoo), Australia (Holden), Japan (Suzuki and
    # Isuzu building for GM), Germany (Opel).
    ("1=K", (1997, 2009), {"K": "クンサン (全羅北道)"}),
    ("1=K", (1981, 2009), {"B": "プピョン (インチョン広域市)", "C": "チャンウォン (慶尚南道)"}),
    ("1=6", (1981, 2009), {"L": "エリザベス (南オーストラリア州)"}),
    ("1=J", (1981, 2009), {"K": "湖西 (静岡県, スズキ)", "W": "磐田 (静岡県, スズキ)", "3": "川崎 (神奈川県, いすゞ)",
                        "7": "藤沢 (神奈川県, いすゞ)", "8": "藤沢 (神奈川県, いすゞ)"}),
    # R is the Catera's (W06, built to GM's layout); Opel's own layouts give
    # Ruesselsheim other codes (R4).
    ("1=W 3=6", (1997, 2001), {"R": "リュッセルスハイム (ヘッセン州)"}),
    ("1=W", (2006, 2009), {"1": "リュッセルスハイム (ヘッセン州)", "5": "アントワープ (ベルギー)"}),
]


# vPIC's plant city -> (plant, country group, first and last model year GM built there).
CITIES = {
    "Lansing - Grand River": ("ランシング グランドリバー (ミシガン州)", "US", 2010, 2039),
    "Lansing - Delta Township": ("ランシング デルタタウンシップ (ミシガン州)", "US", 2010, 2039),
    "Lansing-Delta Township": ("ランシング デルタタウンシップ (ミシガン州)", "US", 2010, 2039),
    "Lansing - Delta Twp": ("ランシング デルタタウンシップ (ミシガン州)", "US", 2010, 2039),
    "Wentzville": ("ウェンツビル (ミズーリ州)", "US", 2010, 2039),
    "Orion": ("オリオン (ミシガン州)", "US", 2010, 2039),
    "Lake Orion": ("オリオン (ミシガン州)", "US", 2010, 2039),
    "Bowling Green": ("ボウリンググリーン (ケンタッキー州)", "US", 2010, 2039),
    "Lordstown": ("ローズタウン (オハイオ州)", "US", 2010, 2019),
    "Shreveport": ("シュリーブポート (ルイジアナ州)", "US", 2010, 2012),
    "Kansas City": ("フェアファックス (カンザス州)", "US", 2010, 2039),
    "Fairfax": ("フェアファックス (カンザス州)", "US", 2010, 2039),
    "Flint": ("フリント (ミシガン州)", "US", 2010, 2039),
    "Arlington": ("アーリントン (テキサス州)", "US", 2010, 2039),
    "Spring Hill": ("スプリングヒル (テネシー州)", "US", 2010, 2039),
    "Springhill": ("スプリングヒル (テネシー州)", "US", 2010, 2039),
    "Detroit Hamtramck": ("ハムトラミック (デトロイト, ミシガン州)", "US", 2010, 2039),
    "Hamtramck": ("ハムトラミック (デトロイト, ミシガン州)", "US", 2010, 2039),
    "Fort Wayne": ("フォートウェイン (インディアナ州)", "US", 2010, 2039),
    "Roanoke": ("フォートウェイン (インディアナ州)", "US", 2010, 2039),
    "Springfield": ("スプリングフィールド (オハイオ州, ナビスター)", "US", 2018, 2039),
    "Oshawa": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Oshawa #1": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Oshawa #2": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Oshawa #1 (Osh)": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Oshawa #2 (Ost)": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Oshawa Truck": ("オシャワ (オンタリオ州)", "CA", 2010, 2039),
    "Ingersoll": ("インガソル (オンタリオ州, CAMI)", "CA", 2010, 2039),
    "Cami": ("インガソル (オンタリオ州, CAMI)", "CA", 2010, 2039),
    "Silao": ("シラオ (グアナフアト州)", "MX", 2010, 2039),
    "San Luis Potosi": ("サンルイスポトシ (サンルイスポトシ州)", "MX", 2010, 2039),
    "Ramos Arizpe": ("ラモスアリスペ (コアウイラ州)", "MX", 2010, 2039),
    "Bupyeong": ("プピョン (インチョン広域市)", "KR", 2010, 2039),
    "Changwon": ("チャンウォン (慶尚南道)", "KR", 2010, 2039),
    "Kunsan": ("クンサン (全羅北道)", "KR", 2010, 2018),
    "Elizabeth": ("エリザベス (南オーストラリア州)", "AU", 2010, 2017),
    "Jinqiao East": ("上海 金橋 (上海 GM)", "CN", 2010, 2039),
    "Yantai": ("煙台 (山東省, 上海 GM 東岳)", "CN", 2010, 2039),
    "Dong Yue": ("煙台 (山東省, 上海 GM 東岳)", "CN", 2010, 2039),
    "Ruesselsheim": ("リュッセルスハイム (ヘッセン州)", "DE", 2010, 2039),
    "Rüsselsheim": ("リュッセルスハイム (ヘッセン州)", "DE", 2010, 2039),
    "Russelsheim": ("リュッセルスハイム (ヘッセン州)", "DE", 2010, 2039),
    "Gliwice": ("グリヴィツェ (ポーランド, オペル)", "DE", 2010, 2039),
    "Fremont": ("フリーモント (カリフォルニア州, NUMMI)", "US", 2010, 2010),
}
# Other spellings vPIC files of the plants above; GM's one Detroit plant from 2010
# (Factory ZERO) is Detroit Hamtramck.
CITY_ALIASES = {"Oshwa": "Oshawa", "Detroit": "Detroit Hamtramck"}
# Plants GM had closed by 2010 (vPIC's open-ended schemas of 2009 still list
# them): never a plant of 2010 on.
CLOSED = ["Janesville", "Doraville", "Moraine", "Pontiac", "Wilmington", "Mishawaka", "Oklahoma City",
          "Linden", "Lansing - Craft Center", "Baltimore", "Ste. Therese", "Toluca"]
# A less precise name of a plant that the same code's other patterns name.
IGNORED = {"LANSING"}
GROUP_OF = {"1": "US", "4": "US", "5": "US", "2": "CA", "3": "MX", "K": "KR", "6": "AU", "L": "CN", "W": "DE"}
# (WMI, code) -> plant where GM's own records overrule vPIC: the Bolt EV and
# EUV (1G1F.., code 4) came from Orion Assembly, which vPIC files as "Lansing -
# Grand River" for some of its patterns (GM's Orion plant page; issue 14).
OVERRIDES = {("1G1", "4"): "オリオン (ミシガン州)"}
