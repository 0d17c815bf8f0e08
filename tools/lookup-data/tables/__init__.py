# SPDX-License-Identifier: MIT
"""The curated tables of the generators of data/zodavavi-utf8.ini: data only, each
written by hand from the sources its comments name, and the only place to change
that part of the file. They import nothing but each other; the rules that read them
are in vin.py, vpic_text.py and the generators."""
