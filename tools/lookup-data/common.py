#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Generates the lookup file's sections of the fields every VIN has: [1] country,
[2] maker, [3] make, [VIN_SYSTEM], [10] model year and [11] assembly plant, plain
and conditional, in data/zodavavi-utf8.ini.

    python3 tools/lookup-data/common.py --db /work/vpic/vpic.lite.db           # compare
    python3 tools/lookup-data/common.py --db /work/vpic/vpic.lite.db --write   # rewrite

Countries come from the ISO 3779 region table of tables/countries.py (every maker).
Makers and makes (common_makers.py): GM's own WMIs from the curated tables of
tables/makers.py, other makers'
WMIs from vPIC's Wmi table. VIN_SYSTEM names GM's layout by WMI and model year (tables/layouts.py);
for another maker's WMI one note says positions 4-8 and 11 are its own codes.
Model years follow position 10 with position 7's rule (49 CFR 565.15) where it
binds, or the one 30-year cycle a WMI has existed in. Plants: 1981-2009 from
the curated table PLANTS (tables/plants.py), 2010 on from vPIC's plant patterns (checked against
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
import lookup_file as lf  # noqa: E402
import vin  # noqa: E402
import vpic  # noqa: E402
from tables.countries import COUNTRY_RANGES, PLAIN, WHOLE  # noqa: E402
from tables.layouts import (HEAVY, HEAVY_MAKERS, LAYOUT_SOURCE, LAYOUTS, LIGHT_TYPES, MARKET_YEARS,  # noqa: E402
                            OWN_LAYOUT_DIGIT_7, T_CARS, T_CARS81, T_CARS85, T_CARS_LETTER, T_MARKET, T_OTHER,
                            T_TRUCKS, T_TRUCKS10)
from tables.makers import GM_LAYOUT_MODELS, GM_MAKERS, GM_MAKES, KEYED  # noqa: E402
from tables.plants import CITIES, CITY_ALIASES, CLOSED, GROUP_OF, IGNORED, OVERRIDES, PLANTS  # noqa: E402
from tables.wmis import BY_CODE, EXTRA_GM, GM_WMIS  # noqa: E402

OWNER = "common.py"


def bases():
    """The sections every VIN reads: 1, 2, 3, VIN_SYSTEM, 10, 11 (the program's table)."""
    return tuple(lf.sections_read_by("both"))

R3 = "ISO 3779 / SAE WMI region table (R3)."

# VIN characters in the order the ISO 3779 ranges run: letters, then 1-9, then 0.
ORDER = "ABCDEFGHJKLMNPRSTUVWXYZ1234567890"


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
        out.append(lf.Section(f"[1 2={seconds}]", [f"Second characters {seconds[0]} to {seconds[-1]}: {R3}"],
                              [(f, n) for f, n in sorted(entries, key=lambda e: ORDER.index(e[0]))]))
    return out


# ---------------------------------------------------------------- makers, makes


def year_note(ys):
    return vin.span_text(sorted(y for y in ys if y <= vin.LAST_SECTION_YEAR)) or vin.span_text(sorted(ys))


def gm_note(source):
    def notes(text, wmis, ys):
        extra = (" From public WMI tables (R3); vPIC files no schema for them."
                 if set(wmis) & set(EXTRA_GM) else "")
        return [f"{' '.join(wmis)}, model years {year_note(ys)}: {source}{extra}"]
    return notes


def keyed_sections(base, column, gm_years):
    """The sections of KEYED for one base ("2": the maker in column 3, "3": the
    make in column 4): a WMI's text that positions 4 to 8 or 11 decide, put before
    the WMI's own sections."""
    key = int(base) - 1  # the index of the key character in the WMI
    out = []
    for wmi, extra, row_years, *texts, source in KEYED:
        text = texts[column - 3]
        if text is None:
            continue
        ys = cm.span(row_years) & cm.span(BY_CODE.get(wmi) or gm_years.get(wmi, (1981, 2039)))
        where = ", ".join(f"character {p} {c}" for p, c in extra)
        year_conditions = [[(10, vin.codes(ys))]] if wmi in BY_CODE else vin.year_conditions(ys)
        for year_condition in year_conditions:
            conditions = [(1, wmi[0]), (2, wmi[1]), (3, wmi[2])] + extra + year_condition
            out.append(lf.Section(lf.header(base, conditions),
                                  [f"{wmi} with {where}, model years {year_note(ys)}: {source}."],
                                  [(wmi[key], text)]))
    return out


