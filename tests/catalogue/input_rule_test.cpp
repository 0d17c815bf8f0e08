// SPDX-License-Identifier: MIT
// The input field's rule: what the field keeps of any text, and of an edit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include <zodavavi/input_rule.h>

#include "input_rule_cases.h"

using namespace zodavavi;

TEST(VinInput, UpperCasesAndKeepsSeventeenCharacters)
{
    for (const cases::InputRuleCase& c : cases::kInputRuleCases) {
        EXPECT_EQ(normalizeVinInput(c.text), c.expected) << c.what;
        // An edit that pastes the text into the empty field keeps the same.
        const std::optional<InputEdit> pasted = fitInputEdit("", c.text, c.text.size());
        ASSERT_TRUE(pasted) << c.what;
        EXPECT_EQ(pasted->text, c.expected) << c.what;
    }
    const struct {
        std::string_view input;
        std::string_view expected;
    } cases[] = {
        {"あいうえおかきくけこさしすせそたちつ", "あいうえおかきくけこさしすせそたち"}, // 17 characters, 51 bytes
        {"a\xFF" "b", "A\xEF\xBF\xBD" "B"},                    // an invalid byte is one character
        {" \t\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(normalizeVinInput(c.input), c.expected);
    }
}

// What an edit of the input field keeps. `before` is the field's text, `after`
// what the edit made of it, with the cursor after the edit.
TEST(VinInput, EditsKeepOnlyWhatFits)
{
    const std::string full = "1G1JS52MXW8904713";
    std::string emoji;
    for (int i = 0; i < 18; ++i)
        emoji += "\xF0\x9F\x98\x80";
    struct Case {
        const char* what;
        std::string before, after;
        std::size_t cursor;
        std::optional<InputEdit> expected;
    };
    const Case cases[] = {
        {"typing lower case", "1G1J", "1G1Js", 5, InputEdit{"1G1JS", 5}},
        {"an 18th character at the end", full, full + "Z", 18, std::nullopt},
        {"typing into a full field", full, full.substr(0, 5) + "Z" + full.substr(5), 6, std::nullopt},
        {"a long paste at the end", "ABC", "ABCdefghijklmnopqrstuvwxyz", 26, InputEdit{"ABCDEFGHIJKLMNOPQ", 17}},
        {"a paste keeps what follows the cursor", "ABCXYZ", "ABC1234567890123456XYZ", 19,
         InputEdit{"ABC12345678901XYZ", 14}},
        {"a paste over a selection", "ABCDEFGHIJKLMNOPQ", "A12345678901234567890Q", 21,
         InputEdit{"A123456789012345Q", 16}},
        {"a paste of 20 characters into an empty field", "", "12345678901234567890", 20,
         InputEdit{"12345678901234567", 17}},
        {"characters, not bytes", "", emoji, 18, InputEdit{emoji.substr(0, 17 * 4), 17}},
        {"deleting", "ABC", "AC", 1, InputEdit{"AC", 1}},
        {"a blank typed is dropped, the cursor stays", "1G1J", "1G1 J", 4, InputEdit{"1G1J", 3}},
        {"a blank typed into a full field", full, full.substr(0, 5) + " " + full.substr(5), 6, InputEdit{full, 5}},
        {"a paste with a line break, cursor after it", "AB", "A12\r\n3B", 6, InputEdit{"A123B", 4}},
        {"a full-width paste into a full field's selection", full, "1G1JS５２MXW8904713", 7, InputEdit{full, 7}},
        {"a hyphenated paste over the whole selected VIN", full, "1GNSK-PKD4P-R477782", 19,
         InputEdit{"1GNSKPKD4PR477782", 17}},
        {"a hyphenated paste over part of a selection", full, "1G1JS5-2MXW-89047-13", 20, InputEdit{full, 17}},
        {"a hyphen typed is dropped, the cursor stays", "1GNSK", "1GNSK-", 6, InputEdit{"1GNSK", 5}},
        {"cursor past the end is held at it", "", "ab", 5, InputEdit{"AB", 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<InputEdit> kept = fitInputEdit(c.before, c.after, c.cursor);
        ASSERT_EQ(kept.has_value(), c.expected.has_value());
        if (kept) {
            EXPECT_EQ(kept->text, c.expected->text);
            EXPECT_EQ(kept->cursor, c.expected->cursor);
        }
    }
}
