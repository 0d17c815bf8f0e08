// SPDX-License-Identifier: MIT
// What a screen reader meets as the main window's client area: the system's own
// object for it, with the frames (static controls that only draw a bevel) left
// out of its children. oleacc.dll is loaded at the first question, so a program
// that no screen reader asks loads it never.
#pragma once

#include <functional>

#include "windows_api.h"

namespace zodavavi {

// The answer to WM_GETOBJECT for `window`: for its client area an object whose
// children are the child windows `offered` accepts; for any other object id 0,
// which lets the system answer as usual.
LRESULT formAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, std::function<bool(HWND)> offered);

} // namespace zodavavi
