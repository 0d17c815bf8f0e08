// SPDX-License-Identifier: MIT
// The rules a decoding is made of, in the words of the program: the VIN's
// alphabet, its check character and VIN system, the table of the sections a
// decoding reads with the keys a VIN gives them and the keys a VIN can give,
// the values a decoding gives, the conditions a section's name may carry, and
// the limits of a look-up. The decoder (decoder.h) and the reference reader
// (reference_reader.h) are built on them; the checker, the command line's
// --sections, the tests and the generators of lookup files speak of them in the
// same words.
//
// Defined in: vin.cpp (the VIN's characters, its check, its VIN system),
// section_table.cpp (the section table, keys, key faults, switched captions),
// conditions.cpp (conditional section names); the rest is inline here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace zodavavi {

// ---------------------------------------------------------------------------
// The VIN

inline constexpr std::size_t kMaxVinLength = 17; // characters, not bytes

// The characters a VIN holds: digits and the capital letters other than I, O and Q.
inline constexpr std::string_view kVinCharacters = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";

constexpr bool isVinCharacter(char c) { return c != '\0' && kVinCharacters.find(c) != std::string_view::npos; }

// The first kMaxVinLength characters of a UTF-8 text, one code point each,
// without allocating; positions past the text's end are empty.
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

// True when character 9 of the VIN text is the check character it must be.
bool checkVin(std::string_view vinText);

enum class VinSystem { Car = 1, Truck = 2 };

// Digits "1" to "8" as character 3 select the car layout; anything else the truck one.
constexpr bool selectsCarSystem(char thirdCharacter) { return thirdCharacter >= '1' && thirdCharacter <= '8'; }
VinSystem vinSystemOf(std::string_view thirdCharacter);

// ---------------------------------------------------------------------------
// The values a decoding gives

// Every value a decoding gives besides the check, in the order it gives them:
// the value of each VIN position the section table reads, then the serial
// (characters 12 to 17). Positions 4 to 7 are named after the car layout; in
// VIN system 2 they hold the GVWR range, brakes and line (three lines), the
// series and the body type.
enum class Value : std::uint8_t {
    Country,
    Manufacturer,
    Make,
    VinSystem,
    CarLine,
    BodyStyle,
    Restraint,
    RpoCode,
    Displacement,
    Cylinders,
    FuelSystem,
    ProductIn,
    ModelYear,
    AssemblyPlant,
    Serial,
};
inline constexpr std::size_t kValueCount = static_cast<std::size_t>(Value::Serial) + 1;

constexpr std::size_t indexOf(Value value) { return static_cast<std::size_t>(value); }

// Every value, in the order a decoding gives them.
inline constexpr std::array<Value, kValueCount> kValues = [] {
    std::array<Value, kValueCount> values{};
    for (std::size_t i = 0; i < kValueCount; ++i)
        values[i] = static_cast<Value>(i);
    return values;
}();

// ---------------------------------------------------------------------------
// The sections a decoding reads

// Which VIN system reads a section.
enum class ReadBy { Both, Car, Truck };

constexpr bool readsIn(ReadBy readBy, VinSystem system)
{
    return readBy == ReadBy::Both || (readBy == ReadBy::Car) == (system == VinSystem::Car);
}

// The characters GM's layout of model years 1981 to 2009 puts at a key position,
// narrower than what the VIN standard allows there: letters in positions 4 and 5,
// digits in 6 and 7. From 2010 GM's positions 4 to 8 hold any VIN character.
enum class Layout { Any, Letters, Digits };

struct SectionRule {
    std::string_view name;
    // The first VIN position of the key and how many positions follow it ("45":
    // 4 and 2). Position 0: the key is the VIN system number, "1" or "2".
    int firstPosition = 0;
    int keyLength = 1;
    ReadBy readBy = ReadBy::Both;
    // The value it gives. Sections of one VIN system that give the same value
    // give one line each, joined by LF in the order of this table.
    Value value = Value::Country;
    Layout layout = Layout::Any;

    bool keyedBySystem() const { return firstPosition == 0; }
};

inline constexpr std::size_t kSectionCount = 24;

// The most sections one VIN system reads for one value (VIN system 2's GVWR
// range, brakes and line): the lines a value's text can have.
inline constexpr std::size_t kMaxValueLines = 3;

// Every section the program reads, in the order a decoding gives the values.
const std::array<SectionRule, kSectionCount>& sectionRules();

