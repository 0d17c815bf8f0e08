// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <zodavavi/decoder.h>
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

TEST(VinSystem, ThirdCharacterSelectsTheLayout)
{
    for (std::string_view car : {"1", "2", "3", "4", "5", "6", "7", "8"})
        EXPECT_EQ(vinSystemOf(car), VinSystem::Car) << car;
    for (std::string_view truck : {"9", "0", "C", "T", "a", "あ", ""})
        EXPECT_EQ(vinSystemOf(truck), VinSystem::Truck) << truck;
}
