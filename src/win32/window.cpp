// SPDX-License-Identifier: MIT
#include "window.h"

#include <algorithm>
#include <utility>

#include <commctrl.h>
#include <imm.h>

#include "form_accessible.h"
#include "layout.h"
#include "memo_wrap.h"
#include "text_win32.h"
#include "utf16.h"

namespace zodavavi {

namespace {

constexpr wchar_t kGothicFamily[] = L"ＭＳ Ｐゴシック";

// Multi-line texts of the model end their lines with a bare LF; edit controls
// break lines only at CR LF.
std::wstring withCrLf(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            out.push_back(L'\r');
        out.push_back(text[i]);
    }
    return out;
}

std::wstring windowText(HWND hwnd)
{
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

std::size_t charactersIn(std::wstring_view text, std::size_t units) { return zodavavi::characterCount(text, units); }

std::size_t unitsBefore(std::wstring_view text, std::size_t characters)
{
    return zodavavi::offsetOfCharacter(text, characters);
}

void setCursor(HWND edit, std::size_t offset)
{
    SendMessageW(edit, EM_SETSEL, offset, static_cast<LPARAM>(offset));
}

std::size_t cursorOf(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

// The memos' line breaks (memo_wrap.h): the edit control asks where a line that
// is too long may break (WB_LEFT: the last place before `index`; 0 lets it
// break inside the word), and where the next such place is (WB_RIGHT).
int CALLBACK memoWordBreak(LPWSTR text, int index, int count, int action)
{
    const std::wstring_view line(text, static_cast<std::size_t>(std::max(count, 0)));
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, std::max(count, 0)));
    switch (action) {
    case WB_LEFT: {
        std::size_t position = at > 0 ? at - 1 : 0;
        while (position > 0 && !memoLineMayStartAt(line, position))
            --position;
        return static_cast<int>(position);
    }
    case WB_RIGHT: {
        std::size_t position = at;
        while (position < line.size() && !memoLineMayStartAt(line, position))
            ++position;
        return static_cast<int>(position);
    }
    case WB_ISDELIMITER:
        return at < line.size() && isMemoBlank(line[at]);
    default:
        return 0;
    }
}

// The monitor's dpi where the system tells it per window (Windows 10 1607 on),
// else the screen's. Looked up at run time, so the program still starts on older
// Windows.
UINT dpiOf(HWND hwnd)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && hwnd) {
        if (const UINT dpi = getDpiForWindow(hwnd))
            return dpi;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

void adjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

// The input field's text margins at 96 dpi, each side.
constexpr int kInputMargin = 1;

// A single fixed border with a system menu and a minimize box: no resizing, no maximizing.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

} // namespace

MainWindow::MainWindow(HINSTANCE instance, TMainForm::LookupPathSource lookupPath)
    : m_instance(instance), m_form(*this, std::move(lookupPath))
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MainWindow::windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kMainWindowClass;
    RegisterClassExW(&windowClass);

    const FormDescription& description = mainFormDescription();
    const std::wstring caption = toWide(description.caption);
    // Made at its place with a provisional size; applyDpi sizes it for its monitor.
    m_hwnd = CreateWindowExW(0, kMainWindowClass, caption.c_str(), kWindowStyle, description.left,
                             description.top, description.clientWidth, description.clientHeight, nullptr,
                             nullptr, instance, this);
    if (!m_hwnd)
        return;

    m_tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hwnd, nullptr,
                                instance, nullptr);
    createControls();
    applyDpi(dpiOf(m_hwnd));
    placeOnScreen();

    for (const Field field : allFields())
        showField(field);
    EnableWindow(control(controlOf(Button::ButClip).name)->hwnd, m_form.isButClipEnabled());
}

MainWindow::~MainWindow()
{
    if (m_hwnd) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
    freeFonts();
}

void MainWindow::show(int showCommand)
{
    ShowWindow(m_hwnd, showCommand);
    UpdateWindow(m_hwnd);
    SetFocus(control(mainFormDescription().initialFocus)->hwnd);
}

