# SPDX-License-Identifier: MIT
"""A vPIC filing's tables made into the truck layout's sections, for trucks.py and branded.py.

- body_restraint_rows: section 7B's rows of a filing, the body and the restraint code
  worked out apart and met;
- engine_first: a filing whose engine figures the engine code decides;
- merge, sections_of_tables: the rows of each WMI and year joined where they agree, and
  made into sections with WMI and model-year conditions, the most specific first;
- schema_note: the sources a section's note names.

Python 3 standard library only.
"""
import collections

import lookup_file as lf
import vin
import vpic
import vpic_text as vt


def cab_patterns(f):
    """A pattern of vt.CAB_ELEMENT for each series or trim pattern of the filing that names one cab."""
    out = []
    for keys, name, value, schema in f.patterns:
        if name in ("Series", "Trim"):
            cab = vt.named_cab(value)
            if cab:
                out.append((keys, vt.CAB_ELEMENT, cab, schema))
    return out


BODY_ELEMENTS = ("Body Class", "Doors", "Series", "Trim")


RESTRAINT_ELEMENTS = ("Other Restraint System Info",)


NOTHING = "\0"  # a combination of positions for which the filing gives no text
ENDED = "(ended)"  # a combination of positions of a model that had ended by the year


def table_apart(f, key, elements, text, ended, **options):
    """f.table's rows where the combinations of positions of a model that had ended by the
    year (ended(decoded)) give no text: they stand apart (ENDED) while the filing is worked
    out, so that no other model's text spreads over them, and are dropped. A character of
    the key position that the filing does not decide that way (within the positions
    f.table tries) is answered with those combinations left open, so that the models still
    built keep their texts."""
    if not any(ended({"Model": value}) for keys, name, value, schema in f.patterns if name == "Model"):
        return f.table(key, elements, text, **options)  # no model of the filing had ended
    apart = f.table(key, elements, lambda d: ENDED if ended(d) else text(d), **options)
    decided = {c for cond, c, value, src in apart}
    rows = [r for r in apart if r[2] != ENDED]
    if any(c not in decided for c in set(f.codes.get(key, ())) | set(options.get("every") or ())):
        rows += [r for r in f.table(key, elements, lambda d: None if ended(d) else text(d), **options)
                 if r[1] not in decided]
    return rows


def body_restraint_text(body, restraint):
    """Position 7's field: the body first, then the restraint code, on one line that the
    memo wraps; the body alone where both do not fit."""
    if body and restraint:
        both = f"{body}・{restraint}"
        return both if vt.width(both) <= vt.BODY_WIDTH else body
    return body or restraint


def meet(a, b):
    """The conditions that hold where both a and b hold, or None where none can."""
    out = dict(a)
    for p, chars in b.items():
        if p in out:
            out[p] = vin.vin_order(set(out[p]) & set(chars))
            if not out[p]:
                return None
        else:
            out[p] = chars
    return out


def body_restraint_rows(f, body=None, every=vin.LETTERS, ended=lambda d: False):
    """Section 7B's rows of one filing: the body (which the positions around position 7
    decide) and the restraint code (position 7, sometimes with others) worked out apart,
    then met: each row holds a combination of positions on which both are decided, for
    every letter of position 7 (the body does not depend on it). A combination on which a
    filed model gets no body or no restraint code shows the other alone (NOTHING stands
    for the missing one); combinations of no filed model are nothing filed, and those of a
    model that had ended (ended(decoded)) give nothing (table_apart)."""
    def either(text):
        return lambda d: text(d) or (NOTHING if d.get("Model") else None)
    bodies = collections.defaultdict(list)
    with_cabs = vpic.Filing(f.patterns + cab_patterns(f), f.positions)
    for cond, c, value, src in table_apart(with_cabs, 7, BODY_ELEMENTS + (vt.CAB_ELEMENT,),
                                           either(body or vt.truck_body_text), ended, every=every):
        bodies[c].append((cond, value, src))
    restraints = collections.defaultdict(list)
    for cond, c, value, src in table_apart(f, 7, RESTRAINT_ELEMENTS, either(lambda d: vt.truck_restraint_text(d, None)),
                                           ended):
        restraints[c].append((cond, value, src))
    out = []
    for c in vin.vin_order(set(bodies) | set(restraints)):
        for b_cond, body, b_src in bodies[c] or [({}, NOTHING, frozenset())]:
            for r_cond, restraint, r_src in restraints[c] or [({}, NOTHING, frozenset())]:
                cond = meet(b_cond, r_cond)
                text = body_restraint_text(body.strip(NOTHING), restraint.strip(NOTHING))
                if cond is not None and text:
                    src = (b_src if body != NOTHING else frozenset()) | (r_src if restraint != NOTHING else frozenset())
                    out.append((cond, c, text, frozenset(src)))
    return out


def conditions_for(wmis, yrs, extra):
    """The condition lists of a table for some WMIs and model years."""
    out = []
    for w in lf.wmi_conditions(sorted(wmis)):
        for y in vin.year_conditions(yrs):
            merged = {}
            for p, chars in w + y + sorted(extra.items()):
                merged[p] = "".join(c for c in merged.get(p, chars) if c in chars)
            if all(merged.values()):
                out.append(sorted(merged.items()))
    return out


