// SPDX-License-Identifier: MIT
// The shipped lookup file itself: its encoding, its sections and keys, and that
// the program's reader sees every value exactly as it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "lookup_text.h"
#include "platform.h"
#include <zodavavi/reference_reader.h>
#include <zodavavi/rules.h>

using namespace lookuptext;

namespace {

const std::filesystem::path kShippedFile = ZODAVAVI_SHIPPED_LOOKUP_FILE;

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

File shippedFile()
{
    const auto utf8 = convert(readBytes(kShippedFile), "CP932", "UTF-8");
    EXPECT_TRUE(utf8.has_value()) << kShippedFile << " is not valid CP932";
    return parse(utf8.value_or(""));
}

// Whether the program can ask `section` for `key` (the program's section table:
// the characters GM's layout of 1981-2009 puts at the section's positions;
// VIN_SYSTEM is asked with the system number). From model year 2010 (a letter in
// position 7) GM's positions 4 to 8 hold any VIN character, so a section that
// only such VINs read takes every key a VIN can hold there.
bool isKeyTheProgramAsksFor(const std::string& section, const std::string& key, bool from2010 = false)
{
    const zodavavi::SectionRule* rule = zodavavi::sectionRuleNamed(section);
    if (!rule || rule->name != section)
        return false;
    if (!from2010 || rule->keyedBySystem())
        return zodavavi::layoutHolds(*rule, key);
    return !zodavavi::keyFault(*rule, key);
}

// The WMIs of other makers whose GM-branded vehicles the file reads by the builder's
// own codes (tools/lookup-data/branded_tables.py): their positions hold any VIN
// character, as GM's do from 2010.
const std::set<std::string> kBuildersWmis = {"1HA", "7GZ", "1HT", "1HV", "3N6", "JN6", "JAL", "54D", "722"};

// True when a section's conditions let only VINs of model year 2010 on read it
// (position 7 limited to letters), or only VINs of the builders' WMIs above.
bool onlyFrom2010(const std::string& name)
{
    const zodavavi::SectionName parsed = zodavavi::parseSectionName(name);
    std::string wmi[3];
    for (const zodavavi::SectionCondition& condition : parsed.conditions) {
        if (condition.position >= 1 && condition.position <= 3)
            wmi[condition.position - 1] = condition.characters;
    }
    bool builders = !wmi[0].empty() && !wmi[1].empty() && !wmi[2].empty();
    for (const char a : wmi[0])
        for (const char b : wmi[1])
            for (const char c : wmi[2])
                builders = builders && kBuildersWmis.count(std::string{a, b, c}) > 0;
    if (builders)
        return true;
    for (const zodavavi::SectionCondition& condition : parsed.conditions) {
        if (condition.position == 7)
            return condition.characters.find_first_of("0123456789") == std::string::npos;
    }
    return false;
}

} // namespace

TEST(ShippedLookupFile, IsCodePage932ThatTheReaderCannotTakeForUtf8)
{
    const std::string bytes = readBytes(kShippedFile);
    ASSERT_FALSE(bytes.empty()) << kShippedFile;
    const auto utf8 = convert(bytes, "CP932", "UTF-8");
    ASSERT_TRUE(utf8.has_value()) << "not valid CP932";
    const auto back = convert(*utf8, "UTF-8", "CP932");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes) << "CP932 does not round-trip";
    // The reader takes a file whose bytes are all valid UTF-8 for UTF-8; the shipped
    // file must be read by its CP932 rules.
    EXPECT_FALSE(convert(bytes, "UTF-8", "UTF-8").has_value());
}

// The built file is its UTF-8 source in code page 932 by the program's own table
// (Windows'), both ways: what Windows reads from it is what the source says.
TEST(ShippedLookupFile, IsItsSourceByTheProgramsCodePage932Table)
{
    const std::string built = readBytes(kShippedFile);
    const std::string source = readBytes(ZODAVAVI_LOOKUP_SOURCE);
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(zodavavi::cp932ToUtf8(built), source);
    EXPECT_EQ(zodavavi::utf8ToCp932(source).value_or("(cannot convert)"), built);
}