def maker_sections(db):
    gm_years = cm.gm_years(db)
    table = cm.gm_table(GM_MAKERS, gm_years)
    out = keyed_sections("2", 3, gm_years)
    out += cm.gm_sections("2", table, gm_note("vPIC Wmi table, manufacturer (B1); G1, G2; R4 (Opel)."), cm.at(2))
    others = cm.other_wmis(db)
    out += cm.other_sections("2", 2, {w: x[0] for w, x in others.items() if x[0]},
                             "Other makers: vPIC Wmi table, manufacturer of each WMI (B1).")
    out.append(lf.Section("[2 3=9]", [
        "Character 3 is 9: a small maker (fewer than 500 vehicles a year, 1000 from",
        "2008), named by characters 12 to 14 (R1, R3; vPIC lists them so, B1)."],
        [(c, "少量メーカー (12-14桁で識別)") for c in vin.VIN_CHARACTERS]))
    return out


def make_sections(db):
    gm_years = cm.gm_years(db)
    table = cm.gm_table(GM_MAKES, gm_years)
    out = keyed_sections("3", 4, gm_years) + branded.make_sections(db) + gm_layout_lines(
        db, "3", lambda wmi: wmi[2], lambda wmi, model: GM_LAYOUT_MODELS[wmi][model])
    out += cm.gm_sections("3", table, gm_note("vPIC Wmi table and schema names (B1); G1, G2; R4 (Opel)."), cm.at(3))
    others = cm.other_wmis(db)
    single = {w: x[1] for w, x in others.items() if x[1]}
    out += cm.other_sections("3", 3, single, "Other makers: vPIC Wmi table, the one make of each WMI (B1).")
    by_year = {}
    for wmi, x in others.items():
        if x[0] and not x[1]:
            for year, make in cm.makes_by_year(db, wmi).items():
                by_year[(wmi, year)] = make
    out += cm.gm_sections("3", by_year, lambda text, wmis, ys: [
        f"{' '.join(wmis)}, model years {year_note(ys)}: the one make of every model vPIC's",
        "schemas of those years give (Make_Model, B1)."], cm.at(3))
    # Chrysler's and FCA Italy's WMIs of several makes: the make by the line in position 5.
    by_line = collections.defaultdict(dict)
    for wmi, x in others.items():
        if x[0] in ("クライスラー", "フィアット") and not x[1]:
            for (year, c), make in cm.makes_by_line(db, wmi).items():
                by_line[c][(wmi, year)] = make
    for c in vin.vin_order(by_line):
        for section in cm.gm_sections("3", by_line[c], lambda text, wmis, ys, c=c: [
                f"{' '.join(wmis)} with character 5 {c}, model years {year_note(ys)}: the one make",
                "of every model that vPIC's schemas of those years give for that line (B1)."], cm.at(3)):
            conditions = [(int(w.split("=")[0]), w.split("=")[1]) for w in section.header[1:-1].split()[1:]]
            out.append(section._replace(header=lf.header("3", conditions + [(5, c)])))
    return out


# ---------------------------------------------------------------- VIN system


def layout_table(db):
    """{key: {(WMI, year): text}}."""
    gm_years = cm.gm_years(db)
    types = db.vehicle_types()
    out = {"1": {}, "2": {}}
    done = set()
    for wmis, row_years, key, text in LAYOUTS:
        for wmi in wmis.split():
            for year in cm.span(row_years) & cm.span(gm_years.get(wmi, (1981, 2039))):
                if (wmi, year) not in done:
                    done.add((wmi, year))
                    if key:
                        out[key][(wmi, year)] = text
    for wmi in cm.GM_ALL:
        vtype = types.get(wmi, "")
        for year in cm.span(gm_years.get(wmi, (1981, 2039))):
            if (wmi, year) in done:
                continue
            if vin.car_layout(wmi) and vtype == "Passenger Car":
                out["1"][(wmi, year)] = T_CARS81 if year <= 1984 else T_CARS85 if year <= 1986 else T_CARS
            elif not vin.car_layout(wmi) and vtype != "Passenger Car":
                out["2"][(wmi, year)] = T_TRUCKS if year <= 2009 else T_TRUCKS10
    return out


