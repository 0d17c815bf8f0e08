// SPDX-License-Identifier: MIT
// The input field's rule as one table, which the core's tests, both windows'
// paste tests and the command line's tests run: what the field (or a line read
// by zodavavi-decode) keeps of a text.
#pragma once

#include <string_view>

namespace zodavavi::cases {

struct InputRuleCase {
    const char* what;
    std::string_view text;     // UTF-8, as pasted or read
    std::string_view expected; // what the field holds
};

inline constexpr InputRuleCase kInputRuleCases[] = {
    {"blanks around, as copied from a web page", "  1G1JS52MXW8904713  ", "1G1JS52MXW8904713"},
    {"CR LF inside", "1G1JS\r\n52MXW8904713", "1G1JS52MXW8904713"},
    {"tabs, a no-break and an ideographic space inside", "1G1 JS5\t2MX\u00A0W89\u30000 4713", "1G1JS52MXW8904713"},
    {"full width", "１Ｇ１ＪＳ５２ＭＸＷ８９０４７１３", "1G1JS52MXW8904713"},
    {"full-width lower case", "１ｇ１ｊｓ５２ｍｘｗ８９０４７１３", "1G1JS52MXW8904713"},
    {"lower case", "1g1js52mxw8904713", "1G1JS52MXW8904713"},
    {"too long: the first 17 kept", "1G1JS52MXW8904713XYZ", "1G1JS52MXW8904713"},
    {"too long once the blanks are gone", " 1G1JS52MX W8904713 XYZ ", "1G1JS52MXW8904713"},
    {"other letters: upper case, not folded", "äé１ｱ", "ÄÉ1ｱ"},
    {"hyphens between the groups, as some documents write a VIN", "1GNSK-PKD4P-R477782", "1GNSKPKD4PR477782"},
    {"a short hyphenated text", "1G1JS-52M", "1G1JS52M"},
    {"dashes of every kind and the minus signs",
     "1G1\u2010JS\u201152\u2012MX\u2013W8\u20149\u201504\u22127\uFF0D13", "1G1JS52MXW8904713"},
    {"too long once the hyphens are gone", "1GNSK-PKD4P-R477782-XYZ", "1GNSKPKD4PR477782"},
    {"the long-vowel mark is no hyphen", "1Gー1", "1Gー1"},
};

} // namespace zodavavi::cases
