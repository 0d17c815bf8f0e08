// SPDX-License-Identifier: MIT
// The real zodavavi.exe, driven from this second process as a user or a screen
// reader would: every test starts the program from a folder with a Japanese name,
// finds its window and controls, reads what they show, clicks, types, pastes,
// presses Tab and Return, answers its message boxes and reads the clipboard.
// Nothing here calls the program's code: only the Win32 API crosses over.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "windows_api.h"

#include <commctrl.h>
#include <oleacc.h>

#include "Main.h"
#include "form.h"
#include "fallback_copy_text.h"
#include "input_rule_cases.h"
#include "layout.h"
#include "process_window.h"
#include "text_win32.h"
#include "window_ids.h"

using namespace zodavavi;
namespace fs = std::filesystem;

namespace {

constexpr auto kTimeout = std::chrono::seconds(10);

// Polls `condition` until it holds or the timeout passes; true when it held.
bool waitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::wstring windowText(HWND hwnd)
{
    // WM_GETTEXT reaches into the other process; the system copies the text back.
    wchar_t buffer[4096] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_NORMAL, 5000,
                        &length);
    return std::wstring(buffer, std::min<std::size_t>(length, std::size(buffer) - 1));
}

std::wstring className(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    return name;
}

// A control's place and size in its parent's client area.
RECT clientRect(HWND hwnd)
{
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int scaled(int designPixels, UINT dpi) { return MulDiv(designPixels, static_cast<int>(dpi), 96); }

struct MessageBoxSeen {
    std::wstring title;
    std::wstring text;
    std::vector<std::wstring> buttons;
};

struct FindBox {
    DWORD threadId;
    HWND box;
};

BOOL CALLBACK findBoxOfThread(HWND hwnd, LPARAM data)
{
    auto* find = reinterpret_cast<FindBox*>(data);
    if (className(hwnd) == L"#32770" && IsWindowVisible(hwnd)) {
        find->box = hwnd;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK collectButtons(HWND hwnd, LPARAM data)
{
    if (className(hwnd) == L"Button" && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(windowText(hwnd));
    return TRUE;
}

BOOL CALLBACK countChildren(HWND hwnd, LPARAM data)
{
    if (GetParent(hwnd) != nullptr)
        ++*reinterpret_cast<int*>(data);
    return TRUE;
}

// The clipboard's content in one format, as bytes (without the terminating NUL).
std::optional<std::string> clipboardBytes(UINT format)
{
    std::optional<std::string> bytes;
    if (!waitFor([] { return OpenClipboard(nullptr) != FALSE; }))
        return bytes;
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* locked = GlobalLock(data)) {
            const std::size_t size = GlobalSize(data);
            std::string all(static_cast<const char*>(locked), size);
            const std::size_t unit = format == CF_UNICODETEXT ? 2 : 1;
            std::size_t end = 0;
            while (end + unit <= all.size() && all.compare(end, unit, std::string(unit, '\0')) != 0)
                end += unit;
            bytes = all.substr(0, end);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

void setClipboardText(const std::wstring& text)
{
    ASSERT_TRUE(waitFor([] { return OpenClipboard(nullptr) != FALSE; }));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy_n(text.c_str(), text.size() + 1, target);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

enum class LookupFile { Tagged, Shipped, Empty, None };

// The program started from a folder of its own whose name is Japanese, with the
// chosen lookup file beside it. Ends only the process it started.
class Program {
public:
    explicit Program(LookupFile lookup)
    {
        std::random_device random;
        m_folder = fs::temp_directory_path() /
                   fs::path(u8"ジャパン 車検 " + std::u8string(reinterpret_cast<const char8_t*>(
                                                        std::to_string(random()).c_str())));
        fs::create_directories(m_folder);
        const fs::path exe = m_folder / "zodavavi.exe";
        fs::copy_file(fs::path(ZODAVAVI_EXE), exe);
        if (lookup == LookupFile::Tagged)
            fs::copy_file(fs::path(TAGGED_LOOKUP_FILE), lookupFile());
        else if (lookup == LookupFile::Shipped)
            fs::copy_file(fs::path(SHIPPED_LOOKUP_FILE), lookupFile());
        else if (lookup == LookupFile::Empty)
            std::ofstream(lookupFile(), std::ios::binary).close();

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
        if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            m_folder.c_str(), &startup, &m_process)) {
            ADD_FAILURE() << "the program did not start: error " << GetLastError();
            return;
        }
        WaitForInputIdle(m_process.hProcess, 10000);
        // The window counts once it is shown: its controls are made before that.
        const bool found = waitFor([this] {
            m_window = visibleWindowOf(m_process.dwProcessId, kMainWindowClass);
            return m_window != nullptr;
        });
        if (!found)
            ADD_FAILURE() << "the program showed no main window";
    }

    ~Program()
    {
        if (m_process.hProcess) {
            if (m_window)
                PostMessageW(m_window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(m_process.hProcess, 10000) != WAIT_OBJECT_0) {
                ADD_FAILURE() << "the program did not end when its window was closed";
                TerminateProcess(m_process.hProcess, 1);
                WaitForSingleObject(m_process.hProcess, 10000);
            } else {
                DWORD code = 1;
                GetExitCodeProcess(m_process.hProcess, &code);
                EXPECT_EQ(code, 0u) << "exit code";
            }
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool running() const { return m_window != nullptr; }
    HWND window() const { return m_window; }
    fs::path lookupFile() const { return m_folder / "zodavavi.ini"; }

    HWND control(std::string_view name) const
    {
        const ControlDescription* description = findControl(name);
        if (!description)
            return nullptr;
        const auto& controls = mainFormDescription().controls;
        const std::size_t index = static_cast<std::size_t>(description - controls.data());
        return GetDlgItem(m_window, controlIdAt(index));
    }

    // A control's text as the user reads it; memos break lines with CR LF, which is
    // read as the model's bare LF.
    std::string text(std::string_view name) const
    {
        std::wstring shown = windowText(control(name));
        std::wstring lf;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!(shown[i] == L'\r' && i + 1 < shown.size() && shown[i + 1] == L'\n'))
                lf.push_back(shown[i]);
        }
        return toUtf8(lf);
    }

    std::string focusName() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(m_process.dwThreadId, &info) || !info.hwndFocus)
            return {};
        for (const ControlDescription& item : mainFormDescription().controls) {
            if (control(item.name) == info.hwndFocus)
                return std::string(item.name);
        }
        return "(another window)";
    }

    // A click whose command shows no message box: it has run when this returns.
    void click(std::string_view name) const
    {
        DWORD_PTR ignored = 0;
        const LRESULT done = SendMessageTimeoutW(control(name), BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &ignored);
        ASSERT_NE(done, 0) << name << ": the click did not return (a message box?)";
    }

    // Sets the input field's text as a paste over all of it would.
    void setInput(const std::wstring& text) const
    {
        SendMessageW(control("EditVIN"), EM_SETSEL, 0, -1);
        SendMessageW(control("EditVIN"), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Types characters into the input field as a keyboard does.
    void type(const std::wstring& text) const
    {
        for (const wchar_t c : text)
            SendMessageW(control("EditVIN"), WM_CHAR, c, 1);
    }

    // Characters typed on the focused control, through the program's message loop.
    void typeIntoFocus(const std::wstring& text) const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(m_process.dwThreadId, &info);
        for (const wchar_t c : text)
            PostMessageW(info.hwndFocus ? info.hwndFocus : m_window, WM_CHAR, c, 1);
        settle();
    }

    // A key press on the focused control, through the program's message loop
    // (where Tab and Return are handled); returns once the loop has taken it.
    void press(UINT key) const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(m_process.dwThreadId, &info);
        const HWND target = info.hwndFocus ? info.hwndFocus : m_window;
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        settle();
    }

    // Waits until the program's thread has handled everything posted to it so far:
    // posted messages are handled in order, so once a harmless one posted last
    // has had its effect, all before it have been handled (by the program's loop,
    // or by a message box's loop should one have opened).
    void settle() const
    {
        static LPARAM counter = 0;
        const LPARAM limit = 100000 + ++counter;
        const HWND memo = control("LabelVinSystem");
        PostMessageW(memo, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        ASSERT_TRUE(waitFor([&] { return SendMessageW(memo, EM_GETLIMITTEXT, 0, 0) == limit; }))
            << "the program handles no messages";
    }

    // Moves the focus as the program's own Tab handling does.
    void focus(std::string_view name) const
    {
        PostMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(name)), 1);
        settle();
    }

    // Runs an action that should raise one message box; reads and dismisses it.
    std::optional<MessageBoxSeen> expectMessageBox(const std::function<void()>& action) const
    {
        action();
        FindBox find{m_process.dwThreadId, nullptr};
        if (!waitFor([&] {
                EnumThreadWindows(m_process.dwThreadId, findBoxOfThread, reinterpret_cast<LPARAM>(&find));
                return find.box != nullptr;
            }))
            return std::nullopt;
        MessageBoxSeen seen;
        seen.title = windowText(find.box);
        seen.text = windowText(GetDlgItem(find.box, 0xFFFF));
        EnumChildWindows(find.box, collectButtons, reinterpret_cast<LPARAM>(&seen.buttons));
        PostMessageW(find.box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(waitFor([&] { return !IsWindow(find.box); })) << "the box did not close on OK";
        settle();
        return seen;
    }

private:
    fs::path m_folder;
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
};

LONG_PTR styleOf(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }

// A fixed label inside a frame: a value label, which grows to its font's line.
bool valueLabel(const ControlDescription& item)
{
    return item.kind == ControlKind::Label && !item.autoSize && frameOf(item);
}

// The height of a line of the form's gothic at `dpi`, as this process gets the font.
int gothicLine(UINT dpi)
{
    const FontDescription& form = mainFormDescription().font;
    const HFONT font = CreateFontW(-scaled(form.pixelSize, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   SHIFTJIS_CHARSET, 0, 0, 0, 0, toWide(form.family).c_str());
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return metrics.tmHeight;
}

std::string truckVin()
{
    std::string vin = "1GCEK14T0XE100001";
    vin[8] = expectedCheckCharacter(vin);
    return vin;
}

const std::string kSampleShown = "1G1JS52MXW8904713";

// This process sees the program's true pixels, not ones scaled for a program that
// knows no dpi.
const bool kDpiAware = SetProcessDPIAware() != FALSE;

} // namespace

// The screen's resolution for the programs started while this is alive: Wine
// reads it from the user's registry when a program starts, as Windows does at sign-in.
class ScreenDpi {
public:
    explicit ScreenDpi(DWORD dpi)
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &m_key, nullptr);
        DWORD size = sizeof m_previous;
        m_hadValue = RegQueryValueExW(m_key, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&m_previous),
                                      &size) == ERROR_SUCCESS;
        RegSetValueExW(m_key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~ScreenDpi()
    {
        if (m_hadValue)
            RegSetValueExW(m_key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&m_previous),
                           sizeof m_previous);
        else
            RegDeleteValueW(m_key, L"LogPixels");
        RegCloseKey(m_key);
    }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    HKEY m_key = nullptr;
    DWORD m_previous = 96;
    bool m_hadValue = false;
};

