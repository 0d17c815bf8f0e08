# SPDX-License-Identifier: MIT
"""The makers and makes behind sections [2] and [3] of data/zodavavi-utf8.ini (for common.py).

GM's own WMIs: the curated tables of tables/makers.py (WMI, model years, text), cut to
the years vPIC links schemas to each WMI. Other makers' WMIs: vPIC's Wmi table as it
stands, through the two name tables (vPIC manufacturer name -> maker, vPIC make ->
make). Only makers of light vehicles sold in the US or Japan are named; every other
WMI shows nothing (the field reads "不明"). A WMI whose vPIC makes are more than one
make gets no make.
"""
import re

import lookup_file as lf
import vin
import vpic
from tables.makers import MAKER_OF_MAKE, MAKERS, MAKES
from tables.wmis import BY_CODE, EXTRA_GM, GM_WMIS, LEFT_OUT, OTHER_MARKETS, SPANS

# Every WMI named as GM's, those vPIC files and those it does not.
GM_ALL = sorted(set(GM_WMIS) | set(EXTRA_GM) | set(OTHER_MARKETS))


def other_wmis(db):
    """{WMI: (maker or None, make or None, vehicle type, first year, last year or None)}
    for the three-character WMIs of vPIC that are not GM's."""
    out = {}
    for wmi, (manufacturer, vtype, makes, first, last) in db.wmi_rows().items():
        if wmi in GM_ALL or wmi in LEFT_OUT or any(c not in vin.VIN_CHARACTERS for c in wmi):
            continue
        maker = next((name for pattern, name in MAKERS if manufacturer and re.search(pattern, manufacturer)), None)
        names = {MAKES.get(m) for m in makes}
        make = names.pop() if len(names) == 1 else None
        if maker is None and make in MAKER_OF_MAKE:
            maker = MAKER_OF_MAKE[make]
        if maker is None:
            make = None  # only the makers named above
        out[wmi] = (maker, make, vtype, first, last)
    return out


def makes_by_year(db, wmi):
    """{year: make} for the model years in which every model that the WMI's
    schemas name belongs to one make (vPIC Make_Model) that MAKES names; only
    for a WMI of two makes (a maker and its other brand), as vPIC's models of
    the multi-brand WMIs (1C4: seven makes) are not complete in every year."""
    if db.make_count(wmi) != 2:
        return {}
    found = {}
    for year_from, year_to, make in db.own_make_models(wmi):
        for year in range(max(year_from, 1981), min(year_to or vin.LAST_SECTION_YEAR, vin.LAST_SECTION_YEAR) + 1):
            found.setdefault(year, set()).add(MAKES.get(make))
    return {y: m.pop() for y, m in found.items() if len(m) == 1 and None not in m}


def makes_by_line(db, wmi):
    """{(year, character 5): make} for a WMI of Chrysler's or FCA Italy's (FCA,
    Stellantis) that vPIC files several makes under: from 2011 its position 5 is
    the brand's line (D Dodge, J Jeep, R Ram, C Chrysler, F Fiat in vPIC's model
    patterns of 1C4, 1C6, 2C3, 2C4, 3C4, 3C6, ZAC ...). A character 5 gets the make when every
    model pattern of the WMI and year that allows it names that one make."""
    found = {}
    for year_from, year_to, keys, make in db.own_make_models(wmi, with_keys=True):
        chars = vpic.parse_keys(keys).get(5, set(vin.VIN_CHARACTERS))
        for year in range(max(year_from, 2011), min(year_to or vin.LAST_SECTION_YEAR, vin.LAST_SECTION_YEAR) + 1):
            for c in chars:
                found.setdefault((year, c), set()).add(MAKES.get(make))
    return {k: m.pop() for k, m in found.items() if len(m) == 1 and None not in m}


def gm_years(db):
    """{GM WMI: (first, last or None when open)} from vPIC's schema links."""
    rows = db.wmi_rows()
    out = {w: rows[w][3:] for w in GM_WMIS if w in rows and rows[w][3]}
    out.update(EXTRA_GM)
    out.update(OTHER_MARKETS)
    out.update(SPANS)
    return out


