// SPDX-License-Identifier: MIT
// The platform layer on Windows: the module's own path, CreateFileW and ReadFile
// for the file, Windows' own code page 932 and UTF-16, and the invariant
// locale's upper case.
#include "platform.h"

#include <vector>

#include "windows_api.h"

#include "ascii.h"
#include "text_win32.h"
#include "utf8.h"

namespace zodavavi {

namespace {

constexpr UINT kCodePage932 = 932;

// One character of code page 932 (one or two bytes), strictly: false when the
// bytes are no character of the code page.
bool decodeCp932Character(std::string_view bytes, std::wstring& out)
{
    wchar_t wide[2];
    const int got = MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(),
                                        static_cast<int>(bytes.size()), wide, 2);
    if (got != 1)
        return false;
    out.push_back(wide[0]);
    return true;
}

} // namespace

std::filesystem::path executablePath()
{
    // The path may be longer than MAX_PATH: grow the buffer until it fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), length));
        if (buffer.size() >= 32768) // the longest path Windows has
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

namespace {

// Only a disk file counts: a pipe, a console or another device at the path (or a
// directory, which CreateFileW does not open without backup semantics) reads as
// nothing. Others may read, write and delete the file meanwhile: it is not locked.
// Calls `read(file, size)` for a disk file of at most `maxBytes`; nullopt for
// anything else.
template <typename Read>
auto withRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, Read read)
    -> std::optional<decltype(read(HANDLE{}, std::size_t{}))>
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<decltype(read(HANDLE{}, std::size_t{}))> result;
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<std::uintmax_t>(size.QuadPart) <= maxBytes)
        result = read(file, static_cast<std::size_t>(size.QuadPart));
    CloseHandle(file);
    return result;
}

// Reads up to `size` bytes into `out`; how many it got (fewer at the end of a file that shrank).
std::size_t readUpTo(HANDLE file, char* out, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        DWORD got = 0;
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size - filled, 1u << 30));
        if (!ReadFile(file, out + filled, ask, &got, nullptr) || got == 0)
            break;
        filled += got;
    }
    return filled;
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    return withRegularFile(path, maxBytes, [](HANDLE file, std::size_t size) {
               std::string bytes(size, '\0');
               // A file that shrank while being read ends where reading ended.
               bytes.resize(readUpTo(file, bytes.data(), size));
               return bytes;
           })
        .value_or(std::string{});
}

bool regularFileEquals(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view bytes)
{
    const std::optional<bool> equal = withRegularFile(path, maxBytes, [&](HANDLE file, std::size_t size) {
        if (size != bytes.size())
            return false;
        std::vector<char> piece(std::min<std::size_t>(size, 1u << 16));
        for (std::size_t done = 0; done < size;) {
            const std::size_t want = std::min(piece.size(), size - done);
            if (readUpTo(file, piece.data(), want) != want || bytes.compare(done, want, piece.data(), want) != 0)
                return false;
            done += want;
        }
        return true;
    });
    return equal.value_or(bytes.empty());
}

std::string cp932ToUtf8(std::string_view bytes)
{
    std::string out;
    // The usual case: the whole text is valid and converts in one call.
    if (!bytes.empty()) {
        const int length = static_cast<int>(bytes.size());
        const int needed = MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
        if (needed > 0) {
            std::wstring wide(static_cast<std::size_t>(needed), L'\0');
            MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(), needed);
            appendWideAsUtf8(out, wide);
            return out;
        }
    }
    // Character by character: a byte that starts no character becomes the mark
    // and decoding goes on with the next byte.
    std::wstring wide;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<BYTE>(bytes[pos]);
        if (IsDBCSLeadByteEx(kCodePage932, byte) && pos + 1 < bytes.size() &&
            decodeCp932Character(bytes.substr(pos, 2), wide)) {
            pos += 2;
            continue;
        }
        if (!IsDBCSLeadByteEx(kCodePage932, byte) && decodeCp932Character(bytes.substr(pos, 1), wide)) {
            ++pos;
            continue;
        }
        appendWideAsUtf8(out, wide);
        wide.clear();
        out.append(kInvalidMark);
        ++pos;
    }
    appendWideAsUtf8(out, wide);
    return out;
}

std::optional<std::string> utf8ToCp932(std::string_view text)
{
    if (text.empty())
        return std::string{};
    const std::optional<std::wstring> converted = toWideStrict(text);
    if (!converted || converted->empty())
        return std::nullopt;
    const std::wstring& wide = *converted;
    const int length = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int needed = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0,
                                           nullptr, &usedDefault);
    if (needed <= 0 || usedDefault)
        return std::nullopt;
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide.data(), length, out.data(), needed, nullptr,
                        &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return out;
}

std::string utf16leToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() / 2 * 3);
    // Valid runs go to UTF-8 in pieces, so a whole file needs no second wide copy.
    std::wstring run;
    const auto flush = [&] {
        appendWideAsUtf8(out, run);
        run.clear();
    };
    const auto unitAt = [&](std::size_t pos) {
        return static_cast<wchar_t>(static_cast<unsigned char>(bytes[pos]) |
                                    (static_cast<unsigned char>(bytes[pos + 1]) << 8));
    };
    std::size_t pos = 0;
    for (; pos + 1 < bytes.size(); pos += 2) {
        const wchar_t unit = unitAt(pos);
        if (unit >= 0xD800 && unit <= 0xDBFF && pos + 3 < bytes.size()) {
            const wchar_t low = unitAt(pos + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                run.push_back(unit);
                run.push_back(low);
                pos += 2;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            flush();
            out.append(kInvalidMark);
            continue;
        }
        run.push_back(unit);
        if (run.size() >= 32 * 1024)
            flush();
    }
    flush();
    if (pos < bytes.size())
        out.append(kInvalidMark);
    return out;
}

char32_t toUpper(char32_t c)
{
    if (c < 0x80)
        return static_cast<char32_t>(asciiUpper(static_cast<char>(c)));
    // The invariant locale, so that a Turkish user's "i" still becomes "I".
    std::string utf8;
    appendUtf8(utf8, c);
    const std::wstring wide = toWideStrict(utf8).value_or(std::wstring{});
    if (wide.empty())
        return c;
    wchar_t upper[2];
    const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(),
                                     static_cast<int>(wide.size()), upper, 2, nullptr, nullptr, 0);
    if (length == 1)
        return upper[0];
    if (length == 2 && upper[0] >= 0xD800 && upper[0] <= 0xDBFF)
        return 0x10000 + ((static_cast<char32_t>(upper[0]) - 0xD800) << 10) + (upper[1] - 0xDC00);
    return c;
}

} // namespace zodavavi
