# SPDX-License-Identifier: MIT
"""The GM-branded vehicles that other makers build under their own WMIs (the tables of
tables/branded.py): Navistar's Express and Savana cutaways (1HA, 7GZ) and Silverado
Medium Duty (1HT, 1HV), Nissan's City Express (3N6, JN6), and the Low Cab Forward
trucks of Isuzu (JAL), Spartan and Shyft (54D) and Isuzu North America (722).

Every meaning comes from the builder's own vPIC schemas of the WMI and model year
(model years 2010-2027: a schema with no last year runs on through 2027, one named for
a year keeps that year), read as vPIC reads them (vpic.Filing: for each element the
matching pattern that fixes most positions; the positions are 4 to 8, 11 and 12). A
section holds only where the VIN's positions give a Chevrolet or GMC model of vPIC's
Make_Model (a "region": the keys of one such Model pattern, which no pattern of another
make's model overlaps), so the builders' own vehicles under the same WMIs (Isuzu's NPR,
Nissan's NV200, International's trucks) keep showing no GM meaning.

These WMIs keep no rule for position 7 (trucks over 10,000 lb; the cutaways' class 2
and 3 alike), so the truck WMIs' sections read position 10 alone: the model year a
region was filed for, and the year 30 earlier only where the builder filed a model on
the same positions then (1HT and 1HV: International's trucks of 1989 on). Nissan's
light trucks keep position 7's rule (a letter from 2010). The program's layout follows
position 3: 3N6, JN6 and 722 are read in the car layout ([45] the model and grade, [6]
the body, [7] the restraints, [8_x] the engine), the others in the truck layout ([4_1]
to [8B_6] as for GM's own trucks).

common.py (make, VIN system, model year, plant), trucks.py and cars.py call the
section functions below; the sections carry those generators' marks.
"""
import collections
import re

import filings
import lookup_file as lf
import vin
import vpic
import vpic_text as vt
from tables import branded as bt
from tables.vpic_values import CHASSIS_CABS, VAN_BODIES

POSITIONS = (4, 5, 6, 7, 8, 11, 12)
YEARS = range(bt.FIRST, vin.LAST_SECTION_YEAR + 1)
LIGHT = ("3N6", "JN6")  # Nissan's light trucks: position 7's rule holds


class Branded:
    """The builders' filings of every WMI and year, and the GM-make regions in them."""

    def __init__(self, db):
        self.db = db
        self.patterns = vpic.Patterns(db, bt.WMIS)
        self.patterns.model_schemas_in_own_years(bt.FIRST)
        # A link still filed runs on through the last year read.
        self.patterns.links = {w: [(s, a, vin.LAST_SECTION_YEAR if b is None else min(b, vin.LAST_SECTION_YEAR), n) for s, a, b, n in links]
                               for w, links in self.patterns.links.items()}
        # The make of each Model pattern (vPIC Make_Model of the pattern's model).
        self.make_of = collections.defaultdict(set)
        for schema, keys, model, make in db.model_makes(bt.WMIS):
            self.make_of[(schema.strip(), frozen(restricted(vpic.parse_keys(keys))), model.strip())].add(make)
        self.filings = {}
        self.region_cache = {}

    def years(self, wmi):
        return [y for y in YEARS if any(a <= y <= b for s, a, b, n in self.patterns.links.get(wmi, []))]

    def filing(self, wmi, year):
        if (wmi, year) not in self.filings:
            self.filings[(wmi, year)] = self.patterns.filing(wmi, year, positions=POSITIONS)
        return self.filings[(wmi, year)]

    def make(self, pattern):
        keys, name, value, schema = pattern
        makes = self.make_of.get((schema, frozen(keys), value), set())
        return next(iter(makes)) if len(makes) == 1 else None

    def regions(self, wmi, year):
        """[(keys, model, make)] of the Model patterns of a GM make that no Model pattern of
        another make (or of the other GM make) overlaps."""
        if (wmi, year) not in self.region_cache:
            models = [(p, self.make(p)) for p in self.filing(wmi, year).patterns if p[1] == "Model"]
            out = []
            for p, make in models:
                if make not in bt.MAKES:
                    continue
                clash = any(lf.overlap(p[0], q[0]) and bt.MAKES.get(other) != bt.MAKES[make]
                            for q, other in models)
                if not clash:
                    out.append((p[0], p[2], make))
            self.region_cache[(wmi, year)] = out
        return self.region_cache[(wmi, year)]

    def older(self, wmi, year, keys):
        """True where the builder filed a model on the region's positions 30 years before."""
        if year - 30 < 1981:
            return False
        old = self.patterns.filing(wmi, year - 30, positions=POSITIONS)
        return any(name == "Model" and lf.overlap(k, keys) for k, name, value, schema in old.patterns)

    def gm_filing(self, wmi, year):
        """The filing cut to the patterns that can hold for a VIN of some region (the
        builder's other vehicles' patterns do not decide anything here)."""
        regions = [keys for keys, model, make in self.regions(wmi, year)]
        f = self.filing(wmi, year)
        return vpic.Filing([p for p in f.patterns if any(lf.overlap(p[0], r) for r in regions)], POSITIONS)


