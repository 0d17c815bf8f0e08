#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the conditional engine sections of trucks and MPVs ([8B_1 ...] to [8B_6 ...]) into
data/zodavavi-utf8.ini, after each plain section of the same name.

Run by hand from the repository root (the build never runs it):
    python3 tools/lookup-data/trucks.py            # rewrite the file in place
    python3 tools/lookup-data/trucks.py --check    # exit 1 when the file differs

The table below is curated by hand. GM gives each truck engine one character per model year,
the same across all its truck and MPV lines, so the model year (character 10) decides a reused
code: the sections hold GM's engine table of one model year, or of consecutive years whose
tables are the same, as GM's and vPIC's yearly tables do. Where two lines share a character in
the same year, a further condition (character 5, the line, or 3, the make) picks the line, in
a section placed first. Sources of the table:
 - NHTSA vPIC, "GM MPV/Light Truck/Incomplete Vehicle Engine Schema" 1981-1993, "GM MPV, Light
   Duty Truck, Bus & Incomplete Vehicle Engine schema" 1994-2005, "GM Truck/MPV Engine schema"
   2006-2008 and "GM Light Truck/MPV GVWR/Engine Schema" 2009 (displacement, cylinders, fuel,
   RPO where filed); read from the offline vPIC copy with sqlite3, nothing of it is needed here.
 - GM service-manual VIN tables (2002 Sierra: T U V G Z; 1999 Venture: E), trust A.
 - GM RPO code lists of enthusiast references where vPIC files no RPO (trust C), among them
   a public list of Chevrolet and GMC pickup VIN equipment codes (1980s D LE3, F LF3, G LG9,
   H LE9, L LS9, M LT9; the El Camino's A LD5, J L39, K LC3; later E LA1, F L65, G L18,
   J L29, M L30) that agrees with vPIC's displacements and carburettors of those years.
Entries left out fall back to the plain section, which lists a reused code's meanings.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
INI = ROOT / "data" / "zodavavi-utf8.ini"

YEAR_CODES = "ABCDEFGHJKLMNPRSTVWXY123456789"  # 1980 ... 2009


def year_code(year):
    return YEAR_CODES[year - 1980]


def years(text):
    first, _, last = text.partition("-")
    return "".join(year_code(y) for y in range(int(first), int(last or first) + 1))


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

SECTIONS = [  # section, index of the value in an ENGINES row, what it shows
    ("8B_1", 2, "RPO code"), ("8B_2", 3, "Displacement"), ("8B_3", 4, "Cylinders"),
    ("8B_4", 5, "Fuel system"), ("8B_6", 6, "Maker"),
]


def first_year(codes):
    return 1980 + YEAR_CODES.index(codes[0])


def span(codes):
    first, last = first_year(codes), first_year(codes[-1])
    return str(first) if first == last else f"{first}-{last}"


def groups():
    """The conditional sections, most specific first: one per set of further conditions (line,
    make) and years, then one per run of model years that share the same engine table."""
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
    order = sorted(specific, key=lambda c: (first_year(dict(c)[10]), -len(dict(c)[10])))
    out = [(c, specific[c]) for c in order]
    runs = []  # [year codes, rows] for consecutive years with the same table
    for code in YEAR_CODES[1:]:
        rows = [row for row in ENGINES if not row[7] and code in years(row[1])]
        if runs and runs[-1][1] == rows:
            runs[-1][0] += code
        else:
            runs.append([code, rows])
    out += [(((10, codes),), rows) for codes, rows in runs if rows]
    return out


def header(section, conditions):
    return "[" + " ".join([section] + [f"{p}={chars}" for p, chars in conditions]) + "]"


def note(conditions, what):
    parts = {3: "make", 2: "maker", 5: "line"}
    extra = "".join(f", {parts.get(p, 'character ' + str(p))} {chars}" for p, chars in conditions if p != 10)
    years_text = span(dict(conditions)[10])
    if extra:
        return [f"; {what}, {years_text}{extra} (vPIC truck engine schemas, GM tables)."]
    return [f"; {what}, model years {years_text} (vPIC truck engine schemas of the year, GM tables)."]


def conditional_text(section, index, what):
    out = []
    for conditions, rows in groups():
        keys = [f"{row[0]}={row[index]}"
                for row in sorted(rows, key=lambda r: "0123456789ABCDEFGHJKLMNPRSTUVWXYZ".index(r[0]))
                if row[index] is not None]
        if keys:
            out.append(header(section, conditions))
            out.extend(note(conditions, what))
            out.extend(keys)
            out.append("")
    return out


def rewrite(text):
    lines = text.split("\n")
    out, i = [], 0
    names = {s for s, *_ in SECTIONS}
    while i < len(lines):
        line = lines[i]
        m = re.match(r"^\[([^\]]*)\]", line)
        base = m.group(1).split(" ")[0] if m else None
        if m and base in names and " " in m.group(1):
            i += 1  # drop an old conditional section: up to the next header
            while i < len(lines) and not lines[i].startswith("["):
                i += 1
            continue
        out.append(line)
        i += 1
        if m and base in names and " " not in m.group(1):
            while i < len(lines) and not lines[i].startswith("["):
                out.append(lines[i])
                i += 1
            section = next(s for s in SECTIONS if s[0] == base)
            out.extend(conditional_text(*section))
    return "\n".join(out)


def main():
    text = INI.read_text(encoding="utf-8")
    new = rewrite(text)
    if "--check" in sys.argv:
        sys.exit(0 if new == text else 1)
    INI.write_text(new, encoding="utf-8")


if __name__ == "__main__":
    main()
