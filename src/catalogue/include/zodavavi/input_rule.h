// SPDX-License-Identifier: MIT
// The input field's rule (EditVIN), for whoever sets its text: the form model,
// both windows' edits and the command line, which reads VINs as the field would
// hold them.
//
// Defined in: input_rule.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <zodavavi/rules.h>

namespace zodavavi {

// The input field's rule, for every edit whoever makes it (typing, a paste, the
// program) and for each VIN the command line reads:
// 1. blanks, tabs and line breaks anywhere are dropped (every character Unicode
//    calls white space, the ideographic space U+3000 and no-break space too),
//    and so are hyphens and dashes, which some documents write between a VIN's
//    groups ("1GNSK-PKD4P-R477782"): U+002D, U+2010 to U+2015, the minus sign
//    U+2212 and the full-width U+FF0D. The long-vowel mark "ー" (U+30FC) is no
//    hyphen and stays;
// 2. full-width letters and digits ("１Ｇ１ｊｓ") become their ASCII forms;
// 3. every letter becomes upper case (Unicode simple case mapping, so "ä" too);
// 4. at most kMaxVinLength characters are kept, the rest dropped.
// Invalid UTF-8 bytes become U+FFFD, one character each.
std::string normalizeVinInput(std::string_view text);

// The same rule, applied without allocating to the usual input (ASCII of at
// most kMaxVinLength bytes, as a typed or read VIN is): the one fast path of the
// form model and the command line.
class VinInput {
public:
    // The text the field holds for `input`; valid until the next call.
    std::string_view take(std::string_view input);

private:
    std::array<char, kMaxVinLength> m_buffer{};
    std::string m_other; // for any other input
};

// An edit of the input field as the field is to keep it: its text and the cursor,
// counted in characters from the start.
struct InputEdit {
    std::string text;
    std::size_t cursor = 0;
};

// What an edit of the input field keeps, whoever made it (typing, a paste over
// a selection, a drop): `before` is the text the field held, `after` what the
// edit made of it (a paste has replaced the selection) and `cursor` the cursor
// after the edit, in characters. The rule's drops and folds apply to the whole
// of `after` first, with the cursor counted in what they keep. An edit that
// would still take the text past kMaxVinLength characters keeps only as much of
// what it inserted as fits, so that nothing after the cursor is pushed out (a
// paste over the whole text keeps its first kMaxVinLength characters), and the
// cursor stands after the kept part. nullopt when nothing of the insertion
// fits: the field keeps `before` (typing into a full field changes nothing).
std::optional<InputEdit> fitInputEdit(std::string_view before, std::string_view after, std::size_t cursor);

} // namespace zodavavi
