// SPDX-License-Identifier: MIT
// The input field's rules (EditVIN), for whoever sets its text: the form model,
// both windows' edits and the command line, which reads VINs as the field would
// hold them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules.h"

namespace zodavavi {

// The input field's rule, for every edit whoever makes it (typing, a paste, the
// program) and for each VIN the command line reads:
// 1. blanks, tabs and line breaks anywhere are dropped (every character Unicode
//    calls white space, the ideographic space U+3000 and no-break space too);
// 2. full-width letters and digits ("１Ｇ１ｊｓ") become their ASCII forms;
// 3. every letter becomes upper case (Unicode simple case mapping, so "ä" too);
// 4. at most kMaxVinLength characters are kept, the rest dropped.
// Invalid UTF-8 bytes become U+FFFD, one character each.
std::string normalizeVinInput(std::string_view text);

// The same for the usual input, ASCII of at most kMaxVinLength bytes, into a
// buffer without allocating; nullopt for any other text (then normalizeVinInput).
std::optional<std::string_view> normalizeAsciiVinInput(std::string_view text, std::array<char, kMaxVinLength>& buffer);

// An edit of the input field as the field is to keep it: its text and the cursor,
// counted in characters from the start.
struct InputEdit {
    std::string text;
    std::size_t cursor = 0;
};

// What an edit of the input field keeps, whoever made it (typing, a paste, a
// drop): `before` is the text the field held, `after` what the edit made of it
// and `cursor` the cursor after the edit, in characters. An edit that would take
// the text past kMaxVinLength characters keeps only as much of what it inserted
// as fits, so that nothing after the cursor is pushed out, and the cursor stands
// after the kept part. The rule's drops and folds apply to `after` first, with the
// cursor counted in what they keep. nullopt when nothing of the insertion fits:
// the field keeps `before` (typing into a full field changes nothing).
std::optional<InputEdit> fitInputEdit(std::string_view before, std::string_view after, std::size_t cursor);

} // namespace zodavavi