TEST(Win32Window, StartState)
{
    const ScreenDpi screen(96);
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    ASSERT_TRUE(kDpiAware);
    const FormDescription& form = mainFormDescription();
    const UINT dpi = 96;

    EXPECT_EQ(toUtf8(windowText(program.window())), "Zubo's VIN Zodavavi");
    RECT client{};
    GetClientRect(program.window(), &client);
    EXPECT_EQ(client.right, scaled(498, dpi));
    EXPECT_EQ(client.bottom, scaled(417, dpi));
    const LONG_PTR style = styleOf(program.window());
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize it";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    int children = 0;
    EnumChildWindows(program.window(), countChildren, reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ(children, 50);

    for (const ControlDescription& item : form.controls) {
        SCOPED_TRACE(std::string(item.name));
        const HWND hwnd = program.control(item.name);
        ASSERT_NE(hwnd, nullptr);
        const RECT place = clientRect(hwnd);
        EXPECT_EQ(place.left, scaled(item.geometry.left, dpi));
        EXPECT_EQ(place.top, scaled(item.geometry.top, dpi));
        if (!item.autoSize) {
            EXPECT_EQ(place.right - place.left, scaled(item.geometry.width, dpi));
            if (!valueLabel(item)) {
                EXPECT_EQ(place.bottom - place.top, scaled(item.geometry.height, dpi));
            }
        }
        const std::wstring expectedClass = item.kind == ControlKind::Button ? L"Button"
                                           : (item.kind == ControlKind::Edit || item.kind == ControlKind::Memo)
                                               ? L"Edit"
                                               : L"Static";
        EXPECT_EQ(className(hwnd), expectedClass);
        if (const std::optional<Field> field = fieldOf(item)) {
            EXPECT_EQ(program.text(item.name), initialText(*field));
        }
        if (item.kind == ControlKind::Label) {
            EXPECT_TRUE(styleOf(hwnd) & SS_NOPREFIX) << "an \"&\" is shown as it is";
        }
        if (item.kind == ControlKind::Memo) {
            EXPECT_TRUE((styleOf(hwnd) & ES_READONLY) && (styleOf(hwnd) & ES_MULTILINE));
        }
        if (item.kind == ControlKind::Frame) {
            // Behind what it surrounds: later in the z-order.
            bool behind = false;
            for (HWND next = GetWindow(program.control(item.frames), GW_HWNDNEXT); next;
                 next = GetWindow(next, GW_HWNDNEXT))
                behind = behind || next == hwnd;
            EXPECT_TRUE(behind);
        }
    }
    EXPECT_EQ(program.text("Label_6"), "BODY(GM) STYLE");
    EXPECT_EQ(program.text("Label13"), "Zubo's GM Vehicle Identification Number Zodavavi V1.1");
    EXPECT_EQ(program.text("ButInput"), "Enter");
    EXPECT_EQ(program.text("Button2"), "Test");
    EXPECT_EQ(program.text("ButClip"), "ToClipBoard");
    EXPECT_FALSE(IsWindowEnabled(program.control("ButClip")));
    EXPECT_TRUE(IsWindowEnabled(program.control("ButInput")));
    EXPECT_EQ(styleOf(program.control("ButInput")) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(styleOf(program.control("EditVIN")) & ES_UPPERCASE);
    EXPECT_EQ(program.focusName(), "EditVIN");

    // The two hints are tooltips of the program's own tooltip window.
    HWND tooltip = nullptr;
    for (HWND hwnd = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); hwnd;
         hwnd = FindWindowExW(nullptr, hwnd, TOOLTIPS_CLASSW, nullptr)) {
        if (GetWindow(hwnd, GW_OWNER) == program.window())
            tooltip = hwnd;
    }
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2);
}

