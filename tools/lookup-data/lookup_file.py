# SPDX-License-Identifier: MIT
"""The lookup file's form, as every generator of data/zodavavi-utf8.ini writes it.

- conditions that select an exact set of WMIs (positions 1 to 3), and every WMI
  but some;
- section headers, and the file's sections as blocks;
- rewriting: each generator owns the conditional sections whose notes carry
  its mark ("; Made by tools/lookup-data/NAME."), drops them and puts its new
  ones in their place (or right after the plain section of the same name);
- joining sections that came out with the same header, by one rule;
- the program's own table of the sections it reads, from the built
  zodavavi-decode on first use;
- the command line every generator and remake.py have: compare by default,
  write with --write.

Python 3 standard library only.
"""
import argparse
import collections
import difflib
import functools
import os
import pathlib
import re
import subprocess
import sys

import vin
import vpic
from vin import VIN_CHARACTERS, vin_order

ROOT = pathlib.Path(__file__).resolve().parents[2]
INI = ROOT / "data" / "zodavavi-utf8.ini"
DEFAULT_DB = ROOT / "vpic.lite.db"
DECODER = ROOT / "build" / "zodavavi-decode"


def decoder_path():
    """The built zodavavi-decode: the path in $ZODAVAVI_DECODE, else build/zodavavi-decode
    of this checkout."""
    return os.environ.get("ZODAVAVI_DECODE") or str(DECODER)


def wmi_conditions(wmis):
    """Conditions on positions 1 to 3 that together select exactly these WMIs:
    a list of products [(1, chars), (2, chars), (3, chars)]. WMIs that share their
    first two characters are joined on position 3, then pairs that allow the same
    third characters are joined on positions 1 and 2 where that stays exact."""
    by_pair = collections.defaultdict(set)
    for w in wmis:
        assert len(w) == 3 and all(c in VIN_CHARACTERS for c in w), w
        by_pair[w[:2]].add(w[2])
    # Pairs grouped by their set of third characters, then by the second character.
    by_thirds = collections.defaultdict(lambda: collections.defaultdict(set))
    for pair, thirds in by_pair.items():
        by_thirds[vin_order(thirds)][pair[1]].add(pair[0])
    out = []
    for thirds, seconds in by_thirds.items():
        by_firsts = collections.defaultdict(set)
        for second, firsts in seconds.items():
            by_firsts[vin_order(firsts)].add(second)
        for firsts, secs in by_firsts.items():
            out.append([(1, firsts), (2, vin_order(secs)), (3, thirds)])
    out.sort(key=lambda c: [VIN_CHARACTERS.index(x[1][0]) for x in c])
    return out


def header(base, conditions):
    """[base p=chars ...], the conditions in order of position."""
    merged = {}
    for position, chars in conditions:
        assert position not in merged, (base, conditions)
        merged[position] = vin_order(chars)
    words = [base] + [f"{p}={merged[p]}" for p in sorted(merged)]
    return "[" + " ".join(words) + "]"


def parse_header(text):
    """[base p=chars ...] -> {p: set of chars}."""
    return {int(p): set(c) for p, c in (w.split("=") for w in text.strip("[]").split()[1:])}


def overlap(a, b):
    """True when some VIN can meet the conditions of both headers (texts or
    parse_header results)."""
    a = parse_header(a) if isinstance(a, str) else a
    b = parse_header(b) if isinstance(b, str) else b
    return all(a[p] & b[p] for p in a.keys() & b.keys())


def key_order(key):
    """Keys in VIN-character order (one or two characters)."""
    return [VIN_CHARACTERS.index(c) for c in key]


