# SPDX-License-Identifier: MIT
"""The one translation of vPIC's facts into Japanese, for both layouts.

- words(): vPIC's series and trim names, through the one word table (tables/words.py);
- the engine: engine_facts() reads what vPIC's elements say of it once for both
  layouts (the words of ENGINE_WORDS, the fuel types, the Turbo flag; NARROWER names
  where a layout's texts were made from fewer words); the car layout writes one
  pattern group's five texts at once (car_engine_texts: RPO code, displacement,
  cylinders, fuel system, maker), the truck layout one text per section from a decoded
  VIN (rpo_text ... maker_text);
- the body (car_body_text, truck_body_text), the restraint system (car_restraint_text,
  truck_restraint_text), GVWR and brakes;
- the drive that vPIC's series, trim and model names or an electric drive unit name;
- width(): about how wide a text is in the window's fields.

The texts of vPIC's values are in tables/vpic_values.py. Python 3 standard library only.
"""
import re
import types

from tables.trucks import (COACH_MODELS, FOUR_WD_EVS, LETTER_CAR_BODIES, PICKUP_MODELS, SUT_MODELS, SUV_MODELS,
                           VAN_MODELS)
from tables.vpic_values import (BODY_JA, BRAKES, CAB_TRIMS, CHASSIS_CABS, COACH_BODIES, CUBIC_INCHES, DRIVE_WORDS,
                                ENGINE_MAKERS, MAKER_JA, NATURALLY_ASPIRATED, RESTRAINT_PARTS, RESTRAINT_WORDS,
                                SIX_SHAPE, SUT_CLASS, SUV_CLASS, VAN_BODIES)
from tables.words import KEEP, WORDS

CABS = [(re.compile(rx), jp) for rx, jp in CAB_TRIMS]
DRIVES = [(re.compile(rx), jp) for rx, jp in DRIVE_WORDS]
# The element under which trucks.py files the cab a series or trim name names (named_cab).
CAB_ELEMENT = "Cab (GM series or trim name)"
RESTRAINTS = [(re.compile(rx, re.I), jp) for rx, jp in RESTRAINT_WORDS]


def named_cab(text):
    """The one cab that a series or trim name names, or None."""
    cabs = {jp for rx, jp in CABS if rx.search(text)}
    return cabs.pop() if len(cabs) == 1 else None


def width(text):
    """About the pixels of a text at 12 px: full-width characters 12, others 7."""
    return sum(12 if ord(c) > 0x2000 else 7 for c in text)


# A code of vPIC's trim texts that is no GM trim name: GM's trim packages are a digit 1 to 9
# and two letters (1LT, 2SS, 3LZ), while the 2024 Equinox EV's filing carries "RS 0RP" and
# "RS 0RS" for its RS, a filing code of the zero-led kind.
FILING_CODE = re.compile(r"\b0[A-Z]{2}\b")


def words(text):
    """A vPIC series or trim name with its words in Japanese (tables/words.py): each
    entry in turn, the text an entry marked KEEP matches shielded from the later ones;
    vPIC's filing codes (FILING_CODE) dropped."""
    text = FILING_CODE.sub("", text)
    kept = []

    def hold(match):
        kept.append(match.group(0))
        return "\0%d\0" % (len(kept) - 1)

    for rx, jp in WORDS:
        text = re.sub(rx, hold if jp is KEEP else jp, text)
    text = re.sub(r"\0(\d+)\0", lambda m: kept[int(m.group(1))], text)
    return re.sub(r"\s+", " ", text).strip()


# ---------------------------------------------------------------------------------------
# The engine: what vPIC's elements say, read once for both layouts


def rpo_of(model):
    """GM's RPO engine code (L and two characters) in vPIC's Engine Model, or None."""
    for word in re.findall(r'[A-Z0-9]+', model.upper()):
        if re.fullmatch(r'L[A-Z0-9]{2}', word):
            return word
    return None


