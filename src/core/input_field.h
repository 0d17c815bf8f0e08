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

// Every letter upper case (Unicode simple case mapping, so "ä" and "ａ" too), and
// at most kMaxVinLength characters, the rest dropped. Invalid UTF-8 bytes become
// U+FFFD, one character each.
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
// after the kept part; then normalizeVinInput applies. nullopt when nothing of the
// insertion fits: the field keeps `before` (typing into a full field changes nothing).
std::optional<InputEdit> fitInputEdit(std::string_view before, std::string_view after, std::size_t cursor);

} // namespace zodavavi
