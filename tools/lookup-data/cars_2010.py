# SPDX-License-Identifier: MIT
"""Car sections of model years 2010-2026 (used by cars.py)."""


def sections(vpic, wmi_years, report):
    return {}
