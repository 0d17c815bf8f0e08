// SPDX-License-Identifier: MIT
// For scripts/screenshot-win32.sh: waits for the running zodavavi.exe's window,
// enters the VIN it is given (or presses Test without one) and prints the
// window's place and size on the screen ("x y width height"), so the script can
// cut the window out of a screen image.
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "windows_api.h"

#include "form.h"
#include "window_ids.h"

int main(int argc, char** argv)
{
    SetProcessDPIAware();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    HWND window = nullptr;
    while (!(window = FindWindowW(zodavavi::kMainWindowClass, nullptr)) || !IsWindowVisible(window)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "the window did not appear\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto& controls = zodavavi::mainFormDescription().controls;
    const auto control = [&](std::string_view name) {
        const auto* found = zodavavi::findControl(name);
        return GetDlgItem(window, zodavavi::controlIdAt(static_cast<std::size_t>(found - controls.data())));
    };
    if (argc > 1) {
        // Typed into the input field as a keyboard does, then Enter.
        const HWND edit = control("EditVIN");
        for (const char* c = argv[1]; *c; ++c)
            SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*c)), 1);
        SendMessageW(control("ButInput"), BM_CLICK, 0, 0);
    } else {
        SendMessageW(control("Button2"), BM_CLICK, 0, 0);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
}
