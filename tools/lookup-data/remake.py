#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Re-makes every generated part of data/zodavavi-utf8.ini in one run.

Imports the generators common.py, cars.py and trucks.py and any common_*.py,
cars_*.py and trucks_*.py beside them, applies the generate(text, vpic) of each
that has one to the file's text in that order, and prints the difference from
the file (exit status 1 when there is one); --write writes the result instead.
A module without generate() is named and skipped. Then vpic_check.py (not a
generator: it writes nothing) compares the re-made text with vPIC's own answers
and prints its figures; --check-list FILE writes every difference it finds to
FILE, --no-vpic-check skips it.

    python3 tools/lookup-data/remake.py --db /work/vpic/vpic.lite.db
    python3 tools/lookup-data/remake.py --db /work/vpic/vpic.lite.db --write

Python 3 standard library only; run by hand, never by the build.
"""
import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import lookup_data as ld  # noqa: E402

FIRST = ["common", "cars", "trucks"]


def generator_names():
    names = [n for n in FIRST if (HERE / f"{n}.py").is_file()]
    for prefix in ("common_", "cars_", "trucks_"):
        names += sorted(p.stem for p in HERE.glob(f"{prefix}*.py"))
    return names


def main():
    parser = ld.arguments(__doc__.split("\n")[0])
    parser.add_argument("--check-list", metavar="FILE", help="write vpic_check.py's list of differences to FILE")
    parser.add_argument("--no-vpic-check", action="store_true", help="skip the comparison with vPIC's answers")
    args = parser.parse_args()
    vpic = ld.Vpic(args.db)
    path = pathlib.Path(args.file)
    old = path.read_text(encoding="utf-8")
    text = old
    for name in generator_names():
        module = importlib.import_module(name)
        generate = getattr(module, "generate", None)
        if not callable(generate):
            print(f"remake: {name}.py has no generate(); skipped", file=sys.stderr)
            continue
        print(f"remake: {name}.py", file=sys.stderr)
        text = generate(text, vpic)
    if not args.no_vpic_check:
        import vpic_check  # named outside the generators' prefixes: it is run here, once, explicitly
        print("remake: vpic_check.py", file=sys.stderr)
        figures, differences = vpic_check.check(text, vpic)
        print("\n".join(figures), file=sys.stderr)
        if args.check_list:
            pathlib.Path(args.check_list).write_text("\n".join(differences) + "\n", encoding="utf-8")
    return ld.finish(path, old, text, args.write)


if __name__ == "__main__":
    sys.exit(main())
