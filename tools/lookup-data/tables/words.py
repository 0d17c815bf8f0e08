# SPDX-License-Identifier: MIT
"""The one word table of vPIC's series and trim names (vpic_text.words() reads it).

WORDS: each word or phrase with its one Japanese text, as a Japanese GM dealer writes
it, or KEEP: a trim name or code that stays as GM writes it (LT, Premium, Denali,
Luxury, 1LZ ...). Patterns are regular expressions, tried in order: a longer phrase
comes before the words in it, and a phrase marked KEEP shields its words from the
entries after it ("V-Series" keeps its "Series").

OLD_CAR_SERIES: the series and trim names of vPIC's 1981-2009 GM car schemas that the
car lines keep (others, such as emission levels or notes, are left out), each with
the name GM sold it under where vPIC writes it otherwise.
"""

KEEP = None

WORDS = [
    # Trim names and phrases that stay as GM writes them.
    (r"\bV[- ]Series\b", KEEP), (r"\bType-S\b", KEEP), (r"\bSuper Cruise\b", KEEP),
    (r"\bPolice Crui[sz]er\b", KEEP),
    # Phrases.
    (r"\bSport ?\+ ?Touring Pkg\b", "スポーツ+ツーリング パッケージ"),
    (r"\s?\+ ?Touring Pkg\b", " + ツーリング パッケージ"),
    (r"\bCarbon Fiber\b", "カーボンファイバー"), (r"\bSport Appearance\b", "スポーツ アピアランス"),
    (r"\bSpecial Edition\b", "特別仕様車"), (r"\bSpecial Services Vehicle\b", "特殊用途車"),
    (r"\bPolice Vehicle\b", "警察車両"), (r"\bPolice\b", "警察車両"),
    (r"\bWork Truck\b", "ワークトラック"), (r"\bCommercial Fleet\b", "法人向け"),
    (r"\bCrew Cab/Utility\b", "クルーキャブ・ユーティリティ"), (r"\bCrew Cab\b", "クルーキャブ"),
    (r"\bExtended Cab\b", "エクステンデッド キャブ"), (r"\bRegular Cab\b", "レギュラー キャブ"),
    (r'\bCutaway (\d+)" Wheelbase\b', r"カッタウェイ \1インチ ホイールベース"),
    (r"\bNon-US, Non-Canada\b", "米国・カナダ以外向け"), (r"\bExport Only\b", "輸出専用"),
    (r"\bMid-level Trim\b", "中級グレード"), (r"\bUp-level Trim\b", "上級グレード"),
    (r"\bMedium Duty\b", "中型"), (r"\bHeavy Duty\b", "大型"), (r"\bTon Nominal\b", "トン"),
    (r"\bChassis only\b", "シャシーのみ"), (r"\bStretch Limousine\b", "ストレッチ リムジン"),
    (r"\bHearse \(([^()]*)\)", r"霊柩車 (ハース, \1)"),
    # The names of GM's cars of 1981-2009.
    (r"\bSixty Special\b", "シクスティスペシャル"), (r"\bSport Coupe\b", "スポーツクーペ"),
    (r"\bAero Coupe\b", "エアロクーペ"), (r"\bEstate Wagon\b", "エステートワゴン"), (r"\bGran Sport\b", "グランスポーツ"),
    (r"\bTrans AM\b", "トランザム"), (r"\bRed Line\b", "レッドライン"), (r"\bT[- ]Type\b", "T タイプ"),
    (r"\bEuroSport\b", "ユーロスポーツ"), (r"\bD'Elegance\b", "デレガンス"),
    (r"\bClassic\b", "クラシック"), (r"\bBrougham\b", "ブロアム"), (r"\bRoyale\b", "ロイヤル"),
    (r"\bSupreme\b", "シュープリーム"), (r"\bRegency\b", "リージェンシー"), (r"\bEstate\b", "エステート"),
    (r"\bFormula\b", "フォーミュラ"), (r"\bEuro\b", "ユーロ"), (r"\bScooter\b", "スクーター"),
    (r"\bConcours\b", "コンコース"), (r"\bType\b", "タイプ"), (r"\bEspirit\b", "エスプリ"),
    (r"\bCoupe\b", "クーペ"), (r"\bSedan\b", "セダン"), (r"\bWagon\b", "ワゴン"), (r"\bConvertible\b", "コンバーチブル"),
    # Trim names of both eras, which stay as GM writes them.
    (r"\bLuxury\b", KEEP), (r"\bPlatinum\b", KEEP), (r"\bCustom\b", KEEP), (r"\bLimited\b", KEEP),
    (r"\bTouring\b", KEEP), (r"\bUltra\b", KEEP), (r"\bSuper\b", KEEP), (r"\bElite\b", KEEP),
    (r"\bSpecial\b", KEEP), (r"\bSport\b", KEEP),
    # Descriptive words.
    (r"\bPerfomance\b", "Performance"),
    (r"\bPkg\b|\bPackage\b|\bGroup\b", "パッケージ"), (r"\bw/ ?([A-Z0-9]+)\b", r"\1 付"),
    (r"\bExport\b", "輸出"), (r"\bUplevel\b", "上級グレード"),
    (r"\bCargo\b", "カーゴ"), (r"\bPassenger\b", "乗用"), (r"(?<=\S )(EXT|Ext)\b", "エクステンデッド"),
    (r"\bConversion\b", "コンバージョン"), (r"\bParatransit\b", "移動支援"), (r"\bMobility\b", "福祉車両"),
    (r"\bCutaway\b", "カッタウェイ"), (r"\b[Tt]on\b", "トン"), (r"\bDiesel\b", "ディーゼル"),
    (r"\bLivery\b", "ハイヤー仕様"), (r"\bLeather\b", "レザー"), (r"\bCloth\b", "クロス"),
    (r"\bConvenience\b", "コンビニエンス"), (r"\bStandard\b", "スタンダード"), (r"\bBase\b", "ベース"),
    (r"\bFleet\b", "フリート"), (r"\bHybrid\b", "ハイブリッド"),
    (r"\bIncomplete\b", "未完成車"), (r"\bFWD\b", "前輪駆動"), (r"\bEdition\b", "エディション"),
    (r"\bLimousine\b", "リムジン"), (r"\bHearse\b", "霊柩車 (ハース)"),
    (r"\bSeries\b", ""),
]

