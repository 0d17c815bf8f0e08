# SPDX-License-Identifier: MIT
"""vPIC's answer and the file's decoding read as facts that compare, for vpic_check.py and
branded_check.py: the year, make, model, litres, cylinders, fuel kind and body kind of each.

Python 3 standard library only.
"""
import collections
import re

import vin
import vpic

UNKNOWN = "不明"


def difference_report(differences):
    """(figure lines, list lines) of the differences [(fact, reason, VIN, year, vPIC's value,
    the file's text, vPIC's model)]: their count and the count of each fact and reason, and
    one tab-separated line each, by fact, reason and VIN."""
    by_reason = collections.Counter((d[0], d[1]) for d in differences)
    figures = [f"  differences: {len(differences)}"]
    for (fact, why), n in sorted(by_reason.items(), key=lambda kv: (kv[0][0], -kv[1])):
        figures.append(f"    {fact:<10} {n:5d}  {why}")
    lines = [f"{fact}\t{vin_text}\t{year}\tvPIC: {want} ({model})\tfile: {got}\t{why}"
             for fact, why, vin_text, year, want, got, model in sorted(differences, key=lambda d: (d[0], d[1], d[2]))]
    return figures, lines


def fill_positions(picked, positions, pools, allowed=lambda q, c: True, default=lambda q: "1"):
    """picked ({position: character}) with each of the positions it lacks filled with the
    character most patterns of the first pool that names one there vote for, among those
    that still fit what is picked (allowed(q, c) limits the characters; a tie goes to the
    earlier character), else default(q)."""
    for q in positions:
        if q in picked:
            continue
        for pool in pools:
            votes = collections.Counter()
            for pkeys, *_ in pool:
                if q in pkeys and all(picked.get(p) is None or picked[p] in c for p, c in pkeys.items()):
                    votes.update(c for c in pkeys[q] if allowed(q, c))
            if votes:
                picked[q] = max(votes, key=lambda c: (votes[c], -vin.VIN_CHARACTERS.index(c)))
                break
        else:
            picked[q] = default(q)
    return picked


def pattern_vins(patterns, wmi, year, filing, positions, wanted, make_vin):
    """(VIN, vPIC's answer {element: value}) for each pattern of the wanted elements of the
    WMI's schemas filed for the year, a VIN made by make_vin(wmi, year, keys, the schema's
    patterns, the filing's) from it, each VIN once; vPIC's answer by its matching rules
    (vpic.decode) on the positions given."""
    seen = set()
    for schema, first, last, name in patterns.links.get(wmi, []):
        if not vpic.filed(first, last, year):
            continue
        mine = [({p: c for p, c in k.items() if p in positions}, element, value, n)
                for k, element, value, n in patterns.by_schema[schema]]
        for keys, element, value, n in mine:
            if element not in wanted:
                continue
            made = make_vin(wmi, year, keys, mine, filing.patterns)
            if made in seen:
                continue
            seen.add(made)
            answer, _ = vpic.decode(filing.patterns, {p: made[p - 1] for p in positions}, filing.model_schemas)
            yield made, answer


def fuel_kind(primary, secondary=""):
    both = f"{primary} {secondary}"
    if not primary:
        return None
    if {primary, secondary} == {"Gasoline", "Compressed Natural Gas (CNG)"}:
        return "CNG bi-fuel"  # GM's bi-fuel engines, filed either way round
    if primary == "Electric":
        return "plug-in hybrid" if secondary in ("Gasoline", "Diesel") else "electric"
    if secondary == "Electric":
        return "hybrid"  # a flexible-fuel hybrid too (GM's two-mode 6.0 L, "FFV/Electric")
    if re.search(r"Flexible|Ethanol|E85", both):
        return "flex"
    # Otherwise the primary fuel (a secondary gas or petrol is an alternative the engine
    # is prepared for, not what it runs on as built).
    if primary == "Diesel":
        return "diesel"
    if "Natural Gas" in primary:
        return "natural gas"
    if "Petroleum Gas" in primary:
        return "LPG"
    if "Hydrogen" in primary or "Fuel Cell" in primary:
        return "fuel cell"
    if primary == "Gasoline":
        return "gasoline"
    return primary


def our_fuel_kind(text):
    if not text or text == UNKNOWN:
        return None
    if re.search(r"PHEV|充電式|レンジエクステンダー|プラグイン", text):
        return "plug-in hybrid"
    if "ハイブリッド" in text:
        return "hybrid"
    if "燃料電池" in text:
        return "fuel cell"
    if "電気" in text:
        return "electric"
    if "ディーゼル" in text:
        return "diesel"
    if re.search(r"E85|E100|フレックス", text):
        return "flex"
    if "CNG 併用" in text:
        return "CNG bi-fuel"
    if "CNG・LPG 対応" in text:
        return "CNG or LPG ready"  # GM's LC8, which vPIC files as either gas, the other second
    if "CNG" in text or "天然ガス" in text:
        return "natural gas"
    if "LPG" in text:
        return "LPG"
    if text.startswith("なし"):
        return None
    return "gasoline"


BODY_KINDS = [  # vPIC Body Class (regular expression) -> kind
    (r"^Pickup", "pickup"), (r"Sport Utility|Crossover Utility", "SUV"), (r"^Minivan", "minivan"),
    (r"Cargo Van|^Van$|Step Van", "van"), (r"^Incomplete - Cutaway", "cutaway"),
    (r"^Incomplete - (Chassis Cab|Commercial Chassis|Stripped|Motor Home)|^Incomplete$", "chassis"),
    (r"Bus", "bus"), (r"^Sedan", "sedan"), (r"^Coupe", "coupe"), (r"^Hatchback", "hatchback"),
    (r"^Convertible|^Roadster", "convertible"), (r"^Wagon", "wagon"), (r"^Limousine", "limousine"),
    (r"Ambulance|Hearse|Motorhome|Fire", "special"), (r"^Truck", "truck"),
]