# W0V's Ampera-e (vPIC: positions 4-5 F8, plant 4, Orion): GM's car layout.
AMPERA_E_LAYOUT = lf.Section("[VIN_SYSTEM 1=W 2=0 3=V 4=F 5=8 11=4]", [
    "W0V with characters 4-5 F8 and plant 4: the Opel Ampera-e GM built in Orion, to GM's",
    "car layout (vPIC's Opel Ampera-e schemas for W0V, B1)."], [("2", T_CARS_LETTER)])


def gm_layout_keys(db):
    """{(WMI, model, characters of position 4, of 5): model years} of the car lines
    that keep GM's layout under a WMI abroad (GM_LAYOUT_MODELS): vPIC's Model
    patterns of those models on positions 4-5, in the years vPIC links them."""
    found = collections.defaultdict(set)
    for wmi, models in GM_LAYOUT_MODELS.items():
        for first, last, keys, model in db.model_patterns(wmi):
            parsed = vpic.parse_keys(keys)
            if model.strip() in models and set(parsed) == {4, 5}:
                found[(wmi, model.strip(), vin.vin_order(parsed[4]), vin.vin_order(parsed[5]))].update(
                    range(first, (last or first) + 1))
    return found


def gm_layout_lines(db, base, key_of, text_of):
    """[base ...] of the car lines of gm_layout_keys: positions 1-5, a letter in 7
    as GM's layout has it from 2010, and the years."""
    out = []
    for (wmi, model, fours, fives), ys in sorted(gm_layout_keys(db).items()):
        header = lf.header(base, [(1, wmi[0]), (2, wmi[1]), (3, wmi[2]), (4, fours), (5, fives),
                                  (7, vin.LETTERS), (10, vin.codes(ys))])
        out.append(lf.Section(header, [
            f"{wmi} with characters 4-5 {fours}{fives if len(fives) == 1 else '[' + fives + ']'}, model years "
            f"{year_note(ys)}: {model} (vPIC's Model patterns and makes, B1), to GM's car layout",
            "(GM_LAYOUT_MODELS in tables/makers.py)."], [(key_of(wmi), text_of(wmi, model))]))
    return out


def own_layout_sections():
    return [lf.Section(lf.header("VIN_SYSTEM", [(1, wmi[0]), (2, wmi[1]), (3, wmi[2]), (7, vin.DIGITS),
                                                (10, vin.codes(range(ys[0], ys[1] + 1)))]), [
        f"{wmi} with a digit in position 7 and a model year of 2010 on (R1, R2): {who},",
        "of its own layout."], [(key, T_MARKET)]) for wmi, key, ys, who in OWN_LAYOUT_DIGIT_7]


def vin_system_sections(db):
    out = branded.vin_system_sections(db) + [AMPERA_E_LAYOUT] + own_layout_sections() + gm_layout_lines(
        db, "VIN_SYSTEM", lambda wmi: "1", lambda wmi, model: T_CARS)
    for key, table in layout_table(db).items():
        out += cm.gm_sections("VIN_SYSTEM", table, lambda text, wmis, ys: [
            f"{' '.join(wmis)}, model years {year_note(ys)}: {LAYOUT_SOURCE[text]}"], lambda product, k=key: [k])
    for product in lf.other_wmi_conditions(cm.GM_ALL):
        out.append(lf.Section(lf.header("VIN_SYSTEM", product), [
            "A WMI outside GM's (GM_WMIS in tables/wmis.py): its positions 4 to 8 and 11 are its",
            "maker's own codes, which this file does not read (R1)."], [("1", T_OTHER), ("2", T_OTHER)]))
    return out


# ---------------------------------------------------------------- model year

def year_text(year):
    return f"{year}年"


# GM Korea's export codes of no known span: the plain section's two cycles.
UNBOUND = {"9BG", "8AG", "8GG", "KL3", "KLY"} | {row[0] for row in MARKET_YEARS}


