#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares the lookup file with vPIC's own answers (not a generator: it writes nothing).

For every GM WMI (GM_WMIS of tables/wmis.py) and model year 2010 to vin.LAST_SECTION_YEAR,
and every schema vPIC links to that WMI and year, it makes VINs from the schema's patterns:
one VIN per pattern of the elements compared, with the pattern's characters in the positions it fixes, the other
positions 4-8 and 11 filled with the characters most of the schema's patterns name there
(among those that still fit), position 10 the model year, the check digit computed and
serial 100001. It decodes them with the program (build/zodavavi-decode, or
$ZODAVAVI_DECODE, reading the file given) and compares seven fields with what the pinned
copy's patterns of that WMI and year give by vPIC's matching rules (vpic.decode:
where Model patterns match, the schemas of those models and the schemas without a model;
for each element the matching pattern that fixes most positions):

    year       the VIN's model year                         model year (one year shown)
    make       vPIC Make of the model (Make_Model)          make
    model      vPIC Model                                   car line (the model line)
    litres     vPIC Displacement (L), to 0.1 L              displacement
    cylinders  vPIC Engine Number of Cylinders              cylinders
    fuel       vPIC Fuel Type - Primary and - Secondary     fuel system
    body       vPIC Body Class                              body (car layout) or BODY TYPE (trucks)

