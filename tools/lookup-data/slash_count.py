#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Count the decoded fields that still offer alternatives (" / ").

Decodes every real VIN quoted in tests/data/*.cpp (a 17-character string that
passes the check digit; a test file's text after the words "made for this
test" is skipped, as its VINs are not real) with data/zodavavi-utf8.ini, applying the lookup
file's conditional sections the way the program does, and prints for each
field how many of those VINs show " / " in it.

Run from the repository root, by hand (the build never runs it):
    python3 tools/lookup-data/slash_count.py [--fields 1,2,3,VIN_SYSTEM,10,11] [-v]
"""
import argparse
import glob
import re

VIN_CHARS = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ"
WEIGHTS = [8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2]
VALUES = dict(zip("ABCDEFGHJKLMNPRSTUVWXYZ", [1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 6, 7, 8, 9]))


def check_character(vin):
    total = sum((int(c) if c.isdigit() else VALUES[c]) * w for c, w in zip(vin, WEIGHTS))
    r = total % 11
    return "X" if r == 10 else str(r)


def parse_ini(path):
    """Sections in file order: (name, {KEY: value}); first duplicate wins."""
    sections = []
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith(";"):
                continue
            if line.startswith("[") and line.endswith("]"):
                current = {}
                sections.append((line[1:-1], current))
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current.setdefault(key.strip().upper(), value.strip())
    return sections


def parse_name(name):
    """(base, [(position, characters)]) or None when the conditions are malformed."""
    parts = name.split(" ")
    conditions = []
    for part in parts[1:]:
        m = re.fullmatch(r"([1-9]|1[0-7])=([0-9A-Za-z]+)", part)
        if not m or any(c.upper() not in VIN_CHARS for c in m.group(2)):
            return None
        conditions.append((int(m.group(1)), m.group(2).upper()))
    return parts[0].upper(), conditions


def lookup(sections, vin, section, key):
    seen = set()
    plain = None
    for name, entries in sections:
        if name.upper() in seen:
            continue
        seen.add(name.upper())
        parsed = parse_name(name)
        if parsed is None or parsed[0] != section.upper():
            continue
        base, conditions = parsed
        if not conditions:
            if plain is None:
                plain = entries
            continue
        if all(vin[p - 1] in chars for p, chars in conditions) and key.upper() in entries:
            return entries[key.upper()]
    if plain is not None and key.upper() in plain:
        return plain[key.upper()]
    return "不明"


def decode(sections, vin):
    system = "1" if vin[2] in "12345678" else "2"
    out = {
        "1": lookup(sections, vin, "1", vin[0]),
        "2": lookup(sections, vin, "2", vin[1]),
        "3": lookup(sections, vin, "3", vin[2]),
        "VIN_SYSTEM": lookup(sections, vin, "VIN_SYSTEM", system),
    }
    if system == "1":
        out["45"] = lookup(sections, vin, "45", vin[3:5])
        out["6"] = lookup(sections, vin, "6", vin[5])
        out["7"] = lookup(sections, vin, "7", vin[6])
        for s in ("8_1", "8_2", "8_3", "8_4", "8_6"):
            out[s] = lookup(sections, vin, s, vin[7])
    else:
        out["45"] = "\n".join(lookup(sections, vin, s, vin[i]) for s, i in (("4_1", 3), ("4_2", 3), ("5", 4)))
        out["6"] = lookup(sections, vin, "6B", vin[5])
        out["7"] = lookup(sections, vin, "7B", vin[6])
        for s in ("8_1", "8_2", "8_3", "8_4", "8_6"):
            out[s] = lookup(sections, vin, "8B" + s[1:], vin[7])
    out["10"] = lookup(sections, vin, "10", vin[9])
    out["11"] = lookup(sections, vin, "11", vin[10])
    return out


def real_vins():
    vins = []
    for path in sorted(glob.glob("tests/data/*.cpp")):
        with open(path, encoding="utf-8") as f:
            text = f.read().split("made for this test")[0]
            for vin in re.findall(r'"([0-9A-HJ-NPR-Z]{17})"', text):
                if check_character(vin) == vin[8] and vin not in vins:
                    vins.append(vin)
    return vins


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--file", default="data/zodavavi-utf8.ini")
    parser.add_argument("--fields", default="1,2,3,VIN_SYSTEM,10,11")
    parser.add_argument("--vin", action="append", help="decode these VINs instead of the test VINs")
    parser.add_argument("-v", "--verbose", action="store_true")
    args = parser.parse_args()
    sections = parse_ini(args.file)
    fields = args.fields.split(",")
    vins = args.vin or real_vins()
    counts = {f: 0 for f in fields}
    for vin in vins:
        decoded = decode(sections, vin)
        for f in fields:
            if " / " in decoded[f]:
                counts[f] += 1
        if args.verbose:
            print(vin, " | ".join(f"{f}: {decoded[f]}" for f in fields))
    total = sum(counts.values())
    print(f"{len(vins)} VINs, {len(vins) * len(fields)} fields: {total} show \" / \"")
    for f in fields:
        print(f"  [{f}] {counts[f]}")


if __name__ == "__main__":
    main()
