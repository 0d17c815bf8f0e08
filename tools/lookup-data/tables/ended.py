# SPDX-License-Identifier: MIT
"""The last model year of models whose last vPIC schema still runs on, for both layouts.

vPIC leaves the end of the last schema GM filed for a model open ("(MY2022-"), and applies
such a schema to every later model year, so for a VIN of a year after the model ended it
describes a vehicle that was never built. The generators name no model (and no engine,
body or drive) for the years after these, and vpic_check.py counts such VINs apart.
A schema named for one year ("- 2016", "(2017)") keeps that year by its name alone
(vpic.own_last) and needs no row here.

Each row gives the source that decides it; the model names are vPIC's.
"""

MODEL_LAST = {
    # Chevrolet's release of 2022-03-22 and Automotive News: the sixth-generation Camaro
    # retired at the end of model year 2024 (Lansing Grand River).
    "Camaro": 2024,
    # GM (spokesman Kevin Kelly): Malibu production ended in November 2024, the 2025
    # the last model year.
    "Malibu": 2025,
    # The Toyota-built Prizm of NUMMI, filed under 1Y1 in a 2002 schema left open.
    "Geo Prizm": 2002,
    # The 2022 Silverado 1500 LTD and Sierra 1500 Limited carried the previous pickup on for
    # model year 2022 alone (GM's 2023 line-up has neither).
    "Silverado LTD": 2022, "Sierra Limited": 2022,
    # GM Korea ended the Encore (not the Encore GX) at Bupyeong in November 2022 and the
    # Spark at Changwon in August 2022, both after model year 2022 (GM Authority, 2022-12
    # and 2022-04, quoting GM).
    "Encore": 2022, "Spark": 2022,
    # Chevrolet: "The 2024 Traverse Limited will be available for a short period" beside
    # the new 2024 Traverse (GM Authority, 2024-02, quoting Chevrolet).
    "Traverse Limited": 2024,
    # Cadillac ended the XT4 at Fairfax in January 2025 ("no 2026 model year"; GM
    # spokesman quoted by Carscoops and Automotive News, 2024-11), and the XT6 at Spring
    # Hill after model year 2025 (GM memo reported by CNBC, 2024).
    "XT4": 2025, "XT6": 2025,
    # Cadillac (vice-president John Roth's letter, reported 2025-10 by auto123 and
    # AutoGuide): the CT4 and the CT5 of today end after model year 2026. The XT5 of the
    # 2026 filing ends with 2026 too; Cadillac announced an all-new XT5 for 2027, whose
    # codes are filed in no copy the data is made from, so its VIN gives 不明 rather than
    # the old car's meanings.
    "CT4": 2026, "CT5": 2026, "XT5": 2026,
    # The first Bolt's line at Orion ended with model year 2023 (Chevrolet's letter to
    # dealers, 2023-04); the Cruise AV was built on it. The Cruise Origin never went into
    # series production (halted in November 2023, suspended in July 2024; GM stopped
    # funding Cruise in December 2024, AP).
    "Bolt Incomplete": 2023, "Cruise AV": 2023, "Cruise Origin AV": 2024,
    # BrightDrop: the Zevo of 5G5 was the early Michigan-built van (series production at
    # CAMI from 2023); GM Canada ended all BrightDrop production in October 2025, with no
    # 2026 models (GM Canada's release, 2025-10-22).
    "Zevo": 2023, "BrightDrop": 2025,
    # Honda ended the GM-built Acura ZDX before model year 2026 ("ceased development and
    # production of the ZDX for the 2026 model and beyond", Jiji Press, 2025-09-25).
    "ZDX": 2025,
    # The Onix of 3G1: GM Mexico filed it from 2023 on, though it reported the end of its
    # production at San Luis Potosi in 2022 (GM Authority, 2022-02 and 2022-06); nothing
    # shows one of model year 2027.
    "Onix": 2026,
}

# Models that a WMI's own schema names under a name other makes' models share: GM retired
# Holden in 2020 ("General Motors to axe Holden", GM's statement of 2020-02-17); the
# Holden Acadia (1GH) and Holden Equinox (3G0) schemas of 2021 are the last.
WMI_MODEL_LAST = {("1GH", "Acadia"): 2021, ("3G0", "Equinox"): 2021}
