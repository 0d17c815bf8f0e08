# SPDX-License-Identifier: MIT
"""The car sections of model years 2010 to vin.LAST_SECTION_YEAR (position 7 a letter), for cars.py.

From vPIC's GM schemas of every GM WMI of the car layout (vin.car_layout), model
year by model year, in the words of vpic_text.py:
- [45 ...]: Model, Trim and Series on positions 4-5 (car line and series);
- [6 ...]: Body Class and Doors on position 6;
- [7 ...]: Other Restraint System Info on position 7, as GM filed it;
- [8_1 ...] to [8_6 ...]: the engine on position 8 (Engine Model, Displacement,
  cylinders and their configuration, Turbo, Other Engine Info, Engine
  Manufacturer, Fuel Type, Battery Type); an electric car names its electric
  drive, a hybrid its engine and the electric drive.
Where a code of position 6, 7 or 8 means different things on different car
lines of one WMI and year, the sections carry conditions on position 4 (or 4
and 5). Equal meanings of several WMIs and years share one section.

vPIC lists an open-ended schema (no last year) for the last year GM filed a
model; a schema named for one year ("- 2019", "(2017)") is read for that year
only, one named "(MY2024-" from that year on, and the models of tables/ended.py end
with their last model year (vin.model_last). The curated tables are in tables/cars_2010.py.
"""
import collections
import re

import lookup_file as lf
import vin
import vpic
import vpic_text as vt
from tables.cars_2010 import AWD, FRONT_DRIVE_ENGINES, FWD, MODEL_JA, ONE_DRIVE, RWD
from tables.makers import GM_LAYOUT_MODELS
from tables.wmis import GM_WMIS

FIRST, LAST = 2010, vin.LAST_SECTION_YEAR




def with_drive(text, model, year):
    """The car line with the drive of a one-drive model, as the truck layout writes it."""
    drive, first, last = (ONE_DRIVE.get(model, (None,)) + (FIRST, LAST))[:3]
    if drive is None or not first <= year <= (last or LAST):
        return text
    if text.endswith(')'):
        return '%s, %s)' % (text[:-1], drive)
    return '%s (%s)' % (text, drive)




def engine_drive_entries(pats, key, text):
    """The car line split by position 8 where one of FRONT_DRIVE_ENGINES decides the
    drive: [(conditions, text)], or None where it does not."""
    models = {value for _, p, name, value in pats if name == 'Model' and key in pairs(p)}
    if len(models) != 1 or next(iter(models)) not in FRONT_DRIVE_ENGINES or text.endswith(')'):
        return None
    front_rpo = FRONT_DRIVE_ENGINES[next(iter(models))]
    front, other = set(), set()
    for _, p, name, value in pats:
        if name == 'Engine Model' and 8 in p and key in pairs(p):
            (front if value.split(' ')[0] in front_rpo else other).update(p[8])
    front -= other
    if not front:
        return None
    rest = set(vin.VIN_CHARACTERS) - front
    return [(((8, vin.vin_order(front)),), '%s (%s)' % (text, FWD)), (((8, vin.vin_order(rest)),), text)]







def schemas(db, wmi, year):
    """The schemas of a WMI for a model year, open-ended ones read as the module says."""
    out = []
    for _, sid, first, last, name in db.schema_links([wmi]):
        if last is None and not re.search(r'MY\s*\d{4}\s*-', name):
            last = first
        ended = vin.ended_last(vin.model_last(wmi, m) for m in db.schema_models(sid))
        if ended is not None and (last is None or ended < last):
            last = ended  # a schema of ended models only: to their last model year
        if vpic.filed(first, last, year):
            out.append(sid)
    return out


def patterns(db, wmi, year):
    """(vPIC's Keys, positions -> characters, element, value) of the WMI's schemas of the year."""
    return [(keys, vpic.parse_keys(keys), name, str(value).strip())
            for schema in schemas(db, wmi, year) for keys, name, value in db.schema_patterns(schema)]


def pairs(p, universe=None):
    """The (4, 5) keys a pattern covers (within universe, the keys that name a car)."""
    a = p.get(4, set(vin.VIN_CHARACTERS))
    b = p.get(5, set(vin.VIN_CHARACTERS))
    keys = {x + y for x in a for y in b}
    return keys if universe is None else keys & universe