def market_year_sections():
    out = []
    for wmi, conditions, first, last, source in MARKET_YEARS:
        assert last - first < 30, wmi
        years = {vin.year_code(y): y for y in range(first, last + 1)}
        entries = [(code, year_text(years[code]) if code in years and years[code] <= vin.LAST_MODEL_YEAR else "不明")
                   for code in vin.CYCLE]
        out.append(lf.Section(lf.header("10", [(1, wmi[0]), (2, wmi[1]), (3, wmi[2])] + conditions), [
            f"{source} Position 10 names one year of {first}-{min(last, vin.LAST_MODEL_YEAR)};",
            "position 7 does not tell the cycle in all of this WMI's VINs; other codes give 不明."], entries))
    return out


def heavy_year_sections():
    """GM's WMIs of Isuzu's layout (HEAVY) keep no rule for position 7, but GM's VINs took
    their 17-character form with model year 1981 (R1), so their A is 2010 alone."""
    return [lf.Section(lf.header("10", product), [
        "GM's WMIs of Isuzu's layout (no rule for position 7): position 10 A is 2010, as GM's",
        "17-character VINs begin with model year 1981 (R1); other codes: the plain section."],
        [("A", year_text(2010))]) for product in lf.wmi_conditions(sorted(HEAVY))]


def year_sets(db):
    """WMIs bound by position 7's rule over both cycles, and the WMIs of one
    cycle only (old: up to 2009, new: from 2010)."""
    bound, old, new = set(), set(), set()
    # GM's South American WMIs build for their own markets, where 49 CFR 565.15
    # does not hold: the plain section's two cycles.
    spans = {w: y for w, y in cm.gm_years(db).items() if w not in UNBOUND}
    for wmi, (maker, make, vtype, first, last) in cm.other_wmis(db).items():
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


def year_entries(first):
    return [(vin.year_code(y), year_text(y) if y <= vin.LAST_MODEL_YEAR else "不明")
            for y in sorted(range(first, first + 30), key=lambda y: vin.CYCLE.index(vin.year_code(y)))]


def year_sections(db):
    bound, old, new = year_sets(db)
    out = branded.year_sections(db) + heavy_year_sections() + market_year_sections()
    note_bound = ["GM's WMIs and other makers' light-vehicle WMIs (vPIC Wmi table, B1) of both",
                  "cycles: position 7 a digit means 1980-2009, a letter 2010-2039 (49 CFR 565.15, R1, R2);",
                  f"codes of years after {vin.LAST_MODEL_YEAR} name no vehicle yet and give 不明.",
                  "GM's trucks over 10,000 lb keep to it: vPIC's GM schemas of 2010 on give",
                  "position 7 a restraint letter up to class 4 (1GB, 1GD, 3GB); Isuzu's layout",
                  "(J8B, 4KB and the other W-series WMIs) has no code there and is left out."]
    for product in lf.wmi_conditions(bound):
        out.append(lf.Section(lf.header("10", product + [(7, vin.DIGITS)]), note_bound, year_entries(1980)))
        out.append(lf.Section(lf.header("10", product + [(7, vin.LETTERS)]), note_bound, year_entries(2010)))
    for product in lf.wmi_conditions(old):
        out.append(lf.Section(lf.header("10", product), [
            "WMIs whose vPIC schema links all end by 2009 (B1): model years 1980-2009 only."], year_entries(1980)))
    for product in lf.wmi_conditions(new):
        out.append(lf.Section(lf.header("10", product), [
            "WMIs whose vPIC schema links all begin in 2010 or later (B1, e.g. KL8 from 2012,",
            f"LRB from 2016): model years 2010-{vin.LAST_MODEL_YEAR} (later codes: 不明)."], year_entries(2010)))
    return out


# ---------------------------------------------------------------- plants 1981-2009


# PLANTS' words for the third characters of the car and the truck layout.
LAYOUT_WMIS = {"cars": vin.CAR_MAKE_DIGITS,
               "trucks": "".join(c for c in vin.VIN_CHARACTERS if c not in vin.CAR_MAKE_DIGITS)}


