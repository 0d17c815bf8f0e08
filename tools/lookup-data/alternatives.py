#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Counts the car fields that show several meanings (" / ") for real VINs.

Run by hand from the repository root:

    python3 tools/lookup-data/alternatives.py data/zodavavi-utf8.ini VIN...

It reads the UTF-8 source of the lookup file the way the program does (sections by
name without regard to case, the first of duplicates, the first key, conditional
sections: the first whose conditions hold and that has the key, then the plain
section) and prints, for each VIN, the texts of the car fields 45, 6, 7 and 8_1 to
8_6, then the number of those fields holding " / ".
"""
import re
import sys

FIELDS = ['45', '6', '7', '8_1', '8_2', '8_3', '8_4', '8_6']
VIN_CHARACTERS = set('ABCDEFGHJKLMNPRSTUVWXYZ0123456789')


def parse(path):
    sections = []  # (name, conditions or None if malformed, {key: value})
    seen = set()
    current = None
    for raw in open(path, encoding='utf-8'):
        line = raw.rstrip('\r\n')
        stripped = line.strip()
        if stripped.startswith('[') and stripped.endswith(']'):
            name = stripped[1:-1]
            if name.lower() in seen:
                current = {}
                continue
            seen.add(name.lower())
            current = {}
            sections.append((name, current))
        elif current is not None and '=' in line and not stripped.startswith(';'):
            key, value = line.split('=', 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


def conditions_of(name):
    parts = name.split(' ')
    conditions = []
    for part in parts[1:]:
        m = re.fullmatch(r'([1-9]|1[0-7])=([0-9A-Za-z]+)', part)
        if not m or not set(m.group(2).upper()) <= VIN_CHARACTERS:
            return parts[0], None
        conditions.append((int(m.group(1)), m.group(2).upper()))
    return parts[0], conditions


def look_up(sections, base, key, vin):
    plain = None
    for name, keys in sections:
        section, conditions = conditions_of(name)
        if section.lower() != base.lower():
            continue
        if len(name.split(' ')) == 1:
            if plain is None:
                plain = keys
            continue
        if conditions and all(vin[p - 1] in chars for p, chars in conditions) and key in keys:
            return keys[key]
    if plain is not None and key in plain:
        return plain[key]
    return '不明'


def car_fields(sections, vin):
    return {
        '45': look_up(sections, '45', vin[3:5], vin),
        '6': look_up(sections, '6', vin[5], vin),
        '7': look_up(sections, '7', vin[6], vin),
        **{f: look_up(sections, f, vin[7], vin) for f in FIELDS[3:]},
    }


def main(argv):
    sections = parse(argv[1])
    total = marked = 0
    for vin in argv[2:]:
        fields = car_fields(sections, vin)
        count = sum(' / ' in v for v in fields.values())
        total += len(fields)
        marked += count
        print(vin, count, ' | '.join(fields[f] for f in FIELDS))
    print('%d of %d car fields show " / "' % (marked, total))


if __name__ == '__main__':
    main(sys.argv)
