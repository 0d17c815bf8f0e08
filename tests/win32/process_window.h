// SPDX-License-Identifier: MIT
// Finding a program's window from another process, for the tests and the
// start-up probe that start the real exe.
#pragma once

#include "windows_api.h"

// The visible top-level window of class `windowClass` that belongs to the
// process `processId`, or nullptr while there is none.
inline HWND visibleWindowOf(DWORD processId, const wchar_t* windowClass)
{
    HWND found = nullptr;
    for (HWND hwnd = FindWindowExW(nullptr, nullptr, windowClass, nullptr); hwnd;
         hwnd = FindWindowExW(nullptr, hwnd, windowClass, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == processId && IsWindowVisible(hwnd))
            found = hwnd;
    }
    return found;
}