def old_plant_table():
    """{rest conditions: {(WMI, year): {code: plant}}} of the PLANTS rows, each
    applied to GM's WMIs that its conditions on positions 1 to 3 allow, the first
    row that gives a code winning; rest: the row's conditions on other positions."""
    out = collections.OrderedDict()
    for conditions, (first, last), codes in PLANTS:
        cond = {int(p): LAYOUT_WMIS.get(chars, chars) for p, chars in (w.split("=") for w in conditions.split())}
        rest = tuple((p, c) for p, c in sorted(cond.items()) if p > 3)
        table = out.setdefault(rest, {})
        for wmi in GM_WMIS:
            if all(wmi[p - 1] in cond[p] for p in (1, 2, 3) if p in cond):
                for year in range(first, last + 1):
                    entry = table.setdefault((wmi, year), {})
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
            for product in lf.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                for year_condition in vin.year_conditions(ys):
                    key = lf.header("11", product + list(rest) + year_condition)
                    entry = sections.setdefault(key, {})
                    assert code not in entry, (key, code)
                    entry[code] = (plant, named, ys)
    out = []
    for key in sorted(sections):
        entries = sections[key]
        wmis = sorted({w for v in entries.values() for w in v[1]})
        ys = sorted(set().union(*(v[2] for v in entries.values())))
        out.append(lf.Section(key, notes(wmis, ys, rest),
                              sorted(((c, v[0]) for c, v in entries.items()), key=lambda e: ORDER.index(e[0]))))
    return out


def old_plant_sections():
    out = []
    for rest, table in old_plant_table().items():
        def notes(wmis, ys, rest):
            extra = "".join(f" with character {p} one of {c}" for p, c in rest)
            return [f"GM's WMIs {' '.join(wmis)}{extra}, model years {vin.span_text(ys)}: vPIC GM plant schemas",
                    "of those years (B1), checked against G1 and C1 (PLANTS in tables/plants.py)."]
        out += plant_sections(table, rest, notes)
    return out


# ---------------------------------------------------------------- plants 2010 on


def plant_cities():
    """CITIES by vPIC's city name in capitals, with the other spellings and the plants GM
    had closed (never a plant of 2010 on)."""
    cities = dict(CITIES)
    cities.update({name: (name, "closed", None, None) for name in CLOSED})
    cities.update({alias: cities[name] for alias, name in CITY_ALIASES.items()})
    return {k.upper(): v for k, v in cities.items()}


def new_plant_table(db):
    """{(WMI, year): {code: plant}} for GM's WMIs (but Isuzu's layout) and
    2010 to vin.LAST_SECTION_YEAR: the plant vPIC names for the code, when all its patterns for the
    WMI and year name one plant of the WMI's country that GM ran that year."""
    out = {}
    spans = cm.gm_years(db)
    cities = plant_cities()
    for wmi in GM_WMIS:
        group = GROUP_OF.get(wmi[0])
        if wmi in HEAVY or group is None:
            continue
        found = collections.defaultdict(set)
        for year_from, year_to, keys, city in db.plant_patterns(wmi, 2010):
            positions = vpic.parse_keys(keys)
            if 11 not in positions:
                continue
            name = str(city).strip().upper()
            if name in IGNORED:
                continue
            plant = cities.get(name)
            for year in range(max(year_from, 2010), min(year_to or vin.LAST_SECTION_YEAR, vin.LAST_SECTION_YEAR) + 1):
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
            first, last = next((v[2], v[3]) for v in cities.values() if v[0] == plant)
            last_year = min(last, vin.LAST_SECTION_YEAR)
            for year in cm.span(spans.get(wmi, (2010, vin.LAST_SECTION_YEAR))) & set(range(max(first, 2010), last_year + 1)):
                if (year, code) not in found:
                    out.setdefault((wmi, year), {})[code] = plant
    return out


def new_plant_sections(db):
    def notes(wmis, ys, rest):
        return [f"GM's WMIs {' '.join(wmis)}, model years {vin.span_text(ys)}: vPIC GM plant schemas of those",
                "years (B1), only plants of the WMI's country that GM ran then (CITIES in",
                "tables/plants.py), checked against GM's plant list; OVERRIDES where GM overrules vPIC."
                ] + lf.latest_filing_note(ys)
    return plant_sections(new_plant_table(db), (), notes)


# ---------------------------------------------------------------- plain sections

