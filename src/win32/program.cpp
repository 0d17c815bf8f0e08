// SPDX-License-Identifier: MIT
// Start-up on Windows: the common controls, the main form, the message loop.
// The program reads no command line of its own and saves nothing.
#include "window.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    // Version 6 of the common controls (the manifest asks for it) draws the
    // controls in the system's visual style; the tooltips come from it too.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    zodavavi::MainWindow window(instance);
    if (!window.isValid())
        return 1;
    window.show(showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.translateDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
