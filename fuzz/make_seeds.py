#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets from the test fixtures.

Run from anywhere; rewrites fuzz/corpus/lookup, fuzz/corpus/form and
fuzz/corpus/decode. A lookup seed is section NUL key NUL file-bytes; a form seed
is raw material for the command sequence (VIN texts the tests use); a decode
seed is VIN NUL file-bytes.
"""
import pathlib

here = pathlib.Path(__file__).resolve().parent

TAGGED = (
    "[1]\n1=1/1\n[2]\nG=2/G\n[3]\n1=3/1\nC=3/C\n[VIN_SYSTEM]\n1=VS/1\n2=VS/2\n"
    "[45]\nJS=45/JS\n[6]\n5=6/5\n[7]\n2=7/2\n"
    "[8_1]\nM=8_1/M\n[8_2]\nM=8_2/M\n[8_3]\nM=8_3/M\n[8_4]\nM=8_4/M\n[8_6]\nM=8_6/M\n"
    "[4_1]\nE=4_1/E\n[4_2]\nE=4_2/E\n[5]\nK=5/K\n[6B]\n1=6B/1\n[7B]\n4=7B/4\n"
    "[8B_1]\nT=8B_1/T\n[8B_2]\nT=8B_2/T\n[8B_3]\nT=8B_3/T\n[8B_4]\nT=8B_4/T\n[8B_6]\nT=8B_6/T\n"
    "[10]\nW=10/W\nX=10/X\n[11]\n8=11/8\nE=11/E\n"
).encode()

# (name, section, key, file bytes); names and keys are UTF-8 as the program asks.
LOOKUP = [
    ("case", "general", "NAME", b"[General]\nName=Alpha"),
    ("duplicate-key", "General", "js", b"[General]\nJS=upper\njs=lower"),
    ("empty-value", "General", "EmptyVal", b"[General]\nEmptyVal=\nblank=   "),
    ("no-equals", "General", "NoEquals", b"[General]\nNoEquals"),
    ("quotes", "Q", "dq", b"[Q]\ndq=\"double\"\nsq='single'\ndq_pad=\"  padded  \"\n"
     b"mis1=\"mismatch'\ndbl=\"\"double\"\"\nlone_dq=\"\ncomment_after=\"val\" ; comment"),
    ("blanks", "Blanks", "k4", b"[Blanks]\n   k4   =   value with inner   spaces   \n\tk\t=\tv\t"),
    ("spaced-header", "Spaced Section", "inner", b"  [  Spaced Section  ]  \r\ninner=4\r"),
    ("header-trailing", "Head", "a", b"[Head] trailing text\na=1"),
    ("no-close", "Prev", "c", b"[Prev]\n[NoClose\nc=3"),
    ("duplicate-section", "D", "dup", b"[D]\ndup=first\ndup=second\n[D]\nx=1"),
    ("semicolon", "C", "key5", b"[C]\n;key5=commented\nkey5=real5"),
    ("equals", "E", "k", b"[E]\nk=a=b=c\nj = = v"),
    ("cp932", "表示", "ソフト", "[表示]\nソフト=表示能力".encode("cp932")),
    ("cp932-trail-backslash", "設定", "次", "[設定]\nパス=C:\\dir\\表\n次=next".encode("cp932")),
    ("cp932-trail-bracket", "江", "k", "[江]\nk=river\n[ー]\nk=long".encode("cp932")),
    ("cp932-invalid", "S", "k", b"[S]\nk=a\x80\xFDb\x82\xA0\nj=\x82\xA0\x82"),
    ("utf8", "表示", "ソフト", "[表示]\nソフト=表示能力".encode()),
    ("utf8-bom", "S", "k", b"\xEF\xBB\xBF[S]\nk=a\xFFb"),
    ("utf16", "S", "k", b"\xFF\xFE" + "[S]\nk=あ".encode("utf-16-le") + b"\xFF\xDB"),
    ("long-value", "S", "k", b"[S]\nk=" + b"v" * 1022 + "あ".encode("cp932")),
    ("nul", "S", "k", b"[S]\nk=before\x00after\n[T\x00]\nk=1"),
    ("tagged-car", "45", "JS", TAGGED),
    ("tagged-truck", "8B_1", "T", TAGGED),
    ("conditional", "11", "1G1JS52MXW8904713",
     b"[11 10=X]\n8=x\n[11 1=1 3=1 10=VW]\n8=cond\n[11  10=W]\n8=bad\n[11 10=W stray]\n8=bad\n"
     b"[11 0=1]\n8=bad\n[11 10=w]\n9=other\n[11]\n8=plain\n[45 3=1]\nJS=line\n" + TAGGED),
]

FORM = [
    ("sample", b"1G1JS52MXW8904713"),
    ("sample-lower", b"1g1js52mxw8904713zz"),
    ("wrong-check", b"1G1JS52M0W8904713"),
    ("short", b"1G1JS52MXW890471"),
    ("zeros", b"00000000000000000"),
    ("truck", b"1GCEK14TXXE123456"),
    ("wide", "１Ｇ１ｊｓ５２ｍＸＷ８９０４７１３".encode()),
]


# (name, VIN, lookup seed whose file it decodes through)
DECODE = [
    ("tagged-car", "1G1JS52MXW8904713", "tagged-car"),
    ("tagged-truck", "1GCEK14TXXE123456", "tagged-truck"),
    ("conditional", "1G1JS52MXW8904713", "conditional"),
    ("conditional-truck", "2GCEK13T661195420", "conditional"),
    ("cp932", "1G1JS52MXW8904713", "cp932-trail-backslash"),
    ("utf16", "1G1JS52MXW8904713", "utf16"),
    ("long-value", "1G1JS52MXW8904713", "long-value"),
    ("wide", "１Ｇ１ｊｓ５２ｍＸＷ８９０４７１３", "tagged-car"),
    ("unchecked", "!1G1JS52M0W8904713", "tagged-car"),
]


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


for name, section, key, data in LOOKUP:
    write(here / "corpus" / "lookup", name, section.encode() + b"\0" + key.encode() + b"\0" + data)
for name, data in FORM:
    write(here / "corpus" / "form", name, data)
files = {name: data for name, _, _, data in LOOKUP}
for name, vin, lookup in DECODE:
    write(here / "corpus" / "decode", name, vin.encode() + b"\0" + files[lookup])