OUR_BODIES = [  # the file's words -> kind
    (r"ピックアップ", "pickup"), (r"SUV|スポーツ ユーティリティ", "SUV"), (r"ミニバン", "minivan"),
    (r"カッタウェイ", "cutaway"), (r"キャブシャシ|シャシ", "chassis"), (r"バス", "bus"),
    (r"ステップバン|バン", "van"), (r"セダン", "sedan"), (r"クーペ", "coupe"), (r"ハッチバック", "hatchback"),
    (r"コンバーチブル|ロードスター", "convertible"), (r"ワゴン", "wagon"), (r"リムジン", "limousine"),
    (r"霊柩車|救急車|モーターホーム", "special"), (r"トラック", "truck"),
]


def kind_of(text, table):
    if not text:
        return None
    for rx, kind in table:
        if re.search(rx, text):
            return kind
    return None


def number(text, rx):
    m = re.search(rx, text or "")
    return m.group(1) if m else None


def vpic_facts(answer, names):
    facts = {"year": answer.get("__year"), "make": answer.get("__make")}
    if answer.get("Model"):
        facts["model"] = answer["Model"]
    d = answer.get("Displacement (L)")
    try:
        facts["litres"] = "%.1f" % float(d) if d else None
    except ValueError:
        facts["litres"] = None
    c = answer.get("Engine Number of Cylinders")
    facts["cylinders"] = str(int(float(c))) if c and re.fullmatch(r"\d+(\.0)?", c) else None
    facts["fuel"] = fuel_kind(answer.get("Fuel Type - Primary", ""), answer.get("Fuel Type - Secondary", ""))
    facts["body"] = kind_of(answer.get("Body Class"), BODY_KINDS)
    return {k: v for k, v in facts.items() if v}


# The file's make names (the first word of each make the field names) -> vPIC's.
MAKE_NAMES = {"シボレー": "Chevrolet", "GMC": "GMC", "ビュイック": "Buick", "キャデラック": "Cadillac",
              "ポンティアック": "Pontiac", "サターン": "Saturn", "ハマー": "Hummer", "オールズモビル": "Oldsmobile",
              "ホールデン": "Holden", "オペル": "Opel", "ボクスホール": "Vauxhall", "サーブ": "SAAB",
              "ブライトドロップ": "BrightDrop", "ホンダ": "Honda", "アキュラ": "Acura", "いすゞ": "Isuzu",
              "スズキ": "Suzuki", "ジオ": "Geo", "クルーズ": "Cruise", "大宇": "Daewoo"}


def our_make(text):
    """The make the MAKE field names: one vPIC make name, or None where it names none or
    several ("GMC・ポンティアック MPV", "ジオ / シボレー")."""
    head = (text or "").split(" (")[0]
    found = {MAKE_NAMES.get(part.strip().split(" ")[0]) for part in re.split(r" / |・", head) if part.strip()}
    return found.pop() if len(found) == 1 else None


def our_year(text):
    """The model year the field shows, where it shows one year alone ("2027年")."""
    m = re.fullmatch(r"(\d{4})年", text or "")
    return m.group(1) if m else None


def truck_vin(row):
    """The truck layout's VINs (a letter, 9 or 0 in position 3), whose body is BODY TYPE; the
    MPVs with a car digit there (KL4, KL7 ...) keep it in BODY(GM) STYLE."""
    text = row.get("vin") or ""
    return len(text) < 3 or not vin.car_layout(text)


DRIVE = r"(前輪駆動|後輪駆動|4WD|AWD|2WD)"


def drive_dropped(line):
    """The model line without the drive the generators add to the model's name
    ("ボルト (Volt, 前輪駆動)", "スパーク (前輪駆動)")."""
    line = re.sub(r" \(" + DRIVE + r"\)$", "", line)
    return re.sub(r", " + DRIVE + r"\)$", ")", line)


def our_facts(row, names):
    lines = (row.get("car_line") or "").split("\n")
    model_line = drive_dropped(lines[-1] if lines else "")
    # The longest name the line starts with; one name may stand for two vPIC models (R/V).
    models, best = set(), 0
    for en, jas in names.items():
        for ja in jas:
            if model_line.startswith(ja) and len(ja) >= best:
                if len(ja) > best:
                    models, best = set(), len(ja)
                models.add(en)
    model = models
    litres = number(row.get("displacement"), r"(\d+\.\d)\s*L")
    cyl_text = row.get("cylinders") or ""
    cylinders = number(cyl_text, r"(\d+)")
    body_text = row.get("restraint") if truck_vin(row) else row.get("body_style")
    body_text = (body_text or "").split("・拘束装置")[0]
    return {"model": model, "model_text": model_line, "litres": litres, "cylinders": cylinders,
            "fuel": our_fuel_kind(row.get("fuel_system")), "fuel_text": row.get("fuel_system"),
            "body": kind_of(body_text, OUR_BODIES), "body_text": body_text,
            "rpo": row.get("rpo_code") or "", "displacement_text": row.get("displacement"),
            "cylinders_text": cyl_text, "make": our_make(row.get("make")), "make_text": row.get("make"),
            "year": our_year(row.get("model_year")), "year_text": row.get("model_year"), "vin": row.get("vin", "")}
