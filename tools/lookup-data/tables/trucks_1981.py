# SPDX-License-Identifier: MIT
"""The truck and MPV tables of model years 1981-2009 for positions 4 to 7 (sections 4_1,
4_2, 5, 6B and 7B), curated by hand from the sources each note names; trucks.py writes
them with WMI and model-year conditions. Each row: (section, further conditions
{position: characters}, notes, entries); an empty condition set is the table of every
truck WMI of 1981-2009. Rows are in file order: the first that holds and has the key
answers, so the more specific rows come first."""
# The compact Tracker's line letters, at CAMI and at Suzuki in Japan.
TRACKER = [
    ('E', '小型 4x2 (トラッカー等)'),
    ('J', '小型 4x4 (トラッカー等)'),
]

TABLES = [
    ('4_1', {}, [
        '; Character 4 of a truck or MPV: gross vehicle weight rating range, in',
        '; pounds, the same scale in every model year. Sources: G1 (2002 Sierra E F',
        '; G; 1999 Venture D), B1 (vPIC GM truck GVWR schemas 1981-1984 to 2009: A',
        '; to M, the weight classes 1A to 6).',
    ], [
        ('A', '3,000 lbs 以下'),
        ('B', '3,001-4,000 lbs'),
        ('C', '4,001-5,000 lbs'),
        ('D', '5,001-6,000 lbs'),
        ('E', '6,001-7,000 lbs'),
        ('F', '7,001-8,000 lbs'),
        ('G', '8,001-9,000 lbs'),
        ('H', '9,001-10,000 lbs'),
        ('J', '10,001-14,000 lbs'),
        ('K', '14,001-16,000 lbs'),
        ('L', '16,001-19,500 lbs'),
        ('M', '19,501-26,000 lbs'),
    ]),
    ('4_2', {}, [
        '; Character 4 of a truck or MPV: brake system. Sources: G1 (2002 Sierra E',
        '; F G hydraulic; 1999 Venture D hydraulic), B1 (vPIC GM truck GVWR and',
        '; brake schemas 1981-2009: A to L hydraulic; 2006-2009 M air and hydraulic).',
    ], [
        ('A', '油圧ブレーキ'),
        ('B', '油圧ブレーキ'),
        ('C', '油圧ブレーキ'),
        ('D', '油圧ブレーキ'),
        ('E', '油圧ブレーキ'),
        ('F', '油圧ブレーキ'),
        ('G', '油圧ブレーキ'),
        ('H', '油圧ブレーキ'),
        ('J', '油圧ブレーキ'),
        ('K', '油圧ブレーキ'),
        ('L', '油圧ブレーキ'),
        ('M', '油圧またはエア ブレーキ (車種による)'),
    ]),
    ('5', {}, [
        '; Character 5 of a truck or MPV: line and chassis (drive). The letters of',
        '; every model year 1981-2009; the sections before this one give the',
        '; letters GM used in some years only, and a letter with another use in',
        '; another era is answered there only. Sources: G1 (2002 Sierra C K), C1',
        '; (P forward control, G vans).',
    ], [
        ('C', 'フルサイズ 4x2 (C/K の C)'),
        ('G', 'フルサイズ バン 4x2 (G バン・エクスプレス・サバナ)'),
        ('K', 'フルサイズ 4x4 (C/K の K)'),
        ('P', 'フォワードコントロール (ステップバン等のシャシー)'),
    ]),
    ('5', {10: 'BCDEFGH'}, [
        '; Trucks of 1981-1987: W the El Camino and Caballero, car-based pickups',
        '; built to 1987. Sources: C1 (W El Camino).',
    ], [
        ('W', 'エルカミーノ・カバレロ (乗用車ベース ピックアップ)'),
    ]),
    ('5', {10: 'CDEFGHJKLMNPRSTVWXY123456789'}, [
        '; Trucks and MPVs of 1982-2009: S and T the compact and midsize line, from',
        '; the first S-10 (1982) to the TrailBlazer, Envoy and Colorado. Sources: B1',
        '; (TrailBlazer S T), C1 (S-10 S T).',
    ], [
        ('S', '小型・中型 4x2 (S-10・ブレイザー・トレイルブレイザー等)'),
        ('T', '小型・中型 4x4 (S-10・ブレイザー・トレイルブレイザー等)'),
    ]),
    ('5', {10: 'FGHJKLMNPRSTVWXY12345'}, [
        '; Trucks and MPVs of 1985-2005: M the rear-drive Astro and Safari vans.',
        '; Sources: C1 (Astro M and L).',
    ], [
        ('M', 'アストロ・サファリ 後輪駆動'),
    ]),
    ('5', {1: '2', 2: 'C', 3: 'KN', 10: 'KLMNPRSTVWXY1234'}, [
        "; CAMI's MPVs of 1989-2004 (2CN, 2CK): E and J the compact Tracker (Geo,",
        '; then Chevrolet) and its Pontiac twin; other WMIs use E for other lines',
        '; (the SRX from 2004). Sources: C1 (E and J compact).',
    ], TRACKER),
    ('5', {1: 'J', 2: 'G', 3: 'CT', 10: 'KLMNPRSTVWXY1234'}, [
        "; The Trackers built by Suzuki in Japan (JGC, JGT): E and J as at CAMI.",
        '; Sources: C1 (E and J compact).',
    ], TRACKER),
    ('5', {10: 'LMNPRSTVWXY1234'}, [
        '; MPVs of 1990-2004: U the front-drive minivans (Lumina APV, Trans Sport,',
        '; Silhouette, then Venture and Montana) of standard length; from 2005 the',
        '; Uplander family keeps the letter. Sources: G1 (1999 Venture U).',
    ], [
        ('U', 'ミニバン 標準ホイールベース (前輪駆動)'),
    ]),
    ('5', {10: 'VWXY1234'}, [
        '; MPVs of 1997-2004: X the extended front-drive minivans (Venture, Trans',
        '; Sport and Montana, Silhouette); in 2005 X is the all-wheel-drive',
        '; Uplander family. Sources: G1 (1999 Venture X), B1 (vPIC 2005 X APV AWD).',
    ], [
        ('X', 'ミニバン ロングホイールベース (前輪駆動)'),
    ]),
    ('5', {10: '123456789'}, [
        '; MPVs of 2001-2009: A the front-drive crossovers with a truck VIN (Aztek',
        '; from 2001, Rendezvous from 2002, HHR from 2006). Sources: B1 (vPIC MPV',
        '; schemas).',
    ], [
        ('A', '前輪駆動 (HHR・ランデブー等 クロスオーバー)'),
    ]),
    ('5', {1: '5', 3: 'RT', 10: '3456789'}, [
        "; Hummer's WMIs of 2003-2009 (5GR the H2, 5GT the H3): N the line of both,",
        '; four-wheel drive. Sources: B1 (Hummer N).',
    ], [
        ('N', 'ハマー H2・H3 系 (4x4)'),
    ]),
    ('5', {1: '2', 10: '5'}, [
        '; Canadian-built MPVs of 2005 (CAMI): L is the Equinox, while the Astro of',
        '; the same year keeps L for all-wheel drive. Sources: B1 (vPIC Chevrolet',
        '; MPV schemas 2006-2009, L Equinox).',
    ], [
        ('L', '小型 SUV (エクイノックス)'),
    ]),
    ('5', {10: '6789'}, [
        '; Trucks and MPVs of 2006-2009, after the Astro: L the small Theta sport',
        '; utilities. Sources: B1 (vPIC MPV schemas 2006-2009: L Equinox, Torrent',
        '; FWD and AWD, Vue from 2008).',
    ], [
        ('L', '小型 SUV (エクイノックス・トレント・ビュー)'),
    ]),
    ('5', {3: 'K', 10: '789'}, [
        '; GMC MPVs of 2007-2009: the Acadia (Lambda) in front or all-wheel drive.',
        '; Sources: B1 (vPIC GMC schemas 2007-2009, R and V Acadia), C1 (R FWD, V AWD).',
    ], [
        ('R', 'ラムダ系 前輪駆動 (アカディア)'),
        ('V', 'ラムダ系 AWD (アカディア)'),
    ]),
    ('5', {3: 'AZ', 10: '89'}, [
        '; Buick and Saturn MPVs of 2008-2009: Enclave and Outlook (Lambda), after',
        '; the Terraza and Relay minivans. Sources: B1 (vPIC Buick and Saturn',
        '; schemas 2008-2009), C1 (R FWD, V AWD).',
    ], [
        ('R', 'ラムダ系 前輪駆動 (エンクレーブ・アウトルック)'),
        ('V', 'ラムダ系 AWD (エンクレーブ・アウトルック)'),
    ]),
    ('5', {3: 'N', 8: 'D7', 10: '9'}, [
        '; Chevrolet MPVs of 2009 with a 3.6 L engine (character 8 D or 7): line V',
        '; is the all-wheel-drive Traverse. Sources: B1 (vPIC 2009 engine schema: D',
        '; 3.6 L direct injection), C1.',
    ], [
        ('V', 'ラムダ系 AWD (トラバース)'),
    ]),
    ('5', {3: 'N', 8: '1NW', 10: '9'}, [
        '; Chevrolet MPVs of 2009 with a 3.5 L or 3.9 L engine (1, N, W): line V is',
        '; the long Uplander. Sources: B1 (vPIC 2009 engine schema), C1.',
    ], [
        ('V', 'ミニバン ロング (アップランダー)'),
    ]),
    ('5', {3: 'N', 10: '9'}, [
        '; Chevrolet MPVs of 2009: R the front-drive Traverse (Lambda); V is the',
        '; all-wheel-drive Traverse or, in Canada, the last long Uplander. Sources:',
        '; B1 (vPIC Chevrolet MPV schema 2009), C1.',
    ], [
        ('R', 'ラムダ系 前輪駆動 (トラバース)'),
        ('V', 'ラムダ系 AWD (トラバース) / ミニバン ロング (アップランダー)'),
    ]),
    ('5', {3: 'Z', 8: '7', 10: '7'}, [
        '; Saturn MPVs of 2007 with the 3.6 L LY7 (character 8 is 7): the Outlook.',
        '; Sources: B1 (vPIC Saturn schema 2007: R and V Outlook with engine 7).',
    ], [
        ('R', 'ラムダ系 前輪駆動 (アウトルック)'),
        ('V', 'ラムダ系 AWD (アウトルック)'),
    ]),
    ('5', {3: 'Z', 8: '1L', 10: '7'}, [
        '; Saturn MPVs of 2007 with the 3.9 L or 3.5 L V6 (1 or L): line V is the',
        '; Relay minivan. Sources: B1 (vPIC Saturn schema 2007: V Relay with engine 1).',
    ], [
        ('V', 'ミニバン ロング (リレー)'),
    ]),
    ('5', {3: 'Z', 10: '7'}, [
        '; Saturn MPVs of 2007: V is the long Relay minivan or the new Outlook',
        '; (Lambda, all-wheel drive); R the front-drive Outlook. Sources: B1 (vPIC',
        '; Saturn schema 2007), C1.',
    ], [
        ('R', 'ラムダ系 前輪駆動 (アウトルック)'),
        ('V', 'ミニバン ロング (リレー) / ラムダ系 AWD (アウトルック)'),
    ]),
    ('5', {10: '56789'}, [
        '; Trucks and MPVs of 2005-2009: U and V the front-drive minivans of the',
        '; Uplander family in two lengths (X was the all-wheel-drive one of 2005).',
        '; Sources: B1 (vPIC 2005 series schemas: U APV, V extended APV, X APV AWD;',
        '; 2006-2009 Uplander and Montana SV6 schemas U and V, V extended).',
    ], [
        ('U', 'ミニバン 標準ホイールベース (前輪駆動: アップランダー等)'),
        ('V', 'ミニバン ロングホイールベース (前輪駆動: アップランダー等)'),
    ]),
    ('5', {10: 'BCDEFGHJKLMNPRSTVWXY12'}, [
        '; Trucks of 1981-2002: H the cutaway chassis, before the all-wheel-drive',
        '; vans took the letter. Sources: C1 (GM truck code lists: H cutaway).',
    ], [
        ('H', 'カッタウェイ シャシー'),
    ]),
    ('5', {10: '3456789'}, [
        '; Trucks and MPVs of 2003-2009: H the all-wheel-drive Express and Savana',
        '; vans. Sources: B1 (vPIC Chevrolet MPV and light truck schemas 2007-2009, H',
        '; Express 1500), C1 (AWD vans from 2003).',
    ], [
        ('H', 'フルサイズ バン AWD (エクスプレス・サバナ)'),
    ]),
    ('5', {10: 'HJKLM'}, [
        '; Trucks and MPVs of 1987-1991: R and V the older full-size line (R/V), kept',
        '; for the crew cab, Suburban and Blazer beside the new C/K. Sources: B1',
        '; (vPIC 1987 R/V conventional schema), C1.',
    ], [
        ('R', 'フルサイズ 4x2 (旧型 R/V)'),
        ('V', 'フルサイズ 4x4 (旧型 R/V)'),
    ]),
    ('5', {10: 'BCDEFGHJKLMNPRSTVWXY12345'}, [
        '; Trucks and MPVs of 1981-2005: L the Astro and Safari with all-wheel',
        '; drive (from 1990). Sources: C1 (Astro M and L), B1.',
    ], [
        ('L', 'アストロ・サファリ AWD'),
    ]),
    ('6B', {3: 'BCDT'}, [
        '; Trucks and incomplete vehicles (WMI third character B, C, D, T): 5 the',
        '; three-ton series of the medium-duty chassis; MPVs never carry it (vPIC',
        '; files 5 as a half-ton trim of the 2009 Escalade). Sources: B1 (vPIC GM light',
        '; duty series schemas 2000-2005: C/K 5 three ton).',
    ], [
        ('5', '3 トン (メキシコ向け等)'),
    ]),
    ('6B', {}, [
        '; Character 6 of a truck or MPV: series (nominal payload class).',
        '; Sources: G1 (2002 Sierra 1 2 6; 1999 Venture 0), B1 (vPIC GM light duty',
        '; series schemas 2000-2005: C/K 1 1500, 2 2500, 3 3500, 5 three ton, 6 7 8',
        '; luxury; S/T 1 half ton, 6 luxury), C1 (4 half ton heavy duty and 9',
        '; incomplete, less certain).',
    ], [
        ('0', '多目的車 (MPV, シリーズ区分なし)'),
        ('1', '1/2 トン (1500 等)'),
        ('2', '3/4 トン (2500 等)'),
        ('3', '1 トン (3500 等)'),
        ('4', '1/2 トン ヘビーデューティ 系'),
        ('6', '1/2 トン 高級仕様 (デナリ・エスカレード等)'),
        ('7', '3/4 トン 高級仕様 系'),
        ('8', '1 トン 高級仕様 系'),
        ('9', '未完成車 (インコンプリート)'),
    ]),
    ('6B', {3: 'N', 5: 'CK', 10: '789'}, [
        "; Chevrolet's full-size MPVs of 2007-2009 (Tahoe, Suburban, Avalanche): the",
        '; series with the trim, 1 to 3 half ton, 4 to 6 three-quarter ton, 7 to 9',
        '; one ton, each LS, LT, LTZ; 0 police and special service. Sources: B1',
        '; (vPIC Chevrolet MPV schemas 2007-2009, C/K 0 to 9).',
    ], [
        ('0', '1/2 トン (警察・特殊用途)'),
        ('1', '1/2 トン (LS)'),
        ('2', '1/2 トン (LT)'),
        ('3', '1/2 トン (LTZ)'),
        ('4', '3/4 トン (LS)'),
        ('5', '3/4 トン (LT)'),
        ('6', '3/4 トン (LTZ)'),
        ('7', '1 トン (LS)'),
        ('8', '1 トン (LT)'),
        ('9', '1 トン (LTZ)'),
    ]),
    ('6B', {1: '5', 5: 'N', 10: '89'}, [
        '; Hummer H2 and H3 of 2008-2009 (line N): the series with the model and',
        '; trim. Sources: B1 (vPIC Hummer schemas 2008 and 2009, N 0 to 9).',
    ], [
        ('0', '3/4 トン (H2 SUT ラグジュアリー)'),
        ('1', '1/2 トン (H3 ベース)'),
        ('2', '3/4 トン (H2 ベース)'),
        ('3', '1/2 トン (H3 アドベンチャー)'),
        ('4', '1/2 トン (H3 ラグジュアリー)'),
        ('5', '1/2 トン (H3X)'),
        ('6', '1/2 トン (H3 アルファ)'),
        ('7', '3/4 トン (H2 アドベンチャー)'),
        ('8', '3/4 トン (H2 ラグジュアリー)'),
        ('9', '3/4 トン (H2 SUT)'),
    ]),
    ('6B', {1: '1', 5: 'L', 10: '5'}, [
        '; The last Astro and Safari with all-wheel drive (2005, line L, built in',
        '; the USA): series 1 the half ton. Sources: C1 (Astro 1 half ton), B1.',
    ], [
        ('1', '1/2 トン (1500 等)'),
    ]),
    ('6B', {5: 'ALRUVXZ', 10: '56789'}, [
        '; Front-drive minivans and crossovers of 2005-2009 (lines A HHR, L Equinox',
        '; and Torrent, R and V Lambda and Uplander, U and X minivans, Z Vue): all',
        '; half ton, the digit a trim level. Sources: B1 (vPIC MPV schemas',
        '; 2005-2009: U, V, X 0 to 3, R and V 1 to 3, A 1 and 2, Z 2 to 6, all half ton).',
    ], [
        ('0', '1/2 トン (グレード 0)'),
        ('1', '1/2 トン (グレード 1)'),
        ('2', '1/2 トン (グレード 2)'),
        ('3', '1/2 トン (グレード 3)'),
        ('4', '1/2 トン (グレード 4)'),
        ('5', '1/2 トン (グレード 5)'),
        ('6', '1/2 トン (グレード 6)'),
        ('7', '1/2 トン (グレード 7)'),
        ('8', '1/2 トン (グレード 8)'),
        ('9', '1/2 トン (グレード 9)'),
    ]),
    ('6B', {5: 'ST', 10: 'Y123456789'}, [
        '; Compact and midsize trucks and utilities of 2000-2009 (lines S and T:',
        '; S-10, Blazer, TrailBlazer, Envoy, Colorado): all half ton, 6 the luxury',
        '; series, the other digits trim levels. Sources: B1 (vPIC series schemas',
        '; 2000-2005: S/T 0 to 2 half ton, 6 luxury; MPV schemas 2006-2009: S/T 1',
        '; to 5 half ton).',
    ], [
        ('0', '1/2 トン (グレード 0)'),
        ('1', '1/2 トン (1500 等)'),
        ('2', '1/2 トン (グレード 2)'),
        ('3', '1/2 トン (グレード 3)'),
        ('4', '1/2 トン (グレード 4)'),
        ('5', '1/2 トン (グレード 5)'),
        ('6', '1/2 トン 高級仕様'),
    ]),
    ('6B', {5: 'UX', 10: 'VWXY1234'}, [
        '; Front-drive minivans of 1997-2004 (Venture, Trans Sport and Montana,',
        '; Silhouette): an MPV series, 1 the upper and 2 the economy trim. Sources:',
        '; G1 (1999 Venture 0), B1 (vPIC 2001 Venture schema: U and X 0 to 2 APV, 1',
        '; luxury, 2 economy).',
    ], [
        ('0', '多目的車 (MPV, シリーズ区分なし)'),
        ('1', '多目的車 (MPV, 上級仕様)'),
        ('2', '多目的車 (MPV, 普及仕様)'),
    ]),
    ('6B', {5: 'W', 10: 'BCDEFGH'}, [
        '; The El Camino and Caballero of 1981-1987 (line W): 8 their own series, a',
        '; car-based pickup. Sources: C1 (GM truck code list: El Camino series).',
    ], [
        ('8', 'エルカミーノ・カバレロ (乗用車ベース)'),
    ]),
    ('7B', {}, [
        '; Character 7 of a truck or MPV: body type (cab and doors). The sections',
        '; before this one choose by line, make and year where a code has two uses',
        '; (2: forward control to 2001, the utility with a pickup bed after).',
        '; Sources: G1 (2002 Sierra 3 4 9; 1999 Venture 6 3), B1 (vPIC GM truck body',
        '; type schemas 2000-2005: 0 incomplete or bus chassis, 1 cutaway, 2 van in',
        '; 2000 and utility from 2004, 3 four doors, 4 two-door pickup, 5 van, 6',
        '; utility, 7 motor home chassis, 8 two-door utility, 9 extended cab), C1',
        '; (a GM truck code list: 2 forward control).',
    ], [
        ('0', 'シャシーのみ'),
        ('1', 'カッタウェイ (ハーフキャブ)・シャシーキャブ'),
        ('3', '4ドア (クルーキャブまたはユーティリティ)'),
        ('4', '2ドア キャブ (レギュラーキャブ)'),
        ('5', 'バン (パネル・乗用)'),
        ('6', 'サバーバン (4ドア ユーティリティ)'),
        ('7', 'モーターホーム シャシー'),
        ('8', '2ドア ユーティリティ (ブレイザー・ジミー等)'),
        ('9', 'エクステンデッド キャブ'),
    ]),
    ('7B', {10: 'BCDEFGHJKLMNPRSTVWXY1'}, [
        '; Trucks and MPVs of 1981-2001: 2 the forward-control body (step vans and',
        '; chassis), before the Avalanche took the code. Sources: B1 (vPIC GM body',
        '; type schema 2000: 2 van), C1 (a GM truck code list: 2 forward control).',
    ], [
        ('2', 'フォワードコントロール (ステップバン等)'),
    ]),
    ('7B', {5: 'W', 10: 'BCDEFGH'}, [
        '; The El Camino and Caballero of 1981-1987 (line W): 0 the two-door sedan',
        '; pickup. Sources: C1 (GM truck code list: sedan pickup), B1.',
    ], [
        ('0', '2ドア セダン ピックアップ'),
    ]),
    ('7B', {5: 'P'}, [
        '; Forward-control chassis (line P: step vans, motor homes): 2 the forward',
        '; control body. Sources: C1 (GM truck code list: 2 forward control).',
    ], [
        ('2', 'フォワードコントロール (P シャシー)'),
    ]),
    ('7B', {5: 'UX'}, [
        '; Front-drive minivans (lines U and X): the number of doors, two front',
        '; doors and one or two sliding doors. Sources: G1 (1999 Venture: 3 four',
        '; doors, 6 three doors), B1 (vPIC 2006-2009 Uplander: 3 van with 4 doors).',
    ], [
        ('3', '4ドア ミニバン (スライドドア 2枚)'),
        ('6', '3ドア ミニバン (スライドドア 1枚)'),
    ]),
    ('7B', {3: 'Z', 5: 'V', 8: '7', 10: '7'}, [
        "; Saturn's 2007 Outlook (line V, engine 7): four doors. Sources: B1 (vPIC",
        '; Saturn schema 2007).',
    ], [
        ('3', '4ドア ユーティリティ'),
    ]),
    ('7B', {3: 'NZ', 5: 'V', 8: '1LNW', 10: '79'}, [
        "; The last long minivans: Saturn's 2007 Relay and Chevrolet's 2009 Uplander",
        '; (line V with a 3.5 L or 3.9 L V6). Sources: B1 (vPIC Saturn schema 2007,',
        '; 2009 engine schema).',
    ], [
        ('3', '4ドア ミニバン (スライドドア 2枚)'),
        ('6', '3ドア ミニバン (スライドドア 1枚)'),
    ]),
    ('7B', {3: 'Z', 5: 'V', 10: '7'}, [
        "; Saturn's line V of 2007 is the Relay minivan or the Outlook crossover,",
        '; both with four doors. Sources: B1 (vPIC Saturn schema 2007), C1.',
    ], [
        ('3', '4ドア ミニバン / 4ドア ユーティリティ'),
    ]),
    ('7B', {3: 'AMNZ', 5: 'V', 10: '5678'}, [
        '; The long minivans of 2005-2008 (line V of Chevrolet, Pontiac, Saturn and',
        '; Buick: Uplander, Montana SV6, Relay, Terraza); V is a Lambda crossover',
        '; from 2007 on at GMC and from 2008 at Buick and Saturn. Sources: B1 (vPIC',
        '; 2006-2008 Uplander schemas: D V van with 4 doors).',
    ], [
        ('3', '4ドア ミニバン (スライドドア 2枚)'),
        ('6', '3ドア ミニバン (スライドドア 1枚)'),
    ]),
    ('7B', {1: '5', 3: 'T', 10: '678'}, [
        "; Hummer's 5GT of 2006-2008 is the H3 sport utility: 3 its four doors.",
        '; Sources: B1 (vPIC Hummer schemas 2007-2008), C1.',
    ], [
        ('3', '4ドア ユーティリティ (H3)'),
    ]),
    ('7B', {1: '5', 3: 'T', 10: '9'}, [
        "; Hummer's 5GT of 2009: the H3 or the H3T pickup, both with four doors.",
        '; Sources: B1 (vPIC Hummer schema 2009), C1.',
    ], [
        ('3', '4ドア ユーティリティ (H3) / 4ドア クルーキャブ (H3T)'),
    ]),
    ('7B', {3: 'CTBD'}, [
        '; Chevrolet and GMC trucks (pickups and chassis): 3 is the crew cab.',
        '; Sources: G1 (2002 Sierra: 3 four-door crew cab).',
    ], [
        ('3', '4ドア クルーキャブ'),
    ]),
    ('7B', {3: 'NRY', 10: '23456789'}, [
        '; Chevrolet, Hummer and Cadillac MPVs of 2002-2009: 2 the four-door utility',
        '; with a pickup bed (Avalanche, Escalade EXT, H2 SUT). Sources: B1 (vPIC',
        '; Chevrolet MPV schemas 2006-2009: C/K 2 Avalanche; Hummer 2007: N 2 SUT).',
    ], [
        ('2', '4ドア ピックアップ型 ユーティリティ (アバランチ・H2 SUT 等)'),
    ]),
    ('7B', {5: 'GLM'}, [
        '; Full-size vans (G) and the Astro and Safari (M, L): 5 the van body, 9 the',
        '; extended body. Sources: B1 (vPIC Express schemas 2007-2009: G 5 and 9',
        '; vans), C1 (Astro 15 standard, 19 extended).',
    ], [
        ('5', 'バン (標準ボディ)'),
        ('9', 'エクステンデッド バン (ロングボディ)'),
    ]),
    ('7B', {5: 'H', 10: '3456789'}, [
        '; All-wheel-drive Express and Savana vans of 2003-2009: 5 the van body, 9',
        '; the extended body. Sources: B1 (vPIC Express schemas 2007-2009: H 5 and 9).',
    ], [
        ('5', 'バン (標準ボディ)'),
        ('9', 'エクステンデッド バン (ロングボディ)'),
    ]),
    ('7B', {3: 'NKRYAHMZ'}, [
        '; MPVs of the other makes (Chevrolet, GMC, Hummer, Cadillac, Buick,',
        '; Oldsmobile, Pontiac, Saturn MPVs): 3 the four-door utility, 6 the',
        '; Suburban-length utility. Sources: G1 (2002 Sierra: 3 crew cab or utility),',
        '; B1 (vPIC MPV schemas 2006-2009: 3 Tahoe, Yukon, TrailBlazer; 6 Suburban,',
        '; Yukon XL).',
    ], [
        ('3', '4ドア ユーティリティ'),
        ('6', '4ドア ユーティリティ ロング (サバーバン・ユーコン XL 等)'),
    ]),
]
