#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Generates the lookup file's sections of the fields every VIN has: [1] country,
[2] maker, [3] make, [VIN_SYSTEM], [10] model year and [11] assembly plant, plain
and conditional, in data/zodavavi-utf8.ini.

    python3 tools/lookup-data/common.py --db /work/vpic/vpic.lite.db           # compare
    python3 tools/lookup-data/common.py --db /work/vpic/vpic.lite.db --write   # rewrite

Countries come from the ISO 3779 region table below (every maker). Makers and
makes: GM's own WMIs from the curated tables of common_makers.py, other makers'
WMIs from vPIC's Wmi table. VIN_SYSTEM names GM's layout by WMI and model year;
for another maker's WMI one note says positions 4-8 and 11 are its own codes.
Model years follow position 10 with position 7's rule (49 CFR 565.15) where it
binds, or the one 30-year cycle a WMI has existed in. Plants: 1981-2009 from
the curated table PLANTS, 2010 on from vPIC's plant patterns (checked against
GM's tables, OVERRIDES), both only for GM's WMIs. The plain sections [2], [3],
[VIN_SYSTEM], [10] and [11] are made here as well; the plain [1] and the notes
at the top of the file are hand-written.
"""
import collections
import pathlib
import sys
import textwrap

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import branded  # noqa: E402
import common_makers as cm  # noqa: E402
import lookup_data as ld  # noqa: E402

OWNER = "common.py"
BASES = tuple(ld.sections_read_by("both"))  # 1, 2, 3, VIN_SYSTEM, 10, 11
R3 = "ISO 3779 / SAE WMI region table (R3)."

# VIN characters in the order the ISO 3779 ranges run: letters, then 1-9, then 0.
ORDER = "ABCDEFGHJKLMNPRSTUVWXYZ1234567890"

# (first character, first and last second character, country in Japanese).
# The ranges published with ISO 3779 / SAE J272 (public WMI tables); ranges
# not listed here are unassigned and fall back to the region named in the plain
# [1] section (7F to 70: United States, assigned after 2009).
COUNTRY_RANGES = [
    ("A", "A", "H", "南アフリカ"), ("A", "J", "N", "コートジボワール"),
    ("B", "A", "E", "アンゴラ"), ("B", "F", "K", "ケニア"), ("B", "L", "R", "タンザニア"),
    ("C", "A", "E", "ベナン"), ("C", "F", "K", "マダガスカル"), ("C", "L", "R", "チュニジア"),
    ("D", "A", "E", "エジプト"), ("D", "F", "K", "モロッコ"), ("D", "L", "R", "ザンビア"),
    ("E", "A", "E", "エチオピア"), ("E", "F", "K", "モザンビーク"),
    ("F", "A", "E", "ガーナ"), ("F", "F", "K", "ナイジェリア"),
    ("J", "A", "0", "日本"),
    ("K", "A", "E", "スリランカ"), ("K", "F", "K", "イスラエル"), ("K", "L", "R", "韓国"),
    ("K", "S", "0", "カザフスタン"),
    ("L", "A", "0", "中国"),
    ("M", "A", "E", "インド"), ("M", "F", "K", "インドネシア"), ("M", "L", "R", "タイ"),
    ("M", "S", "0", "ミャンマー"),
    ("N", "A", "E", "イラン"), ("N", "F", "K", "パキスタン"), ("N", "L", "R", "トルコ"),
    ("P", "A", "E", "フィリピン"), ("P", "F", "K", "シンガポール"), ("P", "L", "R", "マレーシア"),
    ("R", "A", "E", "アラブ首長国連邦"), ("R", "F", "K", "台湾"), ("R", "L", "R", "ベトナム"),
    ("R", "S", "0", "サウジアラビア"),
    ("S", "A", "M", "イギリス"), ("S", "N", "T", "ドイツ (旧東独)"), ("S", "U", "Z", "ポーランド"),
    ("S", "1", "4", "ラトビア"),
    ("T", "A", "H", "スイス"), ("T", "J", "P", "チェコ"), ("T", "R", "V", "ハンガリー"),
    ("T", "W", "1", "ポルトガル"),
    ("U", "H", "M", "デンマーク"), ("U", "N", "T", "アイルランド"), ("U", "U", "Z", "ルーマニア"),
    ("U", "5", "7", "スロバキア"),
    ("V", "A", "E", "オーストリア"), ("V", "F", "R", "フランス"), ("V", "S", "W", "スペイン"),
    ("V", "X", "2", "セルビア (旧ユーゴ)"), ("V", "3", "5", "クロアチア"), ("V", "6", "0", "エストニア"),
    ("W", "A", "0", "ドイツ"),
    ("X", "A", "E", "ブルガリア"), ("X", "F", "K", "ギリシャ"), ("X", "L", "R", "オランダ"),
    ("X", "S", "W", "ロシア (旧ソ連)"), ("X", "X", "2", "ルクセンブルク"), ("X", "3", "0", "ロシア"),
    ("Y", "A", "E", "ベルギー"), ("Y", "F", "K", "フィンランド"), ("Y", "L", "R", "マルタ"),
    ("Y", "S", "W", "スウェーデン"), ("Y", "X", "2", "ノルウェー"), ("Y", "3", "5", "ベラルーシ"),
    ("Y", "6", "0", "ウクライナ"),
    ("Z", "A", "R", "イタリア"), ("Z", "X", "2", "スロベニア"), ("Z", "3", "5", "リトアニア"),
    ("3", "A", "W", "メキシコ"), ("3", "X", "7", "コスタリカ"),
    ("6", "A", "W", "オーストラリア"), ("7", "A", "E", "ニュージーランド"), ("7", "F", "0", "アメリカ合衆国"),
    ("8", "A", "E", "アルゼンチン"), ("8", "F", "K", "チリ"), ("8", "L", "R", "エクアドル"),
    ("8", "S", "W", "ペルー"), ("8", "X", "2", "ベネズエラ"),
    ("9", "A", "E", "ブラジル"), ("9", "F", "K", "コロンビア"), ("9", "L", "R", "パラグアイ"),
    ("9", "S", "W", "ウルグアイ"), ("9", "X", "2", "トリニダード・トバゴ"), ("9", "3", "9", "ブラジル"),
]


# First characters whose country does not depend on character 2: the plain
# [1] section names them, so no conditional section repeats them.
WHOLE = {"J", "L", "W", "1", "2", "4", "5"}
# What the plain [1] section already says for these; a conditional entry
# that would say the same is left out.
PLAIN = {"3": "メキシコ", "6": "オーストラリア", "7": "ニュージーランド"}


def country_sections():
    """[1 2=...]: one section per range of second characters, holding every
    first character whose country spans exactly that range."""
    ranges = collections.OrderedDict()
    for first, lo, hi, name in COUNTRY_RANGES:
        if first in WHOLE or PLAIN.get(first) == name:
            continue
        ranges.setdefault(ORDER[ORDER.index(lo):ORDER.index(hi) + 1], []).append((first, name))
    out = []
    for seconds, entries in ranges.items():
        out.append(ld.Section(f"[1 2={seconds}]", [f"Second characters {seconds[0]} to {seconds[-1]}: {R3}"],
                              [(f, n) for f, n in sorted(entries, key=lambda e: ORDER.index(e[0]))]))
    return out


# ---------------------------------------------------------------- makers, makes


def year_note(ys):
    return ld.span_text(sorted(y for y in ys if y <= 2026)) or ld.span_text(sorted(ys))


def gm_note(source):
    def notes(text, wmis, ys):
        extra = (" From public WMI tables (R3); vPIC files no schema for them."
                 if set(wmis) & set(cm.EXTRA_GM) else "")
        return [f"{' '.join(wmis)}, model years {year_note(ys)}: {source}{extra}"]
    return notes


def keyed_sections(base, column, gm_years):
    """The sections of cm.KEYED for one base ("2": the maker in column 3, "3": the
    make in column 4): a WMI's text that positions 4 to 8 or 11 decide, put before
    the WMI's own sections."""
    key = int(base) - 1  # the index of the key character in the WMI
    out = []
    for wmi, extra, row_years, *texts, source in cm.KEYED:
        text = texts[column - 3]
        if text is None:
            continue
        ys = set(row_years) & cm.span(cm.BY_CODE.get(wmi) or gm_years.get(wmi, (1981, 2039)))
        where = ", ".join(f"character {p} {c}" for p, c in extra)
        year_conditions = [[(10, ld.codes(ys))]] if wmi in cm.BY_CODE else ld.year_conditions(ys)
        for year_condition in year_conditions:
            conditions = [(1, wmi[0]), (2, wmi[1]), (3, wmi[2])] + extra + year_condition
            out.append(ld.Section(ld.header(base, conditions),
                                  [f"{wmi} with {where}, model years {year_note(ys)}: {source}."],
                                  [(wmi[key], text)]))
    return out