bool MainWindow::translateDialogMessage(MSG& message)
{
    return m_hwnd && IsDialogMessageW(m_hwnd, &message);
}

// Makes every control of the form description with its kind's class and styles.
// Sizes, places and fonts come with the dpi (applyDpi).
void MainWindow::createControls()
{
    const FormDescription& description = mainFormDescription();
    m_controls.reserve(description.controls.size());
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlDescription& item = description.controls[i];
        const wchar_t* className = WC_STATICW;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD exStyle = 0;
        switch (item.kind) {
        case ControlKind::Frame:
            // A lowered 1-pixel bevel: the static edge, nothing inside.
            exStyle |= WS_EX_STATICEDGE;
            break;
        case ControlKind::Label:
            // Lookup values are text: "&" is no mnemonic. Lines break only at a line
            // end and are clipped at the right edge.
            style |= SS_NOPREFIX | (item.alignment == TextAlignment::Centre ? SS_CENTER : SS_LEFTNOWORDWRAP);
            break;
        case ControlKind::Edit:
            className = WC_EDITW;
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_UPPERCASE;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Memo:
            className = WC_EDITW;
            style |= WS_TABSTOP | ES_MULTILINE | ES_READONLY;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Button:
            className = WC_BUTTONW;
            style |= WS_TABSTOP | (item.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        }
        if (!item.enabled)
            style |= WS_DISABLED;
        const std::wstring text = toWide(item.text);
        HWND hwnd = CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, m_hwnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdAt(i))), m_instance,
                                    nullptr);
        m_controls.push_back({&item, hwnd, nullptr});
        if (const std::optional<Field> field = fieldOf(item))
            m_fieldControls[static_cast<std::size_t>(*field)] = hwnd;

        if (item.kind == ControlKind::Edit) {
            // The core's rule holds the text to 17 characters; the control's own limit,
            // counted in UTF-16 units, only keeps a huge paste out.
            SendMessageW(hwnd, EM_LIMITTEXT, 2 * kMaxVinLength, 0);
            ImmAssociateContext(hwnd, nullptr); // no input method: a VIN is Latin letters and digits
        }
        if (item.kind == ControlKind::Memo) {
            SetWindowSubclass(hwnd, &MainWindow::memoProc, 0, 0);
            SendMessageW(hwnd, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&memoWordBreak));
        }
        if (item.kind == ControlKind::Edit)
            SetWindowSubclass(hwnd, &MainWindow::editProc, 0, reinterpret_cast<DWORD_PTR>(this));
        if (!item.hint.empty() && m_tooltip) {
            m_hints.push_back(toWide(item.hint));
            TOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = m_hwnd;
            tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
            tool.lpszText = m_hints.back().data();
            SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }

    // Windows steps through controls with Tab in their z-order: the controls of the
    // tab order first, in it, each right after its caption, which names it for a
    // screen reader (MSAA names a control without a text of its own by the static
    // text just before it); then the other labels; the frames last, behind what
    // they surround.
    std::vector<const Control*> tabbed;
    for (const Control& item : m_controls) {
        if (item.description->tabOrder >= 0)
            tabbed.push_back(&item);
    }
    std::sort(tabbed.begin(), tabbed.end(), [](const Control* a, const Control* b) {
        return a->description->tabOrder < b->description->tabOrder;
    });
    std::vector<const Control*> order;
    for (const Control* item : tabbed) {
        if (const std::optional<Field> field = fieldOf(*item->description); field && captionOf(*field) != *field)
            order.push_back(control(fieldName(captionOf(*field))));
        order.push_back(item);
    }
    for (const ControlKind kind : {ControlKind::Label, ControlKind::Frame}) {
        for (const Control& item : m_controls) {
            if (item.description->kind == kind && std::find(order.begin(), order.end(), &item) == order.end())
                order.push_back(&item);
        }
    }
    HWND after = HWND_TOP;
    for (const Control* item : order) {
        SetWindowPos(item->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = item->hwnd;
    }
}

int MainWindow::scaled(int designPixels) const
{
    return MulDiv(designPixels, static_cast<int>(m_dpi), mainFormDescription().designDpi);
}