def join_same_headers(sections):
    """Sections of one name whose headers came out the same: a decoding reads only
    the first. A later one's keys join the first where no section between them that
    a VIN can match as well has that key (then the answer stays the same); where
    one has, the later section keeps its place and its header gets position 9, any
    character, so that it stays a section of its own. Keys end in VIN order."""
    out = []
    first = {}
    for s in sections:
        if s.header not in first:
            first[s.header] = len(out)
            out.append(Section(s.header, list(s.notes), list(s.entries)))
            continue
        i = first[s.header]
        conds = parse_header(s.header)
        keys_between = set()
        for t in out[i + 1:]:
            if overlap(conds, parse_header(t.header)):
                keys_between |= {k for k, v in t.entries}
        have = dict(out[i].entries)
        new = [(k, v) for k, v in s.entries if k not in have]
        if not {k for k, v in new} & keys_between:
            entries = sorted(out[i].entries + new, key=lambda kv: key_order(kv[0]))
            notes = out[i].notes + [n for n in s.notes if n not in out[i].notes]
            out[i] = Section(out[i].header, notes, entries)
        else:
            conds = [(p, "".join(sorted(c))) for p, c in parse_header(s.header).items()]
            apart = header(s.header.strip("[]").split()[0], conds + [(9, VIN_CHARACTERS)])
            assert apart not in first, apart
            first[apart] = len(out)
            out.append(Section(apart, list(s.notes) + [
                "; Position 9 (any character) only keeps this section apart from an earlier one "
                "of the same conditions."], list(s.entries)))
    return out


def other_wmi_conditions(wmis):
    """Conditions on positions 1 to 3 that together select every WMI except these
    (the complement of wmi_conditions), as few products as the prefix tree gives."""
    wmis = set(wmis)
    firsts = {w[0] for w in wmis}
    out = []
    free_first = vin_order(set(VIN_CHARACTERS) - firsts)
    if free_first:
        out.append([(1, free_first)])
    for a in vin_order(firsts):
        seconds = {w[1] for w in wmis if w[0] == a}
        free_second = vin_order(set(VIN_CHARACTERS) - seconds)
        if free_second:
            out.append([(1, a), (2, free_second)])
        for b in vin_order(seconds):
            thirds = {w[2] for w in wmis if w[:2] == a + b}
            free_third = vin_order(set(VIN_CHARACTERS) - thirds)
            if free_third:
                out.append([(1, a), (2, b), (3, free_third)])
    return out



# The program's own table of the sections it reads, as `zodavavi-decode --sections`
# prints it: name, key positions, VIN system (1, 2 or both), field, JSON key.
SectionRule = collections.namedtuple("SectionRule", "name positions read_by field json_key")