def car_lines(pats, year):
    """key (positions 4-5) -> text, or -> [(position-6 characters, text)] where the filing
    tells two models of one key apart by position 6 alone (the 2016-2020 Trax and Tracker
    of KL7, LSG and 3GN: "*J8" and "*J[K-NPRS78]")."""
    models = collections.defaultdict(set)
    sixes = collections.defaultdict(lambda: collections.defaultdict(set))
    trims = collections.defaultdict(set)
    for _, p, name, value in pats:
        if name not in ('Model', 'Trim', 'Series') or not {4, 5} & set(p):
            continue
        if name == 'Model':
            if value not in MODEL_JA or year > (vin.model_last(None, value) or LAST):
                continue
            for k in pairs(p):
                models[k].add(value)
                sixes[k][value] |= p.get(6, set(vin.VIN_CHARACTERS))
        elif 4 in p and not set(p) - {4, 5}:
            for k in pairs(p):
                trims[k].add(value)
    out = {}
    for k, names in models.items():
        if len(names) != 1:
            # Position 6 tells them apart where one model alone names the character; a
            # character two models name is left out (vPIC's patterns tie there).
            by_char = collections.defaultdict(set)
            for n in names:
                for c in sixes[k][n]:
                    by_char[c].add(n)
            split = collections.defaultdict(str)
            for c, ns in by_char.items():
                if len(ns) == 1:
                    split[next(iter(ns))] += c
            if split:
                out[k] = [(vin.vin_order(chars), MODEL_JA[n]) for n, chars in sorted(split.items())]
            continue
        model = next(iter(names))
        text = MODEL_JA[model]
        if len(trims[k]) == 1:
            trim = next(iter(trims[k]))
            if trim not in text:
                text += ' ' + vt.words(trim)
        out[k] = with_drive(text, model, year)
    return out
















def table(pats, universe, position, value_of):
    """code of `position` -> {key (4-5): text} over the car lines in universe."""
    out = collections.defaultdict(dict)
    for keys, p, name, value in pats:
        if position not in p:
            continue
        text = value_of(keys, p, name, value)
        if text is None:
            continue
        for k in pairs(p, universe):
            for c in p[position]:
                out[c].setdefault(k, set()).add(text)
    return out


def resolve(by_key):
    """{key (4-5): {texts}} of one code -> [(conditions, text)] that decide it:
    no condition when one text holds for every car line, else by position 4,
    else by positions 4 and 5; car lines left with two texts are left out."""
    clean = {k: next(iter(t)) for k, t in by_key.items() if len(t) == 1}
    # A car line the code gives two texts (an engine of its own, "MK**V", beside the shared
    # "****V") keeps every wider condition from covering it.
    torn = {k[0] for k in by_key if k not in clean}
    texts = set(clean.values())
    if len(texts) == 1 and not torn:
        return [((), texts.pop())]
    out = []
    by_four = collections.defaultdict(dict)
    for k, t in clean.items():
        by_four[k[0]][k[1]] = t
    merged = collections.defaultdict(str)
    for a, fives in sorted(by_four.items()):
        if len(set(fives.values())) == 1 and a not in torn:
            merged[next(iter(fives.values()))] += a
        else:
            by_text = collections.defaultdict(str)
            for b, t in fives.items():
                by_text[t] += b
            for t, bs in by_text.items():
                out.append((((4, a), (5, vin.vin_order(bs))), t))
    for t, fours in merged.items():
        out.append((((4, vin.vin_order(fours)),), t))
    return out


ENGINE_ELEMENTS = ('Engine Model', 'Displacement (L)', 'Engine Number of Cylinders', 'Engine Configuration',
                   'Other Engine Info', 'Engine Manufacturer', 'Fuel Type - Primary', 'Fuel Type - Secondary',
                   'Turbo', 'Battery Type')


