// SPDX-License-Identifier: MIT
// The form model with the shipped lookup file, for the tests that decode real VINs
// as the window does after Enter.
#pragma once

#include <filesystem>
#include <string_view>

#include "Main.h"
#include "fake_host.h"

struct ShippedForm {
    FakeHost host;
    zodavavi::TMainForm form{host, [] { return std::filesystem::path(ZODAVAVI_SHIPPED_LOOKUP_FILE); }};

    // Types `vin` and presses Enter; false when a message came up instead of a
    // decoding (in a table of real VINs: a VIN copied wrong).
    bool enter(std::string_view vin)
    {
        form.setInputText(vin);
        form.ButInputClick();
        return host.messages.empty();
    }
    // The first message, for a failure's explanation.
    std::string message() const { return host.messages.empty() ? std::string{} : host.messages.front(); }
};