@functools.lru_cache(maxsize=None)
def section_table():
    """The program's section table, from the built zodavavi-decode, run once on first use."""
    decoder = decoder_path()
    try:
        out = subprocess.run([decoder, "--sections"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"{decoder} --sections: {error} (build the program first, or set ZODAVAVI_DECODE)")
    rules = []
    for line in out.splitlines():
        name, positions, read_by, field, json_key = line.split("\t")
        rules.append(SectionRule(name, [] if positions == "-" else [int(p) for p in positions.split(",")],
                                 read_by, field, json_key))
    return tuple(rules)


def sections_read_by(read_by):
    """The names of the sections that VIN system "1" (cars), "2" (trucks) or
    "both" read, in the program's order."""
    return [r.name for r in section_table() if r.read_by == read_by]


Section = collections.namedtuple("Section", "header notes entries")  # entries: list of (key, value)


def wrap(text, width=74):
    """A note's text as note lines ("; " and at most `width` characters of words)."""
    lines, line = [], ""
    for w in text.split():
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = w
        else:
            line = f"{line} {w}" if line else w
    if line:
        lines.append(line)
    return ["; " + x for x in lines]


def latest_filing_note(years, whose="GM's"):
    """The note lines of a section read for the last model year the sections are made for
    (none for other years): its meanings carry the maker's latest filing in the pinned copy."""
    if vin.LAST_SECTION_YEAR not in set(years):
        return []
    return wrap(f"Model year {vin.LAST_SECTION_YEAR}: {whose} latest filing in the pinned vPIC copy (made "
                f"{vpic.COPY_MADE}), its schemas that run on (no last year) read for that year, as vPIC "
                "reads them; a model GM recoded for that year may read otherwise.")


def mark(owner):
    return f"; Made by tools/lookup-data/{owner}."


def render(sections, owner):
    """The text of generated sections, each with the owner's mark after its notes."""
    lines = []
    for s in sections:
        lines.append(s.header)
        lines.extend(n if n.startswith(";") else "; " + n for n in s.notes)
        lines.append(mark(owner))
        lines.extend(f"{k}={v}" for k, v in s.entries)
        lines.append("")
    return lines


HEADER = re.compile(r"^\[([^\]\s]+)((?: [^\]]*)?)\]\s*$")


def blocks(text):
    """The file as blocks: (base name or None for the top, conditional?, lines)."""
    out = [[None, False, []]]
    for line in text.split("\n"):
        m = HEADER.match(line)
        if m:
            out.append([m.group(1), bool(m.group(2)), [line]])
        else:
            out[-1][2].append(line)
    return out


def drop_unmarked(text, bases, owner):
    """Drops the conditional sections of these bases that lack the owner's mark:
    older output of the owner from before the marks, or hand-written sections
    that the owner has taken over."""
    tag = mark(owner)
    out = []
    for base, conditional, lines in blocks(text):
        if not (conditional and base in bases and tag not in lines):
            out.extend(lines)
    return "\n".join(out)


def rewrite(text, owner, generated):
    """Replaces the owner's sections. generated: {base name: [Section, ...]}.
    Each base's new sections take the place of its first old one, or follow the
    plain section of that name when the owner had none there."""
    tag = mark(owner)
    out = []
    placed = set()
    pending = None  # a plain section's base whose generated sections may follow it
    parts = blocks(text)
    owned_bases = {b for b, cond, lines in parts if cond and tag in lines}

    def flush_pending():
        nonlocal pending
        if pending is not None and pending not in placed and pending not in owned_bases:
            out.extend(render(generated.get(pending, []), owner))
            placed.add(pending)
        pending = None

    for base, conditional, lines in parts:
        if conditional and tag in lines:
            if base not in placed:
                out.extend(render(generated.get(base, []), owner))
                placed.add(base)
            continue
        flush_pending()
        body = list(lines)
        if base in generated and not conditional:
            while body and body[-1] == "":
                body.pop()
            body.append("")
            pending = base
        out.extend(body)
    flush_pending()
    missing = set(generated) - placed
    assert not missing, f"no plain section for {sorted(missing)}"
    result = "\n".join(out)
    result = re.sub(r"\n{3,}", "\n\n", result).rstrip("\n") + "\n"
    return result


def arguments(description):
    """The options every generator and remake.py take: --db, --file, and --write
    (the default is to compare and print the difference; --check says so)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--db", default=str(DEFAULT_DB), help="the vPIC SQLite copy (see README.md)")
    parser.add_argument("--file", default=str(INI), help="the lookup file's UTF-8 source")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true",
                      help="compare and print the difference; exit 1 when there is one (the default)")
    mode.add_argument("--write", action="store_true", help="write the re-made file instead of comparing")
    return parser


def finish(path, old, new, write):
    """Writes the new text (--write) or prints its difference from the old one;
    the exit status: 1 when comparing found a difference."""
    if write:
        if new != old:
            path.write_text(new, encoding="utf-8")
        return 0
    return 0 if show_difference(old, new, str(path)) else 1


def run(description, generate):
    """The command line of a generator: generate(text, vpic) -> new text."""
    args = arguments(description).parse_args()
    db = vpic.Vpic(args.db)
    path = pathlib.Path(args.file)
    text = path.read_text(encoding="utf-8")
    return finish(path, text, generate(text, db), args.write)


def show_difference(old, new, name):
    """Prints a unified difference; True when there is none."""
    if old == new:
        return True
    sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), new.splitlines(True), name, name + " (generated)"))
    return False


