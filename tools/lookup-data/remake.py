#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Re-makes every generated part of data/zodavavi-utf8.ini in one run.

Imports the generators common.py, cars.py and trucks.py and any common_*.py,
cars_*.py and trucks_*.py beside them, applies the generate(text, vpic) of each
that has one to the file's text in that order, and prints the difference from
the file (exit status 1 when there is one); --write writes the result instead.
A module without generate() is named and skipped.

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
    args = ld.arguments(__doc__.split("\n")[0]).parse_args()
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
    return ld.finish(path, old, text, args.write)


if __name__ == "__main__":
    sys.exit(main())