# The elements whose words describe an engine, as each layout reads them: the car layout
# its code's Engine Model and Other Engine Info (cars_2010.py adds those of the same
# engine's other filings), the truck layout Other Engine Info alone.
DESCRIBED_BY = {"car": ("Engine Model", "Other Engine Info"), "truck": ("Other Engine Info",)}
# The words of the engine's description that name each fact, one reading for both layouts.
ENGINE_WORDS = {
    "common_rail": r"CRI",
    "direct": r"\bS?I?DI\b|DIRECT INJ",
    "port": r"\bPFI|MFI|SFI\b",
    "turbo": r"TURBO|VGT",
    "twin_turbo": r"TWIN TURBO|\bTT\b",
    "supercharged": r"\bSC\b|SUPERCHARG",
    "variable_valves": r"VVT|VARIABLE VALVE",
    "cylinder_deactivation": r"AFM|\bDFM\b|ACTIVE FUEL|CYLINDER DEACTIVATION",
    "hybrid": r"HYBRID|\bHEV\b|E-FLEX",
    "e85": r"E85",
}
# Where a layout's texts were made from fewer of those words (None: the fact is not read
# from the words at all). Reading the full words would change values of both layouts:
# the truck layout's fuel system leaves out a "Direct Injection", "Variable Valve" or
# "Cylinder Deactivation" that Other Engine Info names, the car layout's a "VGT"
# turbocharger, a "DFM" or "Active Fuel" management and an "E85" in a filing's words
# where its fuel types name no ethanol.
NARROWER = {
    ("truck", "direct"): r"\b(?:SIDI|DI)\b",
    ("truck", "variable_valves"): r"VVT",
    ("truck", "cylinder_deactivation"): r"\b(?:AFM|DFM)\b|ACTIVE FUEL",
    ("car", "cylinder_deactivation"): r"AFM|CYLINDER DEACTIVATION",
    ("car", "turbo"): r"TURBO",
    ("car", "e85"): None,
}


def engine_facts(elements, layout):
    """What an engine's vPIC elements ({element: value}) say of it, read once for both
    layouts ("car" or "truck", which read DESCRIBED_BY and NARROWER): the words of its
    description (ENGINE_WORDS), its fuel types and its Turbo flag. Each layout writes the
    facts in its own fields' words (car_engine_texts; rpo_text to maker_text)."""
    model = elements.get("Engine Model", "")
    described = " ".join(elements.get(e, "") for e in DESCRIBED_BY[layout]).upper()
    primary = elements.get("Fuel Type - Primary", "")
    secondary = elements.get("Fuel Type - Secondary", "")
    fuels = f"{primary} {secondary}".upper()
    litres = elements.get("Displacement (L)")
    rpo = rpo_of(model)

    def named(fact):
        rx = NARROWER.get((layout, fact), ENGINE_WORDS[fact])
        return rx is not None and re.search(rx, described) is not None

    # GM engines vPIC files with Turbo "Yes" though GM's RPO list gives them no turbocharger
    # (NATURALLY_ASPIRATED): their code and size win over that flag.
    filed_turbo = elements.get("Turbo") == "Yes" and not (
        litres and (rpo, "%.1f" % float(litres)) in NATURALLY_ASPIRATED)
    # GM's belt alternator-starter hybrids (BAS, eAssist: LAT, L8B, LUK), which vPIC files
    # as petrol engines in some schemas (the 2017-2018 L8B "BAS 3").
    bas = (re.search(r"\bBAS\b|EASSIST", f"{model} {elements.get('Other Engine Info', '')}".upper()) is not None
           or re.match(r"(LAT|L8B|LUK)\b", model.upper()) is not None)
    return types.SimpleNamespace(
        rpo=rpo, bas=bas, common_rail=named("common_rail"), direct=named("direct"), port=named("port"),
        # a size written "2.0T" in the engine's name is a turbo too
        turbo=filed_turbo or named("turbo") or named("twin_turbo") or re.search(r"\d\.\dT\b", model.upper()) is not None,
        twin_turbo=named("twin_turbo"), supercharged=named("supercharged"),
        variable_valves=named("variable_valves"), cylinder_deactivation=named("cylinder_deactivation"),
        # a second fuel of electricity, or the engine named a hybrid (GM's two-mode hybrids)
        hybrid=secondary == "Electric" or named("hybrid"),
        e100="E100" in fuels,  # GM's engines for Brazil and Mexico ("E100 MAX")
        e85=re.search(r"E85|FLEX|ETHANOL", fuels) is not None or named("e85"),
    )


