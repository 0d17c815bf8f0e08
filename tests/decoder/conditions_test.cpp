// SPDX-License-Identifier: MIT
// Conditional sections: how their names parse, and which section a decoding
// takes each value from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zodavavi/decoder.h>

using namespace zodavavi;

TEST(SectionName, ParsesConditionsAndRejectsMalformedOnes)
{
    struct Case {
        const char* name;
        const char* base;
        std::vector<std::pair<int, std::string>> conditions; // empty when plain or malformed
        bool malformed;
    };
    const Case cases[] = {
        {"8B_1", "8B_1", {}, false},
        {"a=b", "a=b", {}, false},
        {"8B_1 10=RSTVW", "8B_1", {{10, "RSTVW"}}, false},
        {"45 3=1 10=BCDEF", "45", {{3, "1"}, {10, "BCDEF"}}, false},
        {"11 1=2 17=9", "11", {{1, "2"}, {17, "9"}}, false},
        {"11 10=wx", "11", {{10, "WX"}}, false},       // letters compare without case
        {"11 0=1", "11", {}, true},                     // no position 0
        {"11 18=1", "11", {}, true},                    // nor 18
        {"11 01=1", "11", {}, true},                    // no leading zero
        {"11 x=1", "11", {}, true},
        {"11 10=", "11", {}, true},                     // an empty set
        {"11 10=AI", "11", {}, true},                   // I, O and Q are no VIN characters
        {"11 10=*", "11", {}, true},
        {"11 10=W stray", "11", {}, true},              // a word that is no condition
        {"11  10=W", "11", {}, true},                   // doubled space
        {"11 10=W 3", "11", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionName parsed = parseSectionName(c.name);
        EXPECT_EQ(parsed.base, c.base);
        EXPECT_EQ(parsed.isMalformed(), c.malformed) << parsed.problem;
        std::vector<std::pair<int, std::string>> conditions;
        for (const SectionCondition& condition : parsed.conditions)
            conditions.emplace_back(condition.position, condition.characters);
        EXPECT_EQ(conditions, c.conditions);
    }
}

TEST(SectionName, ConditionsHoldOnlyWhenEveryOneDoes)
{
    const std::string vin = "1G1JS52MXW8904713";
    EXPECT_TRUE(conditionsHold(parseSectionName("11"), vin)) << "no conditions";
    EXPECT_TRUE(conditionsHold(parseSectionName("11 10=VWX"), vin));
    EXPECT_TRUE(conditionsHold(parseSectionName("11 1=1 3=1 10=W 17=3"), vin));
    EXPECT_FALSE(conditionsHold(parseSectionName("11 1=1 10=X"), vin));
    EXPECT_FALSE(conditionsHold(parseSectionName("11 10=W stray"), vin)) << "malformed";
    EXPECT_FALSE(conditionsHold(parseSectionName("11 17=3"), "1G1JS52MXW89"))
        << "a position past the end of the text";
}

namespace {

// The value the decoding of `vin` shows for character 11 (section "11").
std::string plantOf(const std::string& file, const std::string& vin = "1G1JS52MXW8904713")
{
    const Lookup lookup = Lookup::fromBytes(file);
    const Decoding decoding = decode(lookup, vin);
    EXPECT_TRUE(decoding.checked);
    return decoding.text(Value::AssemblyPlant).joined();
}

} // namespace

// The sample VIN 1G1JS52MXW8904713: character 1 "1", 3 "1", 10 "W", 11 "8".
TEST(ConditionalSections, ChooseTheFirstThatHoldsAndHasTheKey)
{
    struct Case {
        const char* what;
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"plain file as before", "[11]\n8=plain", "plain"},
        {"condition holds", "[11]\n8=plain\n[11 10=W]\n8=cond", "cond"},
        {"condition fails: plain", "[11]\n8=plain\n[11 10=X]\n8=cond", "plain"},
        {"several conditions hold", "[11 1=1 3=1 10=VW]\n8=both\n[11]\n8=plain", "both"},
        {"one of several fails", "[11 1=2 10=W]\n8=both\n[11]\n8=plain", "plain"},
        {"first that holds wins", "[11 10=W]\n8=first\n[11 3=1]\n8=second", "first"},
        {"a failing one earlier is skipped", "[11 10=X]\n8=x\n[11 3=1]\n8=second", "second"},
        {"one without the key is skipped", "[11 10=W]\n9=other\n[11 3=1]\n8=second\n[11]\n8=plain", "second"},
        {"none has the key: plain", "[11 10=W]\n9=other\n[11]\n8=plain", "plain"},
        {"no plain section: fallback", "[11 10=X]\n8=x", "不明"},
        {"plain before or after makes no difference", "[11 10=W]\n8=cond\n[11]\n8=plain", "cond"},
        {"names without regard to case", "[11 10=w]\n8=lower", "lower"},
        {"keys without regard to case", "[11 10=W]\nK=upper", "不明"},
        {"present empty value is empty", "[11 10=W]\n8=\n[11]\n8=plain", ""},
        {"profile rules inside: blanks and quotes", "[11 10=W]\n 8 = \" quoted \" ", " quoted "},
        {"first of duplicate conditional sections", "[11 10=W]\n9=x\n[11 10=w]\n8=second\n[11]\n8=plain",
         "plain"},
        {"malformed never applies", "[11 10=W stray]\n8=bad\n[11 0=1]\n8=bad\n[11]\n8=plain", "plain"},
        {"other sections' conditions do not leak", "[10 10=W]\n8=wrong\n[11]\n8=plain", "plain"},
        {"a longer name is another section", "[110 10=W]\n8=wrong\n[11]\n8=plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plantOf(c.file), c.expected) << c.what;
}

TEST(ConditionalSections, ApplyToEverySectionOfBothVinSystems)
{
    // Character 3 "C" selects VIN system 2: the three-line field takes each line
    // from its own section, each chosen on its own.
    const Lookup lookup = Lookup::fromBytes("[4_1]\nE=plain a\n[4_2 1=2]\nE=canada b\n[5 10=6]\nK=2006 c\n"
                                            "[VIN_SYSTEM 3=C]\n2=chevrolet truck\n[8B_1 10=6]\nT=LM7\n");
    const Decoding decoding = decode(lookup, "2GCEK13T661195420");
    EXPECT_EQ(decoding.text(Value::CarLine).joined(), "plain a\ncanada b\n2006 c");
    EXPECT_EQ(decoding.text(Value::VinSystem).joined(), "chevrolet truck");
    EXPECT_EQ(decoding.text(Value::RpoCode).joined(), "LM7");
    EXPECT_EQ(decoding.text(Value::Displacement).joined(), "不明");
}
