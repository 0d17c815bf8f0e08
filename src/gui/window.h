// SPDX-License-Identifier: MIT
// The main window: the controls of the core's form description, bound to the form model.
// The model owns every text and state; the window shows them and forwards the
// user's input and clicks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QWidget>

#include "Main.h"

class QPushButton;

namespace zodavavi {

// Maps the Windows font families the form asks for to free families Debian ships.
// Process-wide; call before the first window is created. Calling it again is harmless.
void installFontSubstitutions();

// Makes the form's gothic the application's font: widgets that lay out text as they
// are made (the input field) then load no other font first, and message boxes show
// their Japanese text in it too. Call after installFontSubstitutions().
void installApplicationFont();

class MainWindow : public QWidget, private FormHost {
public:
    explicit MainWindow(TMainForm::LookupPathSource lookupPath = locateLookupFile,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    const TMainForm& form() const { return m_form; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // FormHost
    void showMessage(std::string_view text) override;
    void moveFocus(FocusTarget target) override;
    void setClipboardText(std::string_view text) override;
    void fieldChanged(Field field) override;
    void copyButtonEnabled() override;

    void buildControls();
    void placeOnScreen();
    void keepFrameOnScreen();
    QWidget* control(std::string_view name) const;
    QPushButton* button(Button which) const;
    void showField(Field field);
    void describeValueOf(Field caption);
    void inputEdited(const QString& text);

    TMainForm m_form;
    std::unordered_map<std::string, QWidget*> m_controls; // by control name
    std::array<QWidget*, kFieldCount> m_widgets{};
    bool m_framePlaced = false; // the window manager's frame has been counted once
};

} // namespace zodavavi
