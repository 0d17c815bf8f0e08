// SPDX-License-Identifier: MIT
// The compiled lookup answers every look-up as the reader itself does. The
// reference here asks the reader section by section (its section list, then
// ValueExists and ReadString on each conditional section whose conditions hold,
// then the plain section), the way the rule is written; the compiled table must
// give the same text for every section, key and VIN, on files made to hit its
// corners: many candidates for one key (more than one mask word), conditions on
// one position twice, malformed and duplicate sections, names and keys in either
// case, keys a VIN cannot hold, VIN characters no condition can allow.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Main.h"
#include "compiled_lookup.h"
#include "fake_host.h"
#include "lookup.h"
#include "section_table.h"
#include "sections.h"

using namespace zodavavi;

namespace {

std::string referenceLookup(TIniFile& ini, std::string_view section, std::string_view key, std::string_view vin)
{
    for (const std::string& name : ini.ReadSections()) {
        const SectionName parsed = parseSectionName(name);
        if (!parsed.isConditional() || parsed.base.size() != section.size())
            continue;
        bool sameBase = true;
        for (std::size_t i = 0; i < section.size(); ++i)
            sameBase = sameBase && std::tolower(static_cast<unsigned char>(parsed.base[i])) ==
                                       std::tolower(static_cast<unsigned char>(section[i]));
        if (sameBase && conditionsHold(parsed, vin) && ini.ValueExists(name, key))
            return ini.ReadString(name, key, kFallbackText);
    }
    return ini.ReadString(section, key, kFallbackText);
}

VinCodes codesOf(std::string_view vin)
{
    VinCodes codes;
    const VinCharacters characters = vinCharacters(vin);
    for (std::size_t i = 0; i < kMaxVinLength; ++i) {
        const std::string_view c = characters.at[i];
        codes.at[i] = c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80 ? static_cast<unsigned char>(c[0]) : 0x80;
    }
    return codes;
}

std::string keyOf(const SectionRule& rule, std::string_view vin)
{
    if (rule.keyedBySystem())
        return vinSystemOf(vinCharacters(vin).at[2]) == VinSystem::Car ? "1" : "2";
    std::string key;
    for (int i = 0; i < rule.keyLength; ++i)
        key += vinCharacters(vin).at[static_cast<std::size_t>(rule.firstPosition - 1 + i)];
    return key;
}

// A file of sections of a few of the program's names, with random conditions,
// keys and values. Few characters are used, so conditions and keys often meet;
// a dense file has sections of one name with keys of one character, so each key
// has many candidates.
std::string randomFile(std::mt19937& random, int sections, bool dense)
{
    const std::vector<std::string> names =
        dense ? std::vector<std::string>{"11"} : std::vector<std::string>{"11", "45", "8B_1", "vin_system", "1", "10"};
    const std::string keyCharacters = dense ? "1A" : "12ABab";
    const std::vector<std::string> conditionCharacters = {"1", "2", "A", "B", "12", "AB", "1A", "b", "2B"};
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::string file;
    for (int s = 0; s < sections; ++s) {
        std::string name = names[pick(names.size())];
        const std::size_t conditions = pick(4);
        for (std::size_t c = 0; c < conditions; ++c) {
            const int position = static_cast<int>(pick(4)) * 3 + 1; // 1, 4, 7 or 10: a few, tested often
            // Appended piece by piece: GCC 12 at -O3 falsely reports -Wrestrict for a
            // literal prepended to a temporary string.
            name.append(" ").append(std::to_string(position)).append("=").append(
                conditionCharacters[pick(conditionCharacters.size())]);
        }
        if (pick(20) == 0)
            name += " x"; // malformed
        file.append(pick(2) ? "[" : " [ ").append(name).append("]\n");
        const std::size_t keys = pick(4);
        for (std::size_t k = 0; k < keys; ++k) {
            std::string key(1, keyCharacters[pick(keyCharacters.size())]);
            if (!dense && pick(2))
                key += keyCharacters[pick(keyCharacters.size())];
            file.append(key).append(pick(3) ? "=" : " = ").append(pick(5) ? "" : "\"").append("v");
            file.append(std::to_string(s)).append(".").append(std::to_string(k)).append("\n");
        }
    }
    return file;
}

// A VIN of the few characters the files use, and now and then one no condition allows.
std::string randomVin(std::mt19937& random)
{
    const std::vector<std::string> characters = {"1", "2", "A", "B", "1", "2", "A", "B", "I", "-", "Ａ"};
    std::string vin;
    for (std::size_t i = 0; i < kMaxVinLength; ++i)
        vin += characters[random() % characters.size()];
    return vin;
}

} // namespace

TEST(CompiledLookup, AnswersEveryLookUpAsTheReaderDoes)
{
    std::mt19937 random(15);
    for (const int sections : {5, 40, 300}) {
        for (int file = 0; file < 20; ++file) {
            // Dense files of 300 sections give keys of more than 64 candidates.
            const std::string text = randomFile(random, sections, file % 2 == 1);
            TIniFile ini = TIniFile::fromBytes(text);
            const CompiledLookup& compiled = ini.compiled();
            for (int v = 0; v < 40; ++v) {
                const std::string vin = randomVin(random);
                const VinCodes codes = codesOf(vin);
                for (std::size_t r = 0; r < sectionRules().size(); ++r) {
                    const SectionRule& rule = sectionRules()[r];
                    const std::string key = keyOf(rule, vin);
                    ASSERT_EQ(compiled.find(r, key, codes).value_or(kFallbackText),
                              referenceLookup(ini, rule.name, key, vin))
                        << "[" << rule.name << "] key \"" << key << "\" for " << vin << " in\n"
                        << text;
                }
            }
        }
    }
}

// The same through the form, for a VIN of each system, on a code page 932 file
// whose keys and names hold double-byte characters and a VIN character of two
// bytes there ("あ": a full-width letter would be folded to ASCII by the input field).
TEST(CompiledLookup, DecodesLikeTheReaderInCodePage932)
{
    // "[11 10=W]" / "8=工場" / "[1]" / "あ=全角" / "[表]" / "8=x" / "[6B]" / "ソ=trail 5C"
    const std::string file = "[11 10=W]\r\n8=\x8D\x48\x8F\xEA\r\n[1]\r\n\x82\xA0=\x91\x53\x8A\x70\r\n"
                             "[\x95\x5C]\r\n8=x\r\n[6B]\r\n\x83\x5C=trail 5C\r\n";
    for (const std::string vin : {"1G1JS52MXW8904713", "あGCEK13T6W8195420"}) {
        FakeHost host;
        TMainForm form(host);
        form.setInputText(vin);
        TIniFile ini = TIniFile::fromBytes(file);
        form.DecodeVIN(ini);
        TIniFile reference = TIniFile::fromBytes(file);
        const std::string text = form.text(Field::EditVIN);
        EXPECT_EQ(form.text(Field::Label_11C), referenceLookup(reference, "11", keyOf(sectionRules()[23], text), text));
        EXPECT_EQ(form.text(Field::LabelCountry), referenceLookup(reference, "1", keyOf(sectionRules()[0], text), text));
    }
    FakeHost host;
    TMainForm form(host);
    form.setInputText("あGCEK13T6W8195420");
    TIniFile ini = TIniFile::fromBytes(file);
    form.DecodeVIN(ini);
    EXPECT_EQ(form.text(Field::LabelCountry), "全角");
    EXPECT_EQ(form.text(Field::Label_11C), "工場");
}