# ---------------------------------------------------------------------------------------
# The car layout (cars_2010.py)


def car_body_text(body, doors):
    text = BODY_JA.get(body)
    if text is None:
        return None
    return ('%sドア %s' % (doors, text)) if doors and doors.isdigit() else text


def car_restraint_text(value):
    """GM's restraint entry in Japanese: belts, the air bags it names, the RPO code."""
    low = value.lower()
    code = re.match(r'^(?:restraint:\s*)?([A-Z][A-Z0-9]{2})\b', value)
    parts = []
    if 'active manual belt' in low:
        parts.append('手動ベルト')
    for pattern, text in RESTRAINT_PARTS:
        if re.search(pattern, low) and text not in parts:
            if text.startswith('ルーフ') and '前列ルーフ (カーテン) エアバッグ' in parts:
                continue
            parts.append(text)
    if not parts and not code:
        return None
    text = '・'.join(parts) if parts else 'RPO'
    if code:
        text += ' (%s)' % code.group(1) if parts else ' %s' % code.group(1)
    return text


FUEL_WIDTH = 240  # Label_8_4C is 249 px wide


def car_engine_texts(group):
    """The five engine texts of one engine pattern's elements, or None."""
    model = group.get('Engine Model', '')
    facts = engine_facts(group, 'car')
    primary = group.get('Fuel Type - Primary', '')
    secondary = group.get('Fuel Type - Secondary', '')
    litres = group.get('Displacement (L)')
    cylinders = group.get('Engine Number of Cylinders')
    rpo = facts.rpo
    drive = re.findall(r'\b(X[0-9A-Z]{2}) \+ (E[0-9A-Z]{2})\b', model.upper())
    no_engine = re.match(r'^EN[0O]\b', model.upper()) is not None
    battery = group.get('Battery Type', '')
    if primary == 'Electric' and not litres and secondary in ('Gasoline', 'Diesel') and group.get('_litres'):
        litres = group['_litres']  # a range-extended plug-in: its engine's size as GM files it elsewhere
    if (primary == 'Electric' and not litres) or no_engine or drive:
        # As the truck layout shows an EV: the drive unit's codes under the RPO code where
        # vPIC gives them (the Bolt's 2027 "HPB+EJW"), the motor under the displacement.
        fuel = '電気 (%s)' % ('リチウムイオン電池' if 'Lithium' in battery else '電池')
        origin = 'GM 駆動ユニット %s + %s' % drive[0] if drive else None
        codes = re.match(r'([A-Z0-9]{3}) ?\+ ?([A-Z0-9]{3})\b', model.upper())
        motor = '%s + %s' % (drive[0] if drive else codes.groups()) if drive or codes else None
        return (motor, '電気モーター', 'なし', fuel, origin)
    if not litres:
        return None
    size = '%.1f' % float(litres)
    shown = size + 'L'
    if size in CUBIC_INCHES and cylinders in ('6', '8') and not facts.twin_turbo:
        shown += ' (%d)' % CUBIC_INCHES[size]
    config = group.get('Engine Configuration', '')
    if cylinders:
        letter = 'V' if config == 'V-Shaped' else 'I' if config == 'In-Line' else (
            'I' if int(cylinders) <= 4 else 'V')
        cyl = letter + cylinders
    else:
        cyl = None
    hybrid = facts.hybrid or primary == 'Electric'
    if primary == 'Diesel' or facts.common_rail:
        inj = 'ディーゼル'  # a diesel first of all, however it injects
    elif facts.direct:
        inj = '直噴'
    elif facts.port:
        inj = 'MFI'
    else:
        inj = ''
    if facts.twin_turbo:
        inj += ' ツインターボ' if inj == 'MFI' else 'ツインターボ'
    elif facts.turbo:
        inj += ' ターボ' if inj == 'MFI' else 'ターボ'
    extras = []
    if facts.supercharged:
        extras.append('スーパーチャージャー')
    if facts.variable_valves:
        extras.append('可変バルブ')
    if facts.cylinder_deactivation:
        extras.append('気筒休止')
    if facts.e100:
        extras.append('E100 対応')
    elif facts.e85:
        extras.append('E85 対応')
    if 'Natural Gas' in primary + secondary:
        extras.append('CNG 併用')
    if primary == 'Electric':
        kind = 'PHEV (充電式ハイブリッド)'
    elif facts.bas:
        kind = 'BAS ハイブリッド'
    elif hybrid:
        kind = 'ハイブリッド'
    else:
        kind = ''
    while True:
        fuel = inj
        if extras:
            fuel += ' (%s)' % '・'.join(extras) if fuel else '・'.join(extras)
        if kind:
            fuel = (fuel + ', ' + kind) if fuel else kind
        if width(fuel) <= FUEL_WIDTH or not extras:
            break
        extras.pop()  # the field is narrow: the last detail goes first
    maker = group.get('Engine Manufacturer')
    origin = MAKER_JA.get(maker)
    if origin is None and rpo and maker is None:
        origin = 'GM'  # GM's RPO engine codes name GM engines; vPIC names other makers
    if hybrid:
        shown += ' + 電気モーター'
    return (rpo, shown, cyl, fuel or None, origin)