def restricted(keys):
    return {p: c for p, c in keys.items() if p in POSITIONS}


def frozen(keys):
    return tuple(sorted((p, vin.vin_order(c)) for p, c in keys.items()))


def of(db):
    """The one Branded of a vPIC connection (common.py, cars.py and trucks.py share it)."""
    if not hasattr(db, "branded"):
        db.branded = Branded(db)
    return db.branded


# ---------------------------------------------------------------------------------------
# Texts


def model_text(decoded, line=None):
    return bt.MODELS.get(decoded.get("Model"))


def series_text(decoded, line=None):
    """The series and trim as the builder files them: the maker's name before a series of
    model numbers dropped ("GM CHEVROLET 3500 / 4500" is 3500/4500: " / " in this file
    joins readings of a code), the words in Japanese."""
    series = decoded.get("Series", "").strip()
    series = bt.SERIES.get(series) or re.sub(r"^GM CHEVROLET ", "", series).replace(" / ", "/")
    trim = decoded.get("Trim", "").strip()
    trim = bt.TRIMS.get(trim, trim)
    return vt.truck_series_text({"Series": series, "Trim": trim}, line)


def car_line_text(decoded, line=None):
    """The car layout's line: the model and its grade (vPIC's Series or Trim)."""
    model = model_text(decoded)
    if not model:
        return None
    grade = (decoded.get("Series") or decoded.get("Trim") or "").strip()
    grade = re.sub(r"\s+Grade$", "", grade)
    return f"{model} {grade}" if re.fullmatch(r"[A-Z0-9]{1,4}", grade) else model


def body_text(decoded):
    body = (decoded.get("Body Class") or "").strip()
    return CHASSIS_CABS.get(body) or VAN_BODIES.get(body) or bt.BODIES.get(body)


def restraint_text(decoded, line=None):
    return vt.truck_restraint_text(decoded, line)


def rpo_text(decoded, line=None):
    """GM's RPO code of the engine where the builder files one (L96, L8T, LC8, L0A ...):
    GM's engine codes are an L and two characters."""
    m = re.search(r"\b(L[0-9A-Z]{2})\b", decoded.get("Engine Model", ""))
    return m.group(1) if m else None


def fuel_text(decoded, line=None):
    """vpic_text.fuel_text, but for the engines vPIC's own engine info says are not calibrated
    for ethanol (the cutaways' 4.8 L L20 of 2017, filed with E85 as the second fuel)."""
    if "NOT CALIBRATED TO RUN ON ETHANOL" in decoded.get("Other Engine Info", "").upper():
        decoded = {k: v for k, v in decoded.items() if k != "Fuel Type - Secondary"}
    return vt.fuel_text(decoded, line)


def maker_text(decoded, line=None):
    maker = bt.ENGINE_MAKERS.get(decoded.get("Engine Manufacturer", "").strip().lower())
    if not maker and rpo_text(decoded):
        maker = "GM"  # a GM engine code: GM's engine
    if not maker or not (decoded.get("Engine Model") or decoded.get("Displacement (L)")):
        return None
    code = re.search(r"\b(\d[A-Z]{2}\d)", decoded.get("Engine Model", ""))  # Isuzu's 4HK1, 4JJ1 ...
    return f"{maker} ({code.group(1)})" if maker == "いすゞ" and code else maker


ENGINE = ("Engine Model", "Displacement (L)", "Engine Number of Cylinders", "Engine Configuration",
          "Fuel Type - Primary", "Fuel Type - Secondary", "Other Engine Info", "Turbo", "Battery Type",
          "Engine Manufacturer")