def maker_sections(vpic):
    gm_years = cm.gm_years(vpic)
    table = cm.gm_table(cm.GM_MAKERS, gm_years)
    out = keyed_sections("2", 3, gm_years)
    out += cm.gm_sections("2", table, gm_note("vPIC Wmi table, manufacturer (B1); G1, G2; R4 (Opel)."), cm.at(2))
    others = cm.other_wmis(vpic)
    out += cm.other_sections("2", 2, {w: x[0] for w, x in others.items() if x[0]},
                             "Other makers: vPIC Wmi table, manufacturer of each WMI (B1).")
    out.append(ld.Section("[2 3=9]", [
        "Character 3 is 9: a small maker (fewer than 500 vehicles a year, 1000 from",
        "2008), named by characters 12 to 14 (R1, R3; vPIC lists them so, B1)."],
        [(c, "少量メーカー (12-14桁で識別)") for c in ld.VIN_CHARACTERS]))
    return out


def make_sections(vpic):
    gm_years = cm.gm_years(vpic)
    table = cm.gm_table(cm.GM_MAKES, gm_years)
    out = keyed_sections("3", 4, gm_years) + branded.make_sections(vpic) + gm_layout_lines(
        vpic, "3", lambda wmi: wmi[2], lambda wmi, model: cm.GM_LAYOUT_MODELS[wmi][model])
    out += cm.gm_sections("3", table, gm_note("vPIC Wmi table and schema names (B1); G1, G2; R4 (Opel)."), cm.at(3))
    others = cm.other_wmis(vpic)
    single = {w: x[1] for w, x in others.items() if x[1]}
    out += cm.other_sections("3", 3, single, "Other makers: vPIC Wmi table, the one make of each WMI (B1).")
    by_year = {}
    for wmi, x in others.items():
        if x[0] and not x[1]:
            for year, make in cm.makes_by_year(vpic, wmi).items():
                by_year[(wmi, year)] = make
    out += cm.gm_sections("3", by_year, lambda text, wmis, ys: [
        f"{' '.join(wmis)}, model years {year_note(ys)}: the one make of every model vPIC's",
        "schemas of those years give (Make_Model, B1)."], cm.at(3))
    # Chrysler's and FCA Italy's WMIs of several makes: the make by the line in position 5.
    by_line = collections.defaultdict(dict)
    for wmi, x in others.items():
        if x[0] in ("クライスラー", "フィアット") and not x[1]:
            for (year, c), make in cm.makes_by_line(vpic, wmi).items():
                by_line[c][(wmi, year)] = make
    for c in ld.vin_order(by_line):
        for section in cm.gm_sections("3", by_line[c], lambda text, wmis, ys, c=c: [
                f"{' '.join(wmis)} with character 5 {c}, model years {year_note(ys)}: the one make",
                "of every model that vPIC's schemas of those years give for that line (B1)."], cm.at(3)):
            conditions = [(int(w.split("=")[0]), w.split("=")[1]) for w in section.header[1:-1].split()[1:]]
            out.append(section._replace(header=ld.header("3", conditions + [(5, c)])))
    return out


# ---------------------------------------------------------------- VIN system