# vPIC's name -> the name GM sold it under (None: as vPIC writes it).
OLD_CAR_SERIES = {
    'Classic': None, 'Brougham': None, 'Custom': None, 'Limited': None, 'Special': None, 'Royale': None,
    'Royale Brougham': None, 'Supreme': None, 'Regency': None, 'Regency Brougham': None, 'Regency Elite': None,
    'Touring': None, 'Ultra': None, 'Sport Coupe': None, 'Sport': 'Sport Coupe', 'Police': None,
    'Estate Wagon': None, 'Estate': None, 'Formula': None, 'Trans AM': None, 'TRANS AM': 'Trans AM',
    'Trams AM': 'Trans AM', 'Gran Sport': None, 'EuroSport': None, 'Euro': None, 'Scooter': None,
    "D'Elegance": None, "D'elegance": "D'Elegance", 'Concours': None, 'Luxury': None, 'Platinum': None,
    'Sixty Special': None, 'Type 10': None, 'T Type': None, 'T-Type': None, 'Classic Brougham': None,
    'Classic LS': None, 'Aero Coupe': None, 'Hybrid': None, 'BAS Hybrid': 'Hybrid', 'BAS Hybrid (&1HY)': 'Hybrid',
    'Super Series': 'Super', 'Espirit': None, 'Coupe': None, 'Sedan': None, 'Wagon': None, 'Convertible': None,
    'Red Line Coupe': 'Red Line', 'Coupe Red Line': 'Red Line',
    'Classic Brougham & Brougham LS': 'Classic Brougham', 'Classic LS & Classic LTZ': 'Classic LS・LTZ',
    'Classic & Classic Wagon': 'Classic',
    '1LS': None, '1LT': None, '2LT': None, 'CS': None, 'CX': None, 'CXL': None, 'CXS': None, 'ER': None, 'GL': None,
    'GLS': None, 'GS': None, 'GSE': None, 'GSi': None, 'GT': None, 'GT/GTP': None, 'GT1': None, 'GT2': None,
    'GTP': None, 'GTZ': None, 'GX': None, 'GXP': None, 'LE': None, 'LJ': None, 'LS': None, 'LSi': None, 'LT': None,
    'LTZ': None, 'LX': None, 'RS': None, 'S': None, 'SE': None, 'SE1': None, 'SE2': None, 'SJ': None, 'SL': None,
    'SLE': None, 'SLS': None, 'SS': None, 'SSE': None, 'SSEi': None, 'STE': None, 'STS': None, 'XE': None,
    'XFi': None, 'XR': None, 'Z06': None, 'Z24': None, 'Z26': None, 'Z34': None, 'ZR1': None, 'V': None, 'V8': None,
    'SS Coupe': 'SS', 'LS (&1LS)': 'LS', 'LT/1LT': 'LT', 'LT/2LT': 'LT', 'LTZ (&1LZ)': 'LTZ', 'LT (& 2LT)': 'LT',
    'LTZ (RPO STZ)': 'LTZ', 'Hi-Sport SS': None,
}