# ---------------------------------------------------------------------------------------
# The truck layout (trucks.py)


def named_drives(text):
    """The drives that words of a series, trim or model name name (FWD, AWD, 4WD, RWD)."""
    return {d for rx, d in DRIVES if rx.search(text)}


def ev_drive(model, info):
    """The drive that an electric model's Other Engine Info names, or None."""
    found = set(re.findall(r"[A-Z0-9]+", info.upper()))
    if found & {"EAWD", "PAWD"}:
        return "4WD" if model in FOUR_WD_EVS else "AWD"
    if found & {"FWD", "RWD"} == {"FWD"}:
        return "前輪駆動"
    if found & {"FWD", "RWD"} == {"RWD"}:
        return "後輪駆動"
    return None


# Label_7C is a memo of two lines of 345 px; the rough width below leaves room for where
# the lines break (the fit test measures each value with the window's font).
BODY_WIDTH = 600


def truck_series_text(decoded, line):
    series = words(decoded.get("Series", "").strip()).replace("=", "-")
    trim = words(decoded.get("Trim", "").strip()).replace("=", "-")
    if re.search(r"\b(Cargo|Passenger|Conversion|Paratransit|Mobility)\b", decoded.get("Series", "")):
        # A van's "Ext" is its extended body (the Escalade EXT keeps its name).
        trim = re.sub(r"\b(EXT|Ext)\b", "エクステンデッド", trim)
    parts = [x for x in (series, trim) if x]
    if not parts:
        return None
    text = parts[0] if len(parts) == 1 else f"{parts[0]} ({parts[1]})"
    return text if width(text) <= 340 else None


def truck_restraint_text(decoded, line):
    info = decoded.get("Other Restraint System Info")
    if not info:
        return None
    rpo = []
    for m in re.finditer(r"\b(A[A-Z0-9]{2})\b", info.upper()):
        if m.group(1) not in rpo and m.group(1) not in ("ALL", "AND", "AIR"):
            rpo.append(m.group(1))
    bags = [jp for rx, jp in RESTRAINTS if rx.search(info)]
    # Every code includes the manual belts and the front airbags, but for the codes that
    # delete the airbags (AR1, "Airbag Delete"); the text names what a code adds.
    if re.search(r"airbag delete|\bno air ?bags?\b|without air ?bags", info, re.I):
        text = "拘束装置: 手動ベルト (エアバッグなし)"
    else:
        text = "拘束装置: " + ("・".join(bags) + " エアバッグ" if bags else "手動ベルト")
    if rpo:
        text += " (" + "/".join(rpo) + ")"
    return text if width(text) <= BODY_WIDTH else None


