#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the truck and MPV sections (VIN system 2) of data/zodavavi-utf8.ini: the
conditional sections of 4_1, 4_2, 5, 6B, 7B and 8B_1 to 8B_6, each for GM's truck, MPV and
incomplete-vehicle WMIs and the model years it is true for, and the plain sections of those
names without keys (a plain key would answer every maker's VIN).

Run by hand from the repository root (the build never runs it):
    python3 tools/lookup-data/trucks.py --db /work/vpic/vpic.lite.db          # compare
    python3 tools/lookup-data/trucks.py --db /work/vpic/vpic.lite.db --write  # rewrite

Sources:
 - Model years 1981-2009, positions 4 to 7: the curated tables of trucks_1981.py (GM's truck
   VIN tables, vPIC's truck schemas, code lists; each section's notes name them). Position 8:
   the curated engine table below. GM gives a truck engine one character per model year, the
   same across all its truck and MPV lines, so the model year decides a reused code; where
   two lines share a character in the same year, a further condition (position 5, the line,
   or the WMI) picks the line, in a section placed first. Sources of the table:
   - NHTSA vPIC, "GM MPV/Light Truck/Incomplete Vehicle Engine Schema" 1981-1993, "GM MPV,
     Light Duty Truck, Bus & Incomplete Vehicle Engine schema" 1994-2005, "GM Truck/MPV
     Engine schema" 2006-2008 and "GM Light Truck/MPV GVWR/Engine Schema" 2009;
   - GM service-manual VIN tables (2002 Sierra: T U V G Z; 1999 Venture: E), trust A;
   - GM RPO code lists of enthusiast references where vPIC files no RPO (trust C), among
     them a public list of Chevrolet and GMC pickup VIN equipment codes (1980s D LE3, F LF3,
     G LG9, H LE9, L LS9, M LT9; the El Camino's A LD5, J L39, K LC3; later E LA1, F L65,
     G L18, J L29, M L30) that agrees with vPIC's displacements and carburettors.
 - Every model year 1981-2026, the model in section 5: vPIC's Model patterns of the WMI's
   schemas of that year (trucks_vpic.py). The drive with it: from GM's line letters (C/K,
   S/T, G/H, R/V and the like, as the 1981-2009 tables and GM's VIN tables give them) and
   from the series and trim names of the filings (FWD, AWD, 4WD, 2WD).
 - Model years 2010-2026, every position: vPIC's schemas of the WMI and year (GVWR and
   brakes in 4_1 and 4_2, model and drive in 5 (an EV that shares its name with an engined
   model named as the EV where the VIN's engine code is the electric drive), series and
   trim in 6B, in 7B the body (Body Class and Doors, checked against the model) followed by
   the restraint system, which GM's layout of these years puts in position 7, the engine or
   electric drive in 8B_1 to 8B_6).
The WMIs: those of lookup_data.GM_WMIS whose third character makes the VIN a truck VIN and
which vPIC files as trucks, MPVs, buses or incomplete vehicles of GM's truck schemas (see
old_wmis and new_wmis). Position 7's rule binds GM's heavy trucks too: every 2010-2026
schema of 1GA, 1GB, 1GD and 1GJ (incomplete vehicles and buses over 10,000 lb) files a
letter in position 7 (the restraint code), and their 1981-2009 schemas a digit (the body).
"""
import collections
import re
import sys

import lookup_data as ld
import trucks_1981
import trucks_vpic

OWNER = "trucks.py"
BASES = ld.sections_read_by("2")  # 4_1, 4_2, 5, 6B, 7B, 8B_1 ... 8B_6
OLD_YEARS = range(1981, 2010)
NEW_YEARS = range(2010, 2027)
def years(text):
    """The position-10 codes of "1999" or "1996-2002" in the engine table below."""
    first, _, last = text.partition("-")
    return ld.year_run(int(first), int(last or first))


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

ENGINE_SECTIONS = [  # section, index of the value in an ENGINES row, what it shows
    ("8B_1", 2, "RPO code"), ("8B_2", 3, "Displacement"), ("8B_3", 4, "Cylinders"),
    ("8B_4", 5, "Fuel system"), ("8B_6", 6, "Maker"),
]

# ---------------------------------------------------------------------------------------
# Which WMIs


TRUCK_TYPES = ("Truck", "Multipurpose Passenger Vehicle (MPV)", "Bus", "Incomplete Vehicle")
CORE = ("1GC", "1GN", "1GT", "1GK", "1GB", "1GD")


def truck_layout(wmi):
    return wmi[2] not in "12345678"


def vehicle_types(vpic):
    return {w: t for w, t in vpic.db.execute(
        "select w.Wmi, vt.Name from Wmi w join VehicleType vt on vt.Id = w.VehicleTypeId")}


def old_wmis(vpic):
    """GM truck WMIs of 1981-2009: half or more of their schemas of those years are the schemas of
    GM's own truck WMIs (CORE), so GM's truck layout holds for them. This leaves out the
    Isuzu-built W-series (J8B, J8D, 4KB, 4KD), Isuzu's own trucks (4GT, 4KL), Cadillac's
    commercial chassis (1GE, a car layout), the coachbuilders' 2GE and 2GH, the Isuzu LUV
    (J8Z) and the NUMMI and partner car WMIs."""
    types = vehicle_types(vpic)
    core = {r[0] for r in vpic.db.execute(
        "select distinct ws.VinSchemaId from Wmi_VinSchema ws join Wmi w on w.Id = ws.WmiId "
        f"where w.Wmi in ({','.join('?' * len(CORE))}) and ws.YearFrom <= 2009", CORE)}
    out = []
    for wmi in ld.GM_WMIS:
        if not truck_layout(wmi) or types.get(wmi) not in TRUCK_TYPES:
            continue
        schemas = [r[0] for r in vpic.db.execute(
            "select ws.VinSchemaId from Wmi_VinSchema ws join Wmi w on w.Id = ws.WmiId "
            "where w.Wmi = ? and ws.YearFrom <= 2009", (wmi,))]
        if wmi in ("J8Z",):
            continue  # the Isuzu LUV: Isuzu's own layout, though vPIC links two GM schemas
        if schemas and sum(s in core for s in schemas) * 2 >= len(schemas):
            out.append(wmi)
    return out


# Cars with a letter in position 3 (so the program reads them in the truck layout's sections)
# whose schemas of 2010 on are GM's own car schemas: 1G0 (the US-built Opel Ampera and
# Ampera-e, the 2010 Saturns for Opel), LRE (the Shanghai-built CT6, vPIC's "Cadillac CT6
# schema for 1G6/LRE") and LSG (the 2019 Trax and Tracker of "GM Chevrolet Trax/Tracker Schema
# for 3GN/KL7/LSG - 2019").
LETTER_CARS = ("1G0", "LRE", "LSG")


def new_wmis(vpic):
    """GM truck, MPV, bus and incomplete-vehicle WMIs with schemas of 2010 or later, except
    the Isuzu-built trucks (4KB, J8B W-series; 4GT, 4KL filed in Isuzu's own schema), and
    LETTER_CARS."""
    types = vehicle_types(vpic)
    out = []
    for wmi in ld.GM_WMIS:
        if wmi not in LETTER_CARS and (not truck_layout(wmi) or types.get(wmi) not in TRUCK_TYPES
                                       or wmi in ("4KB", "J8B", "4GT", "4KL")):
            continue
        if vpic.db.execute(
                "select 1 from Wmi_VinSchema ws join Wmi w on w.Id = ws.WmiId "
                "where w.Wmi = ? and coalesce(ws.YearTo, 2099) >= 2010", (wmi,)).fetchone():
            out.append(wmi)
    return out


# ---------------------------------------------------------------------------------------
# Texts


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
# Last model years of models whose last schema vPIC names as running on ("(MY2022-"): the
# 2022 Silverado 1500 LTD and Sierra 1500 Limited carried the previous pickup on for model
# year 2022 alone (GM's 2023 line-up has neither).
MODEL_LAST = {"Silverado LTD": 2022, "Sierra Limited": 2022}
ENDED = "(ended)"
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
LINE_DRIVE = {}
for _m in FULL_SIZE:
    LINE_DRIVE.update({(_m, "C"): "後輪駆動", (_m, "K"): "4WD", (_m, "1"): "後輪駆動", (_m, "2"): "4WD",
                       (_m, "3"): "後輪駆動", (_m, "4"): "4WD", (_m, "W"): "後輪駆動", (_m, "Y"): "4WD",
                       (_m, "8"): "後輪駆動", (_m, "9"): "4WD"})
for _m in ("Silverado", "Silverado LTD"):
    LINE_DRIVE.update({(_m, "A"): "後輪駆動", (_m, "D"): "4WD"})
LINE_DRIVE[("Silverado HD", "A")] = "後輪駆動"
for _m in ("Sierra", "Sierra Limited", "Sierra HD"):
    LINE_DRIVE.update({(_m, "H"): "後輪駆動", (_m, "U"): "4WD"})
for _m in ("Tahoe", "Suburban"):
    LINE_DRIVE.update({(_m, "5"): "後輪駆動", (_m, "6"): "4WD"})
for _m in ("Colorado", "Canyon"):
    LINE_DRIVE.update({(_m, "S"): "後輪駆動", (_m, "T"): "4WD", (_m, "5"): "後輪駆動", (_m, "6"): "4WD"})
LINE_DRIVE.update({("Canyon", "1"): "後輪駆動", ("Canyon", "2"): "4WD"})
for _m in ("Express", "Savana"):
    LINE_DRIVE.update({(_m, "G"): "後輪駆動", (_m, "H"): "AWD", (_m, "7"): "後輪駆動", (_m, "8"): "AWD"})
for _m in ("Traverse", "Acadia", "Enclave", "Outlook"):
    LINE_DRIVE.update({(_m, "R"): "前輪駆動", (_m, "V"): "AWD"})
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
# (S, T) stands outside the runs, so it is left without a drive. Not
# here: the SRX of 2010-2013 and the Trax, Encore GX, XT4 to XT6 (their filings
# pair the trims in ways that do not show which letter is which drive).
# (model, model years, line letters, FWD letters, AWD letters, pairs checked)
SERIES_DRIVE = [
    ("Acadia", range(2017, 2020), "N", "JKLMNP", "RSTUVWX", ["KR", "LS", "MU", "NW", "PX"]),
    ("Acadia", range(2020, 2024), "N", "JKMP", "RUX", ["KR", "MU", "PX"]),
    ("Acadia", range(2024, 2025), "N", "JKL", "MNPR", ["JM", "KN", "LR"]),
    ("Acadia", range(2025, 2027), "N", "KL", "NPR", ["KN", "LR"]),
    ("Equinox", range(2018, 2019), "X", "GHJKLMNP", "RSTUVWX", ["HR", "JS", "KT", "LU", "MV", "NW", "PX"]),
    ("Equinox", range(2019, 2022), "X", "GHJKLMNPR", "STUVWXYZ",
     ["HS", "JT", "KU", "LV", "MW", "NX", "PY", "RZ"]),
    ("Equinox", range(2022, 2023), "X", "GHJKMNPR", "STUVXYZ", ["HS", "JT", "KU", "MV", "NX", "PY", "RZ"]),
    ("Equinox", range(2023, 2025), "X", "HJKMN", "STUWX", ["HS", "JT", "KU", "MW", "NX"]),
    ("Terrain", range(2018, 2021), "L", "LMNPRS", "TUVWX", ["MT", "NU", "PV", "RW", "SX"]),
    ("Terrain", range(2021, 2022), "L", "LMPS", "TVX", ["MT", "PV", "SX"]),
    ("Terrain", range(2022, 2025), "L", "MPS", "TVXY", ["MT", "PV", "SX"]),
    ("SRX", range(2014, 2017), "N", "ABCD", "EFG", ["BE", "CF", "DG"]),
    ("Blazer", range(2019, 2020), "B", "ABCDEF", "GHJK", ["CG", "DH", "EJ", "FK"]),
    ("Blazer", range(2020, 2022), "B", "ABCDEF", "HJKL", ["CH", "DJ", "EK", "FL"]),
    ("Blazer", range(2022, 2026), "B", "ABCDEF", "GHJKL", ["CH", "DJ", "EK", "FL"]),
]
DRIVE_ELEMENT = "Drive (GM series letter)"
DRIVE_SOURCE = "GM series letters (trucks.py SERIES_DRIVE)"


def drive_patterns(year):
    """The drives of SERIES_DRIVE for a model year, as patterns of the filing's form;
    drive_of reads them for their model only."""
    out = []
    for model, yrs, line, fwd, awd, pairs in SERIES_DRIVE:
        if year in yrs:
            out.append(({5: set(line), 6: set(fwd)}, DRIVE_ELEMENT, f"{model}|前輪駆動", DRIVE_SOURCE))
            out.append(({5: set(line), 6: set(awd)}, DRIVE_ELEMENT, f"{model}|AWD", DRIVE_SOURCE))
    return out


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
EV_DRIVE_ELEMENT = "Drive (electric drive unit)"
EV_DRIVE_SOURCE = "vPIC's Other Engine Info of the drive unit (position 8)"


def ev_drive(model, info):
    """The drive that an electric model's Other Engine Info names, or None."""
    words = set(re.findall(r"[A-Z0-9]+", info.upper()))
    if words & {"EAWD", "PAWD"}:
        return "4WD" if model in FOUR_WD_EVS else "AWD"
    if words & {"FWD", "RWD"} == {"FWD"}:
        return "前輪駆動"
    if words & {"FWD", "RWD"} == {"RWD"}:
        return "後輪駆動"
    return None


def ev_drive_patterns(filing):
    """The drives of the electric drive-unit codes of one filing, as patterns of the
    filing's form (the same positions, the schema as their source)."""
    models = collections.defaultdict(set)
    for keys, name, value, schema in filing.patterns:
        if name == "Model":
            models[schema].add(value)
    out = []
    for keys, name, value, schema in filing.patterns:
        if name != "Other Engine Info" or 8 not in keys or len(models[schema]) != 1:
            continue
        model = next(iter(models[schema]))
        drive = ev_drive(model, value) if model in EV_DRIVE_MODELS else None
        if drive:
            out.append((keys, EV_DRIVE_ELEMENT, f"{model}|{drive}", EV_DRIVE_SOURCE))
    return out

DRIVE_WORDS = [(re.compile(r"\bAWD\b"), "AWD"), (re.compile(r"\bFWD\b"), "前輪駆動"),
               (re.compile(r"\b(4WD|4x4)\b"), "4WD"), (re.compile(r"\bRWD\b"), "後輪駆動")]


def drive_of(model, line, decoded):
    names = " ".join(decoded.get(e, "") for e in ("Series", "Trim", "Model"))
    found = {d for rx, d in DRIVE_WORDS if rx.search(names)}
    if len(found) == 1:
        return found.pop()
    if found:
        return None
    by_unit = decoded.get(EV_DRIVE_ELEMENT, "")
    if by_unit.startswith(model + "|"):
        return by_unit.split("|", 1)[1]
    if model in ONE_DRIVE:
        return ONE_DRIVE[model]
    by_letter = decoded.get(DRIVE_ELEMENT, "")
    if by_letter.startswith(model + "|"):
        return by_letter.split("|", 1)[1]
    return LINE_DRIVE.get((model, line))


# Models of 2010 on that GM builds both with engines and as EVs under the same name in
# vPIC's Model (the Silverado EV, Sierra EV, Blazer EV and Equinox EV): the VIN's electric
# drive code (vPIC's Fuel Type - Primary "Electric" for position 8) names the EV.
EV_NAMESAKES = {"Silverado": "シルバラード EV", "Sierra": "シエラ EV", "Blazer": "ブレイザー EV",
                "Equinox": "エクイノックス EV"}


def model_text(old_drive, year=None):
    def text(decoded, line):
        model = decoded.get("Model")
        if model in MODEL_LAST and (year or 0) > MODEL_LAST[model]:
            return ENDED  # a VIN vPIC gives this model shows no model (derived() drops it)
        if not model or model not in MODELS:
            return None
        drive = drive_of(model, line, decoded)
        if drive is None and old_drive:
            drive = old_drive(line)
        name = MODELS[model]
        if model in EV_NAMESAKES and not old_drive:
            fuel = decoded.get("Fuel Type - Primary")
            if not fuel:
                return None  # the engine code is not filed: it does not tell which one
            if fuel == "Electric":
                name = EV_NAMESAKES[model]
        if not drive:
            return name
        if name.endswith(")"):
            return f"{name[:-1]}, {drive})"
        return f"{name} ({drive})"
    return text


SERIES_WORDS = [
    (r"\bTon Nominal\b", "トン"), (r"\bton\b", "トン"), (r"\bTon\b", "トン"), (r"\bPassenger\b", "乗用"),
    (r"\bCargo\b", "カーゴ"), (r"\bCutaway\b", "カッタウェイ"), (r"\bConversion\b", "コンバージョン"),
    (r"\bParatransit\b", "移動支援"), (r"\bMobility\b", "福祉車両"), (r"\bLuxury\b", "高級仕様"),
    (r"\bMedium Duty\b", "中型"), (r"\bHeavy Duty\b", "大型"), (r"\bCommercial Fleet\b", "法人向け"),
    (r"\bExport Only\b", "輸出専用"), (r"\bExport\b", "輸出"), (r"\bDiesel\b", "ディーゼル"),
    (r"\bWork Truck\b", "ワークトラック"), (r"\bFleet\b", "フリート"), (r"\bBase\b", "ベース"),
    (r"\bHybrid\b", "ハイブリッド"), (r"\bIncomplete\b", "未完成車"), (r"\bChassis only\b", "シャシーのみ"),
    (r"\bSeries\b", ""),
]


# Trim names stay as GM names them (LT, Denali, Luxury, Premium Luxury ...) but for these words.
TRIM_WORDS = [(r"\bWork Truck\b", "ワークトラック"), (r"\bFleet\b", "フリート"), (r"\bBase\b", "ベース"),
              (r"\bExport\b", "輸出"), (r"\bHybrid\b", "ハイブリッド"), (r"\bChassis only\b", "シャシーのみ")]


def japanese(text, words=None):
    for rx, jp in (SERIES_WORDS if words is None else words):
        text = re.sub(rx, jp, text)
    return re.sub(r"\s+", " ", text).strip().replace("=", "-")


def series_text(decoded, line):
    series = ld.dealer_japanese(japanese(decoded.get("Series", "").strip()))
    trim = ld.dealer_japanese(japanese(decoded.get("Trim", "").strip(), TRIM_WORDS))
    if re.search(r"\b(Cargo|Passenger|Conversion|Paratransit|Mobility)\b", decoded.get("Series", "")):
        # A van's "Ext" is its extended body (the Escalade EXT keeps its name).
        trim = re.sub(r"\b(EXT|Ext)\b", "エクステンデッド", trim)
    parts = [x for x in (series, trim) if x]
    if not parts:
        return None
    text = parts[0] if len(parts) == 1 else f"{parts[0]} ({parts[1]})"
    return text if width(text) <= 340 else None


RESTRAINT_WORDS = [
    (re.compile(r"Front Inboard Seat Side", re.I), "前席センター"),
    (re.compile(r"Rear Sea[tr] Side", re.I), "後席サイド"),
    (re.compile(r"Front Seat Side", re.I), "前席サイド"),
    (re.compile(r"Roof Side", re.I), "カーテン"),
]


def restraint_text(decoded, line):
    info = decoded.get("Other Restraint System Info")
    if not info:
        return None
    rpo = []
    for m in re.finditer(r"\b(A[A-Z0-9]{2})\b", info.upper()):
        if m.group(1) not in rpo and m.group(1) not in ("ALL", "AND", "AIR"):
            rpo.append(m.group(1))
    bags = [jp for rx, jp in RESTRAINT_WORDS if rx.search(info)]
    # Every code includes the manual belts and the front airbags, but for the codes that
    # delete the airbags (AR1, "Airbag Delete"); the text names what a code adds.
    if re.search(r"airbag delete|\bno air ?bags?\b|without air ?bags", info, re.I):
        text = "拘束装置: 手動ベルト (エアバッグなし)"
    else:
        text = "拘束装置: " + ("・".join(bags) + " エアバッグ" if bags else "手動ベルト")
    if rpo:
        text += " (" + "/".join(rpo) + ")"
    return text if width(text) <= BODY_WIDTH else None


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
COACH_BODIES = {"Limousine": "リムジン", "Sedan/Saloon": "セダン", "Wagon": "ワゴン",
                "Incomplete - Commercial Chassis": "コマーシャル シャシ (未完成車)",
                "Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)": "SUV (リムジン)"}
SUV_CLASS = "Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)"
SUT_CLASS = "Sport Utility Truck (SUT)"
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
CAB_TRIMS = [(re.compile(r"\bCrew Cab\b"), "クルーキャブ"), (re.compile(r"\bExtended Cab\b"), "エクステンデッドキャブ"),
             (re.compile(r"\bDouble Cab\b"), "ダブルキャブ"), (re.compile(r"\bRegular Cab\b"), "レギュラーキャブ")]
CAB_ELEMENT = "Cab (GM series or trim name)"


def cab_patterns(f):
    """A pattern of CAB_ELEMENT for each series or trim pattern of the filing that names one cab."""
    out = []
    for keys, name, value, schema in f.patterns:
        if name in ("Series", "Trim"):
            cabs = {jp for rx, jp in CAB_TRIMS if rx.search(value)}
            if len(cabs) == 1:
                out.append((keys, CAB_ELEMENT, cabs.pop(), schema))
    return out


def body_text(decoded):
    """The body in Japanese, or None where the VIN's positions do not give it."""
    model = decoded.get("Model")
    body = (decoded.get("Body Class") or "").strip()
    doors = (decoded.get("Doors") or "").strip()
    names = " ".join(decoded.get(e, "") for e in ("Series", "Trim"))
    if model in SUT_MODELS:
        # A model built both as an SUV and as a pickup-bodied SUT needs the class filed.
        if body == SUT_CLASS or model == "Avalanche" and not body:
            return "SUT (荷台付き SUV, 4ドア)"
        if body == SUV_CLASS and model != "Avalanche":
            return "SUV (4ドア)"
        if body in ("", SUV_CLASS):
            return None
    if model in LETTER_CAR_BODIES:
        text = LETTER_CAR_BODIES[model].get(body)
        return f"{doors}ドア {text}" if text and doors in ("2", "4") else text
    if model in SUV_MODELS:
        if body in ("", SUV_CLASS):
            return "SUV (4ドア)"
        return None
    if model in PICKUP_MODELS:
        if body == "Pickup":
            cab = decoded.get(CAB_ELEMENT)
            if cab:
                return f"ピックアップ ({cab})"
            return f"ピックアップ ({doors}ドア)" if doors in ("2", "4") else "ピックアップ"
        return CHASSIS_CABS.get(body)
    if model in COACH_MODELS:
        return COACH_BODIES.get(body)
    if model == "HHR":
        return "SUV・MPV" if body in ("", SUV_CLASS) else None
    if model in VAN_MODELS:
        text = VAN_BODIES.get(body)
        if text == "バン":
            if re.search(r"\bPassenger\b", names):
                return "乗用バン"
            if re.search(r"\bCargo\b", names):
                return "カーゴバン"
        return text
    return None


# Label_7C is a memo of two lines of 345 px; the rough width below leaves room for where
# the lines break (the fit test measures each value with the window's font).
BODY_WIDTH = 600
BODY_ELEMENTS = ("Body Class", "Doors", "Series", "Trim")
RESTRAINT_ELEMENTS = ("Other Restraint System Info",)
NOTHING = "\0"  # a combination of positions for which the filing gives no text


def body_restraint_text(body, restraint):
    """Position 7's field: the body first, then the restraint code, on one line that the
    memo wraps; the body alone where both do not fit."""
    if body and restraint:
        both = f"{body}・{restraint}"
        return both if width(both) <= BODY_WIDTH else body
    return body or restraint


def meet(a, b):
    """The conditions that hold where both a and b hold, or None where none can."""
    out = dict(a)
    for p, chars in b.items():
        if p in out:
            out[p] = ld.vin_order(set(out[p]) & set(chars))
            if not out[p]:
                return None
        else:
            out[p] = chars
    return out


def body_restraint_rows(f, body=None, every=ld.LETTERS):
    """Section 7B's rows of one filing: the body (which the positions around position 7
    decide) and the restraint code (position 7, sometimes with others) worked out apart,
    then met: each row holds a combination of positions on which both are decided, for
    every letter of position 7 (the body does not depend on it). A combination on which a
    filed model gets no body or no restraint code shows the other alone (NOTHING stands
    for the missing one); combinations of no filed model are nothing filed."""
    def either(text):
        return lambda d: text(d) or (NOTHING if d.get("Model") else None)
    bodies = collections.defaultdict(list)
    with_cabs = trucks_vpic.Filing(f.patterns + cab_patterns(f), f.positions)
    for cond, c, value, src in with_cabs.table(7, BODY_ELEMENTS + (CAB_ELEMENT,), either(body or body_text),
                                               every=every):
        bodies[c].append((cond, value, src))
    restraints = collections.defaultdict(list)
    for cond, c, value, src in f.table(7, RESTRAINT_ELEMENTS, either(lambda d: restraint_text(d, None))):
        restraints[c].append((cond, value, src))
    out = []
    for c in ld.vin_order(set(bodies) | set(restraints)):
        for b_cond, body, b_src in bodies[c] or [({}, NOTHING, frozenset())]:
            for r_cond, restraint, r_src in restraints[c] or [({}, NOTHING, frozenset())]:
                cond = meet(b_cond, r_cond)
                text = body_restraint_text(body.strip(NOTHING), restraint.strip(NOTHING))
                if cond is not None and text:
                    src = (b_src if body != NOTHING else frozenset()) | (r_src if restraint != NOTHING else frozenset())
                    out.append((cond, c, text, frozenset(src)))
    return out


def gvwr_text(decoded, line):
    low = decoded.get("Gross Vehicle Weight Rating From")
    if not low:
        return None
    high = decoded.get("Gross Vehicle Weight Rating To") or low

    def bounds(text):
        m = re.search(r":\s*([\d,]+)\s*-\s*([\d,]+) lb", text)
        if m:
            return m.group(1), m.group(2)
        m = re.search(r":\s*([\d,]+) lb or less", text)
        if m:
            return None, m.group(1)
        m = re.search(r":\s*([\d,]+) lb and above", text)
        if m:
            return m.group(1), None
        return "?", "?"
    a, _ = bounds(low)
    _, b = bounds(high)
    if "?" in (a, b):
        return None
    if a is None:
        return f"{b} lbs 以下"
    if b is None:
        return f"{a} lbs 以上"
    return f"{a}-{b} lbs"


BRAKES = {"Hydraulic": "油圧ブレーキ", "Air": "エア ブレーキ", "Air and Hydraulic": "エア・油圧 ブレーキ",
          "Electric": "電気 ブレーキ", "Mechanical": "機械式 ブレーキ"}


def brake_text(decoded, line):
    return BRAKES.get(decoded.get("Brake System Type", ""))


def electric(decoded):
    """A battery-electric drive; one with petrol as its second fuel is a range-extended plug-in
    (the Volt's drive in the Ampera and the CT6 plug-in), which has an engine."""
    return (decoded.get("Fuel Type - Primary") == "Electric"
            and decoded.get("Fuel Type - Secondary") not in ("Gasoline", "Diesel"))


def plug_in(decoded):
    return decoded.get("Fuel Type - Primary") == "Electric" and not electric(decoded)


def rpo_text(decoded, line):
    model = decoded.get("Engine Model", "").strip()
    if not model:
        return "モーター" if electric(decoded) else None  # the RPO field is 73 px wide
    m = re.match(r"[A-Z0-9]{3}( \+ [A-Z0-9]{3})?", model)
    if not m:
        return None
    text = m.group(0)
    return text if width(text) <= 72 else text.split(" ")[0]


def displacement_text(decoded, line):
    if electric(decoded):
        return "電気モーター"
    d = decoded.get("Displacement (L)")
    if not d:
        return None
    try:
        return f"{float(d):.1f}L"
    except ValueError:
        return None


def cylinders_text(decoded, line):
    if electric(decoded):
        return "なし"
    n = decoded.get("Engine Number of Cylinders")
    config = decoded.get("Engine Configuration", "")
    if not n:
        return None
    shape = {"V-Shaped": "V", "In-Line": "I"}.get(config)
    rpo = (decoded.get("Engine Model") or "").split(" ")[0]
    if not shape and n == "8":
        shape = "V"  # every GM eight of these years is a V8
    if not shape and n == "4":
        shape = "I"  # GM's fours of these years (Ecotec, Duramax 2.8, 1.4 turbo) are all in-line
    if n == "6" and rpo in SIX_SHAPE:
        shape = SIX_SHAPE[rpo]  # GM's own shape wins: vPIC files the in-line LM2 as a V in most schemas
    if not shape:
        return f"{n}気筒"
    return f"{shape}{n}"


# GM's six-cylinder engines by their shape, which wins over vPIC's configuration (vPIC files
# some without one, and the 3.0 L Duramax as V-shaped in most schemas): the High Feature V6s
# (LY7, LLT, LFX, LFW, LF1, LGX, LGZ, LCS, LF3), the 3.5 and 3.9 L pushrod V6s (LZ4, LZ9, LZE),
# the 2.8 L turbo V6 of the Saab 9-4X Aero (LAU) and the in-line six of the 3.0 L Duramax
# (LM2, LZ0). GM's engine RPO lists (G1).
SIX_SHAPE = {**dict.fromkeys("LY7 LLT LFX LFW LF1 LGX LGZ LCS LF3 LZ4 LZ9 LZE LAU".split(), "V"),
             **dict.fromkeys("LM2 LZ0".split(), "I")}


def fuel_text(decoded, line):
    if electric(decoded):
        battery = decoded.get("Battery Type", "")
        return "電気 (リチウムイオン電池)" if "Li" in battery else "電気 (電池)"
    fuel = decoded.get("Fuel Type - Primary", "")
    second = decoded.get("Fuel Type - Secondary", "")
    info = decoded.get("Other Engine Info", "").upper()
    if not fuel:
        return None
    if plug_in(decoded):
        return "PHEV (充電式ハイブリッド)"
    words = []
    if fuel == "Diesel":
        words.append("ディーゼル")
        if "CRI" in info or "DI" in re.findall(r"\b[A-Z]+\b", info):
            words.append("直噴")
    else:
        if re.search(r"\b(SIDI|DI)\b", info):
            words.append("直噴")
        elif re.search(r"\bPFI|MFI|SFI\b", info):
            words.append("SFI")
        elif fuel == "Gasoline":
            words.append("ガソリン")
    extra = []
    cng, lpg = ("Compressed Natural Gas (CNG)", "Natural Gas"), "Liquefied Petroleum Gas (propane or LPG)"
    gas_ready = (decoded.get("Engine Model", "").upper().startswith("LC8")
                 or {fuel, second} in ({cng[0], lpg}, {cng[1], lpg}))
    if gas_ready:
        # GM's LC8: the 6.0 L petrol V8 prepared for a CNG or LPG conversion (vPIC lists both
        # fuels); which one, if any, the upfitter fitted, the VIN does not say.
        words = ["ガソリン"]
        extra.append("CNG・LPG 対応")
    if fuel in cng and not gas_ready:
        words.append("CNG")
    if fuel == lpg and not gas_ready:
        words.append("LPG")
    if not words:
        words.append("ガソリン")  # flexible fuel or ethanol: a petrol engine that takes E85
    if decoded.get("Turbo") == "Yes" or "TURBO" in info or "VGT" in info:
        words.append("ターボ")
    if "E100" in (fuel + second).upper():
        extra.append("E100 対応")  # GM's engines for Brazil and Mexico ("E100 MAX")
    elif "E85" in (fuel + second).upper() or "FLEX" in (fuel + second).upper() or "E85" in info:
        extra.append("E85 対応")
    if re.search(r"\b(AFM|DFM)\b|ACTIVE FUEL", info):
        extra.append("気筒休止")
    if "VVT" in info:
        extra.append("可変バルブ")
    # A second fuel of electricity is a hybrid: GM's two-mode LZ1, LFA and LY7 hybrids and the
    # belt alternator-starter ones (LAT, the eAssist L8B and LUK), as vPIC files them.
    # GM's BAS engines are hybrids where vPIC files gasoline alone (the 2017-2018 L8B "BAS 3").
    hybrid = None
    engine = decoded.get("Engine Model", "").upper()
    bas = re.search(r"\bBAS\b|EASSIST", info + " " + engine) or re.match(r"(LAT|L8B|LUK)\b", engine)
    if second == "Electric" or re.search(r"\bHYBRID\b|\bHEV\b", info) or bas:
        hybrid = "BAS ハイブリッド" if bas else "ハイブリッド"
    while True:
        text = " ".join(words)
        if extra:
            text += " (" + ", ".join(extra) + ")"
        if hybrid:
            text += ", " + hybrid
        if width(text) <= 245 or not extra:
            return text
        extra.pop()  # the field is narrow: the last detail goes first


MAKERS = [("honda", "ホンダ"), ("isuzu", "いすゞ"), ("suzuki", "スズキ"), ("cummins", "カミンズ (米国)"),
          ("cum", "カミンズ (米国)"), ("caterpillar", "キャタピラー (米国)"), ("cat", "キャタピラー (米国)"),
          ("duramax", "DMAX (GM・いすゞ合弁, 米国)"), ("sgm", "上海 GM (中国)"), ("deutz", "ドイツ (ドイツ)")]


def maker_text(decoded, line):
    if electric(decoded):
        return "GM (電気駆動)"
    if not decoded.get("Engine Model") and not decoded.get("Displacement (L)"):
        return None
    maker = decoded.get("Engine Manufacturer", "").strip().lower()
    for word, jp in MAKERS:
        if maker == word or maker.startswith(word + " ") or maker.startswith(word + "/"):
            return jp
    info = decoded.get("Engine Model", "").upper()
    if "DURAMAX" in info or decoded.get("Engine Model", "").startswith(("L5P", "LML", "LGH", "LWN", "LM2", "LZ0")):
        return "GM (デュラマックス ディーゼル)" if decoded.get("Fuel Type - Primary") == "Diesel" else "GM"
    return "GM"


def width(text):
    """A rough width at 12 px: full-width characters 12 px, others 7."""
    return sum(12 if ord(ch) > 0x2000 else 7 for ch in text)


NEW_SECTIONS = [  # section, key position, vPIC elements, text, what it shows
    ("4_1", 4, ("Gross Vehicle Weight Rating From", "Gross Vehicle Weight Rating To"), gvwr_text,
     "GVWR range"),
    ("4_2", 4, ("Brake System Type",), brake_text, "brake system"),
    ("6B", 6, ("Series", "Trim"), series_text, "series and trim"),
    ("7B", 7, BODY_ELEMENTS + RESTRAINT_ELEMENTS, None, "body and restraint system"),
    ("8B_1", 8, ("Engine Model", "Fuel Type - Primary", "Fuel Type - Secondary"), rpo_text,
     "engine RPO code, or the drive units"),
    ("8B_2", 8, ("Displacement (L)", "Fuel Type - Primary", "Fuel Type - Secondary"), displacement_text, "displacement"),
    ("8B_3", 8, ("Engine Number of Cylinders", "Engine Configuration", "Fuel Type - Primary", "Fuel Type - Secondary",
                 "Engine Model"), cylinders_text,
     "cylinders"),
    ("8B_4", 8, ("Fuel Type - Primary", "Fuel Type - Secondary", "Other Engine Info", "Turbo", "Battery Type",
                 "Engine Model"),
     fuel_text, "fuel system"),
    ("8B_6", 8, ("Engine Manufacturer", "Engine Model", "Displacement (L)", "Fuel Type - Primary",
                 "Fuel Type - Secondary"), maker_text,
     "engine maker"),
]
MODEL_ELEMENTS = ("Model", "Series", "Trim")


# ---------------------------------------------------------------------------------------
# Sections


def conditions_for(wmis, yrs, extra):
    """The condition lists of a table for some WMIs and model years."""
    out = []
    for w in ld.wmi_conditions(sorted(wmis)):
        for y in ld.year_conditions(yrs):
            merged = {}
            for p, chars in w + y + sorted(extra.items()):
                merged[p] = "".join(c for c in merged.get(p, chars) if c in chars)
            if all(merged.values()):
                out.append(sorted(merged.items()))
    return out


def wmi_text(wmis):
    return " ".join(sorted(wmis))


def sections_of_tables(base, tables, note_of, conditions=conditions_for):
    """tables: {(frozen WMIs, years tuple): [(extra conditions, key, value)]}. One section per
    further condition set, the most specific first, for every WMI and year product
    (conditions(wmis, years, extra) gives their condition lists)."""
    out = []
    for (wmis, yrs), rows in tables.items():
        by_cond = collections.OrderedDict()
        sources = collections.defaultdict(set)
        for cond, key, value, *src in rows:
            c = tuple(sorted(cond.items()))
            by_cond.setdefault(c, {})
            by_cond[c].setdefault(key, value)
            if src:
                sources[c] |= src[0]
        by_cond, sources = join_conditions(by_cond, sources)
        order = sorted(by_cond, key=lambda c: -len(c))
        for cond in order:
            entries = sorted(by_cond[cond].items(), key=lambda kv: ld.key_order(kv[0]))
            notes = note_of(wmis, yrs, dict(cond), sorted(sources[cond]))
            for c in conditions(wmis, yrs, dict(cond)):
                out.append(ld.Section(ld.header(base, c), notes, entries))
    return out


def join_conditions(by_cond, sources):
    """Within one table each key has conditions that exclude each other, so the order of
    its sections does not matter: sections with the same keys and values whose conditions
    differ at one position only become one section with both positions' characters."""
    items = {c: dict(e) for c, e in by_cond.items()}
    src = {c: set(sources.get(c, ())) for c in items}
    changed = True
    while changed:
        changed = False
        groups = collections.defaultdict(list)
        for c, e in items.items():
            groups[(tuple(sorted(e.items())), tuple(p for p, _ in c))].append(c)
        for (entries, positions), conds in groups.items():
            if len(conds) < 2:
                continue
            for i, p in enumerate(positions):
                rest = collections.defaultdict(list)
                for c in conds:
                    rest[c[:i] + c[i + 1:]].append(c)
                for others, same in rest.items():
                    if len(same) < 2 or any(c not in items for c in same):
                        continue
                    chars = ld.vin_order("".join(c[i][1] for c in same))
                    new = others[:i] + ((p, chars),) + others[i:]
                    e = items[same[0]]
                    merged_src = set().union(*(src[c] for c in same))
                    for c in same:
                        del items[c]
                        del src[c]
                    items[new] = e
                    src[new] = merged_src
                    changed = True
                if changed:
                    break
            if changed:
                break
    return collections.OrderedDict(items), src


def wrap(text, width=74):
    words = text.split()
    lines, line = [], ""
    for w in words:
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = w
        else:
            line = f"{line} {w}" if line else w
    if line:
        lines.append(line)
    return ["; " + x for x in lines]


def merge(per):
    """per: {(wmi, year): rows}. Years of one WMI with the same rows join, then WMIs with the
    same years and rows."""
    by_wmi = collections.defaultdict(lambda: collections.defaultdict(list))
    sources = collections.defaultdict(set)
    for (wmi, year), rows in per.items():
        if rows:
            by_wmi[wmi][freeze(rows)].append(year)
            for c, k, v, src in rows:
                sources[(wmi, year, tuple(sorted(c.items())), k)] |= src
    joined = collections.defaultdict(set)
    for wmi, tables in by_wmi.items():
        for rows, yrs in tables.items():
            joined[(rows, tuple(sorted(yrs)))].add(wmi)
    out = {}
    for (rows, yrs), wmis in joined.items():
        out[(frozenset(wmis), yrs)] = [
            (dict(c), k, v, frozenset().union(*(sources[(w, y, c, k)] for w in wmis for y in yrs)))
            for c, k, v in rows]
    return out


def freeze(rows):
    return tuple(sorted((tuple(sorted(c.items())), k, v) for c, k, v, *_ in rows))


def schema_note(used, limit=2):
    """The vPIC schemas whose patterns gave a section's values."""
    names = sorted({n.replace("=", "-").replace(";", ",") for n in used})
    if not names:
        return "no schema"
    shown = "; ".join(names[:limit])
    return shown + (f"; and {len(names) - limit} more" if len(names) > limit else "")


# ---------------------------------------------------------------------------------------
# 1981-2009: the curated tables, with WMI and year conditions


def old_rows():
    """trucks_1981's rows as (base, extra conditions, years, WMI filter, notes, entries)."""
    out = []
    for base, conds, notes, entries in trucks_1981.TABLES:
        conds = dict(conds)
        yrs = list(OLD_YEARS)
        if 10 in conds:
            yrs = ld.years_of_codes(conds.pop(10))
        wmi_filter = {p: conds.pop(p) for p in (1, 2, 3) if p in conds}
        out.append((base, conds, yrs, wmi_filter, notes, entries))
    # A plain table (no conditions) is the fallback of its section: it goes last.
    return [r for r in out if r[1] or r[2] != list(OLD_YEARS) or r[3]] + \
        [r for r in out if not (r[1] or r[2] != list(OLD_YEARS) or r[3])]


def filtered(wmis, wmi_filter):
    return [w for w in wmis if all(w[p - 1] in chars for p, chars in wmi_filter.items())]


def old_sections(wmis):
    out = collections.defaultdict(list)
    for base, extra, yrs, wmi_filter, notes, entries in old_rows():
        ws = filtered(wmis, wmi_filter)
        if not ws:
            continue
        for c in conditions_for(ws, yrs, extra):
            out[base].append(ld.Section(ld.header(base, c), notes + [
                "; Hand-written.", "; Curated in trucks_1981.py; trucks.py adds the WMI and year conditions."],
                entries))
    return out


def old_drive(wmi, year):
    """The drive the 1981-2009 table of section 5 names for a line letter, or None."""
    def drive(line):
        for base, extra, yrs, wmi_filter, notes, entries in old_rows():
            if base != "5" or year not in yrs or not filtered([wmi], wmi_filter):
                continue
            value = dict(entries).get(line)
            if value is None:
                continue
            if extra or " / " in value:
                return None
            for word, d in (("4x4", "4WD"), ("4x2", "後輪駆動"), ("前輪駆動", "前輪駆動"), ("AWD", "AWD"),
                            ("後輪駆動", "後輪駆動")):
                if word in value:
                    return d
            return None
        return None
    return drive


def engine_groups():
    """The engine table's sections, most specific first: one per set of further conditions
    (line, make) and years, then one per run of model years that share the same table."""
    taken = set()
    for code, year_text, *_, extra in ENGINES:
        if not extra:
            for y in years(year_text):
                assert (code, y) not in taken, f"{code} twice in {y}"
                taken.add((code, y))
    specific = {}
    for row in ENGINES:
        if row[7]:
            conditions = tuple(sorted(row[7].items())) + ((10, years(row[1])),)
            specific.setdefault(conditions, []).append(row)
    first = lambda codes: ld.year_of(codes[0], False)
    order = sorted(specific, key=lambda c: (first(dict(c)[10]), -len(dict(c)[10])))
    out = [(c, specific[c]) for c in order]
    runs = []
    for code in ld.year_run(1981, 2009):
        rows = [row for row in ENGINES if not row[7] and code in years(row[1])]
        if runs and runs[-1][1] == rows:
            runs[-1][0] += code
        else:
            runs.append([code, rows])
    out += [(((10, codes),), rows) for codes, rows in runs if rows]
    return out


def old_engine_sections(wmis):
    out = collections.defaultdict(list)
    parts = {3: "WMI third character", 2: "WMI second character", 5: "line"}
    for section, index, what in ENGINE_SECTIONS:
        for conditions, rows in engine_groups():
            conds = dict(conditions)
            yrs = ld.years_of_codes(conds.pop(10))
            wmi_filter = {p: conds.pop(p) for p in (1, 2, 3) if p in conds}
            ws = filtered(wmis, wmi_filter)
            keys = [(row[0], row[index]) for row in
                    sorted(rows, key=lambda r: ld.VIN_CHARACTERS.index(r[0])) if row[index] is not None]
            if not keys or not ws:
                continue
            extra = "".join(f", {parts.get(p, 'position ' + str(p))} {chars}" for p, chars in
                            sorted(dict(conditions).items()) if p != 10)
            note = [f"; {what}, model years {ld.span_text(yrs)}{extra} (vPIC truck engine schemas of the year, "
                    "GM tables; the engine table of trucks.py)."]
            for c in conditions_for(ws, yrs, conds):
                out[section].append(ld.Section(ld.header(section, c), note, keys))
    return out


# ---------------------------------------------------------------------------------------
# From vPIC: the model of every year, and every position of 2010-2026


# Engine facts that a model schema files on other positions than 8 ("*TA": 6 cylinders in the
# 2015 and 2016 Colorado schemas, whatever the engine code): by vPIC's rule they outrank the
# engine schema's pattern of the code, which fixes one position only, and would give the
# 2.5 L four, the 2.8 L Duramax four and the 3.6 L V6 alike six cylinders. Where the filing
# has patterns of the element on position 8, those decide it. The configuration goes with
# the cylinders (a model's "In-Line" beside a code's eight would make an "I8"), and the
# turbo is the code's too (the 2010 Opel GT's turbo, filed for its line, is no turbo of the
# shared table's 4.6 L V8).
ENGINE_FIGURES = ("Engine Number of Cylinders", "Displacement (L)", "Turbo")


def engine_first(filing):
    on_eight = {name for keys, name, value, schema in filing.patterns if name in ENGINE_FIGURES and 8 in keys}
    if "Engine Number of Cylinders" in on_eight:
        on_eight.add("Engine Configuration")
    kept = [p for p in filing.patterns if not (p[1] in on_eight and 8 not in p[0])]
    return filing if len(kept) == len(filing.patterns) else trucks_vpic.Filing(kept, filing.positions)


def derived(patterns, wmis, yrs, section_specs, old):
    out = {}
    for base, key, elements, text, what in section_specs:
        per = {}
        for wmi in wmis:
            for year in yrs:
                if base == "5":
                    t = model_text(old_drive(wmi, year) if old else None, year)
                    f = patterns.filing(wmi, year)
                    filed = {v for k, n, v, s in f.patterns if n == "Model"}
                    by_letter = [d for d in drive_patterns(year) if d[2].split("|")[0] in filed]
                    f = patterns.filing(wmi, year, by_letter + ev_drive_patterns(f))
                    elems = elements + (DRIVE_ELEMENT, EV_DRIVE_ELEMENT)
                else:
                    t = text
                    f = patterns.filing(wmi, year)
                    elems = elements
                if base == "7B":
                    per[(wmi, year)] = body_restraint_rows(f)
                    continue
                if base.startswith("8B"):
                    f = engine_first(f)
                rows = f.table(key, elems, lambda d, t=t: t(d, d.get("__line")))
                per[(wmi, year)] = [r for r in rows if r[2] != ENDED]
        out[base] = (merge(per), what)
    return out


def model_spec(old=False):
    # 2010 on, the electric drive code (position 8) tells an EV from its namesake.
    return ("5", 5, MODEL_ELEMENTS if old else MODEL_ELEMENTS + ("Fuel Type - Primary",), None, "model and drive")


def check_drive_letters(patterns, wmis):
    """The 4WD-only trims (Trail Boss, AT4, ZR2; the Tahoe's Z71 ...) stand under the 4WD
    letters of 2019 on, never under the 2WD ones of their models."""
    for wmi in wmis:
        for year in range(2019, 2027):
            f = patterns.filing(wmi, year)
            models = {}
            for keys, name, value, schema in f.patterns:
                if name == "Model":
                    models.setdefault(schema, set()).add(value)
            for keys, name, value, schema in f.patterns:
                if name != "Trim" or 5 not in keys:
                    continue
                for model in models.get(schema, ()):
                    four = FOUR_WD_TRIMS + FOUR_WD_MODEL_TRIMS.get(model, ())
                    if any(re.search(rf"\b{re.escape(t)}\b", value) for t in four):
                        two = {c for (m, c), d in LINE_DRIVE.items() if m == model and d == "後輪駆動"}
                        assert not keys[5] & two, (wmi, year, keys, value, schema)


def check_series_drive(patterns, wmis):
    """Each pair of SERIES_DRIVE letters carries the same trim in the filings of its
    years, and no filed series or trim name of these letters names another drive."""
    for model, yrs, line, fwd, awd, pairs in SERIES_DRIVE:
        for year in yrs:
            trims = collections.defaultdict(set)
            for wmi in wmis:
                f = patterns.filing(wmi, year)
                if model not in {v for k, n, v, s in f.patterns if n == "Model"}:
                    continue
                for keys, name, value, schema in f.patterns:
                    if name in ("Trim", "Series") and line in keys.get(5, line) and 6 in keys:
                        for c in keys[6]:
                            trims[c].add(value)
                            words = {d for rx, d in DRIVE_WORDS if rx.search(value)}
                            want = "前輪駆動" if c in fwd else "AWD" if c in awd else None
                            assert not want or not words or words == {want}, (model, year, c, value)
            assert trims, (model, year)
            for a, b in pairs:
                clean = lambda names: {DRIVE_WORD_RX.sub("", n).strip() for n in names}
                assert clean(trims[a]) == clean(trims[b]) and trims[a], (model, year, a, b, trims[a], trims[b])


DRIVE_WORD_RX = re.compile(r"\b(FWD|AWD)\b")


def generate(text, vpic):
    patterns_old = old_wmis(vpic)
    patterns_new = new_wmis(vpic)
    patterns = trucks_vpic.Patterns(vpic, sorted(set(patterns_old) | set(patterns_new)))
    patterns.model_schemas_in_own_years()  # no model after its last year (the 2024 "SRX")
    check_drive_letters(patterns, patterns_new)
    check_series_drive(patterns, patterns_new)
    generated = collections.defaultdict(list)

    def vpic_sections(wmis, yrs, old):
        specs = [model_spec(old)] + ([] if old else NEW_SECTIONS)
        for base, (tables, what) in derived(patterns, wmis, yrs, specs, old).items():
            def note(ws, ys, cond, used, what=what):
                where = "".join(f", position {p} {c}" for p, c in sorted(cond.items()) if p != 7)
                drive_sources = [s for s in (DRIVE_SOURCE, EV_DRIVE_SOURCE) if s in used]
                line = (f"{what.capitalize()}, {ld.span_text(ys)}, WMI {wmi_text(ws)}{where}. "
                        f"Sources: B1 (vPIC: {schema_note(set(used) - set(drive_sources))})")
                if base == "5":
                    line += "; drive: " + (" and ".join(drive_sources) if drive_sources else
                                           "GM's line letters, the filed series names or a one-drive model")
                return wrap(line + ".")
            generated[base].extend(sections_of_tables(base, tables, note))

    vpic_sections(patterns_new, NEW_YEARS, old=False)
    vpic_sections(patterns_old, OLD_YEARS, old=True)
    for base, sections in old_sections(patterns_old).items():
        generated[base].extend(sections)
    for base, sections in old_engine_sections(patterns_old).items():
        generated[base].extend(sections)
    import branded  # it reads this module's texts
    for base, sections in branded.truck_sections(vpic).items():
        generated[base].extend(sections)  # other makers' GM-branded trucks
    text = strip(text)
    return ld.rewrite(text, OWNER, {b: ld.join_same_headers(generated.get(b, [])) for b in BASES})


COMMON_NOTE = ("No keys here: a plain key would answer every maker's VIN. The conditional "
               "sections after this one hold GM's codes, each for the GM truck, MPV and "
               "incomplete-vehicle WMIs and the model years it is true for (tools/lookup-data/"
               "trucks.py; 1981-2009 from its curated tables and vPIC, 2010-2026 from vPIC's "
               "schemas of the WMI and year). A code no section names for the VIN shows 不明.")
PLAIN_NOTES = {
    "4_1": "Character 4 of a truck or MPV: gross vehicle weight rating range, in pounds (in "
           "2010-2026 GM's position 4 also gives the cab or body). Sources: G1 (2002 Sierra E F "
           "G; 1999 Venture D), B1 (vPIC GM truck GVWR schemas 1981-2026).",
    "4_2": "Character 4 of a truck or MPV: brake system. Sources: G1 (2002 Sierra, 1999 Venture "
           "hydraulic), B1 (vPIC GM truck GVWR and brake schemas 1981-2026).",
    "5": "Character 5 of a truck or MPV: the line, named as the model where the VIN decides it, "
         "with the drive where GM's line letter or the filed series name gives it. Sources: G1 "
         "(2002 Sierra C K; 1999 Venture U X), B1 (vPIC Model patterns of GM's truck and MPV "
         "schemas 1981-2026), C1 (Astro M L, S-10 S T, older R V, P forward control).",
    "6B": "Character 6 of a truck or MPV: series (nominal payload class; from 2010 series and "
          "trim as GM filed them). Sources: G1 (2002 Sierra 1 2 6; 1999 Venture 0), B1 (vPIC GM "
          "series schemas 1981-2026), C1 (4 half ton heavy duty and 9 incomplete, less certain).",
    "7B": "Character 7 of a truck or MPV: body type (cab and doors) in 1981-2009. In 2010-2026 "
          "GM's position 7 is the restraint system; the field shows the body first (vPIC's Body "
          "Class and Doors for positions 4 to 6, taken only where they fit the model the same "
          "positions give), then the restraint code. Sources: G1 (2002 Sierra 3 4 9; 1999 Venture "
          "6 3), B1 (vPIC GM body type schemas 1981-2009; body class, doors and restraint schemas "
          "2010-2026), C1 (a GM truck code list: 2 forward control).",
    "8B_1": "Character 8 of a truck or MPV: engine, RPO code (the drive units of an electric "
            "vehicle). Sections 8B_1 to 8B_6 describe the same engine. GM gives a truck engine "
            "one character per model year across its truck lines, so the model year decides a "
            "reused code, and the line or WMI where two lines share one. Sources: G1 (2002 "
            "Sierra T U V G Z; 1999 Venture E; 1993 trucks W and Z), B1 (vPIC GM truck engine "
            "schemas 1981-2026), C1 (GM truck RPO code lists; Tracker J20 and H25 from Suzuki).",
    "8B_2": "Character 8 of a truck or MPV: displacement; an electric drive shows 電気モーター.",
    "8B_3": "Character 8 of a truck or MPV: cylinders; none for an electric drive.",
    "8B_4": "Character 8 of a truck or MPV: fuel system (CSFI central sequential, CPI central "
            "port, 直噴 direct injection); the battery of an electric drive.",
    "8B_6": "Character 8 of a truck or MPV: where the engine comes from. Sources: as for 8B_1; "
            "C1 for the Duramax maker (DMAX, a GM and Isuzu joint venture) and the Chinese-built "
            "3.4 L of the Equinox.",
}


def strip(text):
    """Drops every conditional section of the truck bases and writes their plain sections
    with notes only."""
    out = []
    for base, conditional, lines in ld.blocks(ld.drop_unmarked(text, BASES, OWNER)):
        if base in BASES:
            if not conditional:
                lines = [lines[0]] + wrap(PLAIN_NOTES[base]) + wrap(COMMON_NOTE) + [""]
        out.extend(lines)
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(ld.run(__doc__.splitlines()[0], generate))
