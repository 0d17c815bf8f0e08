# SPDX-License-Identifier: MIT
"""The car layout's curated tables of model years 1981-2009 (cars.py): model names, the
years GM sold them, vPIC's car lines corrected from GM's tables, body style numbers,
and the engines by RPO code."""

# Model names as the file writes them (katakana as in the rest of the file).
MODEL_JA = {
    '6000': '6000', 'Acadian': 'アカディアン', 'Achieva': 'アチーバ', 'Alero': 'アレロ', 'Allante': 'アランテ',
    'Allure': 'アリュール', 'Astra': 'アストラ', 'Aura': 'オーラ', 'Aurora': 'オーロラ', 'Aveo': 'アベオ',
    'Beretta': 'ベレッタ', 'Bonneville': 'ボンネビル', 'Brougham': 'ブロアム', 'CTS': 'CTS', 'Camaro': 'カマロ',
    'Caprice': 'カプリス', 'Catalina': 'カタリナ', 'Catera': 'カテラ', 'Cavalier': 'キャバリエ',
    'Celebrity': 'セレブリティ', 'Century': 'センチュリー', 'Chevette': 'シェベット', 'Cimarron': 'シマロン',
    'Citation': 'サイテーション', 'Cobalt': 'コバルト', 'Corsica': 'コルシカ', 'Corvette': 'コルベット',
    'Custom Cruiser': 'カスタムクルーザー', 'Cutlass': 'カトラス', 'Cutlass Calais': 'カトラス カレー',
    'Cutlass Ciera': 'カトラス シエラ', 'Cutlass Cruiser': 'カトラス クルーザー', 'Cutlass Salon': 'カトラス サロン',
    'Cutlass Supreme': 'カトラス シュープリーム', 'DTS': 'DTS', 'Delta 88': 'デルタ 88', 'Deville': 'ドゥビル',
    'Eighty Eight (88)': 'エイティエイト (88)', 'Eldorado': 'エルドラド', 'Electra': 'エレクトラ', 'Epica': 'エピカ',
    'Fiero': 'フィエロ', 'Firebird': 'ファイヤーバード', 'Firefly': 'ファイヤーフライ', 'Firenza': 'フィレンザ',
    'Fleetwood': 'フリートウッド', 'G3': 'G3', 'G5': 'G5', 'G6': 'G6', 'G8': 'G8', 'GTO': 'GTO',
    'Geo Prizm': 'プリズム (ジオ)', 'Geo Spectrum': 'スペクトラム', 'Geo Sprint': 'スプリント',
    'Grand AM': 'グランダム', 'Grand Lemans': 'グランルマン', 'Grand Prix': 'グランプリ', 'Impala': 'インパラ',
    'Intrigue': 'イントリーグ', 'Ion': 'アイオン', 'J2000': 'J2000', 'Kalos': 'カロス', 'L200': 'L200',
    'L300': 'L300', 'LS': 'LS', 'LS1': 'LS1', 'LS2': 'LS2', 'LSS': 'LSS', 'LW1': 'LW1', 'LW2': 'LW2',
    'LW200': 'LW200', 'LW300': 'LW300', 'LaCrosse': 'ラクロス', 'LeSabre': 'ルセイバー', 'Lemans': 'ルマン',
    'Lucerne': 'ルサーン', 'Lumina': 'ルミナ', 'Malibu': 'マリブ', 'Malibu Classic': 'マリブ クラシック',
    'Matiz': 'マティス', 'Metro': 'メトロ', 'Monte Carlo': 'モンテカルロ', 'Ninety Eight (98)': 'ナインティエイト (98)',
    'Nova': 'ノバ', 'Omega': 'オメガ', 'Optra': 'オプトラ', 'Parisienne': 'パリジェンヌ',
    'Park Avenue': 'パークアベニュー', 'Phoenix': 'フェニックス', 'Prizm': 'プリズム', 'Pursuit': 'パースート',
    'Reatta': 'レアッタ', 'Regal': 'リーガル', 'Regency': 'リージェンシー', 'Riviera': 'リビエラ',
    'Roadmaster': 'ロードマスター', 'SC1': 'SC1', 'SC2': 'SC2', 'SL': 'SL', 'SL1': 'SL1', 'SL2': 'SL2', 'SL3': 'SL3',
    'STS': 'STS', 'SW1': 'SW1', 'SW2': 'SW2', 'Safari': 'サファリ', 'Seville': 'セビル', 'Sky': 'スカイ',
    'Skyhawk': 'スカイホーク', 'Skylark': 'スカイラーク', 'Solstice': 'ソルスティス', 'Somerset': 'サマーセット',
    'Spark': 'スパーク', 'Sunbird': 'サンバード', 'Sunbird 2000': '2000 サンバード', 'Sunburst': 'サンバースト',
    'Sunfire': 'サンファイア', 'T1000': 'T1000', 'Tempest': 'テンペスト', 'Toronado': 'トロネード',
    'U100': 'U100', 'Vibe': 'バイブ', 'Wave': 'ウェーブ', 'XLR': 'XLR', '60 Special': 'シクスティスペシャル',
}
# Model years a name was sold as a GM passenger car in North America (first, last).
# vPIC's older schemas repeat one list over several years; entries outside these
# years are such carry-overs and are dropped.
MODEL_YEARS = {
    'Chevette': (1976, 1987), 'Citation': (1980, 1985), 'Cavalier': (1982, 2005), 'Camaro': (1967, 2002),
    'Caprice': (1965, 1996), 'Impala': (1958, 2009), 'Malibu': (1978, 2009), 'Monte Carlo': (1970, 2007),
    'Celebrity': (1982, 1990), 'Corvette': (1953, 2009), 'Nova': (1985, 1988), 'Geo Spectrum': (1985, 1989),
    'Geo Sprint': (1985, 1988), 'Corsica': (1987, 1996), 'Beretta': (1987, 1996), 'Lumina': (1990, 2001),
    'Metro': (1995, 2001), 'Cobalt': (2005, 2009), 'Aveo': (2004, 2009), 'Optra': (2004, 2008),
    'Epica': (2004, 2006), 'Prizm': (1989, 2002), 'Geo Prizm': (1989, 2002),
    'T1000': (1981, 1987), 'Phoenix': (1980, 1984), '6000': (1982, 1991), 'J2000': (1982, 1983),
    'Sunbird 2000': (1984, 1984), 'Sunbird': (1985, 1994), 'Sunfire': (1995, 2005), 'Firebird': (1967, 2002),
    'Grand Prix': (1962, 2008), 'Bonneville': (1981, 2005), 'Catalina': (1981, 1981), 'Lemans': (1981, 1993),
    'Grand Lemans': (1981, 1981), 'Parisienne': (1983, 1986), 'Fiero': (1984, 1988), 'Grand AM': (1985, 2005),
    'Safari': (1987, 1989), 'Vibe': (2003, 2009), 'G6': (2005, 2009), 'G5': (2007, 2009), 'Solstice': (2006, 2009),
    'GTO': (2004, 2006), 'G8': (2008, 2009), 'G3': (2009, 2009),
    'Omega': (1980, 1984), 'Cutlass Ciera': (1982, 1996), 'Cutlass Supreme': (1981, 1997),
    'Cutlass Calais': (1981, 1991), 'Cutlass Cruiser': (1981, 1996), 'Cutlass Salon': (1981, 1987),
    'Firenza': (1982, 1988), 'Delta 88': (1981, 1988), 'Eighty Eight (88)': (1989, 1999),
    'Ninety Eight (98)': (1981, 1996), 'Toronado': (1981, 1992), 'Custom Cruiser': (1981, 1992),
    'Achieva': (1992, 1998), 'Aurora': (1995, 2003), 'Intrigue': (1998, 2002), 'Alero': (1999, 2004),
    'Cutlass': (1981, 1999), 'LSS': (1996, 1999), 'Regency': (1997, 1998),
    'Skylark': (1980, 1998), 'Century': (1982, 2005), 'Regal': (1981, 2004), 'LeSabre': (1981, 2005),
    'Electra': (1981, 1990), 'Riviera': (1981, 1999), 'Skyhawk': (1982, 1989), 'Somerset': (1985, 1987),
    'Reatta': (1988, 1991), 'Park Avenue': (1991, 2005), 'Roadmaster': (1991, 1996), 'LaCrosse': (2005, 2009),
    'Lucerne': (2006, 2009), 'Allure': (2005, 2009),
    'Cimarron': (1982, 1988), 'Seville': (1981, 2004), 'Eldorado': (1981, 2002), 'Deville': (1981, 2005),
    'Fleetwood': (1981, 1996), 'Brougham': (1987, 1992), 'Allante': (1987, 1993), 'Catera': (1997, 2001),
    'CTS': (2003, 2009), 'XLR': (2004, 2009), 'STS': (2005, 2009), 'DTS': (2006, 2009), '60 Special': (1987, 1993),
}
# Years outside a model's span in which the name was not on sale (a name reused).
MODEL_GAPS = {'Lemans': [(1982, 1987)], 'Impala': [(1986, 1993), (1997, 1999)], 'Malibu': [(1984, 1996)],
              'Monte Carlo': [(1989, 1994)], 'Riviera': [(1994, 1994)], 'Aurora': [(2000, 2000)],
              'Cutlass': [(1982, 1996)]}