// The rule of a section name (without conditions), comparing without regard to
// ASCII case; nullptr for a section no decoding reads.
const SectionRule* sectionRuleNamed(std::string_view name);

// The key a VIN gives a section: the VIN system number ("1" or "2"), or the VIN's
// text from the first to the last of the rule's positions (shorter, or empty,
// where the VIN ends before them). A view into the VIN's text or a constant.
std::string_view keyOf(const SectionRule& rule, const VinCharacters& vin);

// The caption a VIN system gives a value whose caption the decoding switches
// (CarLine, BodyStyle, Restraint), or nullopt for a value whose caption never changes.
std::optional<std::string_view> switchedCaption(Value value, VinSystem system);

// The characters a VIN holds at a key position, by the VIN standard: digits and
// the letters other than I, O and Q; position 10 (the model year) never U, Z or 0.
bool vinHoldsAt(int position, char c);

// Why no VIN gives a key to a section of a rule, or nullopt when some VIN does.
enum class KeyFault {
    NotSystemNumber, // the section is keyed by the VIN system number, "1" or "2"
    WrongLength,     // not as many characters as the rule's positions
    IOrOorQ,         // a letter VINs never hold
    NoVinCharacter,  // something else than digits and letters
    NotAtPosition,   // a VIN character the position never holds (vinHoldsAt)
    LowerCase,       // VIN characters, in lower case: read, but as upper case
};
std::optional<KeyFault> keyFault(const SectionRule& rule, std::string_view key);
// The fault in words, for messages ("no VIN can hold it: ...").
std::string describeKeyFault(KeyFault fault, const SectionRule& rule, std::string_view key);

// True when GM's layout of 1981 to 2009 puts the key in the section: a key some
// VIN gives it (in upper case), with letters or digits where the layout says.
bool layoutHolds(const SectionRule& rule, std::string_view key);

// The key positions as text, "4,5"; "-" for the section keyed by the VIN system number.
std::string positionsText(const SectionRule& rule);
// "1", "2" or "both".
std::string_view readByText(ReadBy readBy);

// ---------------------------------------------------------------------------
// Conditional sections
//
// A section name may carry conditions on other VIN characters after it,
// separated by single spaces:
//
//     [8B_1 10=RSTVW]     character 10 is one of R, S, T, V, W
//     [45 3=1 10=BCDEF]   character 3 is "1" and character 10 one of B to F
//
// Such a section answers a look-up of its plain name (here "8B_1" or "45") when
// every condition holds for the VIN being decoded; of several, the first in file
// order that holds and has the key, else the plain section. To any profile reader
// it is just a section of that whole name, so the file still reads everywhere.

// POSITION=CHARACTERS: the VIN character at `position` (1 to 17) is one of `characters`.
struct SectionCondition {
    int position = 0;
    std::string characters; // VIN characters, upper case
};

struct SectionName {
    std::string base;                         // the name before the first space
    std::vector<SectionCondition> conditions; // empty for a plain name
    std::string problem;                      // why the conditions are malformed; empty when they are not

    bool isConditional() const { return !conditions.empty() || !problem.empty(); }
    // A conditional section with malformed conditions never applies.
    bool isMalformed() const { return !problem.empty(); }
};

// Splits a section name (UTF-8) into its plain name and its conditions. A name
// without a space is plain. Conditions are malformed when a word after the name
// is not POSITION=CHARACTERS with a position from 1 to 17 written without a
// leading zero and one or more VIN characters (in either case), or when two
// spaces follow each other.
SectionName parseSectionName(std::string_view name);

// True when every condition holds for the VIN text (upper case, as the input
// field holds it). A malformed name never holds; a position past the text's
// end does not hold.
bool conditionsHold(const SectionName& name, std::string_view vin);

// ---------------------------------------------------------------------------
// Look-ups

// What every look-up yields when the lookup file has no value for it.
inline constexpr std::string_view kFallbackText = "不明";

// The longest value a look-up delivers, in code page 932 bytes. Longer values are
// cut before the first character that does not fit whole.
inline constexpr std::size_t kMaxValueBytes = 1023;

// Files larger than this are not read at all: they behave like an unreadable file
// (every look-up yields its default). Keeps memory bounded whatever lies at the path.
inline constexpr std::uintmax_t kMaxLookupFileBytes = 256u * 1024u * 1024u;

} // namespace zodavavi