Each difference is listed with its reason: a GM source that overrides vPIC (REASONS, with
the source), a model that had ended (its last model year: tables/ended.py, or a schema named
for a year), a model that a WMI abroad never had to GM's layout (GM_LAYOUT_MODELS), or
"unexplained". The figures are the share of VINs, among those vPIC gives the element for,
where the file agrees: for 2010 to the year before vin.LAST_SECTION_YEAR, and for that last
year (GM's latest filing in the pinned copy) apart.

remake.py runs it on the re-made text after the generators; by hand:
    python3 tools/lookup-data/vpic_check.py --db /work/vpic/vpic.lite.db [--list]

Python 3 standard library only.
"""
import argparse
import collections
import json
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import branded_check  # noqa: E402
import lookup_file as lf  # noqa: E402
import vin  # noqa: E402
import vpic  # noqa: E402
import vpic_text as vt  # noqa: E402
from agreement import (UNKNOWN, difference_report, fill_positions, fuel_kind, our_facts,  # noqa: E402
                       pattern_vins, truck_vin, vpic_facts)
from tables import cars_2010, trucks  # noqa: E402
from tables.ended import WMI_MODEL_LAST  # noqa: E402
from tables.makers import GM_LAYOUT_MODELS  # noqa: E402
from tables.wmis import GM_WMIS  # noqa: E402

YEARS = vin.NEW_YEARS
ELEMENTS = ("year", "make", "model", "litres", "cylinders", "fuel", "body")
# The year and make vPIC gives are the VIN's own model year and the make of the model it
# names (made_vins puts them in the answer under these names).
VPIC_ELEMENT = {"year": "__year", "make": "__make", "model": "Model", "litres": "Displacement (L)", "cylinders": "Engine Number of Cylinders",
                "fuel": "Fuel Type - Primary", "body": "Body Class"}

# ---------------------------------------------------------------------------------------
# Making the VINs


FILL = (4, 5, 6, 7, 8, 11)


def make_vin(wmi, year, keys, schema_patterns, filing_patterns):
    """A VIN with the pattern's characters where it fixes positions, the rest filled with the
    characters most of the schema's patterns that still fit name there (else those of the
    other schemas of the WMI and year). Position 7 is a letter, as GM's VINs of 2010 on have
    it (position 7's rule of the model-year cycle)."""
    picked = {p: vin.vin_order(c for c in chars if p != 7 or c in vin.LETTERS)[:1] or vin.vin_order(chars)[0]
           for p, chars in keys.items() if p in FILL}
    fill_positions(picked, FILL, (schema_patterns, filing_patterns),
                   allowed=lambda q, c: q != 7 or c in vin.LETTERS, default=lambda q: "A" if q == 7 else "1")
    text = wmi + "".join(picked[p] for p in (4, 5, 6, 7, 8)) + "0" + vin.year_code(year) + picked[11] + "100001"
    return vin.with_check_character(text)


def model_source(filing, vin):
    """The schema of the Model pattern vPIC's rule takes for the VIN."""
    best = None
    for keys, name, value, schema in filing.patterns:
        if name == "Model" and all(vin[q - 1] in chars for q, chars in keys.items()):
            if best is None or len(keys) > best[0]:
                best = (len(keys), schema)
    return best and best[1]


def ties(filing, vin, answer):
    """Elements for which two matching patterns of the top rank give different values (vPIC's
    answer is then one of them by the order of its tables): answer["__ties"]."""
    d = {p: vin[p - 1] for p in FILL}
    matching = [p for p in filing.patterns if all(d.get(q) in chars for q, chars in p[0].items())]
    models = {p[3] for p in matching if p[1] == "Model"}
    if models:
        matching = [p for p in matching if p[3] in models or p[3] not in filing.model_schemas]
    top = {}
    for keys, name, value, schema in matching:
        n = len(keys)
        if name not in top or n > top[name][0]:
            top[name] = (n, {value})
        elif n == top[name][0]:
            top[name][1].add(value)
    for name, (n, values) in top.items():
        if len(values) > 1:
            answer.setdefault("__ties", {})[name] = sorted(values)


def engine_code_figures(filing, vin, answer):
    """Where vPIC's rule takes the cylinders or litres from a pattern that does not read
    position 8 (a model schema's "*TA"), while a pattern of the engine code gives another
    figure: that figure, in answer["__by_code"]."""
    for element in ("Engine Number of Cylinders", "Displacement (L)"):
        matching = [(len(k), 8 in k, v) for k, name, v, schema in filing.patterns
                    if name == element and all(vin[q - 1] in c for q, c in k.items())]
        if not matching:
            continue
        best = max(matching, key=lambda m: m[0])
        on_eight = [m for m in matching if m[1]]
        if not best[1] and on_eight:
            alt = max(on_eight, key=lambda m: m[0])[2]
            if alt != best[2]:
                answer.setdefault("__by_code", {})[element] = alt


def top_pattern(filing, vin, element):
    """The keys of the matching pattern of the element that fixes most positions."""
    best = None
    for keys, name, value, schema in filing.patterns:
        if name == element and all(vin[q - 1] in c for q, c in keys.items()):
            if best is None or len(keys) > len(best[0]):
                best = (keys, value)
    return best


def mixed_engine(filing, vin, answer):
    """Elements vPIC takes from a wider pattern of another engine under the code: the
    engine's own, narrower pattern gives the litres, and the wider one's keys give other
    litres (a model schema's 1.4 L LV7 "C" + "A" beside the shared table's 2.5 L "A",
    whose fuel is E85): answer["__mixed"]."""
    own = top_pattern(filing, vin, "Displacement (L)")
    if not own:
        return
    for element in ("Fuel Type - Primary", "Fuel Type - Secondary", "Engine Number of Cylinders", "Turbo"):
        top = top_pattern(filing, vin, element)
        if not top or top[0] == own[0] or len(top[0]) >= len(own[0]):
            continue
        other = [value for keys, name, value, schema in filing.patterns
                 if name == "Displacement (L)" and keys == top[0]]
        if other and other[0] != own[1]:
            answer.setdefault("__mixed", {})[element] = other[0]


def made_vins(db, wmis=GM_WMIS, years=YEARS):
    """[(vin, wmi, year, vPIC's answer {element: value})], one VIN per pattern of the compared
    elements of each schema and year, VINs made twice kept once."""
    patterns = vpic.Patterns(db, sorted(wmis))
    own = {n.strip(): vpic.own_last(a, b, n) for links in patterns.links.values() for s, a, b, n in links}
    wanted = set(VPIC_ELEMENT.values())
    out = []
    for wmi in sorted(wmis):
        makes = db.makes_of_models(wmi)
        for year in years:
            if not any(vpic.filed(a, b, year) for s, a, b, n in patterns.links.get(wmi, [])):
                continue
            filing = patterns.filing(wmi, year)
            for vin, answer in pattern_vins(patterns, wmi, year, filing, FILL, wanted, make_vin):
                if not answer.get("Model"):
                    continue  # vPIC names no vehicle for it (an engine of a shared schema alone)
                answer["__year"] = str(year)
                if len(makes.get(answer["Model"], ())) == 1:
                    answer["__make"] = next(iter(makes[answer["Model"]]))
                engine_code_figures(filing, vin, answer)
                mixed_engine(filing, vin, answer)
                ties(filing, vin, answer)
                model_schema = model_source(filing, vin)
                if model_schema and not vpic.filed(year, own[model_schema], year):
                    goes_on = any(name == "Model" and value == answer["Model"]
                                  and schema in own and vpic.filed(year, own[schema], year)
                                  for keys, name, value, schema in filing.patterns)
                    answer["__stale"] = (model_schema, own[model_schema], goes_on)
                out.append((vin, wmi, year, answer))
    return out


# ---------------------------------------------------------------------------------------
# Reading both answers as comparable facts


def model_names():
    """vPIC model -> the file's names of it, from the generators' tables (the car and the
    truck layout name a few models each their own way)."""
    names = collections.defaultdict(set)
    for table in (cars_2010.MODEL_JA, trucks.MODELS):
        for en, ja in table.items():
            names[en].add(ja)
    return names


def decode_all(vins, lookup, decoder=None):
    decoder = decoder or lf.decoder_path()
    result = subprocess.run([decoder, "-f", "json", "-l", str(lookup)], input="\n".join(vins) + "\n",
                            capture_output=True, text=True)
    if result.returncode not in (0, 1):
        sys.exit(f"{decoder}: {result.stderr.strip()}")
    rows = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    return {r["vin"]: r for r in rows}


# ---------------------------------------------------------------------------------------
# Why the file differs

def ended_reason(model, year, answer, wmi=None):
    """Why the file names no model (or engine) where vPIC does: the model had ended."""
    stale = answer.get("__stale")
    if stale and stale[2]:
        return (f"schema's year had ended: vPIC links \"{stale[0]}\", GM's filing for model year "
                f"{stale[1]}, to every later year; the model goes on under the later years' schemas")
    if stale:
        return (f"model had ended: vPIC links its schema \"{stale[0]}\", GM's filing for model year "
                f"{stale[1]}, to every later year")
    last = vin.model_last(wmi, model)
    if last is not None and year > last:
        under = f" under {wmi}" if (wmi, model) in WMI_MODEL_LAST else ""
        return f"model had ended: GM's last {model}{under} is model year {last} (tables/ended.py, with its source)"
    return None


def overlinked_reason(model, vin):
    """Why the file names no model (or engine) where vPIC does: a WMI abroad that
    vPIC links to GM's shared car schemas, whose other models its maker never
    built to GM's layout (common_makers.GM_LAYOUT_MODELS)."""
    only = GM_LAYOUT_MODELS.get(vin[:3])
    if only and model and model not in only:
        return (f"not built under {vin[:3]}: vPIC links GM's shared car schemas to {vin[:3]}, whose cars of GM's "
                f"layout are only the {', '.join(sorted(only))} (GM_LAYOUT_MODELS); its maker's own VINs keep their "
                "own layout")
    return None


# GM sources that override vPIC: (element, test(ours, theirs, vin, year), reason).
REASONS = [
    ("fuel", lambda o, a: o["rpo"].startswith("LUK") and o["fuel"] == "hybrid",
     "GM source overrides vPIC: the LUK eAssist is a belt alternator-starter hybrid (GM's eAssist "
     "press kit, 2012 Buick LaCrosse/Regal; RPO LUK), vPIC files it as gasoline only"),
    ("fuel", lambda o, a: o["rpo"].startswith(("L8B", "LAT")) and o["fuel"] == "hybrid",
     "GM source overrides vPIC: the L8B (2016-2018 Silverado/Sierra eAssist, \"BAS 3\" in vPIC's "
     "engine name) and LAT are belt alternator-starter hybrids (GM's eAssist and Green Line "
     "releases), vPIC files gasoline alone there"),
    ("fuel", lambda o, a: o["fuel"] == "hybrid" and re.search(r"\bBAS\b", a.get("Engine Model", "").upper())
     and fuel_kind(a.get("Fuel Type - Primary", ""), a.get("Fuel Type - Secondary", "")) == "gasoline",
     "vPIC's own engine name says BAS (GM's belt alternator-starter eAssist: the LHN of the 2018-2019 "
     "LaCrosse) where its fuel type says gasoline alone; the file follows the engine name"),
    ("fuel", lambda o, a: o["fuel"] == "flex"
     and "E85" in (a.get("Engine Model", "") + " " + a.get("Other Engine Info", "")).upper()
     and fuel_kind(a.get("Fuel Type - Primary", ""), a.get("Fuel Type - Secondary", "")) == "gasoline",
     "vPIC's own engine name or engine info says E85 (\"E85 MAX\") where its fuel type says gasoline alone; "
     "the file follows the engine's words"),
    ("cylinders", lambda o, a: o["cylinders"] is not None
     and a.get("__by_code", {}).get("Engine Number of Cylinders") == o["cylinders"],
     "the engine code decides: vPIC's rule lets a model schema's pattern that does not read position 8 "
     "(the 2015-2016 Colorado's \"*TA\": 6) outrank the engine schema's pattern of the code; the file "
     "shows the code's engine (trucks.ENGINE_FIGURES)"),
    ("litres", lambda o, a: a.get("__by_code", {}).get("Displacement (L)") is not None
     and "%.1f" % float(a["__by_code"]["Displacement (L)"]) == o["litres"],
     "the engine code decides: a model schema's pattern that does not read position 8 outranks the "
     "engine schema's pattern of the code by vPIC's rule; the file shows the code's engine"),
    ("body", lambda o, a: o["body"] is None and a.get("Model") in ("Ampera", "Aura", "Sky", "Opel"),
     "GM's line-ups: the Ampera is a five-door liftback, the Aura a four-door sedan, the Sky and the "
     "Opel GT two-seat roadsters; the file names no body where vPIC's class (sedan, coupe, wagon) is "
     "none of these (tables/trucks.py LETTER_CAR_BODIES)"),
]


# GM WMIs of Isuzu-built trucks whose positions 4 to 8 the file does not read.
ISUZU_LAYOUT = {"4GT", "4KL", "4KB", "J8B", "J8D", "4KD"}


def reason_for(element, ours, theirs, vin, year, answer):
    for el, test, why in REASONS:
        if el == element and test(ours, answer):
            return why
    mixed = answer.get("__mixed", {})
    names = {"fuel": ("Fuel Type - Primary", "Fuel Type - Secondary"), "cylinders": ("Engine Number of Cylinders",)}
    hit = [mixed[n] for n in names.get(element, ()) if n in mixed]
    if hit:
        return ("vPIC's rule takes it from a wider pattern of another engine under the code (one of "
                f"{hit[0]} L), the engine's own pattern giving none; the file takes nothing from another engine")
    tied = answer.get("__ties", {}).get(VPIC_ELEMENT[element])
    if tied:
        return "vPIC's patterns tie: two of the top rank give " + " and ".join(tied) + "; the file shows 不明" \
            if ours.get(element) in (None, set()) else "vPIC's patterns tie: " + " and ".join(tied)
    model = theirs.get("model")
    if model:
        # A model that had ended explains every fact the file does not give as vPIC does:
        # no model at all, or the model that the WMI's schemas still running give there.
        why = ended_reason(model, year, answer, vin[:3]) or overlinked_reason(model, vin)
        if why:
            return why
    if element in ("cylinders", "fuel") and not answer.get("Displacement (L)") and not ours.get(element):
        return "vPIC files no displacement for the code here (no whole engine); the file names no engine"
    if element == "body" and ours.get("body") is None:
        if truck_vin(ours) and vt.truck_body_text(answer) is None:
            return (f"vPIC's class \"{answer.get('Body Class')}\" is not a body GM built the {answer.get('Model')} "
                    "in, or not one the file names (vpic_text.truck_body_text checks it against the model); the file "
                    "shows the restraint alone")
    if vin[:3] in ISUZU_LAYOUT:
        return ("the file does not read Isuzu's layout of these WMIs (no rule for position 7, so position "
                "10's A is 1980 or 2010: HEAVY and LAYOUTS in tables/layouts.py)")
    return "unexplained"


# ---------------------------------------------------------------------------------------


def period_of(year):
    """The figures' model years: those of GM's own filings for the year, and the last
    year, whose sections carry GM's latest filing in the pinned copy."""
    return str(year) if year == vin.LAST_SECTION_YEAR else f"2010-{vin.LAST_SECTION_YEAR - 1}"


def compare(made, decoded, names):
    """({period: {element: [agree, total]}} over all VINs, the same over the VINs of models
    that had not ended (and were built under their WMI), [differences])."""
    counts = collections.defaultdict(lambda: {e: [0, 0] for e in ELEMENTS})
    live = collections.defaultdict(lambda: {e: [0, 0] for e in ELEMENTS})
    differences = []
    for vin_text, wmi, year, answer in made:
        row = decoded.get(vin_text)
        if row is None or row.get("check") != "ok":
            continue
        theirs = vpic_facts(answer, names)
        ours = our_facts(row, names)
        period = period_of(year)
        ended = (ended_reason(theirs["model"], year, answer, wmi)
                 or overlinked_reason(theirs["model"], vin_text)) is not None
        for element in ELEMENTS:
            if element not in theirs:
                continue
            want = theirs[element]
            got = ours.get(element)
            counts[period][element][1] += 1
            live[period][element][1] += not ended
            if got == want or (element == "model" and want in got) \
                    or (element == "fuel" and got == "CNG bi-fuel" and want == "natural gas") \
                    or (element == "fuel" and got == "CNG or LPG ready" and want in ("natural gas", "LPG")):
                counts[period][element][0] += 1
                live[period][element][0] += not ended
                continue
            shown = {"model": ours["model_text"], "fuel": ours["fuel_text"], "body": ours["body_text"],
                     "litres": ours["displacement_text"], "cylinders": ours["cylinders_text"],
                     "make": ours["make_text"], "year": ours["year_text"]}[element]
            differences.append((element, reason_for(element, ours, theirs, vin_text, year, answer), vin_text, year,
                                answer.get(VPIC_ELEMENT[element], "") if element != "fuel" else
                                "/".join(x for x in (answer.get("Fuel Type - Primary"),
                                                     answer.get("Fuel Type - Secondary")) if x),
                                shown or UNKNOWN, answer.get("Model", "")))
    return counts, live, differences


def figure(agree, total):
    return f"{100.0 * agree / max(total, 1):5.1f}% ({agree} of {total})"


def check(text, db, decoder=None):
    """(figures text, difference lines) for the file's text."""
    names = model_names()
    made = made_vins(db)
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "zodavavi-utf8.ini"
        path.write_text(text, encoding="utf-8")
        decoded = decode_all([m[0] for m in made], path, decoder)
        other_figures, other_lines = branded_check.check(lambda vins: decode_all(vins, path, decoder), db)
    counts, live, differences = compare(made, decoded, names)
    figures = [f"vpic_check: {len(made)} VINs made from vPIC's GM patterns of 2010-{YEARS[-1]}; "
               "agreement on all of them, and on those of models that had not ended (and were built under their WMI)"]
    for period in sorted(counts):
        figures.append(f"  model years {period}:")
        for e in ELEMENTS:
            figures.append(f"    {e:<10} {figure(*counts[period][e])}   {figure(*live[period][e])}")
    reasons, lines = difference_report(differences)
    return figures + reasons + other_figures, lines + other_lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--db", default=str(lf.DEFAULT_DB), help="the vPIC SQLite copy (see README.md)")
    parser.add_argument("--file", default=str(lf.INI), help="the lookup file's UTF-8 source")
    parser.add_argument("--list", action="store_true", help="list every difference after the figures")
    args = parser.parse_args()
    figures, lines = check(pathlib.Path(args.file).read_text(encoding="utf-8"), vpic.Vpic(args.db))
    print("\n".join(figures))
    if args.list:
        print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