TEST(Win32Window, TestFillsTheFieldsAsPlainTextAndReadsTheFileAfresh)
{
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    program.click("Button2");
    EXPECT_EQ(program.text("EditVIN"), kSampleShown);
    EXPECT_EQ(program.focusName(), "ButInput");
    EXPECT_TRUE(IsWindowEnabled(program.control("ButClip")));
    EXPECT_EQ(program.text("LabelCountry"), "<b>1</b> & <img src=\"x\">");
    EXPECT_EQ(program.text("LabelMANUFACTUER"), "2/G");
    EXPECT_EQ(program.text("LabelMAKE"), "3/1");
    EXPECT_EQ(program.text("LabelVinSystem"), "VS/1");
    EXPECT_EQ(program.text("Label_45C"), "45/JS");
    EXPECT_EQ(program.text("Label_6"), "BODY(GM) STYLE:");
    EXPECT_EQ(program.text("Label_6C"), "6/5");
    EXPECT_EQ(program.text("Label_7C"), "7/2");
    EXPECT_EQ(program.text("Label_8_1C"), "8_1/M");
    EXPECT_EQ(program.text("Label_8_2C"), "8_2/M");
    EXPECT_EQ(program.text("Label_8_3C"), "8_3/M");
    EXPECT_EQ(program.text("Label_8_4C"), "8_4/M");
    EXPECT_EQ(program.text("Label_8_6C"), "8_6/M");
    EXPECT_EQ(program.text("Label_10C"), "10/W");
    EXPECT_EQ(program.text("Label_11C"), "11/8");
    EXPECT_EQ(program.text("Label_12C"), "904713");
    const RECT country = clientRect(program.control("LabelCountry"));
    EXPECT_EQ(country.right - country.left, 141) << "a fixed label keeps its size";

    // The lookup file is read afresh at each Enter, in code page 932.
    std::ofstream(program.lookupFile(), std::ios::binary | std::ios::trunc) << "[1]\r\n1=\x95\xC4\x8D\x91\r\n";
    program.click("ButInput");
    EXPECT_EQ(program.text("LabelCountry"), "米国");
    EXPECT_EQ(program.text("LabelMANUFACTUER"), "不明");
}

