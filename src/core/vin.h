// SPDX-License-Identifier: MIT
// The rules of the VIN text itself: what the input field accepts, the check
// character, and which of the two VIN systems character 3 selects.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zodavavi {

inline constexpr std::size_t kMaxVinLength = 17; // characters, not bytes

// The input field's rule, for every edit whoever makes it (typing, a paste, the
// program) and for each line the command line reads:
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

// The characters of a valid UTF-8 text, one code point each.
std::vector<std::string_view> splitCharacters(std::string_view utf8);

// The first kMaxVinLength characters of a UTF-8 text, as splitCharacters gives
// them, without allocating; positions past the text's end are empty.
struct VinCharacters {
    std::array<std::string_view, kMaxVinLength> at{};
    std::size_t count = 0;
};
VinCharacters vinCharacters(std::string_view utf8);

// The check character that position 9 must hold: '0' to '9' or 'X'. Weighs the
// first 17 characters; every character outside the letter table (lower case,
// punctuation, non-ASCII) counts 0, and "O" counts 6. Returns '\0' when the text
// has fewer than 17 characters, so such a text never passes.
char expectedCheckCharacter(std::string_view vinText);
char expectedCheckCharacter(const VinCharacters& characters);

enum class VinSystem { Car = 1, Truck = 2 };

// Digits "1" to "8" as character 3 select the car layout; anything else the truck one.
constexpr bool selectsCarSystem(char thirdCharacter) { return thirdCharacter >= '1' && thirdCharacter <= '8'; }
VinSystem vinSystemOf(std::string_view thirdCharacter);

} // namespace zodavavi
