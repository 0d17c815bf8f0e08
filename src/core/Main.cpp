// SPDX-License-Identifier: MIT
#include "Main.h"

#include <new>
#include <utility>
#include <vector>

#include "compiled_lookup.h"
#include "platform.h"
#include "section_table.h"
#include "utf8.h"

namespace zodavavi {

TMainForm::TMainForm(FormHost& host, LookupPathSource lookupPath)
    : m_host(host), m_lookupPath(std::move(lookupPath))
{
    for (const Field field : allFields())
        m_texts[indexOf(field)] = std::string(initialText(field));
}

TMainForm::~TMainForm() = default;

const std::string& TMainForm::text(Field field) const
{
    return m_texts[indexOf(field)];
}

void TMainForm::setField(Field field, std::string_view text)
{
    std::string& slot = m_texts[indexOf(field)];
    if (slot == text)
        return;
    slot.assign(text);
    m_host.fieldChanged(field);
}

void TMainForm::setInputText(std::string_view text)
{
    std::array<char, kMaxVinLength> buffer;
    if (const std::optional<std::string_view> ascii = normalizeAsciiVinInput(text, buffer))
        setField(Field::EditVIN, *ascii);
    else
        setField(Field::EditVIN, normalizeVinInput(text));
}

void TMainForm::ButInputClick()
{
    if (text(Field::EditVIN).empty()) {
        m_host.moveFocus(FocusTarget::EditVIN);
        return;
    }
    if (!CheckVIN())
        return;
    DecodeVIN();
}

void TMainForm::Button2Click()
{
    setInputText(kSampleVin);
    m_host.moveFocus(FocusTarget::ButInput);
    ButInputClick();
}

void TMainForm::ButClipClick()
{
    // Like the button, the command does nothing before the first decoding attempt.
    if (!m_butClipEnabled)
        return;
    m_host.setClipboardText(copyText());
}

bool TMainForm::CheckVIN()
{
    const std::string& vin = text(Field::EditVIN);
    const char expected = expectedCheckCharacter(vin);
    // Seventeen characters in seventeen bytes are one byte each.
    const auto ninth = [&] {
        return vin.size() == kMaxVinLength ? std::string_view(vin).substr(8, 1) : vinCharacters(vin).at[8];
    };
    if (expected != '\0' && ninth() == std::string_view(&expected, 1))
        return true;
    m_host.showMessage(kWrongVinMessage);
    return false;
}

void TMainForm::DecodeVIN()
{
    if (!m_butClipEnabled) {
        m_butClipEnabled = true;
        m_host.copyButtonEnabled();
    }

    const std::filesystem::path path = m_lookupPath();
    if (!lookupFileExists(path)) {
        m_host.showMessage(kNoLookupFileMessage);
        return;
    }
    // The file is read afresh at every decoding, so an edit takes effect at the
    // next one; only its compilation is kept while its bytes stay the same.
    if (m_lookup && m_lookup->holdsFile(path)) {
        DecodeVIN(*m_lookup);
        return;
    }
    m_lookup.reset(); // the old compilation goes before the new one is made
    std::string bytes;
    try {
        bytes = readRegularFile(path, kMaxLookupFileBytes);
    } catch (const std::bad_alloc&) {
        bytes.clear(); // too large to hold: read like an unreadable file
    }
    m_lookup = std::make_unique<TIniFile>(TIniFile::fromBytes(std::move(bytes)));
    DecodeVIN(*m_lookup);
}

void TMainForm::DecodeVIN(TIniFile& ini)
{
    DecodeVIN(ini.compiled());
}

void TMainForm::DecodeVIN(const CompiledLookup& lookup)
{
    // The VIN text does not change while decoding; a character past its end is empty.
    const std::string& vin = text(Field::EditVIN);
    const VinCharacters split = vinCharacters(vin);
    const std::array<std::string_view, kMaxVinLength>& characters = split.at;
    VinCodes codes;
    for (std::size_t i = 0; i < kMaxVinLength; ++i) {
        const std::string_view c = characters[i];
        codes.at[i] = c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80 ? static_cast<unsigned char>(c[0]) : 0x80;
    }
    const VinSystem system = vinSystemOf(characters[2]);

    // The sections in table order; those of one field follow each other and give
    // one line each.
    std::string lines; // the lines so far of a field of several
    const auto& rules = sectionRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        const SectionRule& rule = rules[r];
        if (!readsIn(rule.readBy, system))
            continue;
        // A key of several positions is the VIN's text from the first to the last.
        std::string_view key;
        if (rule.keyedBySystem()) {
            key = system == VinSystem::Car ? "1" : "2";
        } else {
            // Positions past the VIN's end are empty and add nothing.
            const char* begin = nullptr;
            const char* end = nullptr;
            for (int i = 0; i < rule.keyLength; ++i) {
                const std::string_view c = characters[static_cast<std::size_t>(rule.firstPosition - 1 + i)];
                if (c.empty())
                    break;
                if (!begin)
                    begin = c.data();
                end = c.data() + c.size();
            }
            if (begin)
                key = std::string_view(begin, static_cast<std::size_t>(end - begin));
        }
        const std::string_view value = lookup.find(r, key, codes).value_or(kFallbackText);
        std::size_t next = r + 1;
        while (next < rules.size() && !readsIn(rules[next].readBy, system))
            ++next;
        if (next < rules.size() && rules[next].field == rule.field) {
            lines.append(value).append("\n");
            continue;
        }
        if (const std::optional<std::string_view> caption = switchedCaption(captionOf(rule.field), system))
            setField(captionOf(rule.field), *caption);
        if (lines.empty()) {
            setField(rule.field, value);
        } else {
            lines.append(value);
            setField(rule.field, lines);
            lines.clear();
        }
    }

    std::string serial;
    for (std::size_t position = 12; position <= kMaxVinLength; ++position)
        serial += characters[position - 1];
    setField(Field::Label_12C, serial);
}

std::string TMainForm::copyText() const
{
    std::string result;
    for (const CaptionedField& row : copiedRows()) {
        result += text(row.caption);
        result += text(row.value);
        result += "\r\n";
    }
    return result;
}

} // namespace zodavavi
