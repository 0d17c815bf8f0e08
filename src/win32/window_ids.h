// SPDX-License-Identifier: MIT
// How the Win32 main window and its controls are found from outside: by the main
// window's class and by control ids. The black-box tests drive the real program
// through these.
#pragma once

#include <cstddef>

namespace zodavavi {

// The window class of the main window.
inline constexpr wchar_t kMainWindowClass[] = L"ZodavaviMainForm";

// The control id of the control at `index` in the form description's list of controls.
constexpr int controlIdAt(std::size_t index) { return 1000 + static_cast<int>(index); }

} // namespace zodavavi