def sections_of_tables(base, tables, note_of, conditions=conditions_for):
    """tables: {(frozen WMIs, years tuple): [(extra conditions, key, value)]}. One section per
    further condition set, the most specific first, for every WMI and year product
    (conditions(wmis, years, extra) gives their condition lists)."""
    out = []
    for (wmis, yrs), rows in tables.items():
        by_cond = collections.OrderedDict()
        sources = collections.defaultdict(set)
        for cond, key, value, *src in rows:
            c = tuple(sorted(cond.items()))
            by_cond.setdefault(c, {})
            by_cond[c].setdefault(key, value)
            if src:
                sources[c] |= src[0]
        by_cond, sources = join_conditions(by_cond, sources)
        order = sorted(by_cond, key=lambda c: -len(c))
        for cond in order:
            entries = sorted(by_cond[cond].items(), key=lambda kv: lf.key_order(kv[0]))
            notes = note_of(wmis, yrs, dict(cond), sorted(sources[cond]))
            for c in conditions(wmis, yrs, dict(cond)):
                out.append(lf.Section(lf.header(base, c), notes, entries))
    return out


def join_conditions(by_cond, sources):
    """Within one table each key has conditions that exclude each other, so the order of
    its sections does not matter: sections with the same keys and values whose conditions
    differ at one position only become one section with both positions' characters (joined
    with a section whose conditions are already those, which holds other keys)."""
    items = {c: dict(e) for c, e in by_cond.items()}
    src = {c: set(sources.get(c, ())) for c in items}
    changed = True
    while changed:
        changed = False
        groups = collections.defaultdict(list)
        for c, e in items.items():
            groups[(tuple(sorted(e.items())), tuple(p for p, _ in c))].append(c)
        for (entries, positions), conds in groups.items():
            if len(conds) < 2:
                continue
            for i, p in enumerate(positions):
                rest = collections.defaultdict(list)
                for c in conds:
                    rest[c[:i] + c[i + 1:]].append(c)
                for others, same in rest.items():
                    if len(same) < 2 or any(c not in items for c in same):
                        continue
                    chars = vin.vin_order("".join(c[i][1] for c in same))
                    new = others[:i] + ((p, chars),) + others[i:]
                    e = items[same[0]]
                    merged_src = set().union(*(src[c] for c in same))
                    for c in same:
                        del items[c]
                        del src[c]
                    items[new] = {**items.get(new, {}), **e}
                    src[new] = src.get(new, set()) | merged_src
                    changed = True
                if changed:
                    break
            if changed:
                break
    return collections.OrderedDict(items), src


def merge(per):
    """per: {(wmi, year): rows}. Years of one WMI with the same rows join, then WMIs with the
    same years and rows."""
    by_wmi = collections.defaultdict(lambda: collections.defaultdict(list))
    sources = collections.defaultdict(set)
    for (wmi, year), rows in per.items():
        if rows:
            by_wmi[wmi][freeze(rows)].append(year)
            for c, k, v, src in rows:
                sources[(wmi, year, tuple(sorted(c.items())), k)] |= src
    joined = collections.defaultdict(set)
    for wmi, tables in by_wmi.items():
        for rows, yrs in tables.items():
            joined[(rows, tuple(sorted(yrs)))].add(wmi)
    out = {}
    for (rows, yrs), wmis in joined.items():
        out[(frozenset(wmis), yrs)] = [
            (dict(c), k, v, frozenset().union(*(sources[(w, y, c, k)] for w in wmis for y in yrs)))
            for c, k, v in rows]
    return out


def freeze(rows):
    return tuple(sorted((tuple(sorted(c.items())), k, v) for c, k, v, *_ in rows))


def schema_note(used, limit=2):
    """The vPIC schemas whose patterns gave a section's values."""
    names = sorted({n.replace("=", "-").replace(";", ",") for n in used})
    if not names:
        return "no schema"
    shown = "; ".join(names[:limit])
    return shown + (f"; and {len(names) - limit} more" if len(names) > limit else "")


# Engine facts that a model schema files on other positions than 8 ("*TA": 6 cylinders in the
# 2015 and 2016 Colorado schemas, whatever the engine code): by vPIC's rule they outrank the
# engine schema's pattern of the code, which fixes one position only, and would give the
# 2.5 L four, the 2.8 L Duramax four and the 3.6 L V6 alike six cylinders. Where the filing
# has patterns of the element on position 8, those decide it. The configuration goes with
# the cylinders (a model's "In-Line" beside a code's eight would make an "I8"), and the
# turbo is the code's too (the 2010 Opel GT's turbo, filed for its line, is no turbo of the
# shared table's 4.6 L V8).
ENGINE_FIGURES = ("Engine Number of Cylinders", "Displacement (L)", "Turbo")


def engine_first(filing):
    on_eight = {name for keys, name, value, schema in filing.patterns if name in ENGINE_FIGURES and 8 in keys}
    if "Engine Number of Cylinders" in on_eight:
        on_eight.add("Engine Configuration")
    kept = [p for p in filing.patterns if not (p[1] in on_eight and 8 not in p[0])]
    return filing if len(kept) == len(filing.patterns) else vpic.Filing(kept, filing.positions)
