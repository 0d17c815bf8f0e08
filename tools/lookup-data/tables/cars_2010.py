# SPDX-License-Identifier: MIT
"""The car layout's curated tables of model years 2010 on (cars_2010.py): model names, the
drives of models built with one drive (the last model years of ended models: ended.py)."""

# Model names as the file writes them (the spellings of the older years kept).
MODEL_JA = {
    'Aveo': 'アベオ', 'Bolt': 'ボルト', 'Bolt EUV': 'ボルト EUV', 'Bolt EV': 'ボルト EV', 'Camaro': 'カマロ',
    'Caprice Police Vehicle': 'カプリス PPV (警察車両)', 'Cobalt': 'コバルト', 'Corvette': 'コルベット',
    'Cruze': 'クルーズ', 'Cruze Limited': 'クルーズ リミテッド', 'Impala': 'インパラ',
    'Impala Limited': 'インパラ リミテッド', 'Malibu': 'マリブ', 'Malibu Limited': 'マリブ リミテッド',
    'Matiz': 'マティス', 'Sonic': 'ソニック', 'Spark': 'スパーク', 'Volt': 'ボルト (Volt)', 'Onix': 'オニキス',
    'SS': 'SS', 'G3': 'G3', 'G5': 'G5', 'G6': 'G6', 'G8': 'G8', 'Solstice': 'ソルスティス', 'Vibe': 'バイブ',
    'LaCrosse': 'ラクロス', 'Lucerne': 'ルサーン', 'Regal': 'リーガル', 'Regal TourX': 'リーガル TourX',
    'Verano': 'ヴェラーノ', 'Cascada': 'カスカーダ', 'ATS': 'ATS', 'CT4': 'CT4', 'CT5': 'CT5', 'CT6': 'CT6',
    'CTS': 'CTS', 'Celestiq': 'セレスティック', 'DTS': 'DTS', 'ELR': 'ELR', 'STS': 'STS', 'XTS': 'XTS',
    'Aura': 'オーラ', 'Sky': 'スカイ', 'Zevo': 'ゼボ (BrightDrop)', 'BrightDrop': 'BrightDrop',
    'Suburban HD': 'サバーバン HD', 'ZDX': 'ZDX (アキュラ, GM 製)', 'Cruise AV': 'クルーズ AV (自動運転車)',
    'Cruise Origin AV': 'クルーズ オリジン (自動運転車)', 'Encore': 'アンコール', 'Encore GX': 'アンコール GX',
    'Envista': 'エンビスタ', 'Orlando': 'オーランド', 'Tracker': 'トラッカー', 'Trailblazer': 'トレイルブレイザー',
    'Trax': 'トラックス',
}

# Car-layout models built with one drive in these model years (GM's line-ups, the
# specifications of the model years on media.gm.com): the drive joins the car line.
# Models sold with two drives (CTS, ATS, CT4 to CT6, XTS, LaCrosse, Regal, Encore,
# Encore GX, Trailblazer, the Trax of 2015-2022) are left without one, but for the
# engines of FRONT_DRIVE_ENGINES. (drive, first and last model year; no last: to this day.)
FWD, RWD, AWD = '前輪駆動', '後輪駆動', 'AWD'
ONE_DRIVE = {
    'Aveo': (FWD,), 'Bolt': (FWD, 2027, None), 'Bolt EUV': (FWD,), 'Bolt EV': (FWD,), 'Cobalt': (FWD,), 'Cruze': (FWD,),
    'Cruze Limited': (FWD,), 'Impala': (FWD,), 'Impala Limited': (FWD,), 'Malibu': (FWD,),
    'Malibu Limited': (FWD,), 'Sonic': (FWD,), 'Spark': (FWD,), 'Volt': (FWD,), 'G3': (FWD,), 'G5': (FWD,),
    'G6': (FWD,), 'Verano': (FWD,), 'Cascada': (FWD,), 'Lucerne': (FWD,), 'DTS': (FWD,), 'ELR': (FWD,),
    'Aura': (FWD,), 'Orlando': (FWD,), 'Envista': (FWD,), 'Trax': (FWD, 2024, None),
    'Camaro': (RWD,), 'SS': (RWD,), 'G8': (RWD,), 'Solstice': (RWD,), 'Sky': (RWD,),
    'Caprice Police Vehicle': (RWD,), 'Corvette': (RWD, 2010, 2023), 'Celestiq': (AWD,),
}

# Engines that these models are built with in front drive only (GM's specifications of
# each model year on media.gm.com: the 1.2 L turbo three, LIH and LBP, comes with the CVT
# and front drive; AWD only with the 1.3 L and the nine-speed automatic). The car line of
# a VIN with such an engine code names the drive.
FRONT_DRIVE_ENGINES = {'Trailblazer': ('LIH', 'LBP'), 'Encore GX': ('LIH', 'LBP')}
