// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "decoder.h"
#include "input_field.h"
#include "input_rule_cases.h"
#include "utf8.h"

using namespace zodavavi;

namespace {

constexpr std::string_view kSample = "1G1JS52MXW8904713";

// The sample with one character replaced.
std::string withCharacter(std::size_t position, char c)
{
    std::string vin(kSample);
    vin[position - 1] = c;
    return vin;
}

} // namespace

TEST(CheckCharacter, SampleVinSumsTo373AndExpectsX)
{
    // 373 = 33 * 11 + 10: remainder ten is written "X".
    EXPECT_EQ(expectedCheckCharacter(kSample), 'X');
}

TEST(CheckCharacter, CheckPositionDoesNotWeighItself)
{
    EXPECT_EQ(expectedCheckCharacter(withCharacter(9, '0')), 'X');
    EXPECT_EQ(expectedCheckCharacter(withCharacter(9, 'Z')), 'X');
}

TEST(CheckCharacter, SumThatIsAMultipleOfElevenNeedsZero)
{
    // "5" at position 16 (weight 3) adds 12 to the sample's 373: 385 = 35 * 11.
    EXPECT_EQ(expectedCheckCharacter(withCharacter(16, '5')), '0');
    EXPECT_EQ(expectedCheckCharacter("00000000000000000"), '0');
}

TEST(CheckCharacter, LetterTableAndItsOneDeparture)
{
    struct Case {
        std::size_t position;
        char replacement;
        char expected;
    };
    // The sample's "W" at position 10 counts 6; its "1" at position 1 counts 1.
    const Case cases[] = {
        {10, '6', 'X'}, // "W" counts 6
        {10, 'F', 'X'}, // so does "F"
        {10, 'O', 'X'}, // and "O", which the VIN standard leaves out
        {1, 'I', '2'},  // "I" counts 0 where "1" counted 1: 373 - 8 = 365 ≡ 2
        {1, 'Q', '2'},  // "Q" counts 0
        {1, 'a', '2'},  // lower case is outside the table
        {1, '-', '2'},  // so is punctuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.replacement) + " at " + std::to_string(c.position));
        EXPECT_EQ(expectedCheckCharacter(withCharacter(c.position, c.replacement)), c.expected);
    }
}

TEST(CheckCharacter, CountsCharactersNotBytes)
{
    // A double-byte character counts 0 and takes one position, not three.
    EXPECT_EQ(expectedCheckCharacter("あG1JS52MXW8904713"), '2');
    EXPECT_EQ(expectedCheckCharacter(kSample.substr(0, 16)), '\0');
    EXPECT_EQ(expectedCheckCharacter(""), '\0');
}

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

TEST(VinSystem, ThirdCharacterSelectsTheLayout)
{
    for (std::string_view car : {"1", "2", "3", "4", "5", "6", "7", "8"})
        EXPECT_EQ(vinSystemOf(car), VinSystem::Car) << car;
    for (std::string_view truck : {"9", "0", "C", "T", "a", "あ", ""})
        EXPECT_EQ(vinSystemOf(truck), VinSystem::Truck) << truck;
}