TEST(Win32Window, WrongVinShowsItsMessageAndClearsTheResults)
{
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    program.click("Button2");
    program.setInput(L"1G1JS52M1W8904713");
    const auto box = program.expectMessageBox([&] {
        PostMessageW(program.control("ButInput"), BM_CLICK, 0, 0);
    });
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->title, L"VIN Zodavavi");
    EXPECT_EQ(box->text, toWide(kWrongVinMessage));
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(program.text("EditVIN"), "1G1JS52M1W8904713");
    EXPECT_EQ(program.text("LabelMANUFACTUER"), "") << "the earlier VIN's meanings are cleared";
    EXPECT_EQ(program.text("Label_6"), "BODY(GM) STYLE");

    // Return in the input field runs Enter too.
    program.click("Button2");
    program.setInput(L"1G1JS52M1W8904713");
    program.focus("EditVIN");
    ASSERT_EQ(program.focusName(), "EditVIN");
    const auto again = program.expectMessageBox([&] { program.press(VK_RETURN); });
    ASSERT_TRUE(again) << "Return in the input field showed no message box";
    EXPECT_EQ(again->text, toWide(kWrongVinMessage));
    EXPECT_EQ(program.focusName(), "EditVIN") << "the field has the keyboard again";

    // A VIN one character short: the next key typed after the message lands at its end.
    program.setInput(L"1G1JS52MXW890471");
    const auto short16 = program.expectMessageBox([&] { program.press(VK_RETURN); });
    ASSERT_TRUE(short16);
    ASSERT_EQ(program.focusName(), "EditVIN");
    program.typeIntoFocus(L"3");
    EXPECT_EQ(program.text("EditVIN"), kSampleShown);

    // A click on Enter gives it the keyboard, and it has the keyboard after the box.
    program.setInput(L"1G1JS52M1W8904713");
    program.focus("Button2");
    const auto clicked = program.expectMessageBox([&] { PostMessageW(program.control("ButInput"), BM_CLICK, 0, 0); });
    ASSERT_TRUE(clicked);
    EXPECT_EQ(program.focusName(), "ButInput");
}

TEST(Win32Window, MissingLookupFileIsReported)
{
    Program program(LookupFile::None);
    ASSERT_TRUE(program.running());
    const auto box = program.expectMessageBox([&] {
        PostMessageW(program.control("Button2"), BM_CLICK, 0, 0);
    });
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->title, L"VIN Zodavavi");
    EXPECT_EQ(box->text, L"Iniファイルがありません");
    EXPECT_EQ(box->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(IsWindowEnabled(program.control("ButClip")));
    EXPECT_EQ(program.text("LabelCountry"), "");
    EXPECT_EQ(program.focusName(), "ButInput") << "where Test leaves the keyboard, before the box and after it";
}

TEST(Win32Window, VinSystem2SwitchesCaptionsAndBack)
{
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    const RECT oneLine = clientRect(program.control("Label_45"));
    std::wstring lower = toWide(truckVin());
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    program.type(lower);
    EXPECT_EQ(program.text("EditVIN"), truckVin());
    program.click("ButInput");

    EXPECT_EQ(program.text("Label_45"), "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:");
    const RECT threeLines = clientRect(program.control("Label_45"));
    EXPECT_GE(threeLines.bottom - threeLines.top, 3 * (oneLine.bottom - oneLine.top) - 2) << "it grows to three lines";
    EXPECT_LT(threeLines.bottom, clientRect(program.control("Label_6")).top);
    EXPECT_EQ(program.text("Label_45C"), "4_1/E\n4_2/E\n5/K");
    EXPECT_EQ(program.text("Label_6"), "SERIES:");
    EXPECT_EQ(program.text("Label_6C"), "6B/1");
    EXPECT_EQ(program.text("Label_7"), "BODY TYPE:");
    EXPECT_EQ(program.text("Label_7C"), "7B/4");
    EXPECT_EQ(program.text("LabelVinSystem"), "VS/2");
    EXPECT_EQ(program.text("Label_8_1C"), "8B_1/T");
    EXPECT_EQ(program.text("Label_8_2C"), "不明");

    program.click("Button2");
    EXPECT_EQ(program.text("Label_45"), "CAR LINE/SERIES:");
    const RECT back = clientRect(program.control("Label_45"));
    EXPECT_EQ(back.bottom - back.top, oneLine.bottom - oneLine.top);
    EXPECT_EQ(program.text("Label_6"), "BODY(GM) STYLE:");
    EXPECT_EQ(program.text("Label_7"), "RESTRAINT SYSTEM:");
    EXPECT_EQ(program.text("Label_7C"), "7/2");
}

// The copy is one write in Unicode; Windows offers it in code page 932 as well,
// which is the ANSI code page this test runs under.
TEST(Win32Window, CopyPutsTheFifteenLinesOnTheClipboardInBothFormats)
{
    Program program(LookupFile::Empty);
    ASSERT_TRUE(program.running());
    setClipboardText(L"left over");
    program.click("Button2");
    program.click("ButClip");

    const std::string expected(cases::kSampleFallbackCopyText);
    const std::optional<std::string> unicode = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(unicode) << "no CF_UNICODETEXT";
    EXPECT_EQ(toUtf8(std::wstring_view(reinterpret_cast<const wchar_t*>(unicode->data()), unicode->size() / 2)),
              expected);

    ASSERT_EQ(GetACP(), 932u) << "this test runs under a Japanese code page";
    std::string cp932 = "VIN\x81\x69" "17digit\x81\x6A:1G1JS52MXW8904713\r\n";
    for (const char* caption : {"VIN SYSTEM:", "COUNTRY:", "MANUFACTUER:", "MAKE:", "CAR LINE/SERIES:",
                                "RESTRAINT SYSTEM:", "RPO CODE:", "NO. OF CYLINDERS:", "ENGINE DISPLACEMENT LITERS:",
                                "FUEL SYSTEM:", "PRODUCT IN:", "MODEL YEAR:", "ASSEMBLY PLANT:"})
        cp932 += std::string(caption) + "\x95\x73\x96\xBE\r\n"; // 不明
    cp932 += "SEQUENTIAL NO.:904713\r\n";
    EXPECT_EQ(clipboardBytes(CF_TEXT), cp932);
}

