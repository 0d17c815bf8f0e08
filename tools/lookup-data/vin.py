# SPDX-License-Identifier: MIT
"""The VIN's own rules, as the generators of data/zodavavi-utf8.ini read them.

- the characters a VIN may hold, in the order the file writes them;
- the layout that position 3 selects: a digit 1 to 8 there means the car layout
  (the program's VIN system 1), anything else the truck layout (VIN system 2);
- the model year of position 10: the same 30 codes in each cycle, and position
  7's rule that tells the cycles apart (a digit there means 1980-2009, a letter
  2010-2039; 49 CFR 565.15), with the conditions that select model years;
- the model years the data covers: the sections of the 2010 layout are made up
  to LAST_SECTION_YEAR, and the year codes name years up to LAST_MODEL_YEAR;
- the last model year of models whose last schema still runs on (tables/ended.py);
- the check character of position 9.

Python 3 standard library only; it reads nothing.
"""
from tables.ended import MODEL_LAST, WMI_MODEL_LAST

VIN_CHARACTERS = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789"
LETTERS = "ABCDEFGHJKLMNPRSTUVWXYZ"
DIGITS = "0123456789"
# Position 10: one code per model year, the same 30 codes in each cycle.
CYCLE = "ABCDEFGHJKLMNPRSTVWXY123456789"

# Position 3 of a car-layout WMI (the program's VIN system 1); any other character
# selects the truck layout (VIN system 2).
CAR_MAKE_DIGITS = "12345678"

# The last model year the sections of GM's 2010 layout (positions 4 to 8 and 11)
# are made for, from the schemas GM filed with vPIC up to then. 2027 reads GM's
# latest filing in the pinned copy: its schemas that run on (no last year), and the
# few it filed for 2027 itself. Raising it makes every generator make the sections
# of the later years from the pinned copy.
LAST_SECTION_YEAR = 2027
# The last model year on sale: model year 2027 vehicles are sold from 2026. The
# codes of the later years of the 2010-2039 cycle name no vehicle yet, so they say
# 不明 rather than a year that cannot be; raise this as years come.
LAST_MODEL_YEAR = 2027
# The model years of the two layouts GM's VINs have had since 1981.
OLD_YEARS = range(1981, 2010)
NEW_YEARS = range(2010, LAST_SECTION_YEAR + 1)


def model_last(wmi, model):
    """The last model year GM built the model (vPIC's name) under the WMI, where its last
    schema still runs on (tables/ended.py); None while it is built."""
    return WMI_MODEL_LAST.get((wmi, model), MODEL_LAST.get(model))


def ended_last(last_of_models):
    """The last model year of a schema whose Model patterns name only ended models
    (last_of_models: their last years, None for one still built): the latest of them;
    None where it names a model still built, or none."""
    lasts = list(last_of_models)
    if not lasts or None in lasts:
        return None
    return max(lasts)


def car_layout(wmi):
    """True when position 3 of the WMI (or VIN) selects the car layout."""
    return wmi[2] in CAR_MAKE_DIGITS


def year_code(year):
    """The position-10 code of a model year from 1980 to 2039."""
    assert 1980 <= year <= 2039, year
    return CYCLE[(year - 1980) % 30]


def year_of(code, letter_in_7):
    """The model year of a position-10 code, in the cycle position 7 names."""
    return (2010 if letter_in_7 else 1980) + CYCLE.index(code)


def years_of_codes(codes_text, letter_in_7=False):
    """The model years of some position-10 codes of one cycle, in year order."""
    return sorted(year_of(c, letter_in_7) for c in codes_text)


def year_run(first, last=None):
    """The position-10 codes of the model years first to last (of one cycle)."""
    return codes(range(first, (last or first) + 1))


def codes(years):
    """The position-10 codes of some model years of one cycle, in year order."""
    return "".join(year_code(y) for y in sorted(set(years)))


def year_conditions(years):
    """Conditions that select exactly these model years, one list per cycle:
    [(7, DIGITS), (10, codes)] for 1980-2009 and [(7, LETTERS), (10, codes)]
    for 2010-2039."""
    years = sorted(set(years))
    out = []
    old = [y for y in years if y < 2010]
    new = [y for y in years if y >= 2010]
    if old:
        out.append([(7, DIGITS), (10, codes(old))])
    if new:
        out.append([(7, LETTERS), (10, codes(new))])
    return out


def span_text(years):
    """1981-1986, or 1990 for a single year; runs joined by commas."""
    years = sorted(set(years))
    runs = []
    for y in years:
        if runs and runs[-1][1] == y - 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in runs)


def vin_order(chars):
    """The characters once each, in the order of VIN_CHARACTERS."""
    return "".join(sorted(set(chars), key=VIN_CHARACTERS.index))


# Position 9: the weighted sum of the other positions' values, modulo 11 (X for 10).
WEIGHTS = (8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2)
VALUES = {**{str(d): d for d in range(10)},
          **dict(zip("ABCDEFGH", range(1, 9))), **dict(zip("JKLMN", range(1, 6))), "P": 7, "R": 9,
          **dict(zip("STUVWXYZ", range(2, 10)))}


def with_check_character(vin):
    """The 17-character VIN with position 9 set to its check character."""
    total = sum(VALUES[c] * w for c, w in zip(vin, WEIGHTS))
    digit = total % 11
    return vin[:8] + ("X" if digit == 10 else str(digit)) + vin[9:]
