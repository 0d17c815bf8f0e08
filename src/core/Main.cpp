// SPDX-License-Identifier: MIT
#include "Main.h"

#include <utility>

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
    VinInput input;
    setField(Field::EditVIN, input.take(text));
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

void TMainForm::click(Button button)
{
    switch (button) {
    case Button::ButInput: ButInputClick(); return;
    case Button::Button2: Button2Click(); return;
    case Button::ButClip: ButClipClick(); return;
    }
}

bool TMainForm::CheckVIN()
{
    if (checkVin(text(Field::EditVIN)))
        return true;
    clearResult();
    m_host.showMessage(kWrongVinMessage);
    return false;
}

void TMainForm::clearResult()
{
    for (const Value value : kValues) {
        const CaptionedField& row = rowOf(value);
        setField(row.caption, initialText(row.caption));
        setField(row.value, initialText(row.value));
    }
    m_decodedVin.clear();
}

void TMainForm::DecodeVIN()
{
    if (!m_butClipEnabled) {
        m_butClipEnabled = true;
        m_host.copyButtonEnabled();
    }

    const std::filesystem::path path = m_lookupPath();
    if (!lookupFileExists(path)) {
        clearResult();
        m_host.showMessage(kNoLookupFileMessage);
        return;
    }
    // The file is read afresh at every decoding, so an edit takes effect at the
    // next one; only its loading is kept while its bytes stay the same.
    if (!m_lookup || !m_lookup->holdsFile(path)) {
        m_lookup.reset(); // the old table goes before the new one is made
        m_lookup = Lookup::fromFile(path);
    }
    const Decoding decoding = decode(*m_lookup, text(Field::EditVIN));
    // Each value in its field, after the caption the VIN system gives it where it switches that.
    for (const Value value : kValues) {
        const CaptionedField& row = rowOf(value);
        if (const std::optional<std::string_view> caption = decoding.caption(value))
            setField(row.caption, *caption);
        const ValueText& written = decoding.text(value);
        if (written.count == 1)
            setField(row.value, written.lines[0]);
        else
            setField(row.value, written.joined());
    }
    m_decodedVin = text(Field::EditVIN);
}

std::string TMainForm::copyText() const
{
    std::string result;
    appendCopyText(result, [this](std::string& out, Field field, const CaptionedField&) {
        out += field == Field::EditVIN && !m_decodedVin.empty() ? m_decodedVin : text(field);
    });
    return result;
}

} // namespace zodavavi
