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
 - Model years 1981-2009, positions 4 to 7: the curated tables of tables/trucks_1981.py (GM's truck
   VIN tables, vPIC's truck schemas, code lists; each section's notes name them). Position 8:
   the curated engine table ENGINES of tables/trucks.py. GM gives a truck engine one character per model year, the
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
 - Every model year 1981 to vin.LAST_SECTION_YEAR, the model in section 5: vPIC's Model
   patterns of the WMI's schemas of that year (vpic.Patterns). The drive with it: from GM's line letters (C/K,
   S/T, G/H, R/V and the like, as the 1981-2009 tables and GM's VIN tables give them) and
   from the series and trim names of the filings (FWD, AWD, 4WD, 2WD).
 - Model years 2010 to vin.LAST_SECTION_YEAR, every position: vPIC's schemas of the WMI and year (GVWR and
   brakes in 4_1 and 4_2, model and drive in 5 (an EV that shares its name with an engined
   model named as the EV where the VIN's engine code is the electric drive), series and
   trim in 6B, in 7B the body (Body Class and Doors, checked against the model) followed by
   the restraint system, which GM's layout of these years puts in position 7, the engine or
   electric drive in 8B_1 to 8B_6), in the words of vpic_text.py.
The WMIs: those of GM_WMIS (tables/wmis.py) whose third character selects the truck layout and
which vPIC files as trucks, MPVs, buses or incomplete vehicles of GM's truck schemas (see
old_wmis and new_wmis). Position 7's rule binds GM's heavy trucks too: every 2010 on
schema of 1GA, 1GB, 1GD and 1GJ (incomplete vehicles and buses over 10,000 lb) files a
letter in position 7 (the restraint code), and their 1981-2009 schemas a digit (the body).
"""
import collections
import re
import sys

import branded
import lookup_file as lf
import vin
import vpic
import vpic_text as vt
from tables import trucks_1981
from tables.trucks import (CORE, ENGINES, EV_DRIVE_MODELS, EV_NAMESAKES, FOUR_WD_MODEL_TRIMS, FOUR_WD_TRIMS,
                           LETTER_CARS, LINE_DRIVES, MODELS, ONE_DRIVE, SERIES_DRIVE, TRUCK_TYPES)
from filings import (BODY_ELEMENTS, ENDED, RESTRAINT_ELEMENTS, body_restraint_rows, conditions_for, engine_first,
                     merge, schema_note, sections_of_tables, table_apart)
from tables.wmis import GM_WMIS

OWNER = "trucks.py"
# (model, line letter) -> the drive GM's line letter names.
LINE_DRIVE = {(m, c): d for models, letters in LINE_DRIVES for m in models for c, d in letters.items()}


def bases():
    """The sections the truck layout reads: 4_1, 4_2, 5, 6B, 7B, 8B_1 ... 8B_6 (the program's table)."""
    return lf.sections_read_by("2")


def years(text):
    """The position-10 codes of "1999" or "1996-2002" in the engine table (tables/trucks.py)."""
    first, _, last = text.partition("-")
    return vin.year_run(int(first), int(last or first))


ENGINE_SECTIONS = [  # section, index of the value in an ENGINES row, what it shows
    ("8B_1", 2, "RPO code"), ("8B_2", 3, "Displacement"), ("8B_3", 4, "Cylinders"),
    ("8B_4", 5, "Fuel system"), ("8B_6", 6, "Maker"),
]

# ---------------------------------------------------------------------------------------
# Which WMIs


def old_wmis(db):
    """GM truck WMIs of 1981-2009: half or more of their schemas of those years are the schemas of
    GM's own truck WMIs (CORE), so GM's truck layout holds for them. This leaves out the
    Isuzu-built W-series (J8B, J8D, 4KB, 4KD), Isuzu's own trucks (4GT, 4KL), Cadillac's
    commercial chassis (1GE, a car layout), the coachbuilders' 2GE and 2GH, the Isuzu LUV
    (J8Z) and the NUMMI and partner car WMIs."""
    types = db.vehicle_types()
    core = db.linked_schemas(CORE, 2009)
    out = []
    for wmi in GM_WMIS:
        if vin.car_layout(wmi) or types.get(wmi) not in TRUCK_TYPES:
            continue
        schemas = db.schemas_until(wmi, 2009)
        if wmi in ("J8Z",):
            continue  # the Isuzu LUV: Isuzu's own layout, though vPIC links two GM schemas
        if schemas and sum(s in core for s in schemas) * 2 >= len(schemas):
            out.append(wmi)
    return out


def new_wmis(db):
    """GM truck, MPV, bus and incomplete-vehicle WMIs with schemas of 2010 or later, except
    the Isuzu-built trucks (4KB, J8B W-series; 4GT, 4KL filed in Isuzu's own schema), and
    LETTER_CARS."""
    types = db.vehicle_types()
    out = []
    for wmi in GM_WMIS:
        if wmi not in LETTER_CARS and (vin.car_layout(wmi) or types.get(wmi) not in TRUCK_TYPES
                                       or wmi in ("4KB", "J8B", "4GT", "4KL")):
            continue
        if db.filed_from(wmi, 2010):
            out.append(wmi)
    return out


# ---------------------------------------------------------------------------------------
# Models and drives


DRIVE_ELEMENT = "Drive (GM series letter)"
DRIVE_SOURCE = "GM series letters (SERIES_DRIVE in tables/trucks.py)"


def drive_patterns(year):
    """The drives of SERIES_DRIVE for a model year, as patterns of the filing's form;
    drive_of reads them for their model only."""
    out = []
    for model, yrs, line, fwd, awd, pairs in SERIES_DRIVE:
        if year in yrs:
            out.append(({5: set(line), 6: set(fwd)}, DRIVE_ELEMENT, f"{model}|前輪駆動", DRIVE_SOURCE))
            out.append(({5: set(line), 6: set(awd)}, DRIVE_ELEMENT, f"{model}|AWD", DRIVE_SOURCE))
    return out


EV_DRIVE_ELEMENT = "Drive (electric drive unit)"
EV_DRIVE_SOURCE = "vPIC's Other Engine Info of the drive unit (position 8)"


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
        drive = vt.ev_drive(model, value) if model in EV_DRIVE_MODELS else None
        if drive:
            out.append((keys, EV_DRIVE_ELEMENT, f"{model}|{drive}", EV_DRIVE_SOURCE))
    return out


def drive_of(model, line, decoded):
    names = " ".join(decoded.get(e, "") for e in ("Series", "Trim", "Model"))
    found = vt.named_drives(names)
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


def model_text(old_drive, year=None, wmi=None):
    def text(decoded, line):
        model = decoded.get("Model")
        last = vin.model_last(wmi, model)
        if last is not None and (year or 0) > last:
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


NEW_SECTIONS = [  # section, key position, vPIC elements, text, what it shows
    ("4_1", 4, ("Gross Vehicle Weight Rating From", "Gross Vehicle Weight Rating To"), vt.gvwr_text,
     "GVWR range"),
    ("4_2", 4, ("Brake System Type",), vt.brake_text, "brake system"),
    ("6B", 6, ("Series", "Trim"), vt.truck_series_text, "series and trim"),
    ("7B", 7, BODY_ELEMENTS + RESTRAINT_ELEMENTS, None, "body and restraint system"),
    ("8B_1", 8, ("Engine Model", "Fuel Type - Primary", "Fuel Type - Secondary"), vt.rpo_text,
     "engine RPO code, or the drive units"),
    ("8B_2", 8, ("Displacement (L)", "Fuel Type - Primary", "Fuel Type - Secondary"), vt.displacement_text, "displacement"),
    ("8B_3", 8, ("Engine Number of Cylinders", "Engine Configuration", "Fuel Type - Primary", "Fuel Type - Secondary",
                 "Engine Model"), vt.cylinders_text,
     "cylinders"),
    ("8B_4", 8, ("Fuel Type - Primary", "Fuel Type - Secondary", "Other Engine Info", "Turbo", "Battery Type",
                 "Engine Model"),
     vt.fuel_text, "fuel system"),
    ("8B_6", 8, ("Engine Manufacturer", "Engine Model", "Displacement (L)", "Fuel Type - Primary",
                 "Fuel Type - Secondary"), vt.maker_text,
     "engine maker"),
]
MODEL_ELEMENTS = ("Model", "Series", "Trim")


# ---------------------------------------------------------------------------------------
# Sections


def wmi_text(wmis):
    return " ".join(sorted(wmis))


# ---------------------------------------------------------------------------------------
# 1981-2009: the curated tables, with WMI and year conditions


def old_rows():
    """trucks_1981's rows as (base, extra conditions, years, WMI filter, notes, entries)."""
    out = []
    for base, conds, notes, entries in trucks_1981.TABLES:
        conds = dict(conds)
        yrs = list(vin.OLD_YEARS)
        if 10 in conds:
            yrs = vin.years_of_codes(conds.pop(10))
        wmi_filter = {p: conds.pop(p) for p in (1, 2, 3) if p in conds}
        out.append((base, conds, yrs, wmi_filter, notes, entries))
    # A plain table (no conditions) is the fallback of its section: it goes last.
    return [r for r in out if r[1] or r[2] != list(vin.OLD_YEARS) or r[3]] + \
        [r for r in out if not (r[1] or r[2] != list(vin.OLD_YEARS) or r[3])]


def filtered(wmis, wmi_filter):
    return [w for w in wmis if all(w[p - 1] in chars for p, chars in wmi_filter.items())]


def old_sections(wmis):
    out = collections.defaultdict(list)
    for base, extra, yrs, wmi_filter, notes, entries in old_rows():
        ws = filtered(wmis, wmi_filter)
        if not ws:
            continue
        for c in conditions_for(ws, yrs, extra):
            out[base].append(lf.Section(lf.header(base, c), notes + [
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
    first = lambda codes: vin.year_of(codes[0], False)
    order = sorted(specific, key=lambda c: (first(dict(c)[10]), -len(dict(c)[10])))
    out = [(c, specific[c]) for c in order]
    runs = []
    for code in vin.year_run(1981, 2009):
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
            yrs = vin.years_of_codes(conds.pop(10))
            wmi_filter = {p: conds.pop(p) for p in (1, 2, 3) if p in conds}
            ws = filtered(wmis, wmi_filter)
            keys = [(row[0], row[index]) for row in
                    sorted(rows, key=lambda r: vin.VIN_CHARACTERS.index(r[0])) if row[index] is not None]
            if not keys or not ws:
                continue
            extra = "".join(f", {parts.get(p, 'position ' + str(p))} {chars}" for p, chars in
                            sorted(dict(conditions).items()) if p != 10)
            note = [f"; {what}, model years {vin.span_text(yrs)}{extra} (vPIC truck engine schemas of the year, "
                    "GM tables; ENGINES in tables/trucks.py)."]
            for c in conditions_for(ws, yrs, conds):
                out[section].append(lf.Section(lf.header(section, c), note, keys))
    return out


# ---------------------------------------------------------------------------------------
# From vPIC: the model of every year, and every position of 2010 on


def derived(patterns, wmis, yrs, section_specs, old):
    """{base: (merged rows, what)} of the sections of these WMIs and years. A combination of
    positions that vPIC gives a model that had ended by the year (vin.model_last) names no
    model: its rows of section 5 stand apart as ENDED while the filing is worked out, so that
    no other model spreads over them, and are dropped. The other sections give such a
    combination nothing of its own either (filings.table_apart)."""
    out = {}
    for base, key, elements, text, what in section_specs:
        per = {}
        for wmi in wmis:
            for year in yrs:
                def ended(d, wmi=wmi, year=year):
                    last = vin.model_last(wmi, d.get("Model"))
                    return last is not None and year > last
                if base == "5":
                    t = model_text(old_drive(wmi, year) if old else None, year, wmi)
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
                    per[(wmi, year)] = body_restraint_rows(f, ended=ended)
                    continue
                if base.startswith("8B"):
                    f = engine_first(f)
                if base == "5":
                    rows = [r for r in f.table(key, elems, lambda d, t=t: t(d, d.get("__line"))) if r[2] != ENDED]
                else:
                    rows = table_apart(f, key, elems, lambda d, t=t: t(d, d.get("__line")), ended)
                per[(wmi, year)] = rows
        out[base] = (merge(per), what)
    return out


def model_spec(old=False):
    # 2010 on, the electric drive code (position 8) tells an EV from its namesake.
    return ("5", 5, MODEL_ELEMENTS if old else MODEL_ELEMENTS + ("Fuel Type - Primary",), None, "model and drive")


def check_drive_letters(patterns, wmis):
    """The 4WD-only trims (Trail Boss, AT4, ZR2; the Tahoe's Z71 ...) stand under the 4WD
    letters of 2019 on, never under the 2WD ones of their models."""
    for wmi in wmis:
        for year in range(2019, vin.LAST_SECTION_YEAR + 1):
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
                            words = vt.named_drives(value)
                            want = "前輪駆動" if c in fwd else "AWD" if c in awd else None
                            assert not want or not words or words == {want}, (model, year, c, value)
            assert trims, (model, year)
            for a, b in pairs:
                clean = lambda names: {DRIVE_WORD_RX.sub("", n).strip() for n in names}
                assert clean(trims[a]) == clean(trims[b]) and trims[a], (model, year, a, b, trims[a], trims[b])


DRIVE_WORD_RX = re.compile(r"\b(FWD|AWD)\b")


def generate(text, db):
    patterns_old = old_wmis(db)
    patterns_new = new_wmis(db)
    patterns = vpic.Patterns(db, sorted(set(patterns_old) | set(patterns_new)))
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
                line = (f"{what.capitalize()}, {vin.span_text(ys)}, WMI {wmi_text(ws)}{where}. "
                        f"Sources: B1 (vPIC: {schema_note(set(used) - set(drive_sources))})")
                if base == "5":
                    line += "; drive: " + (" and ".join(drive_sources) if drive_sources else
                                           "GM's line letters, the filed series names or a one-drive model")
                return lf.wrap(line + ".") + lf.latest_filing_note(ys)
            generated[base].extend(sections_of_tables(base, tables, note))

    vpic_sections(patterns_new, vin.NEW_YEARS, old=False)
    vpic_sections(patterns_old, vin.OLD_YEARS, old=True)
    for base, sections in old_sections(patterns_old).items():
        generated[base].extend(sections)
    for base, sections in old_engine_sections(patterns_old).items():
        generated[base].extend(sections)
    for base, sections in branded.truck_sections(db).items():
        generated[base].extend(sections)  # other makers' GM-branded trucks
    text = strip(text)
    return lf.rewrite(text, OWNER, {b: lf.join_same_headers(generated.get(b, [])) for b in bases()})


COMMON_NOTE = ("No keys here: a plain key would answer every maker's VIN. The conditional "
               "sections after this one hold GM's codes, each for the GM truck, MPV and "
               "incomplete-vehicle WMIs and the model years it is true for (tools/lookup-data/"
               f"trucks.py; 1981-2009 from its curated tables and vPIC, 2010-{vin.LAST_SECTION_YEAR} from vPIC's "
               "schemas of the WMI and year). A code no section names for the VIN shows 不明.")
PLAIN_NOTES = {
    "4_1": "Character 4 of a truck or MPV: gross vehicle weight rating range, in pounds (in "
           f"2010-{vin.LAST_SECTION_YEAR} GM's position 4 also gives the cab or body). Sources: G1 (2002 Sierra E F "
           f"G; 1999 Venture D), B1 (vPIC GM truck GVWR schemas 1981-{vin.LAST_SECTION_YEAR}).",
    "4_2": "Character 4 of a truck or MPV: brake system. Sources: G1 (2002 Sierra, 1999 Venture "
           f"hydraulic), B1 (vPIC GM truck GVWR and brake schemas 1981-{vin.LAST_SECTION_YEAR}).",
    "5": "Character 5 of a truck or MPV: the line, named as the model where the VIN decides it, "
         "with the drive where GM's line letter or the filed series name gives it. Sources: G1 "
         "(2002 Sierra C K; 1999 Venture U X), B1 (vPIC Model patterns of GM's truck and MPV "
         f"schemas 1981-{vin.LAST_SECTION_YEAR}), C1 (Astro M L, S-10 S T, older R V, P forward control).",
    "6B": "Character 6 of a truck or MPV: series (nominal payload class; from 2010 series and "
          "trim as GM filed them). Sources: G1 (2002 Sierra 1 2 6; 1999 Venture 0), B1 (vPIC GM "
          f"series schemas 1981-{vin.LAST_SECTION_YEAR}), C1 (4 half ton heavy duty and 9 incomplete, less certain).",
    "7B": f"Character 7 of a truck or MPV: body type (cab and doors) in 1981-2009. In 2010-{vin.LAST_SECTION_YEAR} "
          "GM's position 7 is the restraint system; the field shows the body first (vPIC's Body "
          "Class and Doors for positions 4 to 6, taken only where they fit the model the same "
          "positions give), then the restraint code. Sources: G1 (2002 Sierra 3 4 9; 1999 Venture "
          "6 3), B1 (vPIC GM body type schemas 1981-2009; body class, doors and restraint schemas "
          f"2010-{vin.LAST_SECTION_YEAR}), C1 (a GM truck code list: 2 forward control).",
    "8B_1": "Character 8 of a truck or MPV: engine, RPO code (the drive units of an electric "
            "vehicle). Sections 8B_1 to 8B_6 describe the same engine. GM gives a truck engine "
            "one character per model year across its truck lines, so the model year decides a "
            "reused code, and the line or WMI where two lines share one. Sources: G1 (2002 "
            "Sierra T U V G Z; 1999 Venture E; 1993 trucks W and Z), B1 (vPIC GM truck engine "
            f"schemas 1981-{vin.LAST_SECTION_YEAR}), C1 (GM truck RPO code lists; Tracker J20 and H25 from Suzuki).",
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
    for base, conditional, lines in lf.blocks(lf.drop_unmarked(text, bases(), OWNER)):
        if base in bases():
            if not conditional:
                lines = [lines[0]] + lf.wrap(PLAIN_NOTES[base]) + lf.wrap(COMMON_NOTE) + [""]
        out.extend(lines)
    return "\n".join(out)


if __name__ == "__main__":
    sys.exit(lf.run(__doc__.splitlines()[0], generate))