# Car line letters (character 4, from 1985) by make and the model years GM used
# them: vPIC's 1985-87 schemas repeat the 1988 front-drive W and H cars.
KEY_YEARS = {('2', 'W'): [(1988, 2009)], ('3', 'W'): [(1988, 2009)], ('4', 'W'): [(1988, 2009)],
             ('2', 'H'): [(1987, 2009)], ('4', 'H'): [(1986, 2009)], ('3', 'H'): [(1986, 2009)],
             ('2', 'T'): [(1985, 1987), (1988, 1993)],
             ('2', 'G'): [(1985, 1987)], ('3', 'G'): [(1985, 1988), (1995, 2003)],
             ('4', 'G'): [(1985, 1987), (1995, 1999)]}
# Keys vPIC gives for years GM did not use them (make, key, first, last).
LINE_DROPS = [('1', 'YZ', 1985, 1989), ('1', 'YZ', 1996, 1996)]
# Trims vPIC gives that the car was not sold as (GM's order guides and brochures).
WRONG_TRIMS = {('Malibu', 'LX')}
# What vPIC lacks or gets wrong for the car lines most on the road, from GM's own
# VIN tables and the division's order guides (make, key, first year, last year, text).
LINE_FIXES = [
    ('1', 'FS', 1985, 1986, 'カマロ ベルリネッタ'),
    ('1', 'LD', 1987, 1996, 'コルシカ'),
    ('1', 'BL', 1985, 1985, 'インパラ'),
    ('1', 'BL', 1994, 1996, 'カプリス クラシック・インパラ SS'),
    ('1', 'FP', 1985, 2002, 'カマロ (スポーツクーペ・RS・Z28)'),
    ('1', 'FP', 1999, 1999, 'カマロ'),
    ('1', 'YY', 1985, 2009, 'コルベット'),
    ('1', 'WF', 2000, 2005, 'インパラ'),
    ('1', 'WW', 1995, 2005, 'モンテカルロ LS'),
    ('1', 'YZ', 1990, 1995, 'コルベット ZR-1'),
    ('2', 'HX', 1987, 1991, 'ボンネビル'),
    ('2', 'HY', 1987, 1991, 'ボンネビル'),
    ('2', 'FS', 1985, 2002, 'ファイヤーバード'),
    ('2', 'FW', 1985, 1992, 'ファイヤーバード トランザム'),
    ('2', 'FV', 1993, 2002, 'ファイヤーバード フォーミュラ・トランザム'),
    ('2', 'FX', 1985, 1986, 'ファイヤーバード S/E'),
]
# Before 1985 (restraint letter in 4, series in 5): series by make from GM's
# 1981-84 tables; vPIC gives the model, these add the series where it is known.
OLD_SERIES_FIXES = [
    ('1', 'P', 1982, 1984, 'カマロ スポーツクーペ (Z28 含む)'),
    ('1', 'S', 1981, 1984, 'カマロ ベルリネッタ'),
    ('1', 'P', 1981, 1981, 'カマロ スポーツクーペ'),
    ('1', 'W', 1982, 1983, 'マリブ / セレブリティ'),
    ('1', 'L', 1981, 1984, 'インパラ'),
    ('1', 'N', 1981, 1984, 'カプリス クラシック'),
    ('1', 'Y', 1981, 1982, 'コルベット'),
    ('1', 'Y', 1984, 1984, 'コルベット'),
    ('1', 'Z', 1981, 1984, 'モンテカルロ'),
    ('2', 'S', 1982, 1984, 'ファイヤーバード'),
    ('2', 'X', 1982, 1984, 'ファイヤーバード S/E'),
    ('2', 'W', 1982, 1984, 'ファイヤーバード トランザム'),
]
# The makes (character 3) and the vPIC WMI whose schemas describe them.
CAR_MAKES = [('1', '1G1'), ('2', '1G2'), ('3', '1G3'), ('4', '1G4'), ('6', '1G6'), ('8', '1G8')]
CHEVROLET_LEVELS = {'LS', 'LT', 'LTZ', '1LS', '1LT', '2LT'}
# The Buick Rendezvous (3G5) and Pontiac Aztek (3G7) keep a car make digit but
# truck-style characters 4 to 7: 4 GVWR (D 5,001-6,000 lb), 5 the chassis (A front
# drive, B all-wheel drive), 6 the series, 7 the body. vPIC's 2001-2007 3G5 and 3G7
# schemas (D[AB]*3: Rendezvous or Aztek, series SRV, four-door utility); the drive
# letters (A front drive, B Versatrak all-wheel drive) from enthusiast VIN pages (C1).
CROSSOVERS = [('5', range(2002, 2008), 'ランデブー'), ('7', range(2001, 2006), 'アズテック')]
# Chevrolet (and Geo) cars built by GM's partners, whose car lines vPIC files under
# the partner's WMI: NUMMI's Prizm (1Y1, 1989-2002), Isuzu's Storm (J81, 1990-93),
# Suzuki's and CAMI's Metro (JG1, 2C1, 1989-94), and Suzuki's cars built by GM
# Daewoo (KL5: Forenza and its hatchback Reno by body 6, Verona). vPIC schemas of
# those WMIs (B1: Verona and the trims), model names from Suzuki's line-up (C1).
PARTNER_LINES = [
    ('Prizm', ((1, '1'), (2, 'Y'), (3, '1')), range(1989, 1998), [('SK', 'プリズム (ジオ, NUMMI 製)'),
                                                         ('SL', 'プリズム (ジオ, NUMMI 製)')]),
    ('Prizm', ((1, '1'), (2, 'Y'), (3, '1')), range(1998, 2003), [('SK', 'プリズム (シボレー, NUMMI 製)')]),
    ('Storm', ((1, 'J'), (2, '8'), (3, '1')), range(1990, 1994), [('RF', 'ストーム (ジオ, いすゞ製)'),
                                                         ('RT', 'ストーム GSi (ジオ, いすゞ製)')]),
    ('Reno', ((1, 'K'), (2, 'L'), (3, '5'), (6, '6')), range(2005, 2009), [
        ('JD', 'レノ (スズキ, GM 大宇製)'), ('JJ', 'レノ (スズキ, GM 大宇製)')]),
    ('Forenza', ((1, 'K'), (2, 'L'), (3, '5')), range(2004, 2009), [
        ('JD', 'フォレンザ (スズキ, GM 大宇製)'), ('JJ', 'フォレンザ (スズキ, GM 大宇製)')]),
    ('Verona', ((1, 'K'), (2, 'L'), (3, '5')), range(2004, 2007), [
        ('VD', 'ベローナ GL (スズキ, GM 大宇製)'), ('VJ', 'ベローナ S (スズキ, GM 大宇製)'),
        ('VM', 'ベローナ EX (スズキ, GM 大宇製)')]),
    ('Metro', ((3, '1'),), range(1989, 1995), [('MR', 'メトロ (ジオ, スズキ・CAMI 製)'),
                                      ('MS', 'メトロ (ジオ, スズキ・CAMI 製)')]),
]
MAKE_NAMES = {'1': 'Chevrolet', '2': 'Pontiac', '3': 'Oldsmobile', '4': 'Buick', '6': 'Cadillac', '8': 'Saturn',
              '5': 'Buick MPV (3G5)', '7': 'Pontiac MPV (3G7)'}