T_CARS81 = "乗用車 (1981-84年): 4桁 乗員保護, 5桁 シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン"
T_CARS85 = "乗用車 (1985-86年): 4-5桁 車種・シリーズ, 6-7桁 ボディ (GM 車体番号), 8桁 エンジン"
T_CARS = "乗用車: 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン"
T_CARS_LETTER = "乗用車 (3桁目が英字の GM 車): 4-5桁 車種・シリーズ, 6桁 ボディ, 7桁 乗員保護, 8桁 エンジン"
T_TRUCKS = "トラック・MPV: 4桁 GVWR とブレーキ, 5桁 車種と駆動, 6桁 シリーズ, 7桁 ボディ, 8桁 エンジン"
T_TRUCKS10 = "トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・駆動・シリーズ, 7桁 乗員保護, 8桁 エンジン"
T_MPV86 = ("MPV (-1986年の GMC・シボレー): 4-8桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ,"
           " 8桁 エンジン)")
T_CROSS = ("MPV (3G5 ランデブー・3G7 アズテック): 4-7桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ),"
           " 8桁 エンジン")
T_97X = "MPV (5S3 サーブ 9-7X): 4-7桁はトラック式 (4桁 GVWR, 5桁 車種・駆動, 6桁 シリーズ, 7桁 ボディ), 8桁 エンジン"
T_MPV10 = "MPV (2010年-, 3桁目が数字): 4桁 GVWR とブレーキ, 5-6桁 車種・シリーズ, 7桁 乗員保護, 8桁 エンジン"
T_BRIGHTDROP = "商用 EV バン (ブライトドロップ): 4-8桁は組で車種・GVWR・ボディ・駆動モーターを表す"
T_OTHER = "GM 以外のメーカー: 4-8桁と11桁はそのメーカー独自の符号 (このファイルでは読まない)"
T_MARKET = "GM 系の海外向け VIN: 4-8桁はそのメーカー独自の符号 (このファイルでは読まない)"

# (WMIs, model years, key, text); first match wins; None: no text.
LAYOUTS = [
    ("1G5 1G8 2G5 2G8", cm.years(1981, 1986), "1", T_MPV86),
    ("3G5 3G7", cm.ALL, "1", T_CROSS),
    ("5S3", cm.ALL, "1", T_97X),
    ("KL4 KL7 4W5", cm.years(2010, 2039), "1", T_MPV10),
    ("2G5", cm.years(2022, 2039), "1", T_BRIGHTDROP),
    ("5G5", cm.ALL, "1", T_BRIGHTDROP),
    ("1G0", cm.years(1981, 1986), "2", T_TRUCKS),
    ("1G0", cm.years(2007, 2039), "2", T_CARS_LETTER),
    # GM's makers abroad with layouts of their own: Opel and Vauxhall (R4: the
    # layouts of 1982-1997, of 1998 on, and of the Insignia and Astra J), Saab
    # (its own product-line and transmission codes), Holden (6H8, 6G1) and GM
    # Korea's export codes. W0V's Ampera-e, built to GM's layout in Orion, and
    # 6G1's US Caprice are keyed apart (AMPERA_E_LAYOUT, gm_layout_lines).
    ("W0L W0V KLY", cm.ALL, "2", T_MARKET),
    ("YS3 6H8 KL3 6G1", cm.ALL, "1", T_MARKET),
    ("LSG LRE KLA", cm.ALL, "2", T_CARS_LETTER),
    # Isuzu's layout (W-series and other Isuzu-built trucks), and WMIs whose
    # layout vPIC leaves unclear: no text.
    ("J8B J8D 4KB 4KD 4KL 4GT J8C J8T JGC JGT 4GL 4NS 4GD 4G5 5GD 2CG 4W1 5G3 9BG 8AG 8GG", cm.ALL, None, None),
]


def layout_table(vpic):
    """{key: {(WMI, year): text}}."""
    gm_years = cm.gm_years(vpic)
    types = dict(vpic.db.execute("select w.Wmi, vt.Name from Wmi w join VehicleType vt on vt.Id = w.VehicleTypeId"))
    out = {"1": {}, "2": {}}
    done = set()
    for wmis, row_years, key, text in LAYOUTS:
        for wmi in wmis.split():
            for year in set(row_years) & cm.span(gm_years.get(wmi, (1981, 2039))):
                if (wmi, year) not in done:
                    done.add((wmi, year))
                    if key:
                        out[key][(wmi, year)] = text
    for wmi in cm.GM_ALL:
        vtype = types.get(wmi, "")
        for year in cm.span(gm_years.get(wmi, (1981, 2039))):
            if (wmi, year) in done:
                continue
            if wmi[2] in "12345678" and vtype == "Passenger Car":
                out["1"][(wmi, year)] = T_CARS81 if year <= 1984 else T_CARS85 if year <= 1986 else T_CARS
            elif wmi[2] not in "12345678" and vtype != "Passenger Car":
                out["2"][(wmi, year)] = T_TRUCKS if year <= 2009 else T_TRUCKS10
    return out


LAYOUT_SOURCE = {
    T_CARS81: "vPIC's GM car schemas of those years key the model on position 5 and the body on 6-7 (B1); C1.",
    T_CARS85: "vPIC's GM car schemas key the car line on 4-5, the body on 6-7 (B1); C1.",
    T_CARS: "G1, G2 and vPIC's GM car schemas (B1; 2010 on the same positions: 1G1, KL8, 6G3).",
    T_CARS_LETTER: "cars with a letter in position 3 (vPIC Wmi table: Passenger Car; schemas, B1).",
    T_TRUCKS: "G1 (2002 Sierra), vPIC's GM truck and MPV schemas (B1).",
    T_TRUCKS10: "vPIC's GM truck and MPV schemas from 2010: GVWR/brake on 4, model and series on 5-6, restraint on 7 (B1).",
    T_MPV86: "the GMC and Chevrolet MPVs with a car digit, truck layout (vPIC 1981-1986 schemas, B1).",
    T_CROSS: "an MPV with truck-style characters 4 to 7 under a car digit (vPIC 3G5, 3G7 schemas, B1).",
    T_97X: "the Saab 9-7X built by GM, truck layout under a car digit (vPIC 5S3 schemas, B1).",
    T_MPV10: "MPVs with a car digit from 2010 (Encore, Trax, ZDX): vPIC GVWR/brake and restraint schemas (B1).",
    T_MARKET: "GM's makers abroad (Opel/Vauxhall R4, Saab, Holden, GM Korea's export codes, R3), whose "
              "positions 4 to 8 follow their own layouts, not GM North America's.",
    T_BRIGHTDROP: "vPIC's BrightDrop schemas key every element on positions 4 to 8 together (B1).",
}