def year_entries(db, wmi, year, old_rpo, engine_facts):
    """[(base, conditions, key, value)] of one WMI and model year."""
    pats = patterns(db, wmi, year)
    # A WMI abroad of which only some car lines keep GM's layout: those lines'
    # Model patterns alone, and every code keyed on them.
    only = GM_LAYOUT_MODELS.get(wmi)
    if only:
        pats = [x for x in pats if x[2] != 'Model' or x[3] in only]
    lines = car_lines(pats, year)
    if not lines:
        return []
    universe = set(lines)
    out = []
    for k, t in lines.items():
        by_engine = engine_drive_entries(pats, k, t) if isinstance(t, str) else None
        if by_engine:
            out.extend(('45', cond, k, text) for cond, text in by_engine)
        elif isinstance(t, str):
            out.append(('45', (), k, t))
        else:
            out.extend(('45', ((6, chars),), k, text) for chars, text in t)
    doors = {}
    for keys, p, name, value in pats:
        if name == 'Doors':
            doors[keys] = value
    body = table(pats, universe, 6, lambda keys, p, name, value:
                 vt.car_body_text(value, doors.get(keys)) if name == 'Body Class' else None)
    # The MPVs with a digit in position 3 (KL4, KL7, 4W1 ...) keep GM's truck-style
    # series in position 6 (with the line in 5): it joins the body there.
    series = table(pats, universe, 6, lambda keys, p, name, value:
                   value if name in ('Trim', 'Series') and 4 not in p else None)
    # Their Body Class is often filed for the line alone (positions 4 and 5): it holds for
    # every series character of position 6 that no narrower pattern gives a body.
    line_bodies = collections.defaultdict(set)
    for keys, p, name, value in pats:
        if name == 'Body Class' and p and set(p) <= {4, 5}:
            text = vt.car_body_text(value, doors.get(keys))
            if text:
                for k in pairs(p, universe):
                    line_bodies[k].add(text)
    for c, by_key in series.items():
        for k, names in by_key.items():
            bodies = (body.get(c, {}).get(k, set())
                      or (line_bodies[k] if len(line_bodies[k]) == 1 else set()) or {''})
            body.setdefault(c, {})[k] = {(b + ' ' + vt.words(n)).strip() for b in bodies for n in names}
    restraint = table(pats, universe, 7, lambda keys, p, name, value:
                      vt.car_restraint_text(value) if name == 'Other Restraint System Info' else None)
    groups = collections.defaultdict(dict)
    shapes = {}
    for keys, p, name, value in pats:
        if name in ENGINE_ELEMENTS and 8 in p:
            groups[keys][name] = value
            shapes[keys] = p
    fill_from_wider(groups, shapes)
    # An element still lacking comes, as vPIC matches, from a pattern that
    # holds wherever the engine's does: the cylinders of two codes at once ("[34]", the
    # 2024-2025 Corvette, the 2021 CT4), or the fuels of some car lines (positions 4-5:
    # the Corvette E-Ray's electric front axle, the CT6 Plug-In's "KR").
    wider = [(p, name, value, groups.get(keys, {})) for keys, p, name, value in pats
             if name in ENGINE_ELEMENTS and set(p) <= {4, 5, 8}
             and (8 in p or name in ('Fuel Type - Primary', 'Fuel Type - Secondary'))]
    engines = collections.defaultdict(dict)
    cache = {}
    for keys, group in groups.items():
        shape = shapes[keys]
        for k in pairs(shape, universe):
            full = dict(group)
            for p, name, value, its_group in wider:
                if name in full or not same_engine(its_group, group):
                    continue
                if all((k[q - 4] in chars) if q in (4, 5) else (q in shape and shape[q] <= chars)
                       for q, chars in p.items()):
                    full[name] = value
            frozen = tuple(sorted(full.items()))
            if frozen not in cache:
                values = vt.car_engine_texts(with_engine_facts(full, engine_facts))
                if values is not None:
                    rpo = values[0]
                    if rpo in old_rpo and old_rpo[rpo][1].split('L')[0] == values[1].split('L')[0]:
                        old = old_rpo[rpo]
                        values = tuple(v if v is not None else o for v, o in zip(values, old))
                    if values[3] is None and full.get('Fuel Type - Primary') == 'Gasoline':
                        values = values[:3] + ('ガソリン',) + values[4:]  # nothing known of the injection: the fuel alone
                cache[frozen] = values
            values = cache[frozen]
            if values is None:
                continue
            for c in shape[8]:
                engines[c].setdefault(k, []).append((keys, values))
    # Where a narrower engine pattern holds for the car line and code as well as a wider
    # one, vPIC's rule takes the narrower (it fixes more positions; fill_from_wider gave it
    # what it lacks): the 2011 Spark's "C" and "1" beside the shared "1", the Envista's
    # code P under its "[2P]".
    for c, by_key in engines.items():
        for k, found in by_key.items():
            by_key[k] = {values for keys, values in found
                         if not any(covers(shapes[keys], shapes[other]) and not covers(shapes[other], shapes[keys])
                                    for other, _ in found)}
    for base, codes in (('6', body), ('7', restraint)):
        for c, by_key in codes.items():
            for cond, text in resolve(by_key):
                out.append((base, cond, c, text))
    for c, by_key in engines.items():
        for cond, values in resolve(by_key):
            for base, value in zip(('8_1', '8_2', '8_3', '8_4', '8_6'), values):
                if value is not None:
                    out.append((base, cond, c, value))
    if only:
        out = [(base, c2, key, value) for base, cond, key, value in out
               for c2 in ([cond] if base == '45' else on_lines(cond, universe))]
    return out


