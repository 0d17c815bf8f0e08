# SPDX-License-Identifier: MIT
"""What GM filed with NHTSA for its truck, MPV and incomplete-vehicle VINs, read from the
pinned vPIC copy and turned into the truck sections' tables (used by trucks.py).

For one WMI and model year, `Filing` holds the patterns of every schema vPIC links to that
WMI and year, and decodes positions 4 to 8 and 11 as vPIC does: for each element, the
matching pattern that fixes the most positions gives the value. `table()` then finds, for
one section (the position it is keyed on and the text it shows), which characters of the
key position give which text, and on which other positions the text depends: it tries no
further position, then one, two or three, and keeps the fewest that decide the text among the
combinations the filing names. Python 3 standard library only.
"""
import collections
import itertools
import re
import sqlite3

import lookup_data as ld

POSITIONS = (4, 5, 6, 7, 8, 11)


def own_last(first, last, name):
    """The last model year a model schema is for. vPIC leaves the end open on the last schema
    GM filed for a model, so the link runs on after the model ended (the SRX schema "- 2016"
    into 2026); a schema named for a year or years ("- 2016", "(2017)", "2012-2013") is
    read for those years, one named as running on ("(2008-)", "(MY2024-") or without a year
    as vPIC links it."""
    if last < 2099 or re.search(r"\d{4}\s*-", name) or not re.search(r"(19|20)\d\d", name):
        return last
    return max(first, max(int(y) for y in re.findall(r"(?:19|20)\d\d", name)))


class Patterns:
    """All patterns of the schemas of some WMIs, read in one pass."""

    def __init__(self, vpic, wmis):
        db = vpic.db
        self.vpic = vpic
        self.links = collections.defaultdict(list)  # wmi -> [(schema, from, to, name)]
        marks = ",".join("?" * len(wmis))
        for wmi, schema, first, last, name in db.execute(
                "select w.Wmi, ws.VinSchemaId, ws.YearFrom, coalesce(ws.YearTo, 2099), vs.Name "
                "from Wmi w join Wmi_VinSchema ws on ws.WmiId = w.Id join VinSchema vs on vs.Id = ws.VinSchemaId "
                f"where w.Wmi in ({marks})", list(wmis)):
            self.links[wmi].append((schema, first, last, name))
        schemas = sorted({s for links in self.links.values() for s, *_ in links})
        self.by_schema = collections.defaultdict(list)
        names = {s: n for links in self.links.values() for s, a, b, n in links}
        for i in range(0, len(schemas), 500):
            part = schemas[i:i + 500]
            for schema, keys, element, attribute in db.execute(
                    "select VinSchemaId, Keys, ElementId, AttributeId from Pattern "
                    f"where VinSchemaId in ({','.join('?' * len(part))})", part):
                name, table = vpic.elements[element]
                value = vpic.lookup(table, attribute) if table else attribute
                self.by_schema[schema].append((ld.parse_keys(keys), name, str(value), names[schema].strip()))

    def model_schemas_in_own_years(self, first_year=2010):
        """Reads each schema that files Model patterns, from first_year on, in its own years
        (own_last) rather than as vPIC links it."""
        with_model = {s for s, pats in self.by_schema.items() if any(p[1] == "Model" for p in pats)}
        self.links = {w: [(s, a, own_last(a, b, n) if s in with_model and a >= first_year else b, n)
                          for s, a, b, n in links] for w, links in self.links.items()}

    def schema_names(self, wmi, year):
        return sorted({n for s, a, b, n in self.links.get(wmi, []) if a <= year <= b})

    def filing(self, wmi, year, extra=(), positions=POSITIONS):
        """The patterns of the WMI's schemas of the year, and `extra` ones of the
        same form (keys, element, value, source) that GM's own tables give."""
        pats = []
        for s, a, b, n in self.links.get(wmi, []):
            if a <= year <= b:
                pats.extend(self.by_schema[s])
        return Filing(pats + list(extra), positions)