def truck_body_text(decoded):
    """The body in Japanese, or None where the VIN's positions do not give it."""
    model = decoded.get("Model")
    body = (decoded.get("Body Class") or "").strip()
    doors = (decoded.get("Doors") or "").strip()
    names = " ".join(decoded.get(e, "") for e in ("Series", "Trim"))
    if model in SUT_MODELS:
        # A model built both as an SUV and as a pickup-bodied SUT needs the class filed.
        if body == SUT_CLASS or model == "Avalanche" and not body:
            return "SUT (荷台付き SUV, 4ドア)"
        if body == SUV_CLASS and model != "Avalanche":
            return "SUV (4ドア)"
        if body in ("", SUV_CLASS):
            return None
    if model in LETTER_CAR_BODIES:
        text = LETTER_CAR_BODIES[model].get(body)
        return f"{doors}ドア {text}" if text and doors in ("2", "4") else text
    if model in SUV_MODELS:
        if body in ("", SUV_CLASS):
            return "SUV (4ドア)"
        return None
    if model in PICKUP_MODELS:
        if body == "Pickup":
            cab = decoded.get(CAB_ELEMENT)
            if cab:
                return f"ピックアップ ({cab})"
            return f"ピックアップ ({doors}ドア)" if doors in ("2", "4") else "ピックアップ"
        return CHASSIS_CABS.get(body)
    if model in COACH_MODELS:
        return COACH_BODIES.get(body)
    if model == "HHR":
        return "SUV・MPV" if body in ("", SUV_CLASS) else None
    if model in VAN_MODELS:
        text = VAN_BODIES.get(body)
        if text == "バン":
            if re.search(r"\bPassenger\b", names):
                return "乗用バン"
            if re.search(r"\bCargo\b", names):
                return "カーゴバン"
        return text
    return None


def gvwr_text(decoded, line):
    low = decoded.get("Gross Vehicle Weight Rating From")
    if not low:
        return None
    high = decoded.get("Gross Vehicle Weight Rating To") or low

    def bounds(text):
        m = re.search(r":\s*([\d,]+)\s*-\s*([\d,]+) lb", text)
        if m:
            return m.group(1), m.group(2)
        m = re.search(r":\s*([\d,]+) lb or less", text)
        if m:
            return None, m.group(1)
        m = re.search(r":\s*([\d,]+) lb and above", text)
        if m:
            return m.group(1), None
        return "?", "?"
    a, _ = bounds(low)
    _, b = bounds(high)
    if "?" in (a, b):
        return None
    if a is None:
        return f"{b} lbs 以下"
    if b is None:
        return f"{a} lbs 以上"
    return f"{a}-{b} lbs"


def brake_text(decoded, line):
    return BRAKES.get(decoded.get("Brake System Type", ""))


def electric(decoded):
    """A battery-electric drive; one with petrol as its second fuel is a range-extended plug-in
    (the Volt's drive in the Ampera and the CT6 plug-in), which has an engine."""
    return (decoded.get("Fuel Type - Primary") == "Electric"
            and decoded.get("Fuel Type - Secondary") not in ("Gasoline", "Diesel"))


def plug_in(decoded):
    return decoded.get("Fuel Type - Primary") == "Electric" and not electric(decoded)


def rpo_text(decoded, line):
    model = decoded.get("Engine Model", "").strip()
    if not model:
        return "モーター" if electric(decoded) else None  # the RPO field is 73 px wide
    m = re.match(r"[A-Z0-9]{3}( \+ [A-Z0-9]{3})?", model)
    if not m:
        return None
    text = m.group(0)
    return text if width(text) <= 72 else text.split(" ")[0]


def displacement_text(decoded, line):
    if electric(decoded):
        return "電気モーター"
    d = decoded.get("Displacement (L)")
    if not d:
        return None
    try:
        return f"{float(d):.1f}L"
    except ValueError:
        return None


