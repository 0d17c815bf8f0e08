// SPDX-License-Identifier: MIT
// decode() through the compiled table answers every VIN as the reference reader
// does (reference_reader.h: the profile API, section by section, with the rule
// of conditional sections written plainly on top), field by field, on files
// made to hit the table's corners: many candidates for one key (more than one
// mask word), conditions on one position twice, malformed and duplicate
// sections, names and keys in either case, keys a VIN cannot hold, VIN
// characters no condition can allow. The fuzz target decode_fuzzer does the same
// on any bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <zodavavi/decoder.h>
#include <zodavavi/reference_reader.h>

using namespace zodavavi;

namespace {

// Every value of both decodings alike; the first that differs as the failure.
void expectSameDecoding(const std::string& file, const std::string& vin)
{
    const Lookup lookup = Lookup::fromBytes(file);
    const Decoding decoding = decode(lookup, vin);
    TIniFile reference = TIniFile::fromBytes(file);
    const ReferenceDecoding expected = referenceDecode(reference, vin);
    ASSERT_EQ(decoding.checked, expected.checked) << vin;
    if (!expected.checked)
        return;
    ASSERT_EQ(decoding.system, expected.system) << vin;
    for (const Value value : kValues)
        ASSERT_EQ(decoding.text(value).joined(), expected.values[indexOf(value)])
            << "value " << indexOf(value) << " for " << vin << " in\n" << file;
}

// A VIN of these eight characters, the right check character and these eight;
// the characters may be wide ones, which count 0.
std::string validVin(const std::string& first8, const std::string& last8)
{
    const std::string any = first8 + "0" + last8; // position 9 weighs nothing
    return first8 + std::string(1, expectedCheckCharacter(any)) + last8;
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

// A VIN of the few characters the files use, and now and then one no condition
// allows, with its check character right (unless a wide character makes it fail).
std::string randomVin(std::mt19937& random)
{
    const std::vector<std::string> characters = {"1", "2", "A", "B", "1", "2", "A", "B", "I", "-", "Ａ"};
    std::string first;
    std::string last;
    for (std::size_t i = 0; i < 8; ++i) {
        first += characters[random() % characters.size()];
        last += characters[random() % characters.size()];
    }
    return validVin(first, last);
}

} // namespace

TEST(CompiledLookup, DecodesEveryVinAsTheReferenceReader)
{
    std::mt19937 random(15);
    for (const int sections : {5, 40, 300}) {
        for (int file = 0; file < 20; ++file) {
            // Dense files of 300 sections give keys of more than 64 candidates.
            const std::string text = randomFile(random, sections, file % 2 == 1);
            for (int v = 0; v < 40; ++v)
                expectSameDecoding(text, randomVin(random));
        }
    }
}

// The same on a code page 932 file whose keys and names hold double-byte
// characters and a full-width VIN character, for a VIN of each system.
TEST(CompiledLookup, DecodesLikeTheReferenceInCodePage932)
{
    // "[11 10=W]" / "8=工場" / "[1]" / "Ａ=全角" / "[表]" / "8=x" / "[6B]" / "ソ=trail 5C"
    const std::string file = "[11 10=W]\r\n8=\x8D\x48\x8F\xEA\r\n[1]\r\n\x82\x60=\x91\x53\x8A\x70\r\n"
                             "[\x95\x5C]\r\n8=x\r\n[6B]\r\n\x83\x5C=trail 5C\r\n";
    const std::string wide = validVin("ＡGCEK13T", "W8195420");
    for (const std::string& vin : {std::string("1G1JS52MXW8904713"), wide})
        expectSameDecoding(file, vin);
    const Lookup lookup = Lookup::fromBytes(file);
    const Decoding decoding = decode(lookup, wide);
    EXPECT_EQ(decoding.text(Value::Country).joined(), "全角");
    EXPECT_EQ(decoding.text(Value::AssemblyPlant).joined(), "工場");
}