# 1981-1986: characters 6 and 7 are the GM body style number.
BODY_STYLES = {
    '07': '2ドア ハッチバッククーペ', '08': '2ドア ハッチバック', '11': '2ドア ノッチバック セダン',
    '19': '4ドア セダン', '27': '2ドア クーペ', '35': '4ドア ステーションワゴン', '37': '2ドア クーペ',
    '47': '2ドア クーペ', '57': '2ドア クーペ', '67': '2ドア コンバーチブル', '68': '4ドア ハッチバック',
    '69': '4ドア セダン', '77': '2ドア ハッチバック', '87': '2ドア スポーツクーペ',
    '23': '4ドア セダン', '33': '4ドア セダン', '90': '商用シャシー', '97': '2ドア クーペ',
}
# RPO code -> (shown RPO, litres, cylinders, fuel system, origin). A suffix after
# "~" tells apart two engines GM gave the same RPO code in different decades.
RPO = {
    'L81~1981': ('L81', '5.7L (350)', 'V8', '4 バレル キャブレター', 'GM (シボレー, 米国)'),
    'L83': ('L83', '5.7L (350)', 'V8', 'クロスファイア TBI (2基)', 'GM (シボレー, 米国)'),
    'L98': ('L98', '5.7L (350)', 'V8', 'TPI', 'GM (シボレー, 米国)'),
    'LT1~MFI': ('LT1', '5.7L (350)', 'V8', 'MFI', 'GM (シボレー, 米国)'),
    'LT1': ('LT1', '5.7L (350)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LT4': ('LT4', '5.7L (350)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LT5': ('LT5', '5.7L (350)', 'V8', 'MFI (DOHC 32 バルブ)', 'GM (ロータス設計・マーキュリーマリン製造)'),
    'LS1': ('LS1', '5.7L (346)', 'V8', 'SFI', 'GM (シボレー, 米国・カナダ)'),
    'LS6': ('LS6', '5.7L (346)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LS2': ('LS2', '6.0L (364)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LS3': ('LS3', '6.2L (376)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LS7': ('LS7', '7.0L (427)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'LS4': ('LS4', '5.3L (325)', 'V8', 'SFI (気筒休止)', 'GM (シボレー V8, 米国)'),
    'LG4': ('LG4', '5.0L (305)', 'V8', '4 バレル キャブレター', 'GM (シボレー, 米国)'),
    'L69': ('L69', '5.0L (305)', 'V8', '4 バレル キャブレター (H.O.)', 'GM (シボレー, 米国)'),
    'LU5': ('LU5', '5.0L (305)', 'V8', 'クロスファイア TBI (2基)', 'GM (シボレー, 米国)'),
    'LB9': ('LB9', '5.0L (305)', 'V8', 'TPI', 'GM (シボレー, 米国)'),
    'LO3': ('LO3', '5.0L (305)', 'V8', 'TBI', 'GM (シボレー, 米国)'),
    'L39': ('L39', '4.4L (267)', 'V8', '2 バレル キャブレター', 'GM (シボレー, 米国)'),
    'LC3': ('LC3', '3.8L (229)', 'V6', '2 バレル キャブレター', 'GM (シボレー, 米国)'),
    'LQ9': ('LQ9', '2.5L (151)', 'I4', 'TBI', 'GM (ポンティアック, 米国)'),
    'LC1': ('LC1', '2.8L (173)', 'V6', '2 バレル キャブレター', 'GM (シボレー, 米国)'),
    'LE2': ('LE2', '2.8L (173)', 'V6', '2 バレル キャブレター', 'GM (シボレー, 米国)'),
    'LB8': ('LB8', '2.8L (173)', 'V6', 'MFI', 'GM (シボレー, 米国)'),
    'LB4': ('LB4', '4.3L (262)', 'V6', 'TBI', 'GM (シボレー, 米国)'),
    'LV2': ('LV2', '5.0L (307)', 'V8', '4 バレル キャブレター', 'GM (オールズモビル, 米国)'),
    'LF9': ('LF9', '5.7L (350)', 'V8', 'ディーゼル', 'GM (オールズモビル, 米国)'),
    'LD5': ('LD5', '3.8L (231)', 'V6', '2 バレル キャブレター', 'GM (ビュイック, 米国)'),
    'LM9': ('LM9', '3.8L (231)', 'V6', 'SFI ターボ', 'GM (ビュイック, 米国)'),
    'LC2': ('LC2', '3.8L (231)', 'V6', 'SFI ターボ (インタークーラー)', 'GM (ビュイック, 米国)'),
    'LG3': ('LG3', '3.8L (231)', 'V6', 'SFI', 'GM (ビュイック, 米国)'),
    'LN3': ('LN3', '3.8L (231)', 'V6', 'SFI', 'GM (ビュイック系 3800, 米国)'),
    'L27': ('L27', '3.8L (231)', 'V6', 'SFI', 'GM (ビュイック系 3800, 米国)'),
    'L36': ('L36', '3.8L (231)', 'V6', 'SFI', 'GM (ビュイック系 3800, 米国)'),
    'L67': ('L67', '3.8L (231)', 'V6', 'SFI (スーパーチャージャー付)', 'GM (ビュイック系 3800, 米国)'),
    'L26~3800': ('L26', '3.8L (231)', 'V6', 'SFI', 'GM (ビュイック系 3800, 米国)'),
    'L32~SC': ('L32', '3.8L (231)', 'V6', 'SFI (スーパーチャージャー付)', 'GM (ビュイック系 3800, 米国)'),
    'L82': ('L82', '3.1L (191)', 'V6', 'SFI', 'GM (シボレー, 米国・カナダ)'),
    'LH0': ('LH0', '3.1L (191)', 'V6', 'MFI', 'GM (シボレー, 米国・カナダ)'),
    'LG8': ('LG8', '3.1L (191)', 'V6', 'SFI', 'GM (シボレー, 米国・カナダ)'),
    'LQ1': ('LQ1', '3.4L (207)', 'V6', 'MFI (DOHC)', 'GM (シボレー, 米国)'),
    'L32': ('L32', '3.4L (207)', 'V6', 'SFI', 'GM (シボレー, 米国・カナダ)'),
    'LA1': ('LA1', '3.4L (204)', 'V6', 'SFI', 'GM (シボレー, 米国・カナダ)'),
    'LN2': ('LN2', '2.2L (134)', 'I4', 'MFI・SFI', 'GM (シボレー, 米国)'),
    'LD9': ('LD9', '2.4L (146)', 'I4', 'SFI (DOHC)', 'GM (オールズ系 Twin Cam, 米国)'),
    'L61': ('L61', '2.2L', 'I4', 'SFI', 'GM (Ecotec, 米国)'),
    'LK0': ('LK0', '1.9L', 'I4', 'TBI (SOHC)', 'サターン (米国)'),
    'L24': ('L24', '1.9L', 'I4', 'MFI・SFI (SOHC)', 'サターン (米国)'),
    'LL0': ('LL0', '1.9L', 'I4', 'MFI・SFI (DOHC)', 'サターン (米国)'),
    'LD8': ('LD8', '4.6L', 'V8', 'SFI (Northstar)', 'GM (キャデラック Northstar, 米国)'),
    'L37': ('L37', '4.6L', 'V8', 'SFI (Northstar 高出力)', 'GM (キャデラック Northstar, 米国)'),
    'L26~4.9': ('L26', '4.9L (300)', 'V8', 'MFI', 'GM (キャデラック, 米国)'),
    'L47': ('L47', '4.0L', 'V8', 'SFI (DOHC)', 'GM (オールズモビル Aurora, 米国)'),
    'LY7': ('LY7', '3.6L', 'V6', 'SFI (可変バルブ)', 'GM (高出力 V6, 米国等)'),
    'LZ4': ('LZ4', '3.5L (214)', 'V6', 'SFI', 'GM (米国)'),
    'LZE': ('LZE', '3.5L (214)', 'V6', 'SFI (フレックス燃料 E85)', 'GM (米国)'),
    'LZ8': ('LZ8', '3.9L (237)', 'V6', 'SFI (可変バルブ)', 'GM (米国)'),
    'LX9': ('LX9', '3.5L (214)', 'V6', 'SFI', 'GM (米国)'),
    'LV6': ('LV6', '1.8L', 'I4', 'SFI (DOHC)', 'トヨタ (NUMMI 向け)'),
    '4A-FE': ('4A-FE', '1.6L', 'I4', 'MFI (DOHC)', 'トヨタ (NUMMI 向け)'),
    'LAX': ('LAX', '2.4L', 'I4', 'SFI (DOHC)', 'トヨタ (NUMMI 向け)'),
    '4A-GE': ('4A-GE', '1.6L', 'I4', 'MFI (DOHC 16 バルブ)', 'トヨタ (NUMMI 向け)'),
    '7A-FE': ('7A-FE', '1.8L', 'I4', 'MFI (DOHC)', 'トヨタ (NUMMI 向け)'),
    'LP2': ('LP2', '1.0L', 'I3', 'MFI・SFI', 'スズキ (日本)'),
    'LY8': ('LY8', '1.3L', 'I4', 'SFI', 'スズキ (日本)'),
    'LM1': ('LM1', '5.7L (350)', 'V8', '4 バレル キャブレター', 'GM (シボレー, 米国)'),
    'LH7': ('LH7', '2.8L (173)', 'V6', '2 バレル キャブレター (H.O.)', 'GM (シボレー, 米国)'),
    'LL1': ('LL1', '2.8L (173)', 'V6', '2 バレル キャブレター (H.O.)', 'GM (シボレー, 米国)'),
    'LAT': ('LAT', '2.4L', 'I4', 'SFI (BAS ハイブリッド)', 'GM (Ecotec, 米国)'),
    'L34': ('L34', '2.0L', 'I4', 'MFI (DOHC)', 'GM 大宇 (韓国)'),
    'LBK': ('LBK', '2.5L', 'I6', 'MFI (DOHC)', 'GM 大宇 (韓国)'),
    'L76': ('L76', '6.0L (364)', 'V8', 'SFI (気筒休止)', 'GM (シボレー V8)'),
    'LC4': ('LC4', '4.1L (252)', 'V6', '4 バレル キャブレター', 'GM (ビュイック, 米国)'),
    'LT8': ('LT8', '4.1L (250)', 'V8', 'TBI (HT4100)', 'GM (キャデラック, 米国)'),
    'LQ5': ('LQ5', '2.0L (121)', 'I4', 'TBI', 'GM (シボレー, 米国)'),
    'LG7': ('LG7', '3.3L (204)', 'V6', 'MFI', 'GM (ビュイック, 米国)'),
    'LB6': ('LB6', '2.8L (173)', 'V6', 'MFI', 'GM (シボレー, 米国)'),
    'LR8': ('LR8', '2.5L (151)', 'I4', 'TBI', 'GM (ポンティアック, 米国)'),
    'LN7': ('LN7', '3.0L (181)', 'V6', 'MFI', 'GM (ビュイック, 米国)'),
    'LM3': ('LM3', '2.2L (134)', 'I4', 'TBI', 'GM (シボレー, 米国)'),
    'L99': ('L99', '4.3L (265)', 'V8', 'SFI', 'GM (シボレー, 米国)'),
    'L05': ('L05', '5.7L (350)', 'V8', 'TBI', 'GM (シボレー, 米国)'),
    'L81~3.0': ('L81', '3.0L', 'V6', 'MFI・SFI (DOHC)', 'オペル (ドイツ・英国)'),
    'LSJ': ('LSJ', '2.0L', 'I4', 'SFI (スーパーチャージャー付)', 'GM (Ecotec, 米国)'),
    'LE5': ('LE5', '2.4L', 'I4', 'SFI (可変バルブ)', 'GM (Ecotec, 米国)'),
    'LNF': ('LNF', '2.0L', 'I4', '直噴ターボ', 'GM (Ecotec, 米国)'),
    'LZ9': ('LZ9', '3.9L (237)', 'V6', 'SFI (可変バルブ)', 'GM (米国)'),
    'LLT': ('LLT', '3.6L', 'V6', '直噴 (可変バルブ)', 'GM (高出力 V6, 米国等)'),
    'LH2': ('LH2', '4.6L', 'V8', 'SFI (Northstar 可変バルブ)', 'GM (キャデラック Northstar, 米国)'),
    'LS9': ('LS9', '6.2L (376)', 'V8', 'SFI (スーパーチャージャー付)', 'GM (シボレー, 米国)'),
}
# (code, first year, last year, makes (character 3), extra conditions, RPO key).
# Sources: G1 (GM service manual VIN pages: 1999 Grand Prix, 2003 Cavalier, 2006
# Impala/Monte Carlo, 2005 Bonneville), G2 (2007 card), C1 (Corvette, F-body,
# B-body, Buick and Cadillac engine code lists); each checked against vPIC's
# displacement for that make, year and code.
ENGINES = [
    # Corvette (series Y in character 5 until 1984, car line Y in 4 from 1985)
    ('6', 1981, 1981, '1', {5: 'Y'}, 'L81~1981'),
    ('8', 1982, 1984, '1', {5: 'Y'}, 'L83'),
    ('8', 1985, 1992, '1', {}, 'L98'),
    ('J', 1990, 1995, '1', {4: 'Y'}, 'LT5'),
    ('P', 1992, 1993, '1', {}, 'LT1~MFI'),
    ('P', 1994, 1997, '1', {}, 'LT1'),
    ('5', 1996, 1996, '1', {4: 'Y'}, 'LT4'),
    ('G', 1997, 2004, '1', {}, 'LS1'),
    ('S', 2001, 2004, '1', {4: 'Y'}, 'LS6'),
    ('U', 2005, 2007, '1', {4: 'Y'}, 'LS2'),
    ('W', 2008, 2009, '1', {4: 'Y'}, 'LS3'),
    ('E', 2006, 2009, '1', {4: 'Y'}, 'LS7'),
    # Chevrolet and Pontiac small blocks of the F, B, G and A bodies
    ('H', 1981, 1986, '1234', {}, 'LG4'),
    ('H', 1987, 1987, '12', {}, 'LG4'),
    ('G', 1984, 1988, '1', {}, 'L69'),  # 1983: G in vPIC, 7 on the Monte Carlo SS page (C1)
    ('G', 1984, 1986, '2', {}, 'L69'),
    ('7', 1982, 1982, '12', {}, 'LU5'),
    ('S', 1983, 1984, '1', {}, 'LU5'),
    ('F', 1985, 1992, '12', {}, 'LB9'),
    ('8', 1987, 1992, '2', {}, 'L98'),
    ('E', 1988, 1992, '12', {}, 'LO3'),
    ('J', 1981, 1982, '1', {}, 'L39'),
    ('K', 1981, 1984, '1', {}, 'LC3'),
    ('L', 1981, 1981, '1', {}, 'LM1'),
    ('6', 1982, 1985, '1', {}, 'LM1'),
    ('Z', 1981, 1984, '1234', {}, 'LH7'),
    ('L', 1983, 1984, '12', {}, 'LL1'),
    ('2', 1982, 1986, '12', {}, 'LQ9'),
    ('1', 1982, 1984, '12', {}, 'LC1'),
    ('S', 1985, 1989, '12', {}, 'LB8'),
    ('W', 1985, 1989, '123', {}, 'LB6'),
    ('R', 1982, 1992, '1234', {}, 'LR8'),
    ('P', 1983, 1986, '1346', {}, 'LQ5'),
    ('4', 1981, 1984, '346', {}, 'LC4'),
    ('8', 1982, 1987, '6', {}, 'LT8'),
    ('G', 1990, 1991, '12', {}, 'LM3'),
    ('W', 1994, 1996, '1', {}, 'L99'),
    ('E', 1993, 1993, '1', {}, 'LO3'),
    ('7', 1991, 1993, '146', {}, 'L05'),
    ('R', 2009, 2009, '1', {4: 'Y'}, 'LS9'),
    ('X', 1981, 1986, '1234', {}, 'LE2'),
    ('Z', 1985, 1990, '1', {}, 'LB4'),
    ('P', 1993, 1997, '2', {}, 'LT1'),
    ('P', 1994, 1996, '46', {}, 'LT1'),
    ('G', 1998, 2004, '2', {}, 'LS1'),
    ('S', 1993, 1995, '12', {4: 'F'}, 'L32'),
    # Oldsmobile, Buick and Cadillac V8s and the Buick V6s
    ('Y', 1981, 1990, '34', {}, 'LV2'),
    ('Y', 1986, 1990, '16', {}, 'LV2'),
    ('N', 1981, 1985, '1346', {}, 'LF9'),
    ('A', 1981, 1984, '134', {}, 'LD5'),
    ('9', 1984, 1985, '4', {}, 'LM9'),
    ('7', 1986, 1987, '4', {}, 'LC2'),
    ('3', 1986, 1988, '34', {}, 'LG3'),
    ('3', 1987, 1988, '2', {}, 'LG3'),
    ('L', 1985, 1988, '34', {}, 'LN7'),
    ('N', 1989, 1993, '234', {}, 'LG7'),
    ('C', 1988, 1991, '234', {}, 'LN3'),
    ('L', 1992, 1995, '234', {}, 'L27'),
    ('1', 1992, 2005, '234', {}, 'L67'),
    ('1', 2004, 2005, '1', {}, 'L67'),
    ('K', 1995, 2005, '1234', {}, 'L36'),
    ('2', 2004, 2008, '24', {}, 'L26~3800'),
    ('2', 2009, 2009, '4', {}, 'L26~3800'),
    ('Y', 2006, 2008, '46', {}, 'LD8'),
    ('A', 2004, 2009, '6', {}, 'LH2'),
    ('V', 2008, 2009, '6', {}, 'LLT'),
    ('R', 1997, 2001, '6', {}, 'L81~3.0'),
    ('4', 2004, 2007, '2', {4: 'W'}, 'L32~SC'),
    ('C', 1995, 2003, '3', {}, 'L47'),
    ('B', 1991, 1995, '6', {}, 'L26~4.9'),
    ('Y', 1993, 2005, '6', {}, 'LD8'),
    ('9', 1993, 2009, '6', {}, 'L37'),
    ('Y', 2004, 2005, '2', {}, 'LD8'),
    ('S', 2004, 2005, '6', {}, 'LS6'),
    ('U', 2006, 2007, '6', {}, 'LS2'),
    ('7', 2004, 2009, '6', {}, 'LY7'),
    # V6 and four-cylinder engines of the front-drive cars
    ('T', 1990, 1993, '1234', {}, 'LH0'),
    ('M', 1994, 1999, '1234', {}, 'L82'),
    ('J', 1999, 2005, '1234', {}, 'LG8'),
    ('X', 1991, 1997, '123', {}, 'LQ1'),
    ('E', 1999, 2005, '1234', {}, 'LA1'),
    ('E', 2001, 2005, '57', {1: '3'}, 'LA1'),
    # Suzuki cars built by GM Daewoo (KL5, 2004-2008; vPIC KL5 and GM car schemas)
    ('Z', 2004, 2008, '5', {1: 'K'}, 'L34'),
    ('L', 2004, 2006, '5', {1: 'K'}, 'LBK'),
    ('4', 1992, 2002, '12', {}, 'LN2'),
    ('T', 1996, 2005, '1234', {}, 'LD9'),
    ('F', 2000, 2008, '1238', {}, 'L61'),
    # W-body 3.5, 3.9 and 5.3 of 2006-2009 (the 2006 Impala and Monte Carlo manual)
    ('1', 2006, 2009, '1', {4: 'W'}, 'LZ4'),
    ('K', 2006, 2009, '1', {4: 'W'}, 'LZE'),
    ('8', 2006, 2009, '1', {4: 'W'}, 'LZ8'),
    ('C', 2006, 2009, '1', {4: 'W'}, 'LS4'),
    ('C', 2006, 2008, '2', {4: 'W'}, 'LS4'),
    ('8', 2004, 2005, '1', {2: 'G'}, 'LX9'),
    ('8', 1998, 2002, '1', {1: '1', 2: 'Y'}, 'LV6'),
    ('8', 2003, 2009, '2', {2: 'Y'}, 'LV6'),
    # The 2009 Vibe's 2.4 L four (Toyota's 2AZ-FE, port injected): vPIC's 2009 Pontiac
    # engine schema files code 0 as the 2.4 L four LAX.
    ('0', 2009, 2009, '2', {2: 'Y'}, 'LAX'),
    # Saturn
    ('8', 1991, 1994, '8', {}, 'LK0'),
    ('8', 1995, 2002, '8', {}, 'L24'),
    ('7', 1991, 2002, '8', {}, 'LL0'),
    ('R', 2000, 2005, '8', {}, 'L81~3.0'),
    ('P', 2004, 2007, '18', {}, 'LSJ'),
    ('B', 2006, 2009, '128', {}, 'LE5'),
    ('X', 2007, 2009, '128', {}, 'LNF'),
    ('N', 2006, 2009, '128', {}, 'LZ4'),
    ('1', 2006, 2009, '2', {}, 'LZ9'),
    ('1', 2006, 2007, '1', {4: 'Z'}, 'LZ9'),
    ('7', 2007, 2009, '8', {}, 'LY7'),
    ('7', 2008, 2009, '12', {}, 'LY7'),
    ('7', 2005, 2009, '4', {}, 'LY7'),
    ('5', 2007, 2009, '18', {}, 'LAT'),
    # NUMMI's Prizm (1Y1): Toyota's engine names, which vPIC gives for 1989-1997
    ('6', 1989, 1997, '1', {1: '1', 2: 'Y'}, '4A-FE'),
    ('5', 1989, 1992, '1', {1: '1', 2: 'Y'}, '4A-GE'),
    ('8', 1993, 1997, '1', {1: '1', 2: 'Y'}, '7A-FE'),
    # Suzuki's engines of the CAMI-built Metro (vPIC: 6 LP2 1.0 L, 2 LY8 1.3 L)
    ('6', 1995, 2001, '1', {2: 'C'}, 'LP2'),
    ('2', 1998, 2001, '1', {2: 'C'}, 'LY8'),
    # Holden-built Pontiac G8 (6G2, 2008-2009)
    ('Y', 2008, 2009, '2', {1: '6'}, 'L76'),
    ('7', 2008, 2009, '2', {1: '6'}, 'LY7'),
    ('W', 2009, 2009, '2', {1: '6'}, 'LS3'),
]
# Where vPIC's corporate code list names another engine (a code GM used twice in
# one year, as its own notes say for the Saturn "8"), GM's tables win:
# Saturn SOHC 1.9 "8" (vPIC lists the NUMMI 1.8 under 8 and notes the L24), the
# Northstar L37 "9" (vPIC lists the Suzuki 1.3 of the Metro), and the 2006 Impala
# and Monte Carlo "1" and "8" (GM's 2006 manual: 1 LZ4 3.5 L, 8 LZ8 3.9 L).
# The G8 GT's "Y" is the 6.0 L L76 (vPIC's 2009 6G2 schema; its 2008 one lists the
# LD8 4.6 L, which no G8 had, and its 2009 note says Y was coded twice).
GM_OVER_VPIC = {('8', 'L24'), ('9', 'L37'), ('1', 'LZ4'), ('8', 'LZ8'), ('Y', 'L76')}
# Model years each car make (character 3) was built.
MAKE_YEARS = {'1': (1981, 2009), '2': (1981, 2009), '3': (1981, 2004), '4': (1981, 2009), '5': (2002, 2009),
              '6': (1981, 2009), '7': (2001, 2009), '8': (1991, 2009)}
VPIC_WMI = {'1': '1G1', '2': '1G2', '3': '1G3', '4': '1G4', '5': '3G5', '6': '1G6', '7': '3G7', '8': '1G8'}
# The WMIs that read the car sections: GM's WMIs with a digit 1 to 8 in position 3
# (the car layout) that vPIC files as passenger cars, and the Rendezvous and Aztek
# crossovers (3G5, 3G7: MPVs with a car make digit). The MPV WMIs 1G5 and 2G8
# (vPIC: 1981-2009 light trucks and vans in the truck layout) read none of them.
CROSSOVER_WMIS = ('3G5', '3G7')
# Partners' WMIs whose vPIC schemas run on past the years the partner built GM
# cars (vPIC repeats GM's shared lists under them): the model years they did.
# NUMMI's Nova and Prizm (1Y1, 1985-2002: vPIC's own 1Y1 plant schemas end with
# 2002), CAMI's Sprint and Metro (2C1, from the plant's first model year 1989 to
# the Metro's last, 2001), Daewoo's Pontiac LeMans (KL2, 1988-1993) and Wave
# and G3 (KL2, 2004-2009).
PARTNER_YEARS = {'1Y1': set(range(1985, 2003)), '2C1': set(range(1989, 2002)),
                 'KL2': set(range(1988, 1994)) | set(range(2004, 2010))}