def cylinders_text(decoded, line):
    if electric(decoded):
        return "なし"
    n = decoded.get("Engine Number of Cylinders")
    config = decoded.get("Engine Configuration", "")
    if not n:
        return None
    shape = {"V-Shaped": "V", "In-Line": "I"}.get(config)
    rpo = (decoded.get("Engine Model") or "").split(" ")[0]
    if not shape and n == "8":
        shape = "V"  # every GM eight of these years is a V8
    if not shape and n == "4":
        shape = "I"  # GM's fours of these years (Ecotec, Duramax 2.8, 1.4 turbo) are all in-line
    if n == "6" and rpo in SIX_SHAPE:
        shape = SIX_SHAPE[rpo]  # GM's own shape wins: vPIC files the in-line LM2 as a V in most schemas
    if not shape:
        return f"{n}気筒"
    return f"{shape}{n}"


def fuel_text(decoded, line):
    if electric(decoded):
        battery = decoded.get("Battery Type", "")
        return "電気 (リチウムイオン電池)" if "Li" in battery else "電気 (電池)"
    fuel = decoded.get("Fuel Type - Primary", "")
    second = decoded.get("Fuel Type - Secondary", "")
    if not fuel:
        return None
    if plug_in(decoded):
        return "PHEV (充電式ハイブリッド)"
    facts = engine_facts(decoded, "truck")
    words = []
    if fuel == "Diesel":
        words.append("ディーゼル")
        if facts.common_rail or facts.direct:
            words.append("直噴")
    elif facts.direct:
        words.append("直噴")
    elif facts.port:
        words.append("SFI")
    elif fuel == "Gasoline":
        words.append("ガソリン")
    extra = []
    cng, lpg = ("Compressed Natural Gas (CNG)", "Natural Gas"), "Liquefied Petroleum Gas (propane or LPG)"
    gas_ready = (decoded.get("Engine Model", "").upper().startswith("LC8")
                 or {fuel, second} in ({cng[0], lpg}, {cng[1], lpg}))
    if gas_ready:
        # GM's LC8: the 6.0 L petrol V8 prepared for a CNG or LPG conversion (vPIC lists both
        # fuels); which one, if any, the upfitter fitted, the VIN does not say.
        words = ["ガソリン"]
        extra.append("CNG・LPG 対応")
    if fuel in cng and not gas_ready:
        words.append("CNG")
    if fuel == lpg and not gas_ready:
        words.append("LPG")
    if not words:
        words.append("ガソリン")  # flexible fuel or ethanol: a petrol engine that takes E85
    if facts.turbo:
        words.append("ターボ")
    if facts.e100:
        extra.append("E100 対応")
    elif facts.e85:
        extra.append("E85 対応")
    if facts.cylinder_deactivation:
        extra.append("気筒休止")
    if facts.variable_valves:
        extra.append("可変バルブ")
    # GM's BAS engines are hybrids where vPIC files gasoline alone (the 2017-2018 L8B "BAS 3").
    hybrid = None
    if facts.hybrid or facts.bas:
        hybrid = "BAS ハイブリッド" if facts.bas else "ハイブリッド"
    while True:
        text = " ".join(words)
        if extra:
            text += " (" + ", ".join(extra) + ")"
        if hybrid:
            text += ", " + hybrid
        if width(text) <= 245 or not extra:
            return text
        extra.pop()  # the field is narrow: the last detail goes first


def maker_text(decoded, line):
    if electric(decoded):
        return "GM (電気駆動)"
    if not decoded.get("Engine Model") and not decoded.get("Displacement (L)"):
        return None
    maker = decoded.get("Engine Manufacturer", "").strip().lower()
    for word, jp in ENGINE_MAKERS:
        if maker == word or maker.startswith(word + " ") or maker.startswith(word + "/"):
            return jp
    info = decoded.get("Engine Model", "").upper()
    if "DURAMAX" in info or decoded.get("Engine Model", "").startswith(("L5P", "LML", "LGH", "LWN", "LM2", "LZ0")):
        return "GM (デュラマックス ディーゼル)" if decoded.get("Fuel Type - Primary") == "Diesel" else "GM"
    return "GM"
