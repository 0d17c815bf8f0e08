# SPDX-License-Identifier: MIT
"""The agreement check of the GM-branded vehicles of other makers (branded.py), for
vpic_check.py: VINs made from the builders' vPIC patterns of every WMI of
tables/branded.py's WMIS and model year 2010-2027 in which the builder filed the model (a
schema named for one year counts for that year), one per pattern of the compared
elements: every position the pattern fixes kept (position 12 too), the others filled
with the characters most of the schema's patterns that still fit name there, position 10
the model year, the check digit computed, serial 100001 (position 12 as filed). vPIC's
answer is the pinned copy's by its matching rules (vpic.decode).

For the VINs of a Chevrolet or GMC model it compares the year (one year shown), make,
model, litres, cylinders, fuel, body and plant; for the VINs of the builders' own models
it checks that the file shows no GM meaning (no GM make, no model line, no engine)."""
import collections

import branded
import vin
from agreement import difference_report, fill_positions, our_facts, pattern_vins, vpic_facts
from tables import branded as bt

FACTS = ("year", "make", "model", "litres", "cylinders", "fuel", "body", "plant")
COMPARED = ("Model", "Displacement (L)", "Engine Number of Cylinders", "Fuel Type - Primary", "Body Class",
            "Plant City")
UNKNOWN = "不明"


def make_vin(wmi, year, keys, schema_patterns, filing_patterns):
    picked = {p: vin.vin_order(chars)[0] for p, chars in keys.items() if p in branded.POSITIONS}
    fill_positions(picked, branded.POSITIONS, (schema_patterns, filing_patterns))
    text = wmi + "".join(picked[p] for p in (4, 5, 6, 7, 8)) + "0" + vin.year_code(year) + picked[11] + picked[12] + "00001"
    return vin.with_check_character(text)


def model_pattern(filing, vin):
    best = None
    for p in filing.patterns:
        if p[1] == "Model" and all(vin[q - 1] in chars for q, chars in p[0].items()):
            if best is None or len(p[0]) > len(best[0]):
                best = p
    return best


def made_vins(db):
    """[(vin, wmi, year, vPIC's answer, vPIC's make of the model)]."""
    b = branded.of(db)
    out = []
    for wmi in bt.WMIS:
        for year in b.years(wmi):
            f = b.filing(wmi, year)
            for vin, answer in pattern_vins(b.patterns, wmi, year, f, branded.POSITIONS, COMPARED, make_vin):
                top = model_pattern(f, vin)
                if not answer.get("Model") or top is None:
                    continue  # vPIC names no vehicle for it
                out.append((vin, wmi, year, answer, b.make(top)))
    return out


def model_names():
    names = collections.defaultdict(set)
    for en, ja in bt.MODELS.items():
        names[en].add(ja)
    return names


def check(decode, db):
    """(figures, difference lines); decode(vins) gives the program's rows by VIN."""
    made = made_vins(db)
    decoded = decode([m[0] for m in made])
    names = model_names()
    counts = {e: [0, 0] for e in FACTS}
    uncounted = collections.Counter()
    differences = []
    others = [0, 0]  # the builders' own models: VINs, and those with no GM meaning shown
    for vin, wmi, year, answer, make in made:
        row = decoded.get(vin)
        if row is None or row.get("check") != "ok":
            continue
        if make not in bt.MAKES:
            others[0] += 1
            shown = [row.get(k) for k in ("car_line", "rpo_code", "displacement", "cylinders", "fuel_system",
                                          "assembly_plant")]
            gm = (row.get("make") or "").startswith(("シボレー", "GMC")) or any(
                v and v.split("\n")[-1] != UNKNOWN for v in shown)
            if not gm:
                others[1] += 1
            else:
                differences.append(("no GM meaning", "the file shows a GM meaning for the builder's own model",
                                    vin, year, f"{make} {answer.get('Model')}", row.get("make"), answer.get("Model")))
            continue
        theirs = vpic_facts(answer, names)
        theirs["year"] = f"{year}年"
        theirs["make"] = bt.MAKES[make]
        city = (answer.get("Plant City") or "").strip().upper()
        if city:
            theirs["plant"] = bt.PLANTS[wmi].get(city, city)
        ours = our_facts(row, names)
        ours["year"] = row.get("model_year")
        ours["make"] = row.get("make")
        ours["plant"] = row.get("assembly_plant")
        for fact in FACTS:
            if fact not in theirs:
                continue
            want, got = theirs[fact], ours.get(fact)
            # Not counted: a VIN of a plant these models are not built at (a shared schema's
            # other plants), and the years the builder's filings do not decide.
            apart = (fact == "plant" and city not in bt.PLANTS[wmi]) or (
                fact == "year" and wmi in bt.OLDER and " / " in (ours.get("make") or ""))
            counts[fact][1] += not apart
            uncounted[fact] += apart
            if got == want or (fact == "model" and want in got) \
                    or (fact == "make" and (got or "").split(" / ")[0] == want) \
                    or (fact == "fuel" and got == "CNG or LPG ready" and want in ("natural gas", "LPG")):
                counts[fact][0] += not apart
                continue
            shown = {"model": ours["model_text"], "fuel": ours["fuel_text"], "body": ours["body_text"],
                     "litres": ours["displacement_text"], "cylinders": ours["cylinders_text"]}.get(fact, got)
            differences.append((fact, reason(fact, wmi, year, city, answer, ours), vin, year, want,
                                shown or UNKNOWN, answer.get("Model", "")))
    figures = [f"vpic_check: {len(made) - others[0]} VINs made from other makers' vPIC patterns of GM-branded "
               f"models ({' '.join(bt.WMIS)}), {branded.YEARS[0]}-{branded.YEARS[-1]}, in the years the builder filed the model"]
    for fact in FACTS:
        agree, total = counts[fact]
        label = "year (one)" if fact == "year" else fact
        apart = {"plant": " (and {} VINs of a plant code these models are not built at, below)",
                 "year": " (and {} VINs whose positions the builder filed 30 years before too, below)"}
        figures.append(f"  {label:<10} {100.0 * agree / max(total, 1):5.1f}% ({agree} of {total})"
                       + (apart[fact].format(uncounted[fact]) if uncounted[fact] else ""))
    figures.append(f"  the builders' own models under these WMIs: {others[1]} of {others[0]} VINs show no GM meaning")
    reasons, lines = difference_report(differences)
    return figures + reasons, lines


def reason(fact, wmi, year, city, answer, ours):
    if fact == "plant" and city and city not in bt.PLANTS[wmi]:
        return (f"vPIC's plant \"{city}\" for the code comes from a schema the builder shares with another WMI; "
                f"{wmi}'s GM-branded models are not built there (PLANTS in tables/branded.py)")
    if fact == "year" and wmi in bt.OLDER and " / " in (ours.get("make") or ""):
        return (f"the builder filed the same positions {year - 30} too (position 10 names both years; this WMI "
                "keeps no rule for position 7): the plain section's two readings")
    if fact == "fuel" and ours.get("fuel") == "CNG or LPG ready" and answer.get("Engine Model", "").startswith("LC8"):
        return ("GM's LC8 is the 6.0 L petrol V8 prepared for a CNG or LPG conversion (RPO LC8); vPIC files "
                "gasoline alone here, the file names the gas-ready petrol engine")
    if fact == "fuel" and "NOT CALIBRATED TO RUN ON ETHANOL" in answer.get("Other Engine Info", "").upper():
        return ("vPIC's own engine info says the engine is not calibrated to run on ethanol, while its second "
                "fuel says E85; the file follows the engine info (gasoline)")
    return "unexplained"