def span(first_last):
    """The model years from first to last (None: to 2039), from 1981 on, as a set."""
    first, last = first_last
    return set(range(max(first, 1981), (last or 2039) + 1))


def gm_table(rows, vpic_years):
    """{(WMI, year): text} of a curated table (rows of WMIs, (first, last) model years and
    text), first row winning, cut to vPIC's years."""
    out = {}
    for wmis, row_years, text in rows:
        chosen = GM_WMIS if wmis is None else wmis.split()
        for wmi in chosen:
            assert wmi in GM_ALL, wmi
            for year in span(row_years) & span(vpic_years.get(wmi, (1981, 2039))):
                out.setdefault((wmi, year), text)
    return out


def by_code_sections(base, table, notes, keys_of, extra=()):
    """The sections of the BY_CODE WMIs' part of a table ({(WMI, year): text}):
    conditions on positions 1 to 3 (and extra), and position 10's codes."""
    found = {}
    for wmi, (first, last) in BY_CODE.items():
        for code in vin.CYCLE:
            ys = [y for y in range(first, last + 1) if vin.year_code(y) == code]
            texts = {table.get((wmi, y)) for y in ys}
            if len(texts) == 1 and None not in texts:
                found.setdefault(texts.pop(), {}).setdefault(wmi, set()).update(ys)
    sections = []
    for text, wmis in found.items():
        by_years = {}
        for wmi, ys in wmis.items():
            by_years.setdefault(frozenset(ys), []).append(wmi)
        for ys, group in by_years.items():
            for product in lf.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                conditions = product + list(extra) + [(10, vin.codes(ys))]
                sections.append(lf.Section(lf.header(base, conditions), notes(text, named, ys),
                                           [(k, text) for k in keys_of(product)]))
    return sections


def gm_sections(base, table, notes, keys_of):
    """Sections giving the table's texts ({(WMI, year): text}): one per WMI
    product and model-year cycle, the WMIs that share a text and a year set
    together (the BY_CODE WMIs by position 10 alone). keys_of(product) gives the
    keys of a product's section."""
    sections = by_code_sections(base, table, notes, keys_of)
    by_text = {}
    for (wmi, year), text in table.items():
        if wmi not in BY_CODE:
            by_text.setdefault(text, {}).setdefault(wmi, set()).add(year)
    for text, wmis in by_text.items():
        by_years = {}
        for wmi, ys in wmis.items():
            by_years.setdefault(frozenset(ys), []).append(wmi)
        for ys, group in by_years.items():
            for product in lf.wmi_conditions(group):
                named = sorted(w for w in group if all(w[p - 1] in chars for p, chars in product))
                for year_condition in vin.year_conditions(ys):
                    sections.append(lf.Section(lf.header(base, product + year_condition),
                                               notes(text, named, ys),
                                               [(k, text) for k in keys_of(product)]))
    sections.sort(key=lambda s: s.header)
    return sections


def at(position):
    """keys_of for sections keyed by a WMI position."""
    return lambda product: dict(product)[position]


def other_sections(base, key_position, values, note):
    """Sections over positions 1 and the remaining WMI position, keyed by
    key_position (2 or 3): {WMI: text} for WMIs outside GM."""
    other = 5 - key_position  # the third WMI position besides 1 and the key
    items = {}
    for wmi, text in values.items():
        items.setdefault((wmi[0], wmi[key_position - 1], text), set()).add(wmi[other - 1])
    groups = {}
    for (first, key, text), chars in items.items():
        groups.setdefault((first, vin.vin_order(chars)), {})[key] = text
    merged = {}
    for (first, chars), entries in groups.items():
        ident = (chars, tuple(sorted(entries.items())))
        merged.setdefault(ident, []).append(first)
    sections = []
    for (chars, entries), firsts in merged.items():
        conditions = [(1, "".join(firsts)), (other, chars)]
        sections.append(lf.Section(lf.header(base, conditions), [note],
                                   sorted(entries, key=lambda e: vin.VIN_CHARACTERS.index(e[0]))))
    sections.sort(key=lambda s: s.header)
    return sections