def on_lines(cond, universe):
    """The conditions of cond narrowed to the car lines in universe (keys of
    positions 4-5): one per character of position 4, with its characters of 5."""
    given = dict(cond)
    fives = collections.defaultdict(set)
    for k in universe:
        if k[0] in given.get(4, k[0]) and k[1] in given.get(5, k[1]):
            fives[k[0]].add(k[1])
    return [((4, a), (5, vin.vin_order(bs))) for a, bs in sorted(fives.items())]


def covers(wide, narrow):
    """True when every VIN that pattern `narrow` matches is matched by `wide`."""
    return all(q in narrow and narrow[q] <= chars for q, chars in wide.items())


def same_engine(a, b):
    """False when two engine patterns' elements name two engines: a wider pattern of
    another engine under the code (the 2011 shared table's 2.0 L turbo LHU "V" over the
    Caprice's 3.6 L LLT "MK" + "V") lends the narrower one nothing."""
    if vt.rpo_of(a.get('Engine Model', '')) != vt.rpo_of(b.get('Engine Model', '')) \
            and 'Engine Model' in a and 'Engine Model' in b:
        return False
    return all(a.get(e) is None or b.get(e) is None or a[e] == b[e]
               for e in ('Displacement (L)', 'Engine Number of Cylinders'))


def fill_from_wider(groups, shapes):
    """GM files some elements of an engine once for several codes (the Encore GX's
    cylinders under [LP] of position 8, its displacements under L and P apart):
    an engine pattern takes the elements it lacks from the patterns that cover it,
    where these agree."""
    for keys, group in groups.items():
        for name in ENGINE_ELEMENTS:
            if name in group:
                continue
            found = {groups[k][name] for k in groups
                     if k != keys and name in groups[k] and covers(shapes[k], shapes[keys])
                     and same_engine(groups[k], group)}
            if len(found) == 1:
                group[name] = found.pop()




def collect_engine_facts(db):
    """(RPO code, litres) -> what any GM car schema of 2010 on says of that engine:
    GM files one engine under several codes and years, some entries with its
    injection, charging and configuration, others with the bare code."""
    facts = collections.defaultdict(lambda: collections.defaultdict(set))
    for wmi in wmis_with_digit(db):
        for year in range(FIRST, LAST + 1):
            groups = collections.defaultdict(dict)
            for keys, p, name, value in patterns(db, wmi, year):
                if name in ENGINE_ELEMENTS and 8 in p:
                    groups[keys][name] = value
            for group in groups.values():
                rpo = vt.rpo_of(group.get('Engine Model', ''))
                if rpo and group.get('Displacement (L)'):
                    key = (rpo, '%.1f' % float(group['Displacement (L)']))
                    for name in ('Engine Model', 'Other Engine Info', 'Turbo', 'Engine Configuration',
                                 'Engine Manufacturer'):
                        if group.get(name):
                            facts[key][name].add(group[name])
    return facts


