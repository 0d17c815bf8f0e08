#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the car sections' conditional parts of data/zodavavi-utf8.ini.

Run by hand (never by the build), from the repository root:

    python3 tools/lookup-data/cars.py --db vpic.lite.db [--write]

The database is NHTSA's vPIC (public-domain US government data) as SQLite: the
pinned copy that vpic.py reads. The script owns every conditional section
named 45, 6, 7, 8_1, 8_2, 8_3, 8_4 or 8_6 that carries its mark, and places them
after the plain section of the same name; the plain sections (notes only, no
keys: a plain key would be read by every maker's VIN) are hand-written. Every
section names its WMIs (positions 1 to 3, GM's car-layout WMIs) and model years
(position 10 with position 7's rule). Python 3 standard library only.

What it writes for model years 1981-2009 (position 7 a digit):
- [45 ...]: car line and series by make and model year, from vPIC's per-year GM
  passenger-car schemas (Model, Series, Trim keyed on positions 4-5; position 5
  alone with the restraint letter in 4 before 1985), model names in Japanese,
  vPIC's carry-over entries outside a model's production years dropped;
- [6 ...] and [7 ...]: the 1981-1986 layout (body style number in 6-7,
  restraint letter in 4 until 1984) and the 1987-2009 body and restraint codes;
- [8_x ...]: engines by model year and make from the curated table ENGINES
  (GM's RPO codes), each entry checked against vPIC's displacement for
  that make, year and code; a mismatch is reported and the entry left out.
The curated tables are in tables/cars.py, the series words in tables/words.py.
The WMIs of a make are those of GM_WMIS with its digit in position 3 that vPIC
files as passenger cars (and the 3G5 and 3G7 crossovers) and has schemas for in
the section's years. Model years 2010 on (position 7 a letter): cars_2010.py.
"""
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import branded  # noqa: E402
import cars_2010  # noqa: E402
import lookup_file as lf  # noqa: E402
import vin  # noqa: E402
import vpic_text as vt  # noqa: E402
from tables.cars import (BODY_STYLES, CAR_MAKES, CHEVROLET_LEVELS, CROSSOVER_WMIS, CROSSOVERS, ENGINES,  # noqa: E402
                         GM_OVER_VPIC, KEY_YEARS, LINE_DROPS, LINE_FIXES, MAKE_NAMES, MAKE_YEARS, MODEL_GAPS, MODEL_JA,
                         MODEL_YEARS, OLD_SERIES_FIXES, PARTNER_LINES, PARTNER_YEARS, RPO, VPIC_WMI, WRONG_TRIMS)
from tables.words import OLD_CAR_SERIES  # noqa: E402
from tables.wmis import GM_WMIS  # noqa: E402


def own_sections():
    """The sections the car layout reads: 45, 6, 7, 8_1 ... 8_6 (the program's table)."""
    return lf.sections_read_by('1')


# ---------------------------------------------------------------- car lines







def on_sale(model, year):
    first, last = MODEL_YEARS.get(model, (year, year))  # no span known: every year
    return first <= year <= last and not any(a <= year <= b for a, b in MODEL_GAPS.get(model, []))


def key_in_use(make, key, year):
    spans = KEY_YEARS.get((make, key[0]))
    return spans is None or any(a <= year <= b for a, b in spans)









def series_text(values):
    kept = [vt.words(OLD_CAR_SERIES[v] or v) for v in values if v in OLD_CAR_SERIES]
    return kept[0] if len(kept) == 1 else ''


def car_lines_for_body(pats, a, b, digit, year):
    """The model of key a+b when character 6 is digit, where vPIC names the model
    by body (Saturn's coupes, sedans and wagons share their car line letters)."""
    models = set()
    for p, name, value in pats:
        if name != 'Model' or set(p) - {4, 5, 6}:
            continue
        if a not in p.get(4, {a}) or b not in p.get(5, {b}) or digit not in p.get(6, {digit}):
            continue
        models.add(value)
    models = {m for m in models if m in MODEL_JA and on_sale(m, year)}
    return MODEL_JA[models.pop()] if len(models) == 1 else ''


def car_lines(db, wmi, year, by_body=None):
    """Key (characters 4 and 5) -> text, for one make and year; keys whose model
    depends on character 6 go to by_body[digit][key] instead."""
    pats = db.patterns(wmi, year)
    old = year <= 1984
    result = {}
    for a in (['A'] if old else vin.LETTERS):
        for b in vin.LETTERS:
            models, series = set(), []
            for p, name, value in pats:
                if name not in ('Model', 'Series', 'Trim'):
                    continue
                if set(p) - {4, 5}:
                    if name != 'Model' or set(p) - {4, 5, 6, 7}:
                        continue
                if not old and 4 in p and a not in p[4]:
                    continue
                if 5 in p and b not in p[5]:
                    continue
                if 4 not in p and 5 not in p:
                    continue
                if name == 'Model':
                    models.add(value)
                else:
                    series.append(value)
            models = {m for m in models if m in MODEL_JA and on_sale(m, year)}
            if len(models) > 1 and not old and by_body is not None:
                for digit in vin.DIGITS:
                    text = car_lines_for_body(pats, a, b, digit, year)
                    if text:
                        by_body.setdefault(digit, {})[a + b] = text
                continue
            if len(models) != 1:
                continue
            model = models.pop()
            text = MODEL_JA[model]
            extra = series_text(series)
            if (model, extra) in WRONG_TRIMS:
                extra = ''
            if extra in CHEVROLET_LEVELS and wmi == '1G2':
                extra = ''  # vPIC files Chevrolet's level names for Pontiac's shared cars too
            if model == 'CTS' and extra == 'V':
                text, extra = 'CTS-V', ''
            if extra and extra not in text:
                text += ' ' + extra
            result[a + b] = text
    return result


BODY_LINES = collections.defaultdict(dict)  # (make, digit of 6) -> key -> {year: text}


def line_table(db):
    """make -> key -> {year: text}"""
    table = collections.defaultdict(lambda: collections.defaultdict(dict))
    for make, wmi in CAR_MAKES:
        for year in range(1981, 2010):
            by_body = {}
            lines = car_lines(db, wmi, year, by_body)
            for digit, keys in by_body.items():
                for key, text in keys.items():
                    BODY_LINES[(make, digit)].setdefault(key, {})[year] = text
            for key, text in lines.items():
                if year >= 1985 and not key_in_use(make, key, year):
                    continue
                if year <= 1984:
                    for restraint in 'ABC':
                        table[make][restraint + key[1]][year] = text
                else:
                    table[make][key][year] = text
    for make, key, first, last in LINE_DROPS:
        for year in range(first, last + 1):
            table[make][key].pop(year, None)
    for make, key, first, last, text in LINE_FIXES:
        for year in range(first, last + 1):
            table[make][key][year] = text
    for make, series, first, last, text in OLD_SERIES_FIXES:
        for year in range(first, last + 1):
            for restraint in 'ABC':
                table[make][restraint + series][year] = text
    return table


# ---------------------------------------------------------------- sections




def group_by_conditions(entries):
    """entries: list of (conditions tuple, key, value) -> {conditions: {key: value}}"""
    sections = collections.OrderedDict()
    for conditions, key, value in entries:
        sections.setdefault(conditions, collections.OrderedDict())[key] = value
    return sections


def header(base, conditions):
    """A section's name and conditions, made into headers by expand()."""
    return (base, tuple(conditions))


def sections_45(db):
    """One section per make and run of model years whose car lines are the same."""
    table = line_table(db)
    out = []
    for (make, digit), keys in sorted(BODY_LINES.items()):
        by_years = collections.defaultdict(collections.OrderedDict)
        for key in sorted(keys):
            by_text = collections.defaultdict(list)
            for year, text in keys[key].items():
                by_text[text].append(year)
            for text, years in by_text.items():
                by_years[tuple(sorted(years))][key] = text
        for years, entries in by_years.items():
            out.append((header('45', ((3, make), (6, digit), (10, vin.codes(years)))), [
                '; %s, model years %s, body %s in character 6: vPIC names the model by'
                % (MAKE_NAMES[make], vin.span_text(years), digit),
                '; car line and body (vPIC GM passenger-car schemas of WMI 1G%s).' % make], entries))
    out.extend(sections_partners())
    out.extend(sections_crossovers())
    for make in sorted(table):
        per_year = collections.OrderedDict()
        for year in range(1981, 2010):
            keys = collections.OrderedDict(
                (key, table[make][key][year]) for key in sorted(table[make]) if year in table[make][key])
            if keys:
                per_year[year] = keys
        runs = []
        for year, keys in per_year.items():
            if runs and runs[-1][1] == keys and runs[-1][0][-1] == year - 1:
                runs[-1][0].append(year)
            else:
                runs.append([[year], keys])
        for years, keys in runs:
            layout = ('character 4 restraint (A B C), 5 series' if years[-1] <= 1984
                      else 'characters 4-5 car line and series')
            out.append((header('45', ((3, make), (10, vin.codes(years)))), [
                '; %s %s (%s): vPIC 1G%s car schemas of those years'
                % (MAKE_NAMES[make], vin.span_text(years), layout, make),
                '; (Model, Series, Trim; B1), corrected from GM VIN tables (G1, C1).'], keys))
    return out






def sections_partners():
    out = []
    for name, conditions, years, keys in PARTNER_LINES:
        out.append((header('45', conditions + ((10, vin.codes(years)),)), [
            '; %s built by a partner of GM, %s: vPIC schemas of the partner WMI (B1).'
            % (name, vin.span_text(list(years)))], collections.OrderedDict(keys)))
    return out


def sections_crossovers():
    out = []
    for make, years, name in CROSSOVERS:
        out.append((header('45', ((1, '3'), (3, make), (10, vin.codes(years)))), [
            '; %s, model years %s: characters 4-5 GVWR and chassis (truck style); vPIC'
            % (MAKE_NAMES[make], vin.span_text(list(years))),
            '; 3G%s schemas of those years (Model); drive letters A and B from C1.' % make],
            collections.OrderedDict([('DA', name + ' 前輪駆動 (GVWR 5,001-6,000 lbs)'),
                                     ('DB', name + ' AWD (GVWR 5,001-6,000 lbs)')])))
    return out


def sections_crossover_body():
    makes = ''.join(m for m, _, _ in CROSSOVERS)
    years = sorted(set(y for _, ys, _ in CROSSOVERS for y in ys))
    return ([(header('6', ((1, '3'), (3, makes), (10, vin.codes(years)))), [
                '; Rendezvous and Aztek (3G5, 3G7), 2001-2007: character 6 is the series',
                '; (vPIC: SRV, no payload series).'],
              collections.OrderedDict([('0', 'MPV・SRV (シリーズ区分なし)')]))],
            [(header('7', ((1, '3'), (3, makes), (10, vin.codes(years)))), [
                '; Rendezvous and Aztek (3G5, 3G7), 2001-2007: character 7 is the body',
                '; (vPIC: four-door sport utility).'],
              collections.OrderedDict([('3', '4ドア ユーティリティ (SUV)')]))])








def sections_old_body():
    out = []
    by_second = collections.defaultdict(dict)
    for number, text in BODY_STYLES.items():
        by_second[number[1]][number[0]] = '%s (車体番号 %s)' % (text, number)
    for second in sorted(by_second):
        out.append((header('6', ((7, second), (10, 'BCDEFG'))), [
            '; 1981-1986: characters 6 and 7 together are the GM body style number;',
            '; this section holds the numbers ending in %s. Sources: C1 (pre-1987 style' % second,
            '; numbers), B1 (vPIC Body Class of the 1981-86 GM car schemas).'],
            collections.OrderedDict(sorted(by_second[second].items()))))
    return out


def sections_new_body():
    years = vin.codes(range(1987, 2010))
    return [(header('6', ((3, '123468'), (10, years))), [
        '; 1987-2009 cars of the six car divisions (not the 3G5 and 3G7 crossovers,',
        '; which carry a truck-style series here): body style by character 6.',
        '; Sources: G2 (GM style numbers), B1 (vPIC Body Class and Doors of the',
        '; 1987-2009 GM car schemas: 1 coupe, 3 convertible, 5 sedan, 6 sedan or',
        '; hatchback by car line, 8 and 9 wagon).'],
        collections.OrderedDict([
            ('1', '2ドア クーペ (GM 27・37・47・57)'),
            ('2', '2ドア (GM 07・08・77・87, ハッチバック等)'),
            ('3', '2ドア コンバーチブル (GM 67)'),
            ('5', '4ドア セダン (GM 19・69)'),
            ('6', '4ドア セダン・ハッチバック (GM 26・29・48・68)'),
            ('8', '4ドア ステーションワゴン (GM 35)'),
            ('9', '4ドア ステーションワゴン (GM 75)'),
        ])),
        (header('6', ((3, '123468'), (10, vin.codes(range(2007, 2010))))), [
            '; 2007-2009 cars: 7 four-door MPV (G2, the 2007 card; vPIC 2007-09 GM car',
            '; schemas: four-door MPV, B1).'],
         collections.OrderedDict([('7', '4ドア MPV (GM 06・46)')]))]


def sections_new_restraint():
    def section(makes, years, notes, keys):
        return (header('7', ((3, makes), (10, vin.codes(years)))), notes, collections.OrderedDict(keys))

    card = [('1', '前席エアバッグ (運転席・助手席)'), ('2', '前席 + サイドエアバッグ'),
            ('3', '前席・サイド・ルーフ (カーテン) エアバッグ'), ('4', '前席 + ルーフ (カーテン) エアバッグ'),
            ('5', '前席エアバッグ + 乗員センサー'), ('6', '前席・サイドエアバッグ + 乗員センサー'),
            ('7', '前席・サイド・ルーフ エアバッグ + 乗員センサー')]
    return [
        section('123468', range(1987, 1994), [
            '; 1987-1993 cars: 1 manual belts (1987 Regal and Monte Carlo VINs, C1 Monte',
            '; Carlo SS VIN page), 3 driver air bag (1990 Corvette and Camaro, C1 F-body',
            '; and Corvette lists), 4 automatic belts (C1 Buick 1993 and F-body lists).'],
            [('1', '手動ベルトのみ'), ('3', '手動ベルト + 運転席エアバッグ'), ('4', '自動ベルト (パッシブ)')]),
        section('46', range(1997, 2006), [
            '; Buick and Cadillac 1997-2005: 4 front and side air bags (C1 Buick and',
            '; Cadillac 1997 lists).'],
            [('4', '前席 + サイドエアバッグ')]),
        section('123468', range(1994, 2007), [
            '; 1994-2006 cars: GM service manual VIN pages (G1: 1999 Grand Prix, 2003',
            '; Cavalier, 2005 Bonneville, 2006 Impala and Monte Carlo), C1 (F-body 1993-2002).'],
            [('2', '手動ベルト + 運転席・助手席エアバッグ (前席)')]),
        section('12346', range(2000, 2006), [
            '; 2000-2005 cars: vPIC GM car restraint schemas (B1): 6 passenger occupant',
            '; sensor, 7 rear side air bags; 3 the occupant sensor from 2004. Front air',
            '; bags are in every car of these years (R1).'],
            [('6', '前席エアバッグ + 助手席乗員センサー'), ('7', '前席エアバッグ + 後席サイドエアバッグ')]),
        section('8', range(2000, 2003), [
            '; Saturn 2000-2002: as the other makes in vPIC (B1).'],
            [('6', '前席エアバッグ + 助手席乗員センサー'), ('7', '前席エアバッグ + 後席サイドエアバッグ')]),
        section('12346', range(2004, 2006), [
            '; 2004-2005 cars: 3 passenger occupant sensor (vPIC, B1).'],
            [('3', '前席エアバッグ + 助手席乗員センサー')]),
        section('123468', range(2007, 2010), [
            '; 2007-2009 cars: GM 2007 Passenger Car VIN System card (G2); vPIC 2006-09 GM',
            '; car schemas agree on the occupant sensor of 5 to 7 and the roof air bags',
            '; of 3, 4 and 7 (B1).'], card),
        section('123468', [2006], [
            '; 2006 cars: the occupant sensor of 5 to 7 as on the 2007 card (vPIC, B1).'], card[4:]),
        section('123468', [2009], [
            '; 2009 cars: vPIC 2009 GM car schemas (B1): 0 no air bags, 8 front and roof',
            '; air bags with the occupant sensor, 9 front, side (front and rear seats)',
            '; and roof air bags.'],
            [('0', 'エアバッグなし (削除仕様)'), ('8', '前席・ルーフ エアバッグ + 乗員センサー'),
             ('9', '前席・サイド (前後席)・ルーフ エアバッグ')]),
    ]


def sections_old_restraint():
    out = []
    texts = {'A': '手動ベルト (4桁目 A, -1984)', 'B': '自動ベルト (4桁目 B, -1984)', 'C': 'エアバッグ (4桁目 C, -1984)'}
    for letter, text in texts.items():
        out.append((header('7', ((4, letter), (10, 'BCDE'))), [
            '; 1981-1984: character 4 is the restraint system (A manual belts, B',
            '; automatic belts, C air bag); character 7 is part of the body number.',
            '; Sources: C1 (GM 1981-84 VIN tables), gm-vin-facts.'],
            collections.OrderedDict((d, text) for d in vin.DIGITS)))
    out.append((header('7', ((10, 'FG'),)), [
        '; 1985-1986: characters 6 and 7 are the body style number and the VIN',
        '; holds no restraint code. Sources: B1 (vPIC 1985-86 GM car schemas).'],
        collections.OrderedDict((d, '符号なし (1985-86年: 6-7桁は車体番号)') for d in vin.DIGITS)))
    return out


# ---------------------------------------------------------------- engines







def vpic_displacements(db, make, year, code, extra):
    wmi = VPIC_WMI[make]
    if extra.get(2) == 'Y':
        wmi = '5Y2' if make == '2' else '1Y1'
    if extra.get(1) == '6':
        wmi = '6G' + make
    if extra.get(1) == 'K':
        wmi = 'KL' + make
    found = set()
    for p, name, value in db.patterns(wmi, year):
        if name == 'Displacement (L)' and code in p.get(8, set()):
            if all(c in p[q] for q, c in extra.items() if q in p):
                found.add(round(float(value), 1))
    return found


def checked_engines(db, report):
    kept = []
    for code, first, last, makes, extra, rpo in ENGINES:
        litres = float(RPO[rpo][1].split('L')[0])
        for make in makes:
            for year in range(first, last + 1):
                if not MAKE_YEARS[make][0] <= year <= MAKE_YEARS[make][1]:
                    continue
                found = vpic_displacements(db, make, year, code, extra)
                if found and litres not in found and (code, rpo) not in GM_OVER_VPIC:
                    report.append('engine %s %d make %s %s: vPIC says %s L, left out'
                                  % (code, year, make, RPO[rpo][0], sorted(found)))
                    continue
                if not found:
                    report.append('engine %s %d make %s %s: not in vPIC, kept from GM tables'
                                  % (code, year, make, RPO[rpo][0]))
                kept.append((code, year, make, tuple(sorted(extra.items())), rpo))
    return kept


def overlapping(kept):
    """Entries that give one code of one make and year two engines under
    conditions that can hold together (the file would show the first only)."""
    seen = collections.defaultdict(list)
    problems = []
    for code, year, make, extra, rpo in kept:
        for other_extra, other_rpo in seen[(code, year, make)]:
            a, b = dict(extra), dict(other_extra)
            disjoint = any(p in b and b[p] != c for p, c in a.items())
            if not disjoint and RPO[rpo][0] != RPO[other_rpo][0]:
                problems.append('engine %s %d make %s: %s and %s overlap' % (code, year, make, other_rpo, rpo))
        seen[(code, year, make)].append((extra, rpo))
    return problems


def sections_engine(db, report):
    kept = checked_engines(db, report)
    problems = overlapping(kept)
    if problems:
        raise SystemExit('\n'.join(problems))
    # conditions (make set, extra, year set) per (code, rpo): merge makes and years
    by_engine = collections.defaultdict(lambda: collections.defaultdict(set))
    for code, year, make, extra, rpo in kept:
        by_engine[(code, rpo, extra)][year].add(make)
    entries = []
    for (code, rpo, extra), years in by_engine.items():
        by_makes = collections.defaultdict(set)
        for year, makes in years.items():
            by_makes[''.join(sorted(makes))].add(year)
        for makes, ys in by_makes.items():
            conditions = [(3, makes)] + [(q, c) for q, c in extra] + [(10, vin.codes(ys))]
            conditions.sort()
            entries.append((tuple(conditions), code, rpo))
    # sections with extra conditions first, so the specific meaning wins
    entries.sort(key=lambda e: (-len(e[0]), e[0][0][1], vin.years_of_codes(dict(e[0])[10])[0], e[1]))
    out = {base: [] for base in ('8_1', '8_2', '8_3', '8_4', '8_6')}
    grouped = collections.OrderedDict()
    for conditions, code, rpo in entries:
        grouped.setdefault(conditions, collections.OrderedDict())[code] = rpo
    for conditions, codes in grouped.items():
        makes = dict(conditions)[3]
        years = vin.years_of_codes(dict(conditions)[10])
        notes = ['; %s %s: engine codes of GM tables (G1, G2, C1) and vPIC (B1), checked.'
                 % (engine_makers(conditions), vin.span_text(years))]
        for index, base in enumerate(('8_1', '8_2', '8_3', '8_4', '8_6')):
            out[base].append((header(base, conditions), notes,
                              collections.OrderedDict((code, RPO[rpo][index]) for code, rpo in codes.items())))
    return out


def engine_makers(conditions):
    """The makes an engine section is for, named for its notes."""
    given = dict(conditions)
    if given.get(1) == 'K':
        return 'Suzuki (KL5, GM Daewoo)'
    if given.get(1) == '6':
        return 'Pontiac (6G2, Holden)'
    if given.get(2) == 'Y':
        return 'NUMMI (1Y1, 5Y2)'
    if given.get(2) == 'C':
        return 'CAMI (2C1)'
    return ', '.join(MAKE_NAMES.get(m, m) for m in given[3])


# ---------------------------------------------------------------- WMIs and years




def car_wmis(db):
    """WMI -> the model years (1981 to vin.LAST_SECTION_YEAR) vPIC has schemas for it."""
    out = {}
    types = db.vehicle_types()
    for wmi in GM_WMIS:
        if not vin.car_layout(wmi):
            continue
        if wmi not in CROSSOVER_WMIS and types.get(wmi) != 'Passenger Car':
            continue
        years = {y for y in range(1981, vin.LAST_SECTION_YEAR + 1) if db.schemas(wmi, y)}
        if wmi in PARTNER_YEARS:
            years &= PARTNER_YEARS[wmi] | set(vin.NEW_YEARS)
        if years:
            out[wmi] = years
    return out


def expand(base, conditions, notes, keys, wmi_years, letter_in_7=False):
    """The Sections of one generated table: conditions on positions 1 to 3 become
    the exact WMIs they stand for (those of wmi_years that vPIC has in the
    section's years; the header names them), and the year codes of position 10
    get position 7's rule."""
    cond = {}
    for position, chars in conditions:
        cond[position] = chars if position not in cond else ''.join(c for c in cond[position] if c in chars)
    years = vin.years_of_codes(cond.pop(10), letter_in_7)
    fixed = {p: cond.pop(p) for p in (1, 2, 3) if p in cond}
    wmis = sorted(w for w, ys in wmi_years.items()
                  if all(w[p - 1] in chars for p, chars in fixed.items()) and ys & set(years))
    if not wmis:
        return []
    out = []
    (year_cond,) = vin.year_conditions(years)
    for product in lf.wmi_conditions(wmis):
        merged = dict(cond)
        for position, chars in year_cond:
            merged[position] = (chars if position not in merged
                                else ''.join(c for c in merged[position] if c in chars))
        if any(not chars for chars in merged.values()):
            continue
        out.append(lf.Section(lf.header(base, list(product) + list(merged.items())), list(notes),
                             list(keys.items())))
    return out


# ---------------------------------------------------------------- the file

OWNER = 'cars.py'


def generated_sections(db, report):
    wmi_years = car_wmis(db)
    crossover_body, crossover_restraint = sections_crossover_body()
    raw = {'45': sections_45(db), '6': crossover_body + sections_old_body() + sections_new_body(),
           '7': crossover_restraint + sections_old_restraint() + sections_new_restraint()}
    raw.update(sections_engine(db, report))
    generated = {}
    for base in own_sections():
        sections = []
        for (name, conditions), notes, keys in raw[base]:
            sections.extend(expand(name, conditions, notes, keys, wmi_years))
        generated[base] = sections
    for base in own_sections():
        generated[base] = lf.join_same_headers(generated[base])
    for base, sections in cars_2010.sections(db, wmi_years, RPO, report).items():
        generated[base] = sections + generated[base]
    for base, sections in branded.car_sections(db).items():
        generated[base] = generated[base] + sections  # GM-branded models of 3N6, JN6 and 722
    return generated


def generate(text, db):
    report = []
    generated = generated_sections(db, report)
    for line in report:
        print(line, file=sys.stderr)
    return lf.rewrite(lf.drop_unmarked(text, own_sections(), OWNER), OWNER, generated)


if __name__ == '__main__':
    sys.exit(lf.run(__doc__.split('\n\n')[0], generate))