PLAIN_SECTIONS = {
    "2": lf.Section("[2]", [
        "Character 2: the maker, read together with characters 1 and 3 (the WMI).",
        "Sources: G1, G2 and vPIC's Wmi table (B1) for GM's WMIs, vPIC's Wmi table for",
        "other makers. The conditional sections [2 ...] at the end of the file name the maker of each",
        "WMI they know (GM's by model year); any other WMI shows 不明."], []),
    "3": lf.Section("[3]", [
        "Character 3: the make, read together with characters 1 and 2. A digit 1 to 8",
        "selects VIN system 1, anything else VIN system 2. Sources: G1, G2 and vPIC",
        "(B1). The conditional sections [3 ...] at the end of the file name the make of each WMI (GM's",
        "by model year); any other WMI shows 不明. Character 3 is 9 only for a small",
        "maker (R1, R3)."], [("9", "少量メーカー (12-14桁でメーカーを識別)")]),
    "VIN_SYSTEM": lf.Section("[VIN_SYSTEM]", [
        "Which layout of positions 4 to 8 the program applies; shown in a memo of two",
        "lines. Sources: G1, G2, R1, vPIC (B1). The conditional sections at the end of the file",
        "name the layout of GM's WMIs by model year, and say for every other WMI that",
        "its positions 4 to 8 and 11 are its maker's own; other VINs show 不明."], []),
    "10": lf.Section("[10]", [
        "Character 10: model year. The letters and digits repeat every 30 years. The",
        "conditional sections after this one give the one year where position 7 tells",
        "the cycle (49 CFR 565.15) or the WMI has existed in one cycle only; this plain",
        "section is the fallback for the VINs they do not cover (a WMI not in vPIC, a",
        "truck over 10,000 lb, a trailer), the first year of the 1980 to 2009 cycle,",
        "the year in brackets the next one. I, O, Q, U, Z and 0 never stand here.",
        "Sources: R1 (model-year table of 49 CFR 565), R2."],
        [(vin.year_code(y), f"{y}年 ({y + 30}年)") for y in sorted(range(1980, 2010),
                                                         key=lambda y: vin.CYCLE.index(vin.year_code(y)))]),
    "11": lf.Section("[11]", [
        "Character 11: assembly plant, in each maker's own codes. GM reused plant",
        "codes (cars and trucks one list, closed plants' codes went to new ones), so",
        "the conditional sections after this one name the one plant that GM's WMI,",
        "position 7 and the model year leave. Sources: G1 (2002 Sierra 1 E F Z; 2003",
        "Cavalier M 7 8 S; 1999 Monte Carlo 1 9; 1999 Venture D), G2, C1 (GM plant code",
        "lists), B1 (vPIC's GM plant schemas). Another maker's VIN shows 不明."], []),
}


def replace_plain(text, sections):
    out = []
    for base, conditional, lines in lf.blocks(text):
        if base in sections and not conditional:
            out.extend(lf.render([wrapped(sections[base])], OWNER))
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
    out = [line for base, conditional, lines in lf.blocks(text)
           if not (conditional and base in bases) for line in lines]
    stubs = [f"[{b} 1=1]\n{lf.mark(OWNER)}\n" for b in bases]
    return "\n".join(out).rstrip("\n") + "\n\n" + "\n".join(stubs)


def generate(text, db):
    generated = {
        "1": country_sections(),
        "2": maker_sections(db),
        "3": make_sections(db),
        "VIN_SYSTEM": vin_system_sections(db),
        "10": year_sections(db),
        "11": old_plant_sections() + new_plant_sections(db) + branded.plant_sections(db),
    }
    generated = {base: [wrapped(s) for s in sections] for base, sections in generated.items()}
    text = place_at_end(lf.drop_unmarked(replace_plain(text, PLAIN_SECTIONS), bases(), OWNER), AT_END)
    return lf.rewrite(text, OWNER, generated)


def wrapped(section):
    """The section with its notes joined and wrapped at 78 characters."""
    words = " ".join(n.lstrip("; ") for n in section.notes)
    return section._replace(notes=textwrap.wrap(words, 76, break_on_hyphens=False))


if __name__ == "__main__":
    sys.exit(lf.run(__doc__.split("\n")[0], generate))