def with_engine_facts(group, facts):
    rpo = vt.rpo_of(group.get('Engine Model', ''))
    if rpo and not group.get('Displacement (L)'):
        sizes = {size for code, size in facts if code == rpo}
        if len(sizes) == 1:
            return dict(group, _litres=sizes.pop())  # used only for a range-extended plug-in
        return group
    if not rpo or not group.get('Displacement (L)'):
        return group
    known = facts.get((rpo, '%.1f' % float(group['Displacement (L)'])), {})
    out = dict(group)
    out['Other Engine Info'] = ' '.join(sorted(known.get('Engine Model', set()) | known.get('Other Engine Info', set())
                                               | {group.get('Other Engine Info', '')}))
    for name in ('Turbo', 'Engine Configuration', 'Engine Manufacturer'):
        if not out.get(name) and len(known.get(name, ())) == 1:
            out[name] = next(iter(known[name]))
    return out


def wmis_with_digit(db):
    return [w for w in GM_WMIS if vin.car_layout(w) and any(schemas(db, w, y) for y in range(FIRST, LAST + 1))]


NOTES = {
    '45': 'vPIC Model, Trim and Series on positions 4-5',
    '6': 'vPIC Body Class and Doors (the series of MPVs) on position 6',
    '7': 'vPIC Other Restraint System Info on position 7',
    '8_1': 'vPIC Engine Model on position 8 (its first word, the RPO code)',
    '8_2': 'vPIC Displacement (L) on position 8',
    '8_3': 'vPIC Engine Number of Cylinders and Configuration on position 8',
    '8_4': 'vPIC Engine Model, Other Engine Info, Turbo, Fuel Type, Battery Type',
    '8_6': 'vPIC Engine Manufacturer (GM for a GM RPO code)',
}


def sections(db, car_wmi_years, rpo_table, report):
    """The car sections of 2010 on by base. rpo_table: the 1981-2009 engine table of
    cars.py (RPO code -> its texts), whose words the newer engines reuse."""
    old_rpo = {}
    for key, values in rpo_table.items():
        old_rpo.setdefault(values[0], values)
    engine_facts = collect_engine_facts(db)
    found = collections.defaultdict(set)  # (base, cond, key, value) -> {(wmi, year)}
    for wmi in wmis_with_digit(db):
        for year in range(FIRST, LAST + 1):
            for entry in year_entries(db, wmi, year, old_rpo, engine_facts):
                found[entry].add((wmi, year))
    grouped = collections.defaultdict(list)  # (base, wmis, years, cond) -> [(key, value)]
    for (base, cond, key, value), cells in found.items():
        by_wmi = collections.defaultdict(set)
        for w, y in cells:
            by_wmi[w].add(y)
        by_years = collections.defaultdict(set)
        for w, ys in by_wmi.items():
            by_years[frozenset(ys)].add(w)
        for ys, ws in by_years.items():
            grouped[(base, frozenset(ws), ys, cond)].append((key, value))
    out = collections.defaultdict(list)
    order = sorted(grouped, key=lambda g: (g[0], min(g[2]), sorted(g[2]), sorted(g[1]), g[3]))
    for base, ws, ys, cond in order:
        entries = sorted(grouped[(base, ws, ys, cond)],
                         key=lambda e: [vin.VIN_CHARACTERS.index(c) for c in e[0]])
        (year_cond,) = vin.year_conditions(ys)
        notes = ['; %s: %s (B1).' % (vin.span_text(ys), NOTES[base])] + lf.latest_filing_note(ys)
        if base == '45' and any(v.endswith(tuple('%s)' % d for d in (FWD, RWD, AWD))) for k, v in entries):
            notes += ["; The drive of a model built with one drive, or of an engine built with front",
                      "; drive only: GM's line-ups (ONE_DRIVE, FRONT_DRIVE_ENGINES in tables/cars_2010.py)."]
        for product in lf.wmi_conditions(sorted(ws)):
            conditions = list(product) + list(cond) + list(year_cond)
            # Another WMI set may give the same WMIs here: its keys differ, and the
            # shared rule joins them.
            out[base].append(lf.Section(lf.header(base, conditions), list(notes), list(entries)))
    out = {base: lf.join_same_headers(sections) for base, sections in out.items()}
    report.append('2010-%d: %d sections' % (LAST, sum(len(v) for v in out.values())))
    return out
