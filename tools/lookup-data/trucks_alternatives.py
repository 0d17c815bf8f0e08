#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Count the truck and MPV value fields that still show " / " for the real VINs in tests/data.

Run by hand from the repository root:
    python3 tools/lookup-data/trucks_alternatives.py [--show] [--file PATH]
    git show REV:data/zodavavi-utf8.ini > /tmp/old.ini &&
        python3 tools/lookup-data/trucks_alternatives.py --file /tmp/old.ini   # an older file

Reads data/zodavavi-utf8.ini and every 17-character VIN with a valid check digit quoted in
tests/data/*.cpp, decodes each truck/MPV VIN (character 3 not 1..8) by the lookup rule of the
form model (first conditional section that holds and has the key, else the plain section, else
"不明"), and prints, for the fields the truck sections fill, how many hold " / ".
A test file's text after the words "made for this test" is skipped: VINs there are not real.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
VIN_CHARS = set("0123456789ABCDEFGHJKLMNPRSTUVWXYZ")
FIELDS = {  # field: sections whose values it shows (joined by a line break)
    "Label_45C": ("4_1", "4_2", "5"), "Label_6C": ("6B",), "Label_7C": ("7B",),
    "Label_8_1C": ("8B_1",), "Label_8_2C": ("8B_2",), "Label_8_3C": ("8B_3",),
    "Label_8_4C": ("8B_4",), "Label_8_6C": ("8B_6",),
}
POSITIONS = {"4_1": 4, "4_2": 4, "5": 5, "6B": 6, "7B": 7}


def parse_header(name):
    parts = name.split(" ")
    conditions = []
    for part in parts[1:]:
        m = re.fullmatch(r"([1-9]|1[0-7])=([0-9A-Za-z]+)", part)
        if not m or not set(m.group(2).upper()) <= VIN_CHARS:
            return parts[0].upper(), None
        conditions.append((int(m.group(1)), m.group(2).upper()))
    return parts[0].upper(), conditions


def read_ini(path):
    sections, current = [], None
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if line.startswith("["):
            name = line[1:line.index("]")] if "]" in line else line[1:]
            if any(s[0].upper() == name.upper() for s in sections):
                current = {}  # duplicate section: never searched
                continue
            current = {}
            sections.append((name, current))
        elif current is not None and "=" in line and not line.startswith(";"):
            key, value = line.split("=", 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


def lookup(sections, vin, section, key):
    for name, entries in sections:
        base, conditions = parse_header(name)
        if base != section.upper() or not conditions:
            continue
        if all(p <= len(vin) and vin[p - 1] in chars for p, chars in conditions) and key in entries:
            return entries[key]
    for name, entries in sections:
        if name.upper() == section.upper() and key in entries:
            return entries[key]
    return "不明"


def check_digit(vin):
    values = {c: v for v, cs in enumerate(["0", "1AJ", "2BKS", "3CLT", "4DMU", "5ENV", "6FPW", "7GRX",
                                            "8HYZ", "9IRZ"]) for c in cs}
    values.update({str(d): d for d in range(10)})
    translit = {**{str(d): d for d in range(10)}, **dict(zip("ABCDEFGH", range(1, 9))),
                **dict(zip("JKLMN", range(1, 6))), "P": 7, "R": 9, **dict(zip("STUVWXYZ", range(2, 10)))}
    weights = [8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2]
    total = sum(translit[c] * w for c, w in zip(vin, weights))
    r = total % 11
    return "X" if r == 10 else str(r)


def real_vins():
    found = []
    for path in sorted((ROOT / "tests" / "data").glob("*.cpp")):
        text = path.read_text(encoding="utf-8").split("made for this test")[0]
        for vin in re.findall(r'"([0-9A-HJ-NPR-Z]{17})"', text):
            if check_digit(vin) == vin[8] and vin not in found:
                found.append(vin)
    return found


def decode(sections, vin):
    out = {}
    for field, names in FIELDS.items():
        key = lambda s: vin[POSITIONS.get(s, 8) - 1]
        out[field] = "\n".join(lookup(sections, vin, s, key(s)) for s in names)
    return out


def main():
    path = pathlib.Path(sys.argv[sys.argv.index("--file") + 1]) if "--file" in sys.argv else \
        ROOT / "data" / "zodavavi-utf8.ini"
    sections = read_ini(path)
    trucks = [v for v in real_vins() if v[2] not in "12345678"]
    total = hedged = 0
    for vin in trucks:
        fields = decode(sections, vin)
        for field, text in fields.items():
            total += 1
            if " / " in text:
                hedged += 1
                if "--show" in sys.argv:
                    print(f"{vin} {field}: {text!r}")
    print(f'{len(trucks)} truck/MPV VINs, {hedged} of {total} truck fields show " / "')


if __name__ == "__main__":
    main()
