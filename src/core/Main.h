// SPDX-License-Identifier: MIT
// The main form as a model: every display field of the window as a named text,
// the copy button's state, and the commands behind the three buttons. It runs
// without any window; what it cannot do itself it asks of a FormHost.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "lookup.h"
#include "vin.h"

namespace zodavavi {

// Every text slot of the main form, named after the control that shows it.
// Caption labels and their value fields alternate, in the order of the window's rows.
enum class Field {
    LabelVin, EditVIN,
    LabelTVinSystem, LabelVinSystem,
    LabelTCountry, LabelCountry,
    LabelTMANUFACTUER, LabelMANUFACTUER,
    LabelTMake, LabelMAKE,
    Label_45, Label_45C,
    Label_6, Label_6C,
    Label_7, Label_7C,
    Label_8,
    Label_8_1, Label_8_1C,
    Label_8_2, Label_8_2C,
    Label_8_3, Label_8_3C,
    Label_8_4, Label_8_4C,
    Label_8_6, Label_8_6C,
    Label_10, Label_10C,
    Label_11, Label_11C,
    Label_12, Label_12C,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Label_12C) + 1;

// Every field, in declaration order.
const std::array<Field, kFieldCount>& allFields();

// The control name of a field ("EditVIN", "Label_8_2C", ...): the object name of its widget.
std::string_view fieldName(Field field);

// The text a field shows when the window opens: its caption, or empty for a value field.
std::string_view initialText(Field field);

// A row of the form: a caption label and the value field it names. The group
// caption Label_8 names no field of its own and is in no row.
struct CaptionedField {
    Field caption;
    Field value;
};
inline constexpr std::size_t kCaptionedFieldCount = 16;

// Every row, in the order of the window, top to bottom.
const std::array<CaptionedField, kCaptionedFieldCount>& captionedFields();

// Controls the model moves the keyboard focus to.
enum class FocusTarget { EditVIN, ButInput };

inline constexpr std::string_view kSampleVin = "1G1js52mXW8904713";
inline constexpr std::string_view kFallbackText = "不明";
inline constexpr std::string_view kNoLookupFileMessage = "Iniファイルがありません";
inline constexpr std::string_view kWrongVinMessage =
    "VINが間違っています。下記を参考にもう一度入力してください。\r\n\n"
    "・桁数は17桁ですか？\r\n"
    "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\r\n"
    "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？";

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

    // True when character 9 of EditVIN is the right check character; otherwise
    // shows the wrong-VIN message and returns false.
    bool CheckVIN();
    // Fills the value fields and the switched captions from the lookup file;
    // shows the missing-file message when there is none.
    void DecodeVIN();
    // The same decoding of EditVIN through a reader already open (no existence
    // test, no message), so that many decodings can share one reading of the file.
    void DecodeVIN(TIniFile& lookup);

    // The 15 lines of caption and value, each ended by CR LF, from what the fields hold now.
    std::string copyText() const;

private:
    void setField(Field field, std::string text);

    FormHost& m_host;
    LookupPathSource m_lookupPath;
    std::array<std::string, kFieldCount> m_texts;
    bool m_butClipEnabled = false;
};

} // namespace zodavavi