# (section, key position, vPIC elements, text, what it shows)
TRUCK_SPECS = [
    ("4_1", 4, ("Gross Vehicle Weight Rating From", "Gross Vehicle Weight Rating To"), vt.gvwr_text,
     "GVWR range"),
    ("4_2", 4, ("Brake System Type",), vt.brake_text, "brake system"),
    ("5", 5, ("Model",), model_text, "model"),
    ("6B", 6, ("Series", "Trim"), series_text, "series"),
    ("7B", 7, None, None, "body and restraint system"),
    ("8B_1", 8, ENGINE, rpo_text, "engine RPO code"),
    ("8B_2", 8, ENGINE, vt.displacement_text, "displacement"),
    ("8B_3", 8, ENGINE, vt.cylinders_text, "cylinders"),
    ("8B_4", 8, ENGINE, fuel_text, "fuel system"),
    ("8B_6", 8, ENGINE, maker_text, "engine maker"),
]
CAR_SPECS = [
    ("45", 5, ("Model", "Series", "Trim"), car_line_text, "model and grade"),
    ("6", 6, ("Body Class", "Doors"), lambda d, line=None: body_text(d), "body"),
    ("7", 7, ("Other Restraint System Info",), restraint_text, "restraint system"),
    ("8_1", 8, ENGINE, rpo_text, "engine RPO code"),
    ("8_2", 8, ENGINE, vt.displacement_text, "displacement"),
    ("8_3", 8, ENGINE, vt.cylinders_text, "cylinders"),
    ("8_4", 8, ENGINE, fuel_text, "fuel system"),
    ("8_6", 8, ENGINE, maker_text, "engine maker"),
]


# ---------------------------------------------------------------------------------------
# Rows and sections


def in_regions(rows, regions, key):
    """The rows met with each region's keys: (conditions, key character, text, sources) for
    the VINs of a GM-make model alone."""
    out = {}
    for cond, c, value, src in rows:
        for keys, model, make in regions:
            if key in keys and c not in keys[key]:
                continue
            met = filings.meet(cond, {p: vin.vin_order(ch) for p, ch in keys.items() if p != key})
            if met is not None:
                ident = (frozen(met), c)
                if ident in out and out[ident][2] != value:
                    out[ident] = None  # two readings on the same positions: neither
                elif ident not in out:
                    out[ident] = (met, c, value, src)
    return [r for r in out.values() if r]


def named(f, whole, key, elements):
    """The characters to answer at the key position: those the builder's patterns of these
    elements name there where every such pattern reads the position, else those any of
    its patterns of the WMI and year (whole) name there (its codes of the position;
    another character is nothing filed), or every character where none reads it."""
    mine = [p for p in f.patterns if p[1] in elements]
    if mine and all(key in keys for keys, name, value, schema in mine):
        return vin.vin_order({c for keys, *_ in mine for c in keys[key]})
    chars = {c for keys, *_ in whole.patterns if key in keys for c in keys[key]}
    return vin.vin_order(chars) if chars else vin.VIN_CHARACTERS


NOTHING = filings.NOTHING  # a filed model whose positions give no text: nothing, not a neighbour's


def table_rows(b, wmi, year, base, key, elements, text):
    f = b.gm_filing(wmi, year)
    whole = b.filing(wmi, year)
    if base == "7B":
        every = named(f, whole, 7, filings.BODY_ELEMENTS + filings.RESTRAINT_ELEMENTS)
        rows = filings.body_restraint_rows(f, body=body_text, every=every)
    else:
        if base.startswith("8"):
            f = filings.engine_first(f)
        rows = f.table(key, elements, lambda d: text(d, None) or (NOTHING if d.get("Model") else None),
                       every=named(f, whole, key, elements))
        rows = [r for r in rows if r[2] != NOTHING]
    return in_regions(rows, b.regions(wmi, year), key)


def conditions(wmis, yrs, extra):
    """The WMIs, position 10's codes of the years (one cycle: these WMIs' years of use are
    fewer than 30), position 7 a letter for Nissan's light trucks, and the table's own."""
    out = []
    for product in lf.wmi_conditions(sorted(wmis)):
        merged = dict(product)
        light = [w for w in wmis if w in LIGHT]
        more = [(10, vin.codes(yrs))] + ([(7, vin.LETTERS)] if light else []) + sorted(extra.items())
        for p, chars in more:
            merged[p] = "".join(c for c in merged.get(p, chars) if c in chars)
        if all(merged.values()):
            out.append(sorted(merged.items()))
    return out


def note_for(what):
    def note(wmis, yrs, cond, used):
        return lf.wrap(f"{what.capitalize()}, GM-branded, {vin.span_text(yrs)}, {' '.join(sorted(wmis))}: "
                       f"the builder's vPIC schemas ({filings.schema_note(used, 1)}; B1).") + \
            lf.latest_filing_note(yrs, "the builder's")
    return note


def layout_sections(db, car):
    """{base: [Section]} of the truck layout (car False) or the car layout."""
    b = of(db)
    out = {}
    for base, key, elements, text, what in (CAR_SPECS if car else TRUCK_SPECS):
        per = {}
        for wmi in bt.WMIS:
            if vin.car_layout(wmi) != car:
                continue
            for year in b.years(wmi):
                rows = table_rows(b, wmi, year, base, key, elements, text)
                if base == "45":
                    rows = pairs(rows, named(b.gm_filing(wmi, year), b.filing(wmi, year), 4, elements))
                per[(wmi, year)] = rows
        tables = filings.merge(per)
        out[base] = lf.join_same_headers(filings.sections_of_tables(base, tables, note_for(what), conditions))
    return out


