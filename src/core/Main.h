// SPDX-License-Identifier: MIT
// The main form as a model: every display field of the window as a named text,
// the copy button's state, and the commands behind the three buttons. It runs
// without any window; what it cannot do itself it asks of a FormHost.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <zodavavi/decoder.h>
#include <zodavavi/fields.h>
#include <zodavavi/input_rule.h>
#include <zodavavi/messages.h>

#include "form.h"

namespace zodavavi {

// Controls the model moves the keyboard focus to.
enum class FocusTarget { EditVIN, ButInput };

// The application's title: the caption of every message box, and the name the
// desktop shows for the program.
inline constexpr std::string_view kApplicationTitle = "VIN Zodavavi";

// The VIN the Test button enters.
inline constexpr std::string_view kSampleVin = "1G1js52mXW8904713";

// What the form needs from whatever shows it: the window, or a test double.
class FormHost {
public:
    virtual ~FormHost() = default;
    // Shows a modal message box with a single OK button; returns once it is dismissed.
    virtual void showMessage(std::string_view text) = 0;
    virtual void moveFocus(FocusTarget target) = 0;
    // Replaces the clipboard's content with this plain text.
    virtual void setClipboardText(std::string_view text) = 0;
    // A field's text changed; the window redraws it.
    virtual void fieldChanged(Field /*field*/) {}
    // ButClip went from disabled to enabled.
    virtual void copyButtonEnabled() {}
};

class TMainForm {
public:
    // Where DecodeVIN finds the lookup file; asked afresh at every decoding.
    using LookupPathSource = std::function<std::filesystem::path()>;

    explicit TMainForm(FormHost& host, LookupPathSource lookupPath = locateLookupFile);
    ~TMainForm();

    const std::string& text(Field field) const;
    bool isButClipEnabled() const { return m_butClipEnabled; }

    // Sets the input field's text (typed, pasted or set by the program), applying the
    // input field's rules. Reports fieldChanged(EditVIN) when the stored text changed.
    void setInputText(std::string_view text);

    // Enter: an empty input only moves the focus to EditVIN; otherwise checks the
    // VIN and decodes it when the check passes.
    void ButInputClick();
    // Test: enters the sample VIN, moves the focus to ButInput and runs Enter.
    void Button2Click();
    // ToClipBoard: puts copyText() on the clipboard in one write.
    void ButClipClick();
    // The command of a button: what both windows call on its click.
    void click(Button button);

    // True when character 9 of EditVIN is the right check character; otherwise
    // clears the result (clearResult) and shows the wrong-VIN message, and returns false.
    bool CheckVIN();
    // Enables ButClip, then fills the value fields and the switched captions
    // from the lookup file (decode()); when there is none, clears the result and
    // shows the missing-file message. The file is read at every call; it is
    // loaded again only when its bytes differ from the last call's, so an edit
    // takes effect at the next decoding.
    void DecodeVIN();

    // The 15 lines of caption and value, each ended by CR LF, from what the fields
    // hold now. The first line's value is the VIN the shown values were decoded
    // from: the last decoded VIN, even when the input field has been edited
    // since; with no result shown (before any decoding, after a failed attempt)
    // the input field's text.
    std::string copyText() const;

private:
    void setField(Field field, std::string_view text);
    // A failed attempt: the value fields and the switched captions go back to their
    // texts at start, so no VIN is shown or copied beside another VIN's meanings.
    void clearResult();

    FormHost& m_host;
    LookupPathSource m_lookupPath;
    std::array<std::string, kFieldCount> m_texts;
    bool m_butClipEnabled = false;
    // The VIN the value fields were decoded from; empty while they show none.
    std::string m_decodedVin;
    // The lookup file as the last decoding loaded it.
    std::optional<Lookup> m_lookup;
};

} // namespace zodavavi
