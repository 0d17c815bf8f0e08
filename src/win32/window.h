// SPDX-License-Identifier: MIT
// The main window on the Win32 API: the controls of the core's form description,
// bound to the form model. The model owns every text and state; the window shows
// them, forwards the user's input and clicks, and scales with the monitor's dpi.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "windows_api.h"

#include "Main.h"
#include "form.h"
#include "window_ids.h"

namespace zodavavi {

class MainWindow : private FormHost {
public:
    explicit MainWindow(HINSTANCE instance, TMainForm::LookupPathSource lookupPath = locateLookupFile);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // False when the window could not be made (the program then ends).
    bool isValid() const { return m_hwnd != nullptr; }
    HWND handle() const { return m_hwnd; }
    void show(int showCommand);

    // What the message loop hands the window first: Tab, Return and the arrow keys
    // move between and press the controls as in a dialog. True when it took the message.
    bool translateDialogMessage(MSG& message);

private:
    struct Control {
        const ControlDescription* description = nullptr;
        HWND hwnd = nullptr;
        HFONT font = nullptr; // owned; null where the control uses the form's font
    };

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    static LRESULT CALLBACK memoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createControls();
    void applyDpi(UINT dpi);
    void placeOnScreen();
    int scaled(int designPixels) const;
    HFONT makeFont(const FontDescription& font) const;
    HFONT makeFont(const FontDescription& font, int height) const;
    HFONT makeCaptionFont(const FontDescription& font) const;
    HFONT makeFittedFont(const ControlDescription& item) const;
    void freeFonts();
    Control* control(std::string_view name);
    HWND controlHwnd(Field field) const { return m_fieldControls[static_cast<std::size_t>(field)]; }
    void command(int id, int notification);
    void inputChanged();
    void paste();
    void applyEdit(const std::wstring& after, std::size_t cursor);
    void showInputFromStart();
    bool isFrame(HWND hwnd) const;
    void fitLabel(Field field);
    LRESULT defaultButtonId();

    // FormHost
    void showMessage(std::string_view text) override;
    void moveFocus(FocusTarget target) override;
    void setClipboardText(std::string_view text) override;
    void fieldChanged(Field field) override;
    void copyButtonEnabled() override;

    void showField(Field field);

    HINSTANCE m_instance;
    HWND m_hwnd = nullptr;
    HWND m_tooltip = nullptr;
    UINT m_dpi = 96;
    HFONT m_formFont = nullptr;
    std::vector<Control> m_controls; // in the description's order
    std::array<HWND, kFieldCount> m_fieldControls{};
    std::vector<std::wstring> m_hints; // the tooltip texts, alive as long as the tooltips
    bool m_settingInput = false;       // the window itself is changing the input field's text
    TMainForm m_form;
};

} // namespace zodavavi