// The copy stays on the clipboard once the program has closed: read here, in
// another process, after the program's exit, with the same Wine server running.
TEST(Win32Window, CopyOutlivesTheProgram)
{
    {
        Program program(LookupFile::Empty);
        ASSERT_TRUE(program.running());
        program.click("Button2");
        program.click("ButClip");
    } // closed, and waited for until its process ended
    const std::optional<std::string> unicode = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(unicode) << "no CF_UNICODETEXT after the program's exit";
    const std::string text =
        toUtf8(std::wstring_view(reinterpret_cast<const wchar_t*>(unicode->data()), unicode->size() / 2));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "VIN（17digit）:1G1JS52MXW8904713");
    EXPECT_EQ(text.substr(text.size() - 23), "SEQUENTIAL NO.:904713\r\n");
    const std::optional<std::string> ansi = clipboardBytes(CF_TEXT);
    ASSERT_TRUE(ansi) << "no CF_TEXT after the program's exit";
    EXPECT_EQ(ansi->substr(0, 34), "VIN\x81\x69" "17digit\x81\x6A:1G1JS52MXW8904713\r\n");
    EXPECT_EQ(ansi->size(), 306u);
}

// The name a screen reader hears for a control, through MSAA from outside.
std::string accessibleName(HWND hwnd)
{
    IAccessible* accessible = nullptr;
    // __uuidof, not IID_IAccessible: mingw-w64's liboleacc.a exports that name as a
    // function, so a 64-bit link takes its import thunk's code bytes for the IID.
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(no IAccessible)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = "(no name)";
    if (accessible->get_accName(self, &name) == S_OK && name) {
        result = toUtf8(std::wstring_view(name, SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

// The input field and the memos show no name of their own: they are named by the
// caption before them; buttons and labels by their text.
TEST(Win32Window, ScreenReadersHearEveryControlsName)
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        Program program(LookupFile::Tagged);
        ASSERT_TRUE(program.running());
        const std::pair<const char*, const char*> named[] = {
            {"EditVIN", "VIN（17digit）:"}, {"LabelVinSystem", "VIN SYSTEM:"}, {"Label_7C", "RESTRAINT SYSTEM:"},
            {"ButInput", "Enter"},          {"ButClip", "ToClipBoard"},         {"LabelTCountry", "COUNTRY:"},
        };
        for (const auto& [control, name] : named)
            EXPECT_EQ(accessibleName(program.control(control)), name) << control;
        program.setInput(toWide(truckVin()));
        program.click("ButInput");
        EXPECT_EQ(accessibleName(program.control("Label_7C")), "BODY TYPE:");
        // A value label is named by the value it shows.
        for (const char* value : {"LabelMANUFACTUER", "Label_45C", "Label_12C"}) {
            ASSERT_FALSE(program.text(value).empty()) << value;
            EXPECT_EQ(accessibleName(program.control(value)), program.text(value)) << value;
        }
    }
    CoUninitialize();
}

// The window objects among the children a screen reader finds in the window's
// client area (nullptr for a child that is no window).
std::vector<HWND> accessibleChildWindows(HWND window)
{
    std::vector<HWND> windows;
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return windows;
    LONG count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(std::max<LONG>(count, 0)));
    LONG got = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(client, 0, count, children.data(), &got))) {
        for (LONG i = 0; i < got; ++i) {
            HWND hwnd = nullptr;
            if (children[i].vt == VT_DISPATCH && children[i].pdispVal) {
                IAccessible* child = nullptr;
                if (SUCCEEDED(children[i].pdispVal->QueryInterface(__uuidof(IAccessible),
                                                                   reinterpret_cast<void**>(&child)))) {
                    WindowFromAccessibleObject(child, &hwnd);
                    child->Release();
                }
            }
            windows.push_back(hwnd);
            VariantClear(&children[i]);
        }
    }
    client->Release();
    return windows;
}

// The frames only draw a bevel: a screen reader finds every other control among
// the window's children, and no frame.
TEST(Win32Window, ScreenReadersMeetNoFrame)
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        Program program(LookupFile::Tagged);
        ASSERT_TRUE(program.running());
        const std::vector<HWND> children = accessibleChildWindows(program.window());
        int frames = 0;
        for (const ControlDescription& item : mainFormDescription().controls) {
            const bool found = std::find(children.begin(), children.end(), program.control(item.name)) != children.end();
            if (item.kind == ControlKind::Frame) {
                ++frames;
                EXPECT_FALSE(found) << item.name << " is offered to screen readers";
            } else {
                EXPECT_TRUE(found) << item.name << " is missing";
            }
        }
        EXPECT_EQ(frames, 13);
        EXPECT_EQ(children.size(), mainFormDescription().controls.size() - 13);
    }
    CoUninitialize();
}