// A font of the description at `height` device pixels: a negative height asks
// for the character (em) height, a positive one for the cell height.
HFONT MainWindow::makeFont(const FontDescription& font, int height) const
{
    const std::wstring family = toWide(font.family);
    const BYTE charset = family == kGothicFamily ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       family.c_str());
}

// The font of the description at the window's dpi, as it reads its size.
HFONT MainWindow::makeFont(const FontDescription& font) const
{
    const int height = scaled(font.pixelSize);
    return makeFont(font, font.height == FontHeight::Cell ? height : -height);
}

namespace {

const FontDescription& fontOf(const ControlDescription& item)
{
    return item.font ? *item.font : mainFormDescription().font;
}

bool sameFont(const FontDescription& a, const FontDescription& b)
{
    return a.family == b.family && a.pixelSize == b.pixelSize && a.bold == b.bold && a.height == b.height;
}

// A caption label: a label of a display field that sizes itself to its text.
bool isCaption(const ControlDescription& item)
{
    return item.kind == ControlKind::Label && item.autoSize && fieldOf(item);
}

// The extent of a text, lines broken at LF, in the font selected into `dc`.
SIZE textExtent(HDC dc, std::string_view text)
{
    const std::wstring wide = toWide(text);
    RECT bounds{0, 0, 0, 0};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

} // namespace

namespace {

// The smallest height, in device pixels, a fitted font goes down to.
constexpr int kSmallestFont = 5;

// The font `makeAt(height)` makes at the largest height, from `largest` down to
// kSmallestFont, at which `fits(dc)` holds with it selected into a display
// context of `window` (largestFittingSize); at the smallest when none does.
template <typename MakeAt, typename Fits>
HFONT largestFittingFont(HWND window, int largest, MakeAt&& makeAt, Fits&& fits)
{
    const HDC dc = GetDC(window);
    const auto fitsAt = [&](int height) {
        const HFONT candidate = makeAt(height);
        const HGDIOBJ old = SelectObject(dc, candidate);
        const bool fit = fits(dc);
        SelectObject(dc, old);
        DeleteObject(candidate);
        return fit;
    };
    const int height = largestFittingSize(kSmallestFont, largest, largest, fitsAt);
    ReleaseDC(window, dc);
    return makeAt(height);
}

} // namespace

// The font every caption of the description `font` takes: that font where all of
// them fit their room in each text they can show, else the largest size below it
// at which they do. A stand-in for a missing font (IPAPGothic for "ＭＳ Ｐゴシック"
// under Wine runs 7% wider) then still keeps them clear of their frames.
HFONT MainWindow::makeCaptionFont(const FontDescription& font) const
{
    return largestFittingFont(
        m_hwnd, scaled(font.pixelSize),
        [&](int height) { return makeFont(font, font.height == FontHeight::Cell ? height : -height); },
        [&](HDC dc) {
            for (const ControlDescription& item : mainFormDescription().controls) {
                if (!isCaption(item) || !sameFont(fontOf(item), font))
                    continue;
                for (const std::string_view text : captionTexts(*fieldOf(item))) {
                    if (textExtent(dc, text).cx > scaled(captionRoom(item)))
                        return false;
                }
            }
            return true;
        });
}

// The font of a label's fixed text (the title): the largest size, up to its
// font's, at which the text fits the label's width.
HFONT MainWindow::makeFittedFont(const ControlDescription& item) const
{
    const FontDescription& font = fontOf(item);
    return largestFittingFont(
        m_hwnd, scaled(font.pixelSize),
        [&](int height) { return makeFont(font, font.height == FontHeight::Cell ? height : -height); },
        [&](HDC dc) { return textExtent(dc, item.text).cx <= scaled(item.geometry.width); });
}

void MainWindow::freeFonts()
{
    for (Control& item : m_controls) {
        if (item.font)
            DeleteObject(item.font);
        item.font = nullptr;
    }
    if (m_formFont)
        DeleteObject(m_formFont);
    m_formFont = nullptr;
}

// Sizes the window and places every control and font for a monitor of `dpi`.
void MainWindow::applyDpi(UINT dpi)
{
    m_dpi = dpi;
    const FormDescription& description = mainFormDescription();
    std::vector<HFONT> oldFonts;
    for (Control& item : m_controls)
        oldFonts.push_back(item.font);
    oldFonts.push_back(m_formFont);

    m_formFont = makeFont(description.font);
    for (Control& item : m_controls) {
        const ControlDescription& control = *item.description;
        if (isCaption(control))
            item.font = makeCaptionFont(fontOf(control));
        else if (control.kind == ControlKind::Label && !control.text.empty())
            item.font = makeFittedFont(control);
        else
            item.font = control.font ? makeFont(*control.font) : nullptr;
        const HFONT font = item.font ? item.font : m_formFont;
        const Rect& geometry = control.geometry;
        int height = scaled(geometry.height);
        // A value label is as tall as its font's lines, so no descender is cut, within its frame.
        if (const ControlDescription* frame = frameOf(control); frame && control.kind == ControlKind::Label) {
            const HDC dc = GetDC(item.hwnd);
            const HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, old);
            ReleaseDC(item.hwnd, dc);
            const Rect label{scaled(geometry.left), scaled(geometry.top), scaled(geometry.width), height};
            const Rect around{scaled(frame->geometry.left), scaled(frame->geometry.top),
                              scaled(frame->geometry.width), scaled(frame->geometry.height)};
            height = valueLabelHeight(label, around, designLines(control), metrics.tmHeight);
        }
        SetWindowPos(item.hwnd, nullptr, scaled(geometry.left), scaled(geometry.top), scaled(geometry.width), height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.kind == ControlKind::Edit) {
            // The font's default margins (about 5 px a side in Arial bold 16 px) would
            // leave too little room for a wide VIN, which then scrolls its first
            // character out of view: 1 px a side at 96 dpi, scaled with the dpi.
            const int margin = scaled(kInputMargin);
            SendMessageW(item.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
        }
    }
    for (HFONT font : oldFonts) {
        if (font)
            DeleteObject(font);
    }
    for (const Field field : allFields())
        fitLabel(field);

    RECT frame{0, 0, scaled(description.clientWidth), scaled(description.clientHeight)};
    adjustWindowRect(frame, kWindowStyle, 0, dpi);
    SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Opens at the form's place at the window's dpi, moved only as far as it takes to
// lie inside the work area (the screen without its task bars) of its monitor.
void MainWindow::placeOnScreen()
{
    const FormDescription& description = mainFormDescription();
    const POINT wanted{scaled(description.left), scaled(description.top)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint(wanted, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    RECT frame{};
    GetWindowRect(m_hwnd, &frame);
    const RECT& work = monitor.rcWork;
    const Point place = placeWindow({work.left, work.top, work.right - work.left, work.bottom - work.top},
                                    frame.right - frame.left, frame.bottom - frame.top, static_cast<int>(m_dpi));
    SetWindowPos(m_hwnd, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

MainWindow::Control* MainWindow::control(std::string_view name)
{
    for (Control& item : m_controls) {
        if (item.description->name == name)
            return &item;
    }
    return nullptr;
}

LRESULT CALLBACK MainWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* window = static_cast<MainWindow*>(create->lpCreateParams);
        window->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->handle(message, wParam, lParam);
}

// The memos are read-only: Tab leaves them, as in the rest of the form, and
// Return does nothing in them (a memo keeps its Return; the default button does
// not run).
LRESULT CALLBACK MainWindow::memoProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR)
{
    const bool returnKey = (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) &&
                           (wParam == VK_RETURN || (message == WM_CHAR && wParam == L'\n'));
    if (returnKey)
        return 0;
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) && key->wParam == VK_RETURN)
            return result | DLGC_WANTALLKEYS; // the dialog manager hands Return to the memo
        return result & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    }
    return result;
}

// A paste into the input field goes to the core's input rule whole: the edit
// control itself would keep only the text before the first line break, and no
// more than its length limit.
LRESULT CALLBACK MainWindow::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
{
    if (message == WM_PASTE) {
        reinterpret_cast<MainWindow*>(data)->paste();
        return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case DM_GETDEFID:
        return defaultButtonId();
    case WM_GETOBJECT:
        // Screen readers meet every control but the frames, which only draw a bevel.
        return formAccessibleObject(m_hwnd, wParam, lParam, [this](HWND child) { return !isFrame(child); });
    case WM_NEXTDLGCTL: {
        // IsDialogMessage asks for the next control on Tab (wParam: backwards) or
        // names the control (lParam set); a dialog's own procedure would do this.
        const HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                         : GetNextDlgTabItem(m_hwnd, GetFocus(), wParam != 0);
        if (next) {
            SetFocus(next);
            // As in a dialog, a text field reached by Tab has its text selected.
            if (!LOWORD(lParam) && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
                SendMessageW(next, EM_SETSEL, 0, -1);
        }
        return 0;
    }
    case WM_DPICHANGED: {
        applyDpi(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        // The form's size and no other, even where it is larger than the screen.
        if (!m_controls.empty()) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            RECT frame{0, 0, scaled(mainFormDescription().clientWidth), scaled(mainFormDescription().clientHeight)};
            adjustWindowRect(frame, kWindowStyle, 0, m_dpi);
            const POINT size{frame.right - frame.left, frame.bottom - frame.top};
            limits->ptMinTrackSize = size;
            limits->ptMaxTrackSize = size;
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        // The last message: the window and its controls are gone.
        const HWND hwnd = std::exchange(m_hwnd, nullptr);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

// Return presses the focused button, and otherwise the default button "Enter".
LRESULT MainWindow::defaultButtonId()
{
    const HWND focus = GetFocus();
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].hwnd == focus && m_controls[i].description->kind == ControlKind::Button)
            return MAKELRESULT(controlIdAt(i), DC_HASDEFID);
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].description->isDefault)
            return MAKELRESULT(controlIdAt(i), DC_HASDEFID);
    }
    return 0;
}

void MainWindow::command(int id, int notification)
{
    const std::size_t index = static_cast<std::size_t>(id - controlIdAt(0));
    if (id < controlIdAt(0) || index >= m_controls.size())
        return; // IDOK, IDCANCEL (Escape) and the like: nothing to do
    const Control& item = m_controls[index];
    if (item.description->button && notification == BN_CLICKED) {
        if (!IsWindowEnabled(item.hwnd))
            return;
        m_form.click(*item.description->button);
        if (item.description->button == Button::ButInput || item.description->button == Button::Button2)
            showInputFromStart();
    } else if (item.description->kind == ControlKind::Edit && notification == EN_CHANGE) {
        inputChanged();
    }
}

// The user changed the input field (typed, deleted): the core's rule decides
// what it keeps, and the field shows that.
void MainWindow::inputChanged()
{
    if (m_settingInput)
        return;
    const HWND edit = controlHwnd(Field::EditVIN);
    const std::wstring text = windowText(edit);
    applyEdit(text, charactersIn(text, cursorOf(edit)));
}

// The clipboard's text in place of the input field's selection, through the core's rule.
void MainWindow::paste()
{
    std::wstring pasted;
    if (!OpenClipboard(m_hwnd))
        return;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            pasted.assign(locked, wcsnlen(locked, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (pasted.empty())
        return;
    const HWND edit = controlHwnd(Field::EditVIN);
    const std::wstring text = windowText(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
    const std::wstring after = text.substr(0, start) + pasted + text.substr(end);
    applyEdit(after, charactersIn(after, start + pasted.size()));
    showInputFromStart();
}

// The input field shows its text from the first character, with the cursor kept
// where it is (and in view, should the text be too wide to show whole).
void MainWindow::showInputFromStart()
{
    const HWND edit = controlHwnd(Field::EditVIN);
    if (!edit || !IsWindow(edit))
        return;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    SendMessageW(edit, EM_SETSEL, start, static_cast<LPARAM>(end));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

bool MainWindow::isFrame(HWND hwnd) const
{
    for (const Control& item : m_controls) {
        if (item.hwnd == hwnd)
            return item.description->kind == ControlKind::Frame;
    }
    return false;
}

// What the field keeps of an edit that made `after` of its text, with the cursor
// `cursor` characters from the start, by the core's rule.
void MainWindow::applyEdit(const std::wstring& after, std::size_t cursor)
{
    const HWND edit = controlHwnd(Field::EditVIN);
    const std::string before = m_form.text(Field::EditVIN);
    const std::optional<InputEdit> kept = fitInputEdit(before, toUtf8(after), cursor);

    m_settingInput = true;
    if (!kept) {
        // Nothing of the insertion fits: the field goes back to its text, the cursor
        // to where the insertion began.
        const std::wstring previous = toWide(before);
        const std::size_t inserted = charactersIn(after, after.size()) - charactersIn(previous, previous.size());
        if (windowText(edit) != previous)
            SetWindowTextW(edit, previous.c_str());
        setCursor(edit, unitsBefore(previous, cursor > inserted ? cursor - inserted : 0));
    } else {
        m_form.setInputText(kept->text);
        const std::wstring shown = toWide(m_form.text(Field::EditVIN));
        // A typed edit the rule keeps as it is keeps the control's own cursor.
        if (windowText(edit) != shown || shown != after) {
            SetWindowTextW(edit, shown.c_str());
            setCursor(edit, unitsBefore(shown, kept->cursor));
        }
    }
    m_settingInput = false;
}

// A label that sizes itself takes the size of its text in its font.
void MainWindow::fitLabel(Field field)
{
    const ControlDescription& description = controlOf(field);
    if (description.kind != ControlKind::Label || !description.autoSize)
        return;
    const HWND label = controlHwnd(field);
    const std::wstring text = toWide(m_form.text(field));
    const HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT bounds{0, 0, 0, 0};
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        bounds.bottom = metrics.tmHeight;
    } else {
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT);
    }
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box takes the keyboard while it is open; the control that had it gets it
// back when the box closes, so that typing goes on where it was.
void MainWindow::showMessage(std::string_view text)
{
    const HWND focus = GetFocus();
    MessageBoxW(m_hwnd, toWide(text).c_str(), toWide(kApplicationTitle).c_str(), MB_OK);
    if (focus && IsWindow(focus) && IsChild(m_hwnd, focus))
        SetFocus(focus);
}

void MainWindow::moveFocus(FocusTarget target)
{
    SetFocus(target == FocusTarget::EditVIN ? controlHwnd(Field::EditVIN) : control(controlOf(Button::ButInput).name)->hwnd);
}

// One write of the text in Unicode; Windows offers it in the ANSI code page
// (CF_TEXT, code page 932 on a Japanese system) to whoever asks for that.
void MainWindow::setClipboardText(std::string_view text)
{
    const std::wstring wide = toWide(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    if (void* target = GlobalLock(memory)) {
        std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(target));
        GlobalUnlock(memory);
    }
    if (!OpenClipboard(m_hwnd)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

void MainWindow::fieldChanged(Field field)
{
    showField(field);
}

void MainWindow::copyButtonEnabled()
{
    EnableWindow(control(controlOf(Button::ButClip).name)->hwnd, TRUE);
}

void MainWindow::showField(Field field)
{
    const HWND hwnd = controlHwnd(field);
    const std::wstring text = toWide(m_form.text(field));
    switch (controlOf(field).kind) {
    case ControlKind::Edit: {
        if (m_settingInput)
            return; // inputChanged shows the text with the cursor it chose
        const std::wstring shown = windowText(hwnd);
        if (shown == text)
            return;
        // The cursor stays as many characters from the start as the new text allows.
        const std::size_t cursor = charactersIn(shown, cursorOf(hwnd));
        m_settingInput = true;
        SetWindowTextW(hwnd, text.c_str());
        setCursor(hwnd, unitsBefore(text, cursor));
        m_settingInput = false;
        break;
    }
    case ControlKind::Memo:
        SetWindowTextW(hwnd, withCrLf(text).c_str());
        break;
    default:
        SetWindowTextW(hwnd, text.c_str());
        fitLabel(field);
        break;
    }
}

} // namespace zodavavi
