// SPDX-License-Identifier: MIT
// A FormHost that records what the form asks of its window.
#pragma once

#include <string>
#include <vector>

#include "Main.h"

struct FakeHost : zodavavi::FormHost {
    std::vector<std::string> messages;
    std::vector<zodavavi::FocusTarget> focus;
    std::vector<std::string> clipboardWrites;
    std::vector<zodavavi::Field> changed;
    int copyButtonEnabledCalls = 0;

    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void moveFocus(zodavavi::FocusTarget target) override { focus.push_back(target); }
    void setClipboardText(std::string_view text) override { clipboardWrites.emplace_back(text); }
    void fieldChanged(zodavavi::Field field) override { changed.push_back(field); }
    void copyButtonEnabled() override { ++copyButtonEnabledCalls; }
};