# W0V's Ampera-e (vPIC: positions 4-5 F8, plant 4, Orion): GM's car layout.
AMPERA_E_LAYOUT = ld.Section("[VIN_SYSTEM 1=W 2=0 3=V 4=F 5=8 11=4]", [
    "W0V with characters 4-5 F8 and plant 4: the Opel Ampera-e GM built in Orion, to GM's",
    "car layout (vPIC's Opel Ampera-e schemas for W0V, B1)."], [("2", T_CARS_LETTER)])


def gm_layout_keys(vpic):
    """{(WMI, model, characters of position 4, of 5): model years} of the car lines
    that keep GM's layout under a WMI abroad (cm.GM_LAYOUT_MODELS): vPIC's Model
    patterns of those models on positions 4-5, in the years vPIC links them."""
    found = collections.defaultdict(set)
    for wmi, models in cm.GM_LAYOUT_MODELS.items():
        for first, last, keys, model in vpic.db.execute(
                "select ws.YearFrom, ws.YearTo, p.Keys, m.Name from Wmi w "
                "join Wmi_VinSchema ws on ws.WmiId = w.Id join Pattern p on p.VinSchemaId = ws.VinSchemaId "
                "and p.ElementId = 28 join Model m on m.Id = p.AttributeId where w.Wmi = ?", (wmi,)):
            parsed = ld.parse_keys(keys)
            if model.strip() in models and set(parsed) == {4, 5}:
                found[(wmi, model.strip(), ld.vin_order(parsed[4]), ld.vin_order(parsed[5]))].update(
                    range(first, (last or first) + 1))
    return found


def gm_layout_lines(vpic, base, key_of, text_of):
    """[base ...] of the car lines of gm_layout_keys: positions 1-5, a letter in 7
    as GM's layout has it from 2010, and the years."""
    out = []
    for (wmi, model, fours, fives), ys in sorted(gm_layout_keys(vpic).items()):
        header = ld.header(base, [(1, wmi[0]), (2, wmi[1]), (3, wmi[2]), (4, fours), (5, fives),
                                  (7, ld.LETTERS), (10, ld.codes(ys))])
        out.append(ld.Section(header, [
            f"{wmi} with characters 4-5 {fours}{fives if len(fives) == 1 else '[' + fives + ']'}, model years "
            f"{year_note(ys)}: {model} (vPIC's Model patterns and makes, B1), to GM's car layout",
            "(GM_LAYOUT_MODELS in common_makers.py)."], [(key_of(wmi), text_of(wmi, model))]))
    return out


# GM's WMIs abroad whose VINs of model years 2010 on are partly made to GM North
# America's layout (vPIC's schemas), partly to their makers' own: a VIN made to
# 49 CFR 565.15 has a letter in position 7 from model year 2010 (R1, R2), so one
# with a digit there is of the maker's own layout. (WMI, the VIN system's key, the
# years of position 10's codes there, after MARKET_YEARS, who makes them.) GM
# Korea's KL1 (its export VINs, e.g. a 2014 Cruze's KL1JF6889EK617029: positions
# 4-8 JF688, position 9 not the North American check character) and Shanghai GM's
# LSG (its home-market VINs).
OWN_LAYOUT_DIGIT_7 = [
    ("KL1", "1", range(2010, 2031), "GM Korea's export VINs"),
    ("LSG", "2", range(2010, 2029), "Shanghai GM's home-market VINs"),
]


def own_layout_sections():
    return [ld.Section(ld.header("VIN_SYSTEM", [(1, wmi[0]), (2, wmi[1]), (3, wmi[2]), (7, ld.DIGITS),
                                                (10, ld.codes(ys))]), [
        f"{wmi} with a digit in position 7 and a model year of 2010 on (R1, R2): {who},",
        "of its own layout."], [(key, T_MARKET)]) for wmi, key, ys, who in OWN_LAYOUT_DIGIT_7]


def vin_system_sections(vpic):
    out = branded.vin_system_sections(vpic) + [AMPERA_E_LAYOUT] + own_layout_sections() + gm_layout_lines(
        vpic, "VIN_SYSTEM", lambda wmi: "1", lambda wmi, model: T_CARS)
    for key, table in layout_table(vpic).items():
        out += cm.gm_sections("VIN_SYSTEM", table, lambda text, wmis, ys: [
            f"{' '.join(wmis)}, model years {year_note(ys)}: {LAYOUT_SOURCE[text]}"], lambda product, k=key: [k])
    for product in ld.other_wmi_conditions(cm.GM_ALL):
        out.append(ld.Section(ld.header("VIN_SYSTEM", product), [
            "A WMI outside GM's (lookup_data.GM_WMIS): its positions 4 to 8 and 11 are its",
            "maker's own codes, which this file does not read (R1)."], [("1", T_OTHER), ("2", T_OTHER)]))
    return out


# ---------------------------------------------------------------- model year

def year_text(year):
    return f"{year}年"