// Every plain section the program asks for, once; conditional sections of those
// names only, each once, with well-formed conditions that a VIN can meet.
TEST(ShippedLookupFile, HoldsTheProgramsSectionsOnceEachAndNothingElse)
{
    const File file = shippedFile();
    EXPECT_TRUE(file.strayLines.empty()) << "first stray line: " << file.strayLines.front();
    std::map<std::string, int> seen;
    std::set<std::string> plain;
    std::set<std::string> bases;
    for (const Section& section : file.sections) {
        const auto [it, inserted] = seen.emplace(upper(section.name), section.line);
        EXPECT_TRUE(inserted) << "section [" << section.name << "] at line " << section.line
                              << " repeats the one at line " << it->second;
        const zodavavi::SectionName parsed = zodavavi::parseSectionName(section.name);
        EXPECT_FALSE(parsed.isMalformed()) << "[" << section.name << "] at line " << section.line << ": "
                                           << parsed.problem;
        for (const zodavavi::SectionCondition& condition : parsed.conditions) {
            if (condition.position == 10) {
                for (const char c : condition.characters)
                    EXPECT_TRUE(isKeyTheProgramAsksFor("10", std::string(1, c)))
                        << "[" << section.name << "] at line " << section.line << ": no model year " << c;
            }
        }
        (parsed.isConditional() ? bases : plain).insert(upper(parsed.base));
    }
    std::set<std::string> expected;
    for (std::string_view name : sectionNames())
        expected.insert(upper(std::string(name)));
    EXPECT_EQ(plain, expected);
    for (const std::string& base : bases)
        EXPECT_TRUE(expected.count(base)) << "conditional sections of [" << base << "], which no decoding asks for";
}

TEST(ShippedLookupFile, EveryKeyIsOneTheProgramCanAskForAndAppearsOnce)
{
    for (const Section& section : shippedFile().sections) {
        // A plain section may hold notes only: its keys would be read by every
        // maker's VIN of every year, so GM's codes live in conditional sections.
        if (section.name != section.base) {
            EXPECT_FALSE(section.entries.empty()) << "[" << section.name << "] is empty";
        }
        const bool from2010 = onlyFrom2010(section.name);
        std::map<std::string, int> seen;
        for (const Entry& entry : section.entries) {
            EXPECT_TRUE(isKeyTheProgramAsksFor(section.base, entry.key, from2010))
                << "[" << section.name << "] key \"" << entry.key << "\" at line " << entry.line;
            const auto [it, inserted] = seen.emplace(upper(entry.key), entry.line);
            EXPECT_TRUE(inserted) << "[" << section.name << "] key " << entry.key << " at line " << entry.line
                                  << " repeats line " << it->second;
        }
    }
}

TEST(ShippedLookupFile, NamesEveryFirstCharacterAndEveryModelYear)
{
    std::map<std::string, std::set<std::string>> keys;
    for (const Section& section : shippedFile().sections)
        for (const Entry& entry : section.entries)
            keys[section.name].insert(entry.key);
    for (char c = '0'; c <= 'Z'; ++c) {
        if (!zodavavi::isVinCharacter(c))
            continue;
        const std::string key(1, c);
        EXPECT_TRUE(keys["1"].count(key)) << "no country for first character " << key;
        if (isKeyTheProgramAsksFor("10", key)) {
            EXPECT_TRUE(keys["10"].count(key)) << "no model year for " << key;
        }
    }
}

// What the program shows is what the file says: no value loses blanks or quotes
// to the reader's rules, none is cut at the reader's limit, none is empty.
TEST(ShippedLookupFile, ReaderDeliversEveryValueAsWritten)
{
    zodavavi::TIniFile reader(kShippedFile);
    for (const Section& section : shippedFile().sections) {
        for (const Entry& entry : section.entries) {
            EXPECT_FALSE(entry.value.empty()) << "[" << section.name << "] " << entry.key;
            const bool quoted = entry.value.size() >= 2 && entry.value.front() == entry.value.back()
                                && (entry.value.front() == '"' || entry.value.front() == '\'');
            EXPECT_FALSE(quoted) << "[" << section.name << "] " << entry.key;
            EXPECT_LE(convert(entry.value, "UTF-8", "CP932").value_or("").size(), zodavavi::kMaxValueBytes);
            EXPECT_EQ(reader.ReadString(section.name, entry.key, "(missing)"), entry.value)
                << "[" << section.name << "] " << entry.key;
        }
    }
}
