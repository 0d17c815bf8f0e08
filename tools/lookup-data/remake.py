#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Re-makes every generated part of data/zodavavi-utf8.ini in one run.

Applies the generate(text, vpic) of the generators in GENERATORS, in that order,
to the file's text, and prints the difference from the file (exit status 1 when
there is one); --write writes the result instead. Then vpic_check.py (not a
generator: it writes nothing) compares the re-made text with vPIC's own answers
and prints its figures; --check-list FILE writes every difference it finds to
FILE, --no-vpic-check skips it.

    python3 tools/lookup-data/remake.py --db vpic.lite.db
    python3 tools/lookup-data/remake.py --db vpic.lite.db --write

Python 3 standard library only; run by hand, never by the build.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cars  # noqa: E402
import common  # noqa: E402
import lookup_file as lf  # noqa: E402
import trucks  # noqa: E402
import vpic  # noqa: E402
import vpic_check  # noqa: E402

# The generators, in the order they rewrite the file: common.py's sections of every
# VIN first, then the car layout's and the truck layout's.
GENERATORS = [("common.py", common.generate), ("cars.py", cars.generate), ("trucks.py", trucks.generate)]


def main():
    parser = lf.arguments(__doc__.split("\n")[0])
    parser.add_argument("--check-list", metavar="FILE", help="write vpic_check.py's list of differences to FILE")
    parser.add_argument("--no-vpic-check", action="store_true", help="skip the comparison with vPIC's answers")
    args = parser.parse_args()
    db = vpic.Vpic(args.db)
    path = pathlib.Path(args.file)
    old = path.read_text(encoding="utf-8")
    text = old
    for name, generate in GENERATORS:
        print(f"remake: {name}", file=sys.stderr)
        text = generate(text, db)
    if not args.no_vpic_check:
        print("remake: vpic_check.py", file=sys.stderr)
        figures, differences = vpic_check.check(text, db)
        print("\n".join(figures), file=sys.stderr)
        if args.check_list:
            pathlib.Path(args.check_list).write_text("\n".join(differences) + "\n", encoding="utf-8")
    return lf.finish(path, old, text, args.write)


if __name__ == "__main__":
    sys.exit(main())
