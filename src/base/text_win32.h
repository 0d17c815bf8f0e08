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

// UTF-8 as UTF-16; a byte that is no UTF-8 becomes U+FFFD.
inline std::wstring toWide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
    return wide;
}

// UTF-8 as UTF-16, or nullopt when the text is no valid UTF-8.
inline std::optional<std::wstring> toWideStrict(std::string_view utf8)
{
    if (utf8.empty())
        return std::wstring{};
    const int length = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (needed <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), needed);
    return wide;
}

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
inline std::string toUtf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int units = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

} // namespace zodavavi
