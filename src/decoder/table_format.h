// SPDX-License-Identifier: MIT
// How the compiled table packs a key: the types of its block and the reading
// and writing of them. Private to the decoder library; compiled_table.cpp
// builds blocks and answers look-ups from them.
//
// Each key of a section has one block of 64-bit words, so that a look-up reads
// one stretch of memory:
//
//     BlockHead            how many candidates, mask words and tested positions
//     Word                 where the values start, in words from the block's start
//     for each tested position:
//         PositionHead     the position, how many distinct masks, each class's mask
//         the masks        maskWords words each: bit i set when candidate i holds
//     ValueRef             each candidate's value, in the order a look-up tries them
//
// Candidate i holds for a VIN when bit i is set in the mask of the VIN's class at
// every tested position; the first candidate that holds answers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include <zodavavi/rules.h>

namespace zodavavi::table {

using Word = std::uint64_t;

// Conditions allow VIN characters only: each has a class of its own, and every
// other byte falls in the last class, which no condition allows.
inline constexpr std::size_t kClassCount = kVinCharacters.size() + 1;
inline constexpr auto kOtherClass = static_cast<std::uint8_t>(kVinCharacters.size());

inline constexpr std::array<std::uint8_t, 256> kClassOf = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(kOtherClass);
    for (std::size_t i = 0; i < kVinCharacters.size(); ++i)
        classes[static_cast<unsigned char>(kVinCharacters[i])] = static_cast<std::uint8_t>(i);
    return classes;
}();

// A set of classes, one bit each.
using ClassSet = std::uint64_t;
static_assert(kClassCount <= 64, "a class set fits one word");
inline constexpr ClassSet kAllClasses = (ClassSet{1} << kClassCount) - 1;

// The first word of a key's block.
struct BlockHead {
    std::uint32_t candidates;      // values the key has, conditional ones first
    std::uint16_t maskWords;       // words in one mask: a bit for each candidate
    std::uint16_t testedPositions; // VIN positions some candidate's conditions test
};

// The head of one tested position, before its distinct masks.
struct PositionHead {
    std::uint8_t position;  // from 0
    std::uint8_t maskCount; // distinct masks after the head
    std::array<std::uint8_t, kClassCount> maskOfClass; // which of them each class takes
};

// Where a value lies in the table's text of values, and whether it needsNoEscaping().
struct ValueRef {
    std::uint32_t begin;
    std::uint32_t size : 31;
    std::uint32_t plain : 1;
};

// The words a type takes in a block.
template <typename T>
constexpr std::size_t wordsOf()
{
    return (sizeof(T) + sizeof(Word) - 1) / sizeof(Word);
}

inline constexpr std::size_t kHeadWords = 2; // BlockHead, then where the values start
inline constexpr std::size_t kPositionHeadWords = wordsOf<PositionHead>();

template <typename T>
T readAt(const Word* at)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
void append(std::vector<Word>& words, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t at = words.size();
    words.resize(at + wordsOf<T>(), 0);
    std::memcpy(words.data() + at, &value, sizeof value);
}

// One byte of a PositionHead in a block, without copying the whole head: the
// mask a class takes there.
inline std::size_t maskOfClassAt(const Word* head, std::uint8_t classIndex)
{
    std::uint8_t mask;
    std::memcpy(&mask, reinterpret_cast<const unsigned char*>(head) + offsetof(PositionHead, maskOfClass) + classIndex,
                1);
    return mask;
}

} // namespace zodavavi::table
