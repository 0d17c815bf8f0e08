// SPDX-License-Identifier: MIT
// UTF-8 and the UTF-16 of the Win32 API, for the Windows parts of the program
// (the window, the console, the platform layer, the window's tests): the
// one place they convert. Windows builds only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "windows_api.h"

namespace zodavavi {

// UTF-8 as UTF-16 by the system's converter with `flags`; nullopt when it fails.
inline std::optional<std::wstring> convertToWide(std::string_view utf8, DWORD flags)
{
    if (utf8.empty())
        return std::wstring{};
    const int length = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, wide.data(), needed);
    return wide;
}

// UTF-8 as UTF-16; a byte that is no UTF-8 becomes U+FFFD.
inline std::wstring toWide(std::string_view utf8) { return convertToWide(utf8, 0).value_or(std::wstring{}); }

// UTF-8 as UTF-16, or nullopt when the text is no valid UTF-8.
inline std::optional<std::wstring> toWideStrict(std::string_view utf8)
{
    return convertToWide(utf8, MB_ERR_INVALID_CHARS);
}

// Appends UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
inline void appendWideAsUtf8(std::string& out, std::wstring_view wide)
{
    if (wide.empty())
        return;
    const int units = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(needed));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, out.data() + at, needed, nullptr, nullptr);
}

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
inline std::string toUtf8(std::wstring_view wide)
{
    std::string utf8;
    appendWideAsUtf8(utf8, wide);
    return utf8;
}

} // namespace zodavavi
