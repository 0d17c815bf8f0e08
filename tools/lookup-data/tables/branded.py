# SPDX-License-Identifier: MIT
"""The curated tables of branded.py: GM-branded vehicles that other makers build under
their own WMIs (written by hand from the sources each comment names)."""

# The builders' WMIs whose vPIC schemas file Chevrolet or GMC models (vPIC Wmi_Make and
# Make_Model), and the model years read (vPIC files them from 2009; the sections cover
# 2010 on). Their layouts of positions 4 to 8 are the builders' own: the program's layout
# follows position 3 (3N6 and JN6, Nissan's, the car layout; the rest the truck layout).
# - 1HA (Chevrolet) and 7GZ (GMC): the Express and Savana cutaways that Navistar
#   (International Motors from 2024) builds in Springfield, Ohio from model year 2017
#   ("Navistar, Inc. (General Motors) Incomplete Vehicle Schema for 1HA/7GZ - 2017";
#   GM's and Navistar's announcement of 2015 of the Springfield cutaway build).
# - 1HT and 1HV: the Chevrolet Silverado 4500HD, 5500HD and 6500HD, built by Navistar
#   in Springfield from model year 2019 ("Chevrolet Silverado Medium Duty (GM515/GM51P)
#   Incomplete Schema for 1HT"); vPIC files them as models GM515 and GM51P of make GM.
# - 3N6 and JN6: the Chevrolet City Express of model years 2015-2018, Nissan's NV200
#   built by Nissan in Cuernavaca (CIVAC), Mexico ("Nissan Truck Schema for
#   JN6/1N6/3N6- 2015" and later, model City Express on positions 4-5 3M).
# - JAL (Isuzu, diesel) and 54D (Spartan Motors, The Shyft Group from 2020, gasoline,
#   Charlotte, Michigan): the Chevrolet Low Cab Forward trucks from model year 2016,
#   and Spartan's Chevrolet and GMC W-series of 2009-2010.
# - 722 (Isuzu North America, Piedmont, South Carolina): the gasoline Chevrolet
#   3500HG-5500XG from model year 2027 (vPIC's schema "(MY2027-"; Make_Model:
#   Chevrolet).
WMIS = ("1HA", "7GZ", "1HT", "1HV", "3N6", "JN6", "JAL", "54D", "722")
FIRST = 2010  # the first model year read; the last is vin.LAST_SECTION_YEAR

# vPIC's makes of these models (Make_Model) and the make's text. vPIC files the
# Silverado Medium Duty as make "GM"; its series name is "GM - Chevrolet Silverado
# Medium Duty" and GM sells it as a Chevrolet.
MAKES = {"Chevrolet": "シボレー", "GMC": "GMC", "GM": "シボレー"}

# The models in the line field: vPIC's model names, "LCF" before the Low Cab Forward
# trucks that vPIC names by their numbers alone, " / " closed up (the file's " / "
# joins readings of a code).
MODELS = {
    "Express": "エクスプレス", "Savana": "サバナ", "City Express": "シティ エクスプレス",
    "GM515": "シルバラード 4500HD-6500HD", "GM51P": "シルバラード 4500HD-6500HD",
    "W3500/W4500": "W3500/W4500", "W5500/W5500 HD": "W5500/W5500 HD",
    # The Isuzu FTR's Chevrolet twin (vPIC's 2019 name carries both).
    "FTR / 6500XD": "LCF 6500XD",
}
LCF = ("3500", "3500/4500", "3500HD", "3500HG", "4500", "4500HD", "4500HG", "4500XD", "5500HD", "5500HG",
       "5500XD", "5500XG", "6500XD", "7500XD")
MODELS.update({m: "LCF " + m for m in LCF})

# Series as the builders file them, in Japanese; other series go through trucks.py's words.
SERIES = {
    "Low Cab Forward N Series": "LCF (いすゞ N シリーズ系)",
    "Low Cab Forward F Series": "LCF (いすゞ F シリーズ系)",
    "GM - Chevrolet Silverado Medium Duty": "シルバラード 中型 (ナビスター製)",
}

# Trims (cabs) as the builders file them, in Japanese.
TRIMS = {"Standard Cab": "標準キャブ", "Crew Cab": "クルーキャブ", "Crew": "クルーキャブ", "Low Cab Forward": "LCF"}

# vPIC's body classes of these models, in Japanese (the truck layout's tables of
# trucks.py first).
BODIES = {
    "Incomplete - Stripped Chassis": "ストリップ シャシ (未完成車)",
    "Incomplete - Commercial Bus Chassis": "バス用 未完成車",
    "Truck": "トラック",
    "Cargo Van": "カーゴバン",
}

# Engine makers (vPIC Engine Manufacturer, lower case) in Japanese.
ENGINE_MAKERS = {"gm": "GM", "gmna": "GM", "isuzu": "いすゞ", "cummins": "カミンズ (米国)", "nissan": "日産"}

# The plants these GM-branded models come from (vPIC Plant City, upper case), and the
# plant's text: Navistar's Springfield Assembly (cutaways from 2017, the Silverado
# Medium Duty from 2019), Spartan's and Shyft's Charlotte plant, Isuzu's Fujisawa plant
# (the LCF diesel), Isuzu North America's Piedmont plant (2027 on) and Nissan's CIVAC
# plant in Jiutepec by Cuernavaca (the NV200 and the City Express). A code of another
# plant in a shared schema (54D's "FUJISAWA" of the JAL/54D schemas) is not these
# vehicles' plant and shows nothing.
PLANTS = {
    "1HA": {"SPRINGFIELD": "スプリングフィールド (オハイオ州, ナビスター)"},
    "7GZ": {"SPRINGFIELD": "スプリングフィールド (オハイオ州, ナビスター)"},
    "1HT": {"SPRINGFIELD": "スプリングフィールド (オハイオ州, ナビスター)"},
    "1HV": {"SPRINGFIELD": "スプリングフィールド (オハイオ州, ナビスター)"},
    "54D": {"CHARLOTTE": "シャーロット (ミシガン州, シフト・グループ)"},
    "JAL": {"FUJISAWA": "藤沢 (神奈川県, いすゞ)"},
    "722": {"PIEDMONT": "ピードモント (サウスカロライナ州, いすゞ)"},
    "3N6": {"CIVAC PLANT": "CIVAC (クエルナバカ, モレロス州, 日産)"},
    "JN6": {"CIVAC PLANT": "CIVAC (クエルナバカ, モレロス州, 日産)"},
}

# What a VIN of the same positions is 30 years earlier, where the builder filed such
# VINs then (1HT and 1HV: International's trucks of 1989 on under positions 4-5 KH to
# KL, vPIC's Navistar schemas of 1984-2016): the make then names both.
OLDER = {"1HT": "ナビスター車", "1HV": "ナビスター車", "JAL": "いすゞ車"}

# The VIN system memo of these VINs.
T_TRUCK = ("他社製の GM ブランド車 (トラック式): 4-8桁と12桁は製造者の符号 (その vPIC 届出で読む),"
           " 10桁 年式 (7桁の規則なし), 11桁 工場")
T_CAR = "他社製の GM ブランド車 (日産製): 4-8桁は日産の符号 (その vPIC 届出で読む), 11桁 工場"
# 722 (Isuzu North America), whose position 3 is a digit: the car layout's fields.
T_CAR_HEAVY = ("他社製の GM ブランド車 (いすゞ製): 4-8桁と12桁は製造者の符号 (その vPIC 届出で読む),"
               " 10桁 年式 (7桁の規則なし), 11桁 工場")