# Isuzu's layout: GVWR over 10,000 lb and no rule for position 7.
HEAVY = {"J8B", "J8D", "4KB", "4KD", "4KL", "4GT"}
LIGHT_TYPES = {"Passenger Car", "Multipurpose Passenger Vehicle (MPV)", "Truck", "Incomplete Vehicle"}
# Their trucks include medium ones without the rule.
HEAVY_MAKERS = {"いすゞ", "三菱自動車", "ナビスター (インターナショナル)", "シフト・グループ (旧スパルタン)"}
# GM's WMIs abroad whose VINs do not all keep position 7's rule (their makers'
# own layouts put other codes there), but whose years of use fit in 30: a code
# of position 10 names the one year of that span, the codes of no year in it
# give 不明. (WMI, conditions on other positions, first, last year, source.)
# Opel and Vauxhall (W0L): position 10 is the model year in the layout of model
# year 1998 on (W = 1998, R4), whose position 5 is a letter (the platform, or from
# the Insignia and Astra J the trim); the older layout (positions 4 to 7 zero,
# R4) is read only for 1997 (V) and 1998 (W), the years its sources show. W0V
# from July 2017 (R4). Saab (YS3, 1981-2011): position 10 the model year by ISO
# 3779 (R5); B is 1981 or 2011, told by position 7 (a letter from 2010, R5).
# GM-Holden: 6H8 from 1988 to November 2002, 6G1 from then to 2017 (R3, R5). GM
# Korea's KL1 from 2004 (vPIC's first link) and Shanghai GM's LSG from 1999 (the
# plant's first cars), whose export and home-market VINs need not keep the rule.
MARKET_YEARS = [
    ("W0L", [(5, ld.LETTERS)], 1998, 2018, "W0L of the 1998 layout (position 5 a letter): R4."),
    ("W0L", [(5, ld.DIGITS)], 1997, 1998, "W0L of the layout up to 1998 (position 5 a digit): R4."),
    ("W0V", [], 2017, 2039, "W0V, Opel Automobile's WMI from July 2017: R4."),
    ("YS3", [(7, ld.LETTERS)], 1982, 2011, "Saab (YS3) with a letter in position 7: R5, B1."),
    ("YS3", [(7, ld.DIGITS)], 1981, 2010, "Saab (YS3) with a digit in position 7: R5, B1."),
    ("6H8", [], 1988, 2003, "GM-Holden's 6H8 (1988 to November 2002): R3, R5."),
    ("6G1", [], 2003, 2017, "GM-Holden's 6G1 (November 2002 to 2017; vPIC's US Caprice of 2011-2013): R3, B1."),
    ("KL1", [], 2004, 2033, "GM Daewoo's and GM Korea's KL1 from 2004 (vPIC Wmi_VinSchema, B1)."),
    ("LSG", [], 1999, 2028, "Shanghai GM's LSG from 1999 (R3; vPIC links it from 2006, B1)."),
]
# GM Korea's export codes of no known span: the plain section's two cycles.
UNBOUND = {"9BG", "8AG", "8GG", "KL3", "KLY"} | {row[0] for row in MARKET_YEARS}


def market_year_sections():
    out = []
    for wmi, conditions, first, last, source in MARKET_YEARS:
        assert last - first < 30, wmi
        years = {ld.year_code(y): y for y in range(first, last + 1)}
        entries = [(code, year_text(years[code]) if code in years and years[code] <= LAST_MODEL_YEAR else "不明")
                   for code in ld.CYCLE]
        out.append(ld.Section(ld.header("10", [(1, wmi[0]), (2, wmi[1]), (3, wmi[2])] + conditions), [
            f"{source} Position 10 names one year of {first}-{min(last, LAST_MODEL_YEAR)};",
            "position 7 does not tell the cycle in all of this WMI's VINs; other codes give 不明."], entries))
    return out


def heavy_year_sections():
    """GM's WMIs of Isuzu's layout (HEAVY) keep no rule for position 7, but GM's VINs took
    their 17-character form with model year 1981 (R1), so their A is 2010 alone."""
    return [ld.Section(ld.header("10", product), [
        "GM's WMIs of Isuzu's layout (no rule for position 7): position 10 A is 2010, as GM's",
        "17-character VINs begin with model year 1981 (R1); other codes: the plain section."],
        [("A", year_text(2010))]) for product in ld.wmi_conditions(sorted(HEAVY))]


def year_sets(vpic):
    """WMIs bound by position 7's rule over both cycles, and the WMIs of one
    cycle only (old: up to 2009, new: from 2010)."""
    bound, old, new = set(), set(), set()
    # GM's South American WMIs build for their own markets, where 49 CFR 565.15
    # does not hold: the plain section's two cycles.
    spans = {w: y for w, y in cm.gm_years(vpic).items() if w not in UNBOUND}
    for wmi, (maker, make, vtype, first, last) in cm.other_wmis(vpic).items():
        if maker and first and vtype in LIGHT_TYPES and not (maker in HEAVY_MAKERS and vtype != "Passenger Car"
                                                            and vtype != "Multipurpose Passenger Vehicle (MPV)"):
            spans[wmi] = (first, last)
    for wmi, (first, last) in spans.items():
        if last is not None and last <= 2009:
            old.add(wmi)
        elif first >= 2010:
            new.add(wmi)
        elif wmi not in HEAVY:
            bound.add(wmi)
    return bound, old, new


# The last model year on sale: model year 2027 vehicles are sold from 2026. The
# codes of the later years of the 2010-2039 cycle (W to 9) name no vehicle yet,
# so they say 不明 rather than a year that cannot be; raise this as years come.
LAST_MODEL_YEAR = 2027


def year_entries(first):
    return [(ld.year_code(y), year_text(y) if y <= LAST_MODEL_YEAR else "不明")
            for y in sorted(range(first, first + 30), key=lambda y: ld.CYCLE.index(ld.year_code(y)))]


def year_sections(vpic):
    bound, old, new = year_sets(vpic)
    out = branded.year_sections(vpic) + heavy_year_sections() + market_year_sections()
    note_bound = ["GM's WMIs and other makers' light-vehicle WMIs (vPIC Wmi table, B1) of both",
                  "cycles: position 7 a digit means 1980-2009, a letter 2010-2039 (49 CFR 565.15, R1, R2);",
                  f"codes of years after {LAST_MODEL_YEAR} name no vehicle yet and give 不明.",
                  "GM's trucks over 10,000 lb keep to it: vPIC's GM schemas of 2010 on give",
                  "position 7 a restraint letter up to class 4 (1GB, 1GD, 3GB); Isuzu's layout",
                  "(J8B, 4KB and the other W-series WMIs) has no code there and is left out."]
    for product in ld.wmi_conditions(bound):
        out.append(ld.Section(ld.header("10", product + [(7, ld.DIGITS)]), note_bound, year_entries(1980)))
        out.append(ld.Section(ld.header("10", product + [(7, ld.LETTERS)]), note_bound, year_entries(2010)))
    for product in ld.wmi_conditions(old):
        out.append(ld.Section(ld.header("10", product), [
            "WMIs whose vPIC schema links all end by 2009 (B1): model years 1980-2009 only."], year_entries(1980)))
    for product in ld.wmi_conditions(new):
        out.append(ld.Section(ld.header("10", product), [
            "WMIs whose vPIC schema links all begin in 2010 or later (B1, e.g. KL8 from 2012,",
            f"LRB from 2016): model years 2010-{LAST_MODEL_YEAR} (later codes: 不明)."], year_entries(2010)))
    return out