TEST(Win32Window, TabOrderAndKeys)
{
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    const auto tabThrough = [&](int steps) {
        std::vector<std::string> visited{program.focusName()};
        for (int i = 0; i < steps; ++i) {
            program.press(VK_TAB);
            visited.push_back(program.focusName());
        }
        return visited;
    };
    // ButClip takes no focus while it is disabled.
    EXPECT_EQ(tabThrough(5), (std::vector<std::string>{"EditVIN", "ButInput", "LabelVinSystem", "Label_7C",
                                                       "Button2", "EditVIN"}));

    // Return in a read-only memo does nothing: the VIN in the field is not decoded
    // and the focus stays.
    program.setInput(L"1G1JS52MXW8904713");
    program.press(VK_TAB);
    program.press(VK_TAB);
    ASSERT_EQ(program.focusName(), "LabelVinSystem");
    program.press(VK_RETURN);
    EXPECT_EQ(program.focusName(), "LabelVinSystem");
    program.press(VK_TAB);
    ASSERT_EQ(program.focusName(), "Label_7C");
    program.press(VK_RETURN);
    EXPECT_EQ(program.focusName(), "Label_7C");
    EXPECT_EQ(program.text("LabelCountry"), "") << "Return in a memo decoded the VIN";
    EXPECT_FALSE(IsWindowEnabled(program.control("ButClip")));
    EXPECT_EQ(program.text("LabelVinSystem"), "");
    program.setInput(L"");

    // Return on a focused button presses that button.
    tabThrough(1);
    ASSERT_EQ(program.focusName(), "Button2");
    program.press(VK_RETURN);
    EXPECT_EQ(program.text("EditVIN"), kSampleShown);
    EXPECT_EQ(program.text("LabelMANUFACTUER"), "2/G");

    // Test leaves the focus on Enter; now ToClipBoard takes its turn.
    EXPECT_EQ(tabThrough(4), (std::vector<std::string>{"ButInput", "LabelVinSystem", "Label_7C", "Button2",
                                                       "ButClip"}));
    program.press(VK_TAB);
    EXPECT_EQ(program.focusName(), "EditVIN");

    // Return in the input field runs Enter.
    program.setInput(toWide(truckVin()));
    program.press(VK_RETURN);
    EXPECT_EQ(program.text("Label_6"), "SERIES:");

    // Escape closes nothing.
    program.press(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(program.window()));
}

TEST(Win32Window, InputRules)
{
    Program program(LookupFile::Tagged);
    ASSERT_TRUE(program.running());
    const HWND edit = program.control("EditVIN");
    const auto cursor = [&] {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return end;
    };

    program.type(L"1g1js");
    EXPECT_EQ(program.text("EditVIN"), "1G1JS");
    program.type(L"ｊｓ");
    EXPECT_EQ(program.text("EditVIN"), "1G1JSJS");
    program.type(L" ");
    EXPECT_EQ(program.text("EditVIN"), "1G1JSJS") << "a blank typed is dropped";
    EXPECT_EQ(cursor(), 7u);

    // The input rule's table, pasted into the empty field.
    for (const cases::InputRuleCase& c : cases::kInputRuleCases) {
        program.setInput(L"");
        setClipboardText(toWide(c.text));
        SendMessageW(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(program.text("EditVIN"), c.expected) << c.what;
    }

    // A paste of 20 characters keeps the first 17.
    program.setInput(L"");
    setClipboardText(L"12345678901234567890");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(program.text("EditVIN"), "12345678901234567");
    EXPECT_EQ(cursor(), 17u);

    // Typing into a full field changes nothing, wherever the cursor is.
    SendMessageW(edit, EM_SETSEL, 5, 5);
    program.type(L"Z");
    EXPECT_EQ(program.text("EditVIN"), "12345678901234567");
    EXPECT_EQ(cursor(), 5u);

    // A paste keeps what follows the cursor and as much of itself as fits.
    program.setInput(L"ABCXYZ");
    SendMessageW(edit, EM_SETSEL, 3, 3);
    setClipboardText(L"defghijklmnopqrstuvwxyz");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(program.text("EditVIN"), "ABCDEFGHIJKLMNXYZ");
    EXPECT_EQ(cursor(), 14u);

    // A VIN written in groups, pasted over the selected VIN, gives the VIN.
    program.click("Button2");
    ASSERT_EQ(program.text("EditVIN"), kSampleShown);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    setClipboardText(L"1GNSK-PKD4P-R477782");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(program.text("EditVIN"), "1GNSKPKD4PR477782");
    EXPECT_EQ(cursor(), 17u);

    // Characters, not UTF-16 units: 17 characters outside the BMP fit.
    std::wstring emoji;
    for (int i = 0; i < 18; ++i)
        emoji += L"\U0001F600";
    program.setInput(emoji);
    EXPECT_EQ(program.text("EditVIN"), toUtf8(emoji.substr(0, 34)));
}

// Every control's place and size, after start, after Test and with a truck VIN.
std::vector<std::vector<RECT>> layoutsAt(DWORD dpi)
{
    const ScreenDpi screen(dpi);
    Program program(LookupFile::Tagged);
    std::vector<std::vector<RECT>> layouts;
    if (!program.running())
        return layouts;
    const auto layout = [&] {
        RECT client{};
        GetClientRect(program.window(), &client);
        std::vector<RECT> rects{client};
        for (const ControlDescription& item : mainFormDescription().controls)
            rects.push_back(clientRect(program.control(item.name)));
        layouts.push_back(rects);
    };
    layout();
    program.click("Button2");
    layout();
    program.setInput(toWide(truckVin()));
    program.click("ButInput");
    EXPECT_EQ(program.text("Label_6"), "SERIES:");
    layout();
    return layouts;
}

// At 96, 144 and 192 dpi the window and every control scale from 96 dpi. The
// captions, which size themselves to their text in the fonts this system really
// has, end before the frame or field to their right, and the three-line caption
// above the next row; each value label shows its font's line whole, inside its frame.
TEST(Win32Window, LayoutScalesWithTheDpi)
{
    const auto& controls = mainFormDescription().controls;
    const auto indexOf = [&](std::string_view name) {
        return static_cast<std::size_t>(findControl(name) - controls.data()) + 1; // after the client area
    };
    const std::pair<const char*, const char*> rows[] = {
        {"LabelVin", "EditVIN"},         {"LabelTVinSystem", "LabelVinSystem"}, {"LabelTCountry", "Bevel2"},
        {"LabelTMANUFACTUER", "Bevel3"}, {"LabelTMake", "Bevel4"},              {"Label_45", "Bevel1"},
        {"Label_6", "Bevel5"},           {"Label_7", "Label_7C"},               {"Label_8", "Label_8_1"},
        {"Label_8_1", "Bevel6"},         {"Label_8_2", "Bevel7"},               {"Label_8_3", "Bevel8"},
        {"Label_8_4", "Bevel9"},         {"Label_8_6", "Bevel10"},              {"Label_10", "Bevel11"},
        {"Label_11", "Bevel12"},         {"Label_12", "Bevel13"},
    };
    for (const DWORD dpi : {96, 144, 192}) {
        const std::vector<std::vector<RECT>> layouts = layoutsAt(dpi);
        ASSERT_EQ(layouts.size(), 3u) << dpi << " dpi";
        const int line = gothicLine(dpi);
        for (std::size_t state = 0; state < layouts.size(); ++state) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, state " + std::to_string(state));
            const std::vector<RECT>& layout = layouts[state];
            EXPECT_EQ(layout[0].right, scaled(498, dpi));
            EXPECT_EQ(layout[0].bottom, scaled(417, dpi));
            for (std::size_t i = 0; i < controls.size(); ++i) {
                SCOPED_TRACE(std::string(controls[i].name));
                const RECT& r = layout[i + 1];
                EXPECT_EQ(r.left, scaled(controls[i].geometry.left, dpi));
                EXPECT_EQ(r.top, scaled(controls[i].geometry.top, dpi));
                if (controls[i].autoSize)
                    continue;
                EXPECT_EQ(r.right - r.left, scaled(controls[i].geometry.width, dpi));
                if (!valueLabel(controls[i])) {
                    EXPECT_EQ(r.bottom - r.top, scaled(controls[i].geometry.height, dpi));
                    continue;
                }
                const RECT& frame = layout[indexOf(frameOf(controls[i])->name)];
                EXPECT_GE(r.bottom - r.top, designLines(controls[i]) * line) << "a whole line of its font";
                EXPECT_LE(r.bottom, frame.bottom - 1) << "inside its frame";
            }
            for (const auto& [caption, right] : rows)
                EXPECT_LE(layout[indexOf(caption)].right, layout[indexOf(right)].left) << caption;
            EXPECT_LT(layout[indexOf("Label_45")].bottom, layout[indexOf("Label_6")].top);
        }
    }
}

