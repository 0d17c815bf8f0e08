// SPDX-License-Identifier: MIT
// The platform layer on Linux and other POSIX systems: /proc for the own path,
// open/fstat/read for the file, glibc's iconv for the text conversions (with the
// few code page 932 entries where glibc's table and Windows' differ set right),
// towupper_l for upper case.
#include "platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cwctype>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ascii.h"
#include "utf8.h"

namespace zodavavi {

std::filesystem::path executablePath()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    // The kernel marks a binary that was replaced on disk while running (a package
    // upgrade); its lookup file is still the one beside the new binary.
    constexpr std::string_view deleted = " (deleted)";
    std::string text = path.native();
    if (text.size() > deleted.size() && text.ends_with(deleted))
        path = text.substr(0, text.size() - deleted.size());
    return path;
}

namespace {

// Opened without blocking, so a FIFO swapped in after an existence test cannot
// hang the caller; the type is tested on the open descriptor, not on the path.
// Calls `read(fd, size)` for a regular file of at most `maxBytes`; nullopt for
// anything else.
template <typename Read>
auto withRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, Read read)
    -> std::optional<decltype(read(0, std::size_t{}))>
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<decltype(read(0, std::size_t{}))> result;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= maxBytes)
        result = read(fd, static_cast<std::size_t>(info.st_size));
    ::close(fd);
    return result;
}

// Reads up to `size` bytes into `out`; how many it got (fewer at the end of a file that shrank).
std::size_t readUpTo(int fd, char* out, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, out + filled, size - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

} // namespace

std::string readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    return withRegularFile(path, maxBytes, [](int fd, std::size_t size) {
               std::string bytes(size, '\0');
               // A file that shrank while being read ends where reading ended; one that
               // grew is read as it was when opened.
               bytes.resize(readUpTo(fd, bytes.data(), size));
               return bytes;
           })
        .value_or(std::string{});
}

bool regularFileEquals(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view bytes)
{
    const std::optional<bool> equal = withRegularFile(path, maxBytes, [&](int fd, std::size_t size) {
        if (size != bytes.size())
            return false;
        std::vector<char> piece(std::min<std::size_t>(size, 1u << 16));
        for (std::size_t done = 0; done < size;) {
            const std::size_t want = std::min(piece.size(), size - done);
            if (readUpTo(fd, piece.data(), want) != want || bytes.compare(done, want, piece.data(), want) != 0)
                return false;
            done += want;
        }
        return true;
    });
    return equal.value_or(bytes.empty());
}

namespace {

// Where glibc's CP932 and Windows' code page 932 disagree (compared entry by entry:
// every byte and byte pair through MultiByteToWideChar with MB_ERR_INVALID_CHARS,
// every BMP character through WideCharToMultiByte with WC_NO_BEST_FIT_CHARS).
// Lookup files come from Windows, so its table decides.

// A byte glibc rejects and Windows reads as a character.
struct WindowsOnlyByte {
    unsigned char byte;
    char32_t character;
};
constexpr std::array<WindowsOnlyByte, 1> kWindowsOnlyBytes = {{{0x80, 0x0080}}};

// Characters Windows writes as one byte and glibc cannot write at all.
constexpr std::array<WindowsOnlyByte, 5> kWindowsOnlyCharacters = {{
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3},
}};

// Characters glibc writes (as the bytes Windows reads as another character) and
// Windows has no exact bytes for: ¢ £ ¥ ¬ — ‖ ‾ − 〜.
constexpr std::array<char32_t, 9> kGlibcOnlyCharacters = {
    0x00A2, 0x00A3, 0x00A5, 0x00AC, 0x2014, 0x2016, 0x203E, 0x2212, 0x301C,
};