def pairs(rows, codes):
    """Rows keyed on position 5 as the two-character keys of positions 4 and 5 (position 4
    the characters its conditions allow, else the builder's codes there)."""
    out = []
    for cond, c, value, src in rows:
        cond = dict(cond)
        fours = cond.pop(4, codes)
        for a in fours:
            out.append((cond, a + c, value, src))
    return out


def truck_sections(db):
    return layout_sections(db, car=False)


def car_sections(db):
    return layout_sections(db, car=True)


def region_sections(db, base, entries_of, note):
    """Sections over the regions themselves: entries_of(wmi, year, keys, model, make) gives
    {key: text} (or nothing); regions of the same keys and entries join over their years."""
    b = of(db)
    found = collections.defaultdict(set)
    for wmi in bt.WMIS:
        for year in b.years(wmi):
            for keys, model, make in b.regions(wmi, year):
                entries = entries_of(wmi, year, keys, model, make)
                if entries:
                    found[(wmi, frozen(keys), tuple(sorted(entries.items())))].add(year)
    out = []
    # More fixed positions first: the first matching section of a name gives the value.
    for (wmi, keys, entries), ys in sorted(found.items(), key=lambda kv: (-len(kv[0][1]), kv[0])):
        for c in conditions([wmi], ys, dict(keys)):
            out.append(lf.Section(lf.header(base, c), note(wmi, ys), list(entries)))
    return lf.join_same_headers(out)


def region_note(what):
    return lambda wmi, ys: [f"{wmi}, {vin.span_text(ys)}: {what}, GM-branded: the builder's vPIC Model",
                            "pattern of a Chevrolet or GMC model (Make_Model, B1; branded.py)."]


def make_sections(db):
    """[3 ...]: the make, and where the builder filed the same positions 30 years before,
    what such a VIN is then."""
    b = of(db)

    def entries(wmi, year, keys, model, make):
        text = bt.MAKES[make]
        if wmi in bt.OLDER and b.older(wmi, year, keys):
            text += " / " + bt.OLDER[wmi]
        return {wmi[2]: text}
    return region_sections(db, "3", entries, region_note("the make"))


def vin_system_sections(db):
    return region_sections(db, "VIN_SYSTEM", lambda wmi, year, keys, model, make: (
        {"1": bt.T_CAR if wmi in LIGHT else bt.T_CAR_HEAVY} if vin.car_layout(wmi) else {"2": bt.T_TRUCK}),
        region_note("the layout"))


def year_sections(db):
    """[10 ...] of the truck WMIs: the year the region was filed for, where the builder
    filed no model on the same positions 30 years before (Nissan's light trucks keep
    position 7's rule, which common.py reads)."""
    b = of(db)
    found = collections.defaultdict(set)
    for wmi in bt.WMIS:
        if wmi in LIGHT:
            continue
        for year in b.years(wmi):
            for keys, model, make in b.regions(wmi, year):
                if not b.older(wmi, year, keys):
                    found[(wmi, frozen(keys))].add(year)
    out = []
    for (wmi, keys), ys in sorted(found.items(), key=lambda kv: (-len(kv[0][1]), kv[0])):
        header = lf.header("10", [(1, wmi[0]), (2, wmi[1]), (3, wmi[2])] + list(keys))
        out.append(lf.Section(header, region_note("the model year")(wmi, ys) + [
            "Position 10 alone: the builder filed these positions in no year 30 before."],
            [(vin.year_code(y), f"{y}年") for y in sorted(ys, key=lambda y: vin.CYCLE.index(vin.year_code(y)))]))
    return lf.join_same_headers(out)


def plant_sections(db):
    """[11 ...]: the plant vPIC names for position 11, where it is one of the plants these
    models come from (bt.PLANTS)."""
    b = of(db)
    per = {}
    for wmi in bt.WMIS:
        for year in b.years(wmi):
            f = b.gm_filing(wmi, year)
            rows = f.table(11, ("Plant City",), lambda d, w=wmi: bt.PLANTS[w].get(
                (d.get("Plant City") or "").strip().upper()) or (NOTHING if d.get("Model") else None))
            per[(wmi, year)] = in_regions([r for r in rows if r[2] != NOTHING], b.regions(wmi, year), 11)
    return filings.sections_of_tables("11", filings.merge(per), note_for("assembly plant"), conditions)
