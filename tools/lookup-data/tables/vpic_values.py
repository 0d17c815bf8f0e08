# SPDX-License-Identifier: MIT
"""vPIC's element values in Japanese, for vpic_text.py: body classes and cabs, engine
makers and shapes, brakes, restraint systems and drive words. Patterns are regular
expressions (the restraint words are matched without regard to case)."""

BODY_JA = {
    'Sedan/Saloon': 'セダン', 'Coupe': 'クーペ', 'Hatchback/Liftback/Notchback': 'ハッチバック',
    'Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)': 'SUV・MPV', 'Convertible/Cabriolet': 'コンバーチブル',
    'Wagon': 'ステーションワゴン', 'Step Van / Walk-in Van': 'ステップバン (ウォークイン)',
}
SUV_CLASS = "Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)"
SUT_CLASS = "Sport Utility Truck (SUT)"
COACH_BODIES = {"Limousine": "リムジン", "Sedan/Saloon": "セダン", "Wagon": "ワゴン",
                "Incomplete - Commercial Chassis": "コマーシャル シャシ (未完成車)",
                "Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)": "SUV (リムジン)"}
CHASSIS_CABS = {
    "Incomplete - Chassis Cab (Single Cab)": "キャブシャシ (シングルキャブ)",
    "Incomplete - Chassis Cab (Double Cab)": "キャブシャシ (ダブルキャブ)",
    "Incomplete - Chassis Cab (Number of Cab Unknown)": "キャブシャシ",
    "Incomplete": "未完成車 (シャシ)",
    "Incomplete - Motor Home Chassis": "モーターホーム用シャシ",
}
VAN_BODIES = {
    "Cargo Van": "カーゴバン", "Van": "バン", "Incomplete - Cutaway": "カッタウェイ (未完成車)",
    "Incomplete": "未完成車 (シャシ)", "Step Van / Walk-in Van": "ステップバン (ウォークイン)",
}
# The cab where a filed series or trim names it (vPIC's copy has no Cab Type patterns): GM's
# 2022 Colorado filing names position 4's cabs as trims of their own ("[GP]" "Crew
# Cab/Utility", "[HR]" "Extended Cab"), which a narrower trim pattern (Z71, LT ...) outranks
# in vPIC's decoding; so the cab is read as an element of its own, from those patterns.
CAB_TRIMS = [(r"\bCrew Cab\b", "クルーキャブ"), (r"\bExtended Cab\b", "エクステンデッドキャブ"),
             (r"\bDouble Cab\b", "ダブルキャブ"), (r"\bRegular Cab\b", "レギュラーキャブ")]

MAKER_JA = {
    'GM': 'GM', 'GMNA': 'GM', 'General Motors North America': 'GM', 'GME': 'GM',
    'OPEL': 'オペル', 'GMDAT': 'GM 大宇 (韓国)', 'ECOTEC': 'GM (Ecotec)', 'Toyota': 'トヨタ', 'DURAMAX': 'GM (Duramax)',
}
# Displacements GM gives in cubic inches too (the small-block V8s and V6s of the
# older years in the file).
CUBIC_INCHES = {'6.2': 376, '6.0': 364, '7.0': 427, '5.3': 325, '3.5': 214, '3.9': 237}
# GM engines vPIC files with Turbo "Yes" though GM's RPO list gives them no turbocharger:
# the 3.6 L High Feature V6 LGX (the 2016 CTS's "S"). Its code and size win over that flag.
NATURALLY_ASPIRATED = {('LGX', '3.6')}
# GM's six-cylinder engines by their shape, which wins over vPIC's configuration (vPIC files
# some without one, and the 3.0 L Duramax as V-shaped in most schemas): the High Feature V6s
# (LY7, LLT, LFX, LFW, LF1, LGX, LGZ, LCS, LF3), the 3.5 and 3.9 L pushrod V6s (LZ4, LZ9, LZE),
# the 2.8 L turbo V6 of the Saab 9-4X Aero (LAU) and the in-line six of the 3.0 L Duramax
# (LM2, LZ0). GM's engine RPO lists (G1).
SIX_SHAPE = {**dict.fromkeys("LY7 LLT LFX LFW LF1 LGX LGZ LCS LF3 LZ4 LZ9 LZE LAU".split(), "V"),
             **dict.fromkeys("LM2 LZ0".split(), "I")}
ENGINE_MAKERS = [("honda", "ホンダ"), ("isuzu", "いすゞ"), ("suzuki", "スズキ"), ("cummins", "カミンズ (米国)"),
          ("cum", "カミンズ (米国)"), ("caterpillar", "キャタピラー (米国)"), ("cat", "キャタピラー (米国)"),
          ("duramax", "DMAX (GM・いすゞ合弁, 米国)"), ("sgm", "上海 GM (中国)"), ("deutz", "ドイツ (ドイツ)")]
BRAKES = {"Hydraulic": "油圧ブレーキ", "Air": "エア ブレーキ", "Air and Hydraulic": "エア・油圧 ブレーキ",
          "Electric": "電気 ブレーキ", "Mechanical": "機械式 ブレーキ"}

RESTRAINT_PARTS = [
    (r'airbag delete', 'エアバッグなし (削除仕様)'),
    (r'front inboard seat side', '前席サイドエアバッグ'),
    (r'front seat side', '前席サイドエアバッグ'),
    (r'rear seat side', '後席サイドエアバッグ'),
    (r'front roof side', '前列ルーフ (カーテン) エアバッグ'),
    (r'roof side|all seating rows', 'ルーフ (カーテン) エアバッグ 全列'),
]
RESTRAINT_WORDS = [
    (r"Front Inboard Seat Side", "前席センター"),
    (r"Rear Sea[tr] Side", "後席サイド"),
    (r"Front Seat Side", "前席サイド"),
    (r"Roof Side", "カーテン"),
]
DRIVE_WORDS = [(r"\bAWD\b", "AWD"), (r"\bFWD\b", "前輪駆動"),
               (r"\b(4WD|4x4)\b", "4WD"), (r"\bRWD\b", "後輪駆動")]