class Filing:
    def __init__(self, patterns, positions=POSITIONS):
        # Only positions 4-8 and 11 matter (GM's layout; other makers' also 12); position
        # 10 is the model year the filing is for.
        self.positions = positions
        self.patterns = []
        for keys, name, value, schema in patterns:
            keys = {p: c for p, c in keys.items() if p in positions}
            self.patterns.append((keys, name, value, schema))
        self.codes = collections.defaultdict(set)  # position -> characters some pattern names
        for keys, name, value, schema in self.patterns:
            for p, chars in keys.items():
                self.codes[p] |= chars
        # Schemas of one model (they file its Model patterns): a VIN reads those of its model.
        self.model_schemas = {schema for keys, name, value, schema in self.patterns if name == "Model"}

    def relevant(self, elements):
        """The patterns of these elements, and the Model patterns that choose among the
        schemas of one model."""
        return [p for p in self.patterns if p[1] in elements or p[1] == "Model"]

    def table(self, key, elements, text, max_depth=3, every=None):
        """[(further conditions {position: chars}, key character, text, schema names)]: for each character
        of position `key` that some pattern names, the text `text(decoded)` gives, and the
        other positions it depends on. decoded: {element: value} of the patterns that match.
        every: characters of `key` to answer even where no pattern names them (for a text
        that the other positions decide)."""
        pats = self.relevant(elements)
        out = []
        done = {}  # with `every`: the rows already worked out, by the patterns they read
        for c in ld.vin_order(set(self.codes.get(key, ())) | set(every or ())):
            mine = [p for p in pats if key not in p[0] or c in p[0][key]]
            if not every and not any(key in p[0] for p in mine):
                continue  # no pattern names this character: nothing filed for it
            if every:
                # A text that does not read position `key` gives the same rows for every
                # character whose patterns are the same.
                same = tuple(map(id, mine))
                if same not in done:
                    done[same] = self.rows(key, c, mine, text, max_depth)
                rows = done[same]
            else:
                rows = self.rows(key, c, mine, text, max_depth)
            out += [(cond, c, value, src) for cond, value, src in rows]
        return out

    def rows(self, key, c, mine, text, max_depth):
        """[(further conditions, text, schema names)] of character c of position `key`."""
        positions = sorted({q for keys, *_ in mine for q in keys if q != key})
        classes = {}
        for q in positions:
            groups = collections.defaultdict(list)
            for ch in ld.VIN_CHARACTERS:
                groups[tuple(q not in keys or ch in keys[q] for keys, *_ in mine)].append(ch)
            # Characters that no pattern of the filing names at q stand for nothing filed.
            classes[q] = [g for g in groups.values() if set(g) & self.codes[q]]
        combos = {}
        sources = collections.defaultdict(set)
        total = 1
        for q in positions:
            total *= max(1, len(classes[q]))
        if total > 200000:
            return []
        for pick in itertools.product(*(range(len(classes[q])) for q in positions)):
            vin = {key: c}
            for q, i in zip(positions, pick):
                vin[q] = classes[q][i][0]
            decoded, used = decode(mine, vin, self.model_schemas)
            value = text({**decoded, "__line": vin.get(5, "")})
            if value:
                combos[pick] = value
                sources[value] |= used
        if not combos:
            return []
        found = None
        for depth in range(0, max_depth + 1):
            for subset in itertools.combinations(range(len(positions)), depth):
                seen = {}
                ok = True
                for pick, value in combos.items():
                    k = tuple(pick[i] for i in subset)
                    if seen.setdefault(k, value) != value:
                        ok = False
                        break
                if ok:
                    found = (subset, seen)
                    break
            if found:
                break
        if not found:
            return []  # the filing does not decide it within three further positions
        subset, seen = found
        if not subset:
            value = next(iter(seen.values()))
            return [({}, value, frozenset(sources[value]))]
        # Merge the classes of the last position that give the same text.
        merged = collections.defaultdict(set)
        for k, value in seen.items():
            merged[(k[:-1], value)] |= set(classes[positions[subset[-1]]][k[-1]])
        out = []
        for (head, value), chars in merged.items():
            cond = {positions[i]: ld.vin_order(classes[positions[i]][j]) for i, j in zip(subset[:-1], head)}
            cond[positions[subset[-1]]] = ld.vin_order(chars)
            out.append((cond, value, frozenset(sources[value])))
        return out


def decode(patterns, vin, model_schemas=frozenset()):
    """vPIC's answer for the VIN characters: where the Model patterns of some schemas
    match, only those schemas and the schemas without a model (plants, engines shared by
    many lines) count; for each element the matching pattern that fixes most positions."""
    matching = [p for p in patterns if all(vin.get(q) in chars for q, chars in p[0].items())]
    models = {p[3] for p in matching if p[1] == "Model"}
    if models:
        matching = [p for p in matching if p[3] in models or p[3] not in model_schemas]
    best = {}
    for keys, name, value, schema in matching:
        if True:
            n = len(keys)
            if name not in best or n > best[name][0]:
                best[name] = (n, value, schema)
    return ({name: value for name, (n, value, schema) in best.items()},
            {schema for n, value, schema in best.values()})
