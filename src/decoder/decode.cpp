// SPDX-License-Identifier: MIT
// The decoding of one VIN through a loaded lookup file.
#include <algorithm>

#include "loaded_lookup.h"

namespace zodavavi {

std::string FieldText::joined() const
{
    std::string text;
    forEachPiece([&](std::string_view line) { text.append(line); }, [&] { text.push_back('\n'); });
    return text;
}

const std::vector<Field>& Decoding::writtenFields()
{
    // The value fields in the order the section table first fills them, each after
    // its caption where the decoding switches that; then the serial.
    static const std::vector<Field> fields = [] {
        std::vector<Field> result;
        for (const SectionRule& rule : sectionRules()) {
            if (std::find(result.begin(), result.end(), rule.field) != result.end())
                continue;
            const Field caption = captionOf(rule.field);
            if (switchedCaption(caption, VinSystem::Car))
                result.push_back(caption);
            result.push_back(rule.field);
        }
        result.push_back(Field::Label_12C);
        return result;
    }();
    return fields;
}

namespace {

// The texts as the window opens: the captions, and the value fields empty.
const std::array<FieldText, kFieldCount>& initialTexts()
{
    static const std::array<FieldText, kFieldCount> texts = [] {
        std::array<FieldText, kFieldCount> result{};
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            const std::string_view text = initialText(static_cast<Field>(i));
            if (!text.empty())
                result[i] = FieldText{{text}, 1};
        }
        return result;
    }();
    return texts;
}

// The VIN as conditions see it: each position's character when it is one ASCII
// byte, else 0x80, which no condition allows.
VinCodes codesOf(const VinCharacters& characters)
{
    VinCodes codes;
    for (std::size_t i = 0; i < kMaxVinLength; ++i) {
        const std::string_view c = characters.at[i];
        codes.at[i] = c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80 ? static_cast<unsigned char>(c[0]) : 0x80;
    }
    return codes;
}

} // namespace

Decoding decode(const Lookup& lookup, std::string_view vin)
{
    Decoding decoding;
    decoding.checked = checkVin(vin);
    if (!decoding.checked)
        return decoding;
    decoding.texts = initialTexts();
    const VinCharacters characters = vinCharacters(vin);
    const VinCodes codes = codesOf(characters);
    const VinSystem system = vinSystemOf(characters.at[2]);
    decoding.system = system;
    decoding.texts[indexOf(Field::EditVIN)] = FieldText{{vin}, 1};

    const CompiledTable& table = lookup.m_loaded->table;
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const SectionRule& rule = rules[r];
        if (!readsIn(rule.readBy, system))
            continue;
        const std::string_view value = table.find(r, keyOf(rule, characters), codes).value_or(kFallbackText);
        // The sections of one field follow each other in the table: each adds a
        // line; the first sets the field's caption where the VIN system switches it.
        FieldText& text = decoding.texts[indexOf(rule.field)];
        if (text.count == 0) {
            const Field caption = captionOf(rule.field);
            if (const std::optional<std::string_view> switched = switchedCaption(caption, system))
                decoding.texts[indexOf(caption)] = FieldText{{*switched}, 1};
        }
        if (text.count < FieldText::kMaxLines)
            text.lines[text.count++] = value;
    }

    // Characters 12 to 17, as the VIN text holds them: one stretch of it.
    const std::string_view twelfth = characters.at[11];
    if (!twelfth.empty()) {
        const std::size_t begin = static_cast<std::size_t>(twelfth.data() - vin.data());
        std::size_t end = begin;
        for (std::size_t position = 12; position <= kMaxVinLength && !characters.at[position - 1].empty(); ++position)
            end = static_cast<std::size_t>(characters.at[position - 1].data() - vin.data()) +
                  characters.at[position - 1].size();
        decoding.texts[indexOf(Field::Label_12C)] = FieldText{{vin.substr(begin, end - begin)}, 1};
    } else {
        decoding.texts[indexOf(Field::Label_12C)] = FieldText{{std::string_view{}}, 1};
    }
    return decoding;
}

} // namespace zodavavi