// The window opens at 165, 101 scaled to the screen's dpi, moved as far as it
// takes to lie inside the work area; where it is larger, at the area's edge.
TEST(Win32Window, OpensInsideTheWorkArea)
{
    for (const DWORD dpi : {96, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const ScreenDpi screen(dpi);
        Program program(LookupFile::Tagged);
        ASSERT_TRUE(program.running());
        RECT work{};
        ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
        RECT frame{};
        GetWindowRect(program.window(), &frame);
        const Point wanted{scaled(165, dpi), scaled(101, dpi)};
        const auto expected = [](int at, int size, int start, int end) {
            return size >= end - start ? start : std::clamp(at, start, end - size);
        };
        EXPECT_EQ(frame.left, expected(wanted.x, frame.right - frame.left, work.left, work.right));
        EXPECT_EQ(frame.top, expected(wanted.y, frame.bottom - frame.top, work.top, work.bottom));
        if (dpi == 96) {
            EXPECT_EQ(frame.left, 165) << "where the form puts it, on a screen it fits";
            EXPECT_EQ(frame.top, 101);
        }
    }
}

// What Windows reads from the file itself: the version resource (1.1.0.0, Japanese,
// code page 932), the icon and the manifest (visual styles, per-monitor dpi).
TEST(Win32Program, VersionIconAndManifest)
{
    const std::wstring exe = fs::path(ZODAVAVI_EXE).wstring();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(1, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(1, 1));
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\\\VarFileInfo\\\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 932);
    wchar_t* productVersion = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\\\StringFileInfo\\\\041103A4\\\\ProductVersion",
                               reinterpret_cast<void**>(&productVersion), &length));
    EXPECT_EQ(std::wstring(productVersion), L"1.1.0.0");

    const HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, L"MAINICON", reinterpret_cast<LPCWSTR>(RT_GROUP_ICON)), nullptr);
    const HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), reinterpret_cast<LPCWSTR>(RT_MANIFEST));
    ASSERT_NE(manifest, nullptr);
    const std::string text(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                           SizeofResource(module, manifest));
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(text.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(text.find("asInvoker"), std::string::npos);
    FreeLibrary(module);
}

// What the window shows on a screen: these tests need Wine's X11 driver (the null
// driver measures no text) with Liberation Sans for Arial and IPAPGothic for the
// gothic, as scripts/test-win32.sh runs them.

namespace {

// The width of `text` in a font of this process, as GDI measures it.
int textWidth(const std::wstring& text, int height, bool bold, const wchar_t* family, BYTE charset = DEFAULT_CHARSET)
{
    const HFONT font = CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, charset, 0, 0, 0,
                                   0, family);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return size.cx;
}

std::wstring fontFace(const wchar_t* family)
{
    const HFONT font = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, family);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return face;
}