// One iconv conversion descriptor, closed with its owner.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`. Without `onInvalid` invalid input fails the conversion
    // (nullopt). With it, `onInvalid(rest, incomplete, out)` is given the input
    // from the first invalid byte on and whether it is a sequence cut short by the
    // end; it appends what stands for it and returns how many bytes that consumed.
    // Conversion stops after an incomplete sequence.
    template <typename OnInvalid>
    std::optional<std::string> convert(std::string_view in, OnInvalid onInvalid) const
    {
        if (!valid())
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // A whole UTF-16 file passes through here: convert it in pieces, so the
        // peak memory is the input and the output once each. The reserve costs no
        // memory until it is written.
        std::string out;
        out.reserve(in.size() / 2 * 3);
        std::vector<char> buffer(std::clamp<std::size_t>(in.size() * 2, 64, 64 * 1024));
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), buffer.size() - outLeft);
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            if constexpr (std::is_same_v<OnInvalid, std::nullptr_t>) {
                return std::nullopt;
            } else {
                const bool incomplete = errno == EINVAL;
                const std::size_t step = std::min(onInvalid(std::string_view(inPtr, inLeft), incomplete, out), inLeft);
                if (incomplete || step == 0)
                    break;
                inPtr += step;
                inLeft -= step;
            }
        }
        return out;
    }

private:
    iconv_t m_cd;
};

// The converters, opened once per process: iconv_open is not free and a decoding
// asks for some twenty values.
const Converter& fromCp932()
{
    static const Converter converter("UTF-8", "CP932");
    return converter;
}

const Converter& toCp932()
{
    static const Converter converter("CP932", "UTF-8");
    return converter;
}

} // namespace

std::string cp932ToUtf8(std::string_view bytes)
{
    return fromCp932()
        .convert(bytes,
                 [](std::string_view rest, bool incomplete, std::string& out) -> std::size_t {
                     for (const WindowsOnlyByte& entry : kWindowsOnlyBytes) {
                         if (!incomplete && static_cast<unsigned char>(rest.front()) == entry.byte) {
                             appendUtf8(out, entry.character);
                             return 1;
                         }
                     }
                     out.append(kInvalidMark);
                     return 1;
                 })
        .value_or(std::string{});
}

std::optional<std::string> utf8ToCp932(std::string_view text)
{
    if (!isValidUtf8(text))
        return std::nullopt;
    // Runs of characters both tables agree on go through iconv; the characters
    // where they differ are settled here.
    std::string out;
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        const std::string_view run = text.substr(runStart, end - runStart);
        if (run.empty())
            return true;
        std::optional<std::string> converted = toCp932().convert(run, nullptr);
        if (!converted)
            return false;
        out += *converted;
        return true;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = decodeUtf8(text, pos);
        if (c < 0x80)
            continue;
        if (std::find(kGlibcOnlyCharacters.begin(), kGlibcOnlyCharacters.end(), c) != kGlibcOnlyCharacters.end())
            return std::nullopt;
        const auto windowsOnly = std::find_if(kWindowsOnlyCharacters.begin(), kWindowsOnlyCharacters.end(),
                                              [c](const WindowsOnlyByte& entry) { return entry.character == c; });
        if (windowsOnly != kWindowsOnlyCharacters.end()) {
            if (!flushRun(start))
                return std::nullopt;
            out.push_back(static_cast<char>(windowsOnly->byte));
            runStart = pos;
        }
    }
    if (!flushRun(text.size()))
        return std::nullopt;
    return out;
}

std::string utf16leToUtf8(std::string_view bytes)
{
    static const Converter converter("UTF-8", "UTF-16LE");
    return converter
        .convert(bytes,
                 [](std::string_view, bool, std::string& out) -> std::size_t {
                     out.append(kInvalidMark);
                     return 2;
                 })
        .value_or(std::string{});
}

char32_t toUpper(char32_t c)
{
    if (c < 0x80)
        return static_cast<char32_t>(asciiUpper(static_cast<char>(c)));
    // Unicode's simple mapping, whatever locale the process runs in.
    static const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8Locale == locale_t{})
        return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8Locale));
}

} // namespace zodavavi
