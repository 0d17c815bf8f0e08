# SPDX-License-Identifier: MIT
"""GM's WMIs, and the model years of those whose use vPIC's links do not tell."""

# The WMIs whose positions 4 to 8 and 11 carry GM's own codes: vPIC's WMIs of
# General Motors LLC (query: Manufacturer.Name 'GENERAL MOTORS LLC', three-character
# WMIs), and the partners' WMIs that vPIC files for GM-brand vehicles built to GM's
# VIN layout: NUMMI's 1Y1 and 5Y2, CAMI's 2C0, GM Daewoo's KLA and the Suzuki-brand
# KL5, Shanghai GM's LRB and LRE, Opel's W04, W06, W08 and W0L, Isuzu's J81, J8B,
# J8D and J8Z. Left out: NUMMI's Toyota WMI 1NX, Nissan's 3N6 (also on the
# Chevrolet City Express, in Nissan's layout), Saab's YS3 and YK1 (Saab's layout),
# Holden Industries' 12H (trailers, not GM Holden), and ADM (no schema).
GM_WMIS = sorted(set("""
1G0 1G1 1G2 1G3 1G4 1G5 1G6 1G7 1G8 1GA 1GB 1GC 1GD 1GE 1GG 1GH 1GJ 1GK 1GM 1GN 1GT 1GY
2C1 2C2 2CG 2CK 2CN 2CT 2G0 2G1 2G2 2G3 2G4 2G5 2G6 2G7 2G8 2GA 2GB 2GC 2GD 2GE 2GH 2GJ 2GK 2GN 2GT
3G0 3G1 3G2 3G3 3G4 3G5 3G7 3GB 3GC 3GD 3GG 3GK 3GM 3GN 3GP 3GS 3GT 3GY
4G1 4G2 4G3 4G5 4GD 4GL 4GT 4KB 4KD 4KL 4NS 4NT 4NU 4W1 4W5
5G2 5G3 5G5 5G8 5GA 5GD 5GN 5GR 5GT 5GZ 5S3
6G1 6G2 6G3 J8C J8T JG1 JG2 JGC JGT KL1 KL2 KL4 KL7 KL8 LSG W0V
1Y1 5Y2 2C0 KLA KL5 LRB LRE W04 W06 W08 W0L J81 J8B J8D J8Z
""".split()))


# GM's WMIs that vPIC files no schema for, so GM_WMIS leaves them
# out: ADM, GM South Africa's (the Hummer H3 of Port Elizabeth, 2006-2010),
# and GM's South American makers 9BG (Brazil), 8AG (Argentina) and 8GG (Chile)
# (public WMI tables, R3). Named here as GM's, never as another maker's; their
# positions 4 to 8 follow layouts this file does not read (but the H3's).
EXTRA_GM = {"ADM": (2006, 2010), "9BG": (1981, None), "8AG": (1981, None), "8GG": (1981, None)}
# GM's makers abroad whose VINs keep their own layout of positions 4 to 8 (and
# mostly 11), and that vPIC files under other manufacturers or not at all (public
# WMI tables, R3): Saab (YS3; GM's from 1990 to 2010, vPIC: Saab Cars North
# America), GM-Holden before November 2002 (6H8; 17-character VINs from the VN
# Commodore of 1988), and GM Daewoo's and GM Korea's export codes KL3 and KLY. Named
# here with their own makers; their positions 4 to 8 and 11 are not read.
OTHER_MARKETS = {"YS3": (1981, 2011), "6H8": (1988, 2003), "KL3": (1981, None), "KLY": (1981, None)}
# The model years of GM WMIs where vPIC's schema links tell less than GM's own
# use of them: W0L, Adam Opel's and Vauxhall's WMI until 30 June 2017 (model year
# 2018 at the latest; opel-infos.de VIN tables, R4), W0V, Opel Automobile's WMI
# from 1 July 2017 (R4), 6G1, GM-Holden's from November 2002 until Holden's last
# car of October 2017 (R3; vPIC links only the US Caprice of 2011-2013), and
# KL1, GM Korea's Chevrolet WMI after vPIC's last link (2013): the Cruze, Trax and
# Captiva it exports were built to 2018 and later.
SPANS = {"W0L": (1981, 2018), "W0V": (2017, None), "6G1": (2003, 2017), "KL1": (2004, None)}
# GM's WMIs abroad whose VINs need not keep position 7's rule (MARKET_YEARS, tables/layouts.py):
# their texts that change with the model year are keyed on position 10 alone, over
# the years of their use, which are fewer than 31 (W0L: 1981-2018, where J is 1988
# or 2018). A code of two years with different texts gives no text.
BY_CODE = {"W0L": (1981, 2018), "W0V": (2017, 2039), "YS3": (1981, 2011), "6H8": (1988, 2003),
           "6G1": (2003, 2017), "KL1": (2004, 2033), "LSG": (1999, 2028)}
# WMIs left out although their manufacturer is named: Mitsubishi Fuso's trucks
# filed under Mitsubishi Motors (JW6, JW7).
LEFT_OUT = {"JW6", "JW7"}
