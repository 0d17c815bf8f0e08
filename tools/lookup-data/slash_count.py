#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Count the decoded fields that still offer alternatives (" / ") or show 不明.

Decodes every real VIN quoted in tests/data/*.cpp (a 17-character string that
passes the check digit; a test file's text after the words "made for this
test" is skipped, as its VINs are not real) through the program's own decoder,
zodavavi-decode, with data/zodavavi-utf8.ini (it reads the UTF-8 source as it
is), and prints for each field how many of those VINs show " / " in it and how
many show "不明" (the fallback: the file names nothing for it).

Run from the repository root, by hand, after a build (the build never runs it):
    python3 tools/lookup-data/slash_count.py [--fields car_line,rpo_code] [-v] [--vin VIN]
    python3 tools/lookup-data/slash_count.py --file /tmp/older.ini     # an older file
"""
import argparse
import glob
import json
import re
import subprocess

# The looked-up fields of zodavavi-decode --format json, in the window's order.
LOOKED_UP = ["country", "manufacturer", "make", "vin_system", "car_line", "body_style", "restraint",
             "rpo_code", "displacement", "cylinders", "fuel_system", "product_in", "model_year",
             "assembly_plant"]


def real_vins():
    vins = []
    for path in sorted(glob.glob("tests/data/*.cpp")):
        with open(path, encoding="utf-8") as f:
            text = f.read().split("made for this test")[0]
        for vin in re.findall(r'"([0-9A-HJ-NPR-Z]{17})"', text):
            if vin not in vins:
                vins.append(vin)
    return vins


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--file", default="data/zodavavi-utf8.ini", help="the lookup file")
    parser.add_argument("--decoder", default="build/zodavavi-decode", help="the built zodavavi-decode")
    parser.add_argument("--fields", default=",".join(LOOKED_UP), help="JSON keys, comma-separated")
    parser.add_argument("--vin", action="append", help="decode these VINs instead of the test VINs")
    parser.add_argument("-v", "--verbose", action="store_true", help="print each decoding")
    args = parser.parse_args()
    fields = args.fields.split(",")
    result = subprocess.run([args.decoder, "--format=json", "--lookup", args.file, *(args.vin or real_vins())],
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode == 2:
        raise SystemExit(result.stderr.strip())
    counts = {f: 0 for f in fields}
    unknown = {f: 0 for f in fields}
    decoded = [json.loads(line) for line in result.stdout.splitlines()]
    valid = [d for d in decoded if d["check"] == "ok"]  # a quoted string that fails the check is no VIN
    for d in valid:
        for f in fields:
            if " / " in d[f]:
                counts[f] += 1
            if d[f] == "不明" or "不明" in d[f].split("\n"):
                unknown[f] += 1
        if args.verbose:
            print(d["vin"], " | ".join(f"{f}: {d[f]}" for f in fields))
    total = sum(counts.values())
    print(f"{len(valid)} VINs, {len(valid) * len(fields)} fields: {total} show \" / \", "
          f"{sum(unknown.values())} show 不明")
    for f in fields:
        print(f"  {f}: {counts[f]} / , {unknown[f]} 不明")


if __name__ == "__main__":
    main()