// Real GM VINs, the widest first, in Arial bold 16 px at 96 dpi (Liberation Sans
// Bold here): those of our tests, and the widest that vPIC's patterns allow where
// they leave a position open (W, M and G are wide letters), up to 181 px.
const char* const kWideVins[] = {
    "1GCWGWKJ9FG100001", // 181 px: 2015 Chevrolet truck, [WYZ0]G[F-LPRT-Z] at 4 to 6 (W, W), G Silao
    "3GNKDBRM0SS254972", // 179 px: 2025 Blazer, the widest real VIN of our tests
    "3GCUYEED1MG203631", // 178 px: 2021 Silverado 1500, M of 2021, G Silao
    "1GNSKPKD4PR477782", // 177 px: 2023 Tahoe, whose first character scrolled out of view
    "1GYS4MKL8MR100001", // 175 px: 2021 Escalade, S[34][J-R8] at 4 to 6 (M)
    "1GKS2GKL6MR100001", // 175 px: 2021 Yukon, S[12][FGHJ8] at 4 to 6 (G)
    "1G1JS52MXW8904713", // 170 px: the sample of Test
};

// The input field of `program`, checked: the first character in view and the
// text's end inside the field.
void expectWholeInView(const Program& program, const std::string& when)
{
    const HWND edit = program.control("EditVIN");
    RECT format{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto length = static_cast<WPARAM>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << when << ": the first character is out of view";
    const LRESULT end = SendMessageW(edit, EM_POSFROMCHAR, length, 0);
    EXPECT_LE(static_cast<short>(LOWORD(end)), format.right) << when << ": the text ends past the field";
    const LRESULT start = SendMessageW(edit, EM_POSFROMCHAR, 0, 0);
    EXPECT_GE(static_cast<short>(LOWORD(start)), format.left) << when;
}

} // namespace

TEST(Win32WindowOnScreen, MeasuresWithTheFreeTwinsOfTheWindowsFonts)
{
    EXPECT_GT(textWidth(L"W", 16, true, L"Arial"), 0) << "the null driver measures no text: run under Wine's X11 driver";
    EXPECT_EQ(fontFace(L"Arial"), L"Arial") << "Arial is asked for";
    // Liberation Sans is metric-compatible with Arial: "W" of Arial bold 16 px is 15 px wide.
    EXPECT_EQ(textWidth(L"W", 16, true, L"Arial"), textWidth(L"W", 16, true, L"Liberation Sans"));
}

// Each VIN, typed one character after another, pasted, entered and put in by
// Test, is in view whole: from its first character to its end.
TEST(Win32WindowOnScreen, WholeVinInViewAsTypedAndAfterEnter)
{
    ASSERT_GT(textWidth(L"W", 16, true, L"Arial"), 0) << "needs Wine's X11 driver";
    for (const char* vin : kWideVins)
        EXPECT_LE(textWidth(toWide(vin), 16, true, L"Arial"), 181) << vin << " is wider than the field must hold";
    for (const DWORD dpi : {96, 120, 144}) {
        const ScreenDpi screen(dpi);
        Program program(LookupFile::Shipped);
        ASSERT_TRUE(program.running());
        const HWND edit = program.control("EditVIN");
        const LRESULT margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
        const int expectedMargin = scaled(1, dpi);
        EXPECT_EQ(LOWORD(margins), expectedMargin) << dpi << " dpi";
        EXPECT_EQ(HIWORD(margins), expectedMargin) << dpi << " dpi";
        for (const char* vin : kWideVins) {
            const std::wstring wide = toWide(vin);
            ASSERT_EQ(expectedCheckCharacter(vin), vin[8]) << vin;
            SCOPED_TRACE(std::string(vin) + " (" + std::to_string(textWidth(wide, scaled(16, dpi), true, L"Arial")) +
                         " px) at " + std::to_string(dpi) + " dpi");
            program.setInput(L"");
            for (std::size_t i = 0; i < wide.size(); ++i) {
                program.type(wide.substr(i, 1));
                expectWholeInView(program, "typed " + std::to_string(i + 1));
            }
            ASSERT_EQ(program.text("EditVIN"), vin);
            program.click("ButInput");
            EXPECT_NE(program.text("LabelCountry"), "");
            expectWholeInView(program, "after Enter");

            program.setInput(L"");
            setClipboardText(wide);
            SendMessageW(edit, WM_PASTE, 0, 0);
            ASSERT_EQ(program.text("EditVIN"), vin);
            expectWholeInView(program, "pasted");
        }
        program.click("Button2");
        expectWholeInView(program, "after Test");
    }
}

// The memo breaks its lines between words: the VIN SYSTEM memo of a truck VIN
// after "・", not inside "シリーズ".
TEST(Win32WindowOnScreen, MemoBreaksBetweenWords)
{
    ASSERT_GT(textWidth(L"W", 16, true, L"Arial"), 0) << "needs Wine's X11 driver";
    const ScreenDpi screen(96);
    Program program(LookupFile::Shipped);
    ASSERT_TRUE(program.running());
    program.setInput(L"1GNSKPKD4PR477782");
    program.click("ButInput");
    const HWND memo = program.control("LabelVinSystem");
    const std::wstring text = windowText(memo);
    std::vector<std::wstring> lines;
    const auto count = SendMessageW(memo, EM_GETLINECOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line) {
        const auto start = static_cast<std::size_t>(SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
        const auto length = static_cast<std::size_t>(SendMessageW(memo, EM_LINELENGTH, start, 0));
        lines.push_back(text.substr(start, length));
    }
    ASSERT_EQ(lines.size(), 2u) << toUtf8(text);
    ASSERT_EQ(lines[0] + lines[1], text) << "the memo's text is as the lookup file has it";
    EXPECT_TRUE(toUtf8(lines[0]).starts_with("トラック・MPV (2010年-): 4桁 GVWR とブレーキ, 5-6桁 車種・"));
    EXPECT_EQ(lines[0].back(), L'・') << toUtf8(lines[0]);
    EXPECT_NE(lines[1].find(L"シリーズ"), std::wstring::npos) << toUtf8(lines[1]);
    EXPECT_TRUE(toUtf8(lines[1]).ends_with(", 7桁 乗員保護, 8桁 エンジン"));
}
