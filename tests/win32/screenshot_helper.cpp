// SPDX-License-Identifier: MIT
// For scripts/screenshot-win32.sh: waits for the running zodavavi.exe's window,
// presses its Test button and prints the window's place and size on the screen
// ("x y width height"), so the script can cut the window out of a screen image.
#include <chrono>
#include <cstdio>
#include <thread>

#include "windows_api.h"

#include "form.h"
#include "window_ids.h"

int main()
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
    const auto* test = zodavavi::findControl("Button2");
    SendMessageW(GetDlgItem(window, zodavavi::controlIdAt(static_cast<std::size_t>(test - controls.data()))),
                 BM_CLICK, 0, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
}