# ---------------------------------------------------------------- plants 1981-2009

years = ld.year_run


ALL_YEARS = years(1981, 2009)
TRUCKS = "ABCDEFGHJKLMNPRSTUVWXYZ90"  # character 3 of a truck or MPV WMI
CARS = "12345678"

PLANTS = [
    # Lambda crossovers (Acadia, Outlook, Enclave, Traverse; character 5 R or V)
    # from Lansing Delta Township, while Janesville kept building the
    # full-size utilities with plant J.
    ("1=15 3=AKNZ 5=RV", years(2007, 2009), {"J": "ランシング デルタタウンシップ (ミシガン州)"}),
    # The U-body minivans (character 5 U) of Tarrytown, 1990 to 1996.
    ("1=1 3=HMN 5=U", years(1990, 1996), {"T": "タリータウン (ニューヨーク州)"}),
    # The Chevrolet SSR (1GC, character 5 S) from the Lansing Craft Centre.
    ("1=1 3=C 5=S", years(2003, 2006), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    # NUMMI (1Y1, 5Y2) and Saturn (1G8 from 1991) both used Z.
    ("1=15 2=Y", ALL_YEARS, {"Z": "フリーモント (カリフォルニア州, NUMMI)"}),
    ("1=1 3=8", years(1991, 2009), {"Z": "スプリングヒル (テネシー州)"}),
    # US trucks and MPVs, and the Chevrolet and GMC MPVs with a car digit
    # (1G8, 1G5) until 1986.
    ("1=145 3=" + TRUCKS, years(1981, 1986), {"0": "ポンティアック (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                               "F": "フリント (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=1 3=58", years(1981, 1986), {"0": "ポンティアック (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                     "F": "フリント (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=145 3=" + TRUCKS, years(1981, 1984), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=1 3=58", years(1981, 1984), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=145 3=" + TRUCKS, years(1987, 2009), {"E": "ポンティアック イースト (ミシガン州)", "F": "フリント (ミシガン州)",
                                               "T": "シュリーブポート (ルイジアナ州)",
                                               "Z": "フォートウェイン (インディアナ州)"}),
    ("1=145 3=" + TRUCKS, years(1987, 1994), {"0": "ポンティアック (ミシガン州)", "H": "フリント (ミシガン州)"}),
    ("1=145 3=" + TRUCKS, years(1987, 2005), {"K": "リンデン (ニュージャージー州)"}),
    ("1=145 3=" + TRUCKS, years(1995, 2005), {"L": "ランシング (ミシガン州)"}),
    ("1=145 3=" + TRUCKS, years(1995, 2009), {"S": "スプリングヒル (テネシー州)"}),
    ("1=145 3=" + TRUCKS, years(2003, 2009), {"H": "ミシャワカ (インディアナ州, AM ゼネラル)"}),
    ("1=145 3=" + TRUCKS, years(2004, 2009), {"0": "ランシング グランドリバー (ミシガン州)"}),
    ("1=145 3=" + TRUCKS, years(1981, 2005), {"B": "ボルチモア (メリーランド州)"}),
    ("1=145 3=" + TRUCKS, years(2006, 2009), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    # US cars.
    ("1=145 3=" + CARS, years(1981, 1986), {"B": "ボルチモア (メリーランド州)"}),
    ("1=145 3=" + CARS, years(1988, 2009), {"B": "ランシング クラフトセンター (ミシガン州)"}),
    ("1=145 3=" + CARS, years(1981, 1982), {"Z": "フリーモント (カリフォルニア州)"}),
    ("1=145 3=" + CARS, ALL_YEARS, {"0": "ランシング グランドリバー (ミシガン州)", "E": "リンデン (ニュージャージー州)",
                                    "F": "フェアファックス (カンザス州)", "H": "フリント ビュイック シティ (ミシガン州)"}),
    # The US plants whose code means one plant for cars and trucks alike.
    ("1=145", ALL_YEARS, {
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
    ("1=2 3=" + TRUCKS, ALL_YEARS, {"1": "オシャワ トラック (オンタリオ州)"}),
    ("1=2 3=58", years(1981, 1986), {"1": "オシャワ トラック (オンタリオ州)"}),
    ("1=2", ALL_YEARS, {"1": "オシャワ 第2 (オンタリオ州)", "2": "サンテレーズ (ケベック州)",
                        "3": "サンテュスタシュ (ケベック州)", "4": "スカボロ (オンタリオ州)",
                        "5": "ロンドン (オンタリオ州)", "6": "インガソル (オンタリオ州, CAMI)",
                        "9": "オシャワ 第1 (オンタリオ州)"}),
    # Mexico.
    ("1=3", years(1981, 1995), {"M": "メキシコシティ (メキシコ州)"}),
    ("1=3", years(1996, 2009), {"M": "トルーカ (メキシコ州)"}),
    ("1=3", ALL_YEARS, {"G": "シラオ (グアナフアト州)", "L": "サンルイスポトシ (サンルイスポトシ州)",
                        "S": "ラモスアリスペ (コアウイラ州)"}),
    # Korea (GM Daewoo and Daewoo), Australia (Holden), Japan (Suzuki and
    # Isuzu building for GM), Germany (Opel).
    ("1=K", years(1997, 2009), {"K": "クンサン (全羅北道)"}),
    ("1=K", ALL_YEARS, {"B": "プピョン (インチョン広域市)", "C": "チャンウォン (慶尚南道)"}),
    ("1=6", ALL_YEARS, {"L": "エリザベス (南オーストラリア州)"}),
    ("1=J", ALL_YEARS, {"K": "湖西 (静岡県, スズキ)", "W": "磐田 (静岡県, スズキ)", "3": "川崎 (神奈川県, いすゞ)",
                        "7": "藤沢 (神奈川県, いすゞ)", "8": "藤沢 (神奈川県, いすゞ)"}),
    # R is the Catera's (W06, built to GM's layout); Opel's own layouts give
    # Ruesselsheim other codes (R4).
    ("1=W 3=6", years(1997, 2001), {"R": "リュッセルスハイム (ヘッセン州)"}),
    ("1=W", years(2006, 2009), {"1": "リュッセルスハイム (ヘッセン州)", "5": "アントワープ (ベルギー)"}),
]



COUNTRY_OF = {"1": "US", "4": "US", "5": "US", "2": "Canadian", "3": "Mexican",
              "K": "Korean", "6": "Australian", "J": "Japanese", "W": "German"}


def old_plant_table():
    """{rest conditions: {(WMI, year): {code: plant}}} of the PLANTS rows, each
    applied to GM's WMIs that its conditions on positions 1 to 3 allow, the first
    row that gives a code winning; rest: the row's conditions on other positions."""
    out = collections.OrderedDict()
    for conditions, model_years, codes in PLANTS:
        cond = {int(p): chars for p, chars in (w.split("=") for w in conditions.split())}
        rest = tuple((p, c) for p, c in sorted(cond.items()) if p > 3)
        table = out.setdefault(rest, {})
        for wmi in ld.GM_WMIS:
            if all(wmi[p - 1] in cond[p] for p in (1, 2, 3) if p in cond):
                for code10 in model_years:
                    entry = table.setdefault((wmi, ld.year_of(code10, False)), {})
                    for code, plant in codes.items():
                        entry.setdefault(code, plant)
    return out


def plant_sections(table, rest, notes):
    """Sections of {(WMI, year): {code: plant}}: each (code, plant) for the WMIs
    and years that have it, as WMI products and model-year cycles; sections with
    the same header joined."""
    by_entry = collections.defaultdict(lambda: collections.defaultdict(set))
    for (wmi, year), codes in table.items():
        for code, plant in codes.items():
            by_entry[(code, plant)][wmi].add(year)
    sections = collections.OrderedDict()
    for (code, plant), wmis in sorted(by_entry.items()):
        by_years = collections.defaultdict(list)
        for wmi, ys in wmis.items():
            by_years[frozenset(ys)].append(wmi)
        for ys, group in sorted(by_years.items(), key=lambda kv: (min(kv[0]), sorted(kv[1]))):
            for product in ld.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                for year_condition in ld.year_conditions(ys):
                    key = ld.header("11", product + list(rest) + year_condition)
                    entry = sections.setdefault(key, {})
                    assert code not in entry, (key, code)
                    entry[code] = (plant, named, ys)
    out = []
    for key in sorted(sections):
        entries = sections[key]
        wmis = sorted({w for v in entries.values() for w in v[1]})
        ys = sorted(set().union(*(v[2] for v in entries.values())))
        out.append(ld.Section(key, notes(wmis, ys, rest),
                              sorted(((c, v[0]) for c, v in entries.items()), key=lambda e: ORDER.index(e[0]))))
    return out


def old_plant_sections():
    out = []
    for rest, table in old_plant_table().items():
        def notes(wmis, ys, rest):
            extra = "".join(f" with character {p} one of {c}" for p, c in rest)
            return [f"GM's WMIs {' '.join(wmis)}{extra}, model years {ld.span_text(ys)}: vPIC GM plant schemas",
                    "of those years (B1), checked against G1 and C1 (PLANTS in common.py)."]
        out += plant_sections(table, rest, notes)
    return out


# ---------------------------------------------------------------- plants 2010 on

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
}
# Plants GM had closed by 2010 (vPIC's open-ended schemas of 2009 still list
# them): never a plant of 2010 on.
CLOSED = ["Janesville", "Doraville", "Moraine", "Pontiac", "Wilmington", "Mishawaka", "Oklahoma City",
          "Linden", "Lansing - Craft Center", "Baltimore", "Ste. Therese", "Toluca"]
CITIES.update({name: (name, "closed", 9999, 0) for name in CLOSED})
CITIES["Fremont"] = ("フリーモント (カリフォルニア州, NUMMI)", "US", 2010, 2010)
CITIES["Oshwa"] = CITIES["Oshawa"]
CITIES = {k.upper(): v for k, v in CITIES.items()}
CITIES["DETROIT"] = CITIES["DETROIT HAMTRAMCK"]  # GM's one Detroit plant from 2010 (Factory ZERO)
# A less precise name of a plant that the same code's other patterns name.
IGNORED = {"LANSING"}
GROUP_OF = {"1": "US", "4": "US", "5": "US", "2": "CA", "3": "MX", "K": "KR", "6": "AU", "L": "CN", "W": "DE"}
GROUP_NAME = {"US": "US", "CA": "Canadian", "MX": "Mexican", "KR": "Korean", "AU": "Australian", "CN": "Chinese",
              "DE": "German"}
# (WMI, code) -> plant where GM's own records overrule vPIC: the Bolt EV and
# EUV (1G1F.., code 4) came from Orion Assembly, which vPIC files as "Lansing -
# Grand River" for some of its patterns (GM's Orion plant page; issue 14).
OVERRIDES = {("1G1", "4"): "オリオン (ミシガン州)"}


def new_plant_table(vpic):
    """{(WMI, year): {code: plant}} for GM's WMIs (but Isuzu's layout) and
    2010-2026: the plant vPIC names for the code, when all its patterns for the
    WMI and year name one plant of the WMI's country that GM ran that year."""
    query = ("select ws.YearFrom, ws.YearTo, p.Keys, p.AttributeId from Wmi w "
             "join Wmi_VinSchema ws on ws.WmiId = w.Id join Pattern p on p.VinSchemaId = ws.VinSchemaId "
             "where w.Wmi = ? and p.ElementId = 31 and (ws.YearTo is null or ws.YearTo >= 2010)")
    out = {}
    spans = cm.gm_years(vpic)
    for wmi in ld.GM_WMIS:
        group = GROUP_OF.get(wmi[0])
        if wmi in HEAVY or group is None:
            continue
        found = collections.defaultdict(set)
        for year_from, year_to, keys, city in vpic.db.execute(query, (wmi,)):
            positions = ld.parse_keys(keys)
            if 11 not in positions:
                continue
            name = str(city).strip().upper()
            if name in IGNORED:
                continue
            plant = CITIES.get(name)
            for year in range(max(year_from, 2010), min(year_to or 2026, 2026) + 1):
                for code in positions[11]:
                    if plant is None:
                        found[(year, code)].add(None)  # a plant this table does not know
                    elif plant[1] == group and plant[2] <= year <= plant[3] and plant[1] != "closed":
                        found[(year, code)].add(plant[0])
                    # else: vPIC repeating GM's whole list (another country, a closed plant)
        by_code = collections.defaultdict(set)
        for (year, code), plants in found.items():
            by_code[code] |= plants
            plant = OVERRIDES.get((wmi, code))
            if plant is None and len(plants) == 1 and None not in plants:
                plant = next(iter(plants))
            if plant:
                out.setdefault((wmi, year), {})[code] = plant
        # Years that vPIC's filings leave without a plant pattern for a code (e.g.
        # 2GN 2022): the code's one plant in the WMI's other years, in the years
        # GM ran it.
        for code, plants in by_code.items():
            if len(plants) != 1 or None in plants:
                continue
            plant = next(iter(plants))
            first, last = next((v[2], v[3]) for v in CITIES.values() if v[0] == plant)
            for year in cm.span(spans.get(wmi, (2010, 2026))) & set(range(max(first, 2010), min(last, 2026) + 1)):
                if (year, code) not in found:
                    out.setdefault((wmi, year), {})[code] = plant
    return out


def new_plant_sections(vpic):
    def notes(wmis, ys, rest):
        return [f"GM's WMIs {' '.join(wmis)}, model years {ld.span_text(ys)}: vPIC GM plant schemas of those",
                "years (B1), only plants of the WMI's country that GM ran then (CITIES in",
                "common.py), checked against GM's plant list; OVERRIDES where GM overrules vPIC."]
    return plant_sections(new_plant_table(vpic), (), notes)


# ---------------------------------------------------------------- plain sections

PLAIN_SECTIONS = {
    "2": ld.Section("[2]", [
        "Character 2: the maker, read together with characters 1 and 3 (the WMI).",
        "Sources: G1, G2 and vPIC's Wmi table (B1) for GM's WMIs, vPIC's Wmi table for",
        "other makers. The conditional sections [2 ...] at the end of the file name the maker of each",
        "WMI they know (GM's by model year); any other WMI shows 不明."], []),
    "3": ld.Section("[3]", [
        "Character 3: the make, read together with characters 1 and 2. A digit 1 to 8",
        "selects VIN system 1, anything else VIN system 2. Sources: G1, G2 and vPIC",
        "(B1). The conditional sections [3 ...] at the end of the file name the make of each WMI (GM's",
        "by model year); any other WMI shows 不明. Character 3 is 9 only for a small",
        "maker (R1, R3)."], [("9", "少量メーカー (12-14桁でメーカーを識別)")]),
    "VIN_SYSTEM": ld.Section("[VIN_SYSTEM]", [
        "Which layout of positions 4 to 8 the program applies; shown in a memo of two",
        "lines. Sources: G1, G2, R1, vPIC (B1). The conditional sections at the end of the file",
        "name the layout of GM's WMIs by model year, and say for every other WMI that",
        "its positions 4 to 8 and 11 are its maker's own; other VINs show 不明."], []),
    "10": ld.Section("[10]", [
        "Character 10: model year. The letters and digits repeat every 30 years. The",
        "conditional sections after this one give the one year where position 7 tells",
        "the cycle (49 CFR 565.15) or the WMI has existed in one cycle only; this plain",
        "section is the fallback for the VINs they do not cover (a WMI not in vPIC, a",
        "truck over 10,000 lb, a trailer), the first year of the 1980 to 2009 cycle,",
        "the year in brackets the next one. I, O, Q, U, Z and 0 never stand here.",
        "Sources: R1 (model-year table of 49 CFR 565), R2."],
        [(ld.year_code(y), f"{y}年 ({y + 30}年)") for y in sorted(range(1980, 2010),
                                                         key=lambda y: ld.CYCLE.index(ld.year_code(y)))]),
    "11": ld.Section("[11]", [
        "Character 11: assembly plant, in each maker's own codes. GM reused plant",
        "codes (cars and trucks one list, closed plants' codes went to new ones), so",
        "the conditional sections after this one name the one plant that GM's WMI,",
        "position 7 and the model year leave. Sources: G1 (2002 Sierra 1 E F Z; 2003",
        "Cavalier M 7 8 S; 1999 Monte Carlo 1 9; 1999 Venture D), G2, C1 (GM plant code",
        "lists), B1 (vPIC's GM plant schemas). Another maker's VIN shows 不明."], []),
}


def replace_plain(text, sections):
    out = []
    for base, conditional, lines in ld.blocks(text):
        if base in sections and not conditional:
            out.extend(ld.render([wrapped(sections[base])], OWNER))
        else:
            out.extend(lines)
    return "\n".join(out)


# Bases whose conditional sections stand at the end of the file rather than
# after their plain section: a decoding takes the first matching section of a
# name wherever it stands, and the file's middle (the car and truck sections of
# positions 4 to 8) stays untouched, so the generators' changes merge cleanly.
AT_END = ("2", "3", "VIN_SYSTEM")


def place_at_end(text, bases):
    """Moves these bases' owned sections to the end of the file: drops them
    and appends one stub owned section per base, which the rewrite replaces
    by the base's new sections."""
    out = [line for base, conditional, lines in ld.blocks(text)
           if not (conditional and base in bases) for line in lines]
    stubs = [f"[{b} 1=1]\n{ld.mark(OWNER)}\n" for b in bases]
    return "\n".join(out).rstrip("\n") + "\n\n" + "\n".join(stubs)


def generate(text, vpic):
    generated = {
        "1": country_sections(),
        "2": maker_sections(vpic),
        "3": make_sections(vpic),
        "VIN_SYSTEM": vin_system_sections(vpic),
        "10": year_sections(vpic),
        "11": old_plant_sections() + new_plant_sections(vpic) + branded.plant_sections(vpic),
    }
    generated = {base: [wrapped(s) for s in sections] for base, sections in generated.items()}
    text = place_at_end(ld.drop_unmarked(replace_plain(text, PLAIN_SECTIONS), BASES, OWNER), AT_END)
    return ld.rewrite(text, OWNER, generated)


def wrapped(section):
    """The section with its notes joined and wrapped at 78 characters."""
    words = " ".join(n.lstrip("; ") for n in section.notes)
    return section._replace(notes=textwrap.wrap(words, 76, break_on_hyphens=False))


if __name__ == "__main__":
    sys.exit(ld.run(__doc__.split("\n")[0], generate))
