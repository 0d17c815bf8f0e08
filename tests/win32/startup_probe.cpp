// SPDX-License-Identifier: MIT
// For scripts/measure-startup-win32.sh: starts a program RUNS times and measures
// how long each start takes until its window (of the given class) is visible,
// then closes it. Prints the median and the fastest start in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "windows_api.h"

#include "process_window.h"

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM WINDOW-CLASS RUNS\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const wchar_t* windowClass = argv[2];
    const int runs = std::max(1, _wtoi(argv[3]));
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::wstring commandLine = L"\"" + program + L"\"";
        const auto start = std::chrono::steady_clock::now();
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process)) {
            std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
            return 1;
        }
        HWND window = nullptr;
        while (!window) {
            window = visibleWindowOf(process.dwProcessId, windowClass);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
                std::fprintf(stderr, "no window within 30 s\n");
                TerminateProcess(process.hProcess, 1);
                return 1;
            }
            if (!window)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        PostMessageW(window, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.1f ms, fastest %.1f ms over %d starts\n", times[times.size() / 2], times.front(), runs);
    return 0;
}
