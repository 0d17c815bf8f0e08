// SPDX-License-Identifier: MIT
// Hostile lookup files, end to end through the form model: whatever lies at the
// lookup path, Enter on a valid VIN gives the "no file" message or a decoding
// with the file's values or the fallback text; it never crashes, hangs or holds
// an unbounded amount of memory, and it leaves the file as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Main.h"
#include "fake_host.h"
#include "temp_dir.h"
#include "utf8.h"

using namespace zodavavi;
using namespace std::string_literals;

namespace {

constexpr std::string_view kSampleVinText = "1G1JS52MXW8904713";

// Answers every look-up of the sample VIN with "section/key".
constexpr std::string_view kTaggedSections =
    "[1]\n1=1/1\n[2]\nG=2/G\n[3]\n1=3/1\n[VIN_SYSTEM]\n1=VS/1\n[45]\nJS=45/JS\n[6]\n5=6/5\n[7]\n2=7/2\n"
    "[8_1]\nM=8_1/M\n[8_2]\nM=8_2/M\n[8_3]\nM=8_3/M\n[8_4]\nM=8_4/M\n[8_6]\nM=8_6/M\n"
    "[10]\nW=10/W\n[11]\n8=11/8\n";

// The value fields a decoding of the sample VIN fills from the file, with what
// kTaggedSections gives them.
const std::vector<std::pair<Field, std::string>>& taggedValues()
{
    static const std::vector<std::pair<Field, std::string>> values = {
        {Field::LabelCountry, "1/1"},      {Field::LabelMANUFACTUER, "2/G"}, {Field::LabelMAKE, "3/1"},
        {Field::LabelVinSystem, "VS/1"},   {Field::Label_45C, "45/JS"},      {Field::Label_6C, "6/5"},
        {Field::Label_7C, "7/2"},          {Field::Label_8_1C, "8_1/M"},     {Field::Label_8_2C, "8_2/M"},
        {Field::Label_8_3C, "8_3/M"},      {Field::Label_8_4C, "8_4/M"},     {Field::Label_8_6C, "8_6/M"},
        {Field::Label_10C, "10/W"},        {Field::Label_11C, "11/8"},
    };
    return values;
}

// What a path holds, to show a decoding left it alone.
struct FileState {
    bool exists = false;
    mode_t mode = 0;
    std::uintmax_t size = 0;
    std::int64_t mtimeNs = 0;
    std::uint64_t hash = 0; // of the bytes of a regular file

    explicit FileState(const std::filesystem::path& path)
    {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return;
        exists = true;
        mode = info.st_mode;
        size = static_cast<std::uintmax_t>(info.st_size);
        mtimeNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        if (S_ISREG(info.st_mode))
            hash = hashOf(path);
    }
    bool operator==(const FileState&) const = default;

    // FNV-1a over the file, read in pieces so a large file needs little memory.
    static std::uint64_t hashOf(const std::filesystem::path& path)
    {
        std::uint64_t result = 0xcbf29ce484222325u;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return 0;
        std::vector<unsigned char> buffer(1 << 20);
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t i = 0; i < got; ++i)
                result = (result ^ buffer[static_cast<std::size_t>(i)]) * 0x100000001b3u;
        }
        ::close(fd);
        return result;
    }
};

std::ostream& operator<<(std::ostream& out, const FileState& state)
{
    return out << "{exists " << state.exists << ", mode " << state.mode << ", size " << state.size
               << ", mtime " << state.mtimeNs << ", hash " << state.hash << "}";
}

// Under AddressSanitizer the process's memory holds the sanitizer's shadow and
// quarantine too, so memory bounds are checked in the normal build only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

// The peak resident memory of this process so far, in bytes.
std::uint64_t peakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u;
}

// Writes `count` copies of `block` and then `tail` to a new file, quickly.
void writeRepeated(const std::filesystem::path& path, std::string_view block, std::size_t count,
                   std::string_view tail)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < count; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

class HostileFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path lookupPath = dir.path() / "zodavavi.ini";
    FakeHost host;
    TMainForm form{host, [this] { return lookupPath; }};

    void write(std::string_view bytes) { dir.write("zodavavi.ini", bytes); }

    // Enter on the sample VIN, showing that the path is left as it was.
    void decode()
    {
        const FileState before(lookupPath);
        form.setInputText(kSampleVinText);
        form.ButInputClick();
        EXPECT_EQ(FileState(lookupPath), before) << "the decoding changed the lookup file";
        EXPECT_TRUE(form.isButClipEnabled());
        for (const Field field : allFields())
            EXPECT_TRUE(isValidUtf8(form.text(field))) << fieldName(field);
    }

    void expectDecodedWithoutMessage()
    {
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(form.text(Field::Label_12C), "904713");
    }

    void expectTaggedValues()
    {
        expectDecodedWithoutMessage();
        for (const auto& [field, value] : taggedValues())
            EXPECT_EQ(form.text(field), value) << fieldName(field);
    }

    void expectFallbackEverywhere()
    {
        expectDecodedWithoutMessage();
        for (const auto& [field, value] : taggedValues())
            EXPECT_EQ(form.text(field), kFallbackText) << fieldName(field);
    }

    // The "no file" message, and every field but the input back to its text at start.
    void expectNoFileMessageAndFieldsCleared()
    {
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(kNoLookupFileMessage)});
        for (const Field field : allFields()) {
            if (field != Field::EditVIN) {
                EXPECT_EQ(form.text(field), initialText(field)) << fieldName(field);
            }
        }
    }

    // A first decoding from a good file, so that cleared fields are visible as such.
    void decodeGoodFileFirst()
    {
        write(kTaggedSections);
        decode();
        expectTaggedValues();
        host.messages.clear();
        std::filesystem::remove(lookupPath);
    }
};

} // namespace

// Nothing at the path that counts as a file: the message, and the last decoding's
// values cleared. The command returns even for a FIFO without a writer.
TEST_F(HostileFileTest, WhatIsNoRegularFileGivesTheNoFileMessage)
{
    decodeGoodFileFirst();
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directory(lookupPath); },
        [&] { ASSERT_EQ(mkfifo(lookupPath.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", lookupPath); },
        [&] { std::filesystem::create_symlink(dir.path() / "nowhere.ini", lookupPath); },
    };
    for (const auto& make : makers) {
        make();
        SCOPED_TRACE(lookupPath.native() + " is " +
                     std::to_string(static_cast<int>(std::filesystem::symlink_status(lookupPath).type())));
        decode();
        expectNoFileMessageAndFieldsCleared();
        host.messages.clear();
        std::filesystem::remove(lookupPath);
    }
}

// A file the user may not read exists, so the decoding runs, and every look-up
// yields the fallback text. Root reads any file, so as root the decoding runs in
// a child process that has given up root for the "nobody" user.
TEST_F(HostileFileTest, FileWithoutReadPermissionGivesTheFallbackText)
{
    write(kTaggedSections);
    ASSERT_EQ(::chmod(lookupPath.c_str(), 0200), 0); // writable by its owner, readable by no one
    const FileState before(lookupPath);

    if (geteuid() != 0) {
        decode();
        expectFallbackEverywhere();
        return;
    }

    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0); // nobody may reach the file, not list the folder

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit codes: 0 decoded (result on the pipe), 2 could not drop root, 3 still can read.
        ::close(pipeFds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        if (::access(lookupPath.c_str(), R_OK) == 0)
            _exit(3);
        FakeHost childHost;
        TMainForm childForm(childHost, [this] { return lookupPath; });
        childForm.setInputText(kSampleVinText);
        childForm.ButInputClick();
        std::string report = std::to_string(childHost.messages.size()) + "\n" + childForm.copyText();
        for (const auto& [field, value] : taggedValues())
            report += std::string(fieldName(field)) + "=" + childForm.text(field) + "\n";
        const char* data = report.data();
        for (std::size_t left = report.size(); left > 0;) {
            const ssize_t put = ::write(pipeFds[1], data, left);
            if (put <= 0)
                _exit(4);
            data += put;
            left -= static_cast<std::size_t>(put);
        }
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the decoding as nobody did not end normally: " << status;
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "this system does not let the test give up root (no CAP_SETUID?)";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "3: nobody can read the file; 4: the pipe broke";

    // The report of a decoding where every look-up fell back, as an empty file gives it.
    const std::filesystem::path emptyFile = dir.write("empty.ini", "");
    FakeHost emptyHost;
    TMainForm emptyForm(emptyHost, [&] { return emptyFile; });
    emptyForm.setInputText(kSampleVinText);
    emptyForm.ButInputClick();
    std::string expected = "0\n" + emptyForm.copyText();
    for (const auto& [field, value] : taggedValues())
        expected += std::string(fieldName(field)) + "=" + std::string(kFallbackText) + "\n";
    EXPECT_EQ(report, expected);
    EXPECT_EQ(FileState(lookupPath), before) << "the decoding changed the lookup file";
}

namespace {

std::string utf16le(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// A large file in one of the encodings the reader knows: filler lines, then the
// sections asked.
struct LargeFile {
    const char* name;
    std::string start;       // byte-order mark
    std::string block;       // about 1 MB of filler lines, repeated
    std::string tail;        // kTaggedSections in the file's encoding
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LargeFile& file, std::ostream* out) { *out << file.name; }

std::vector<LargeFile> largeFiles()
{
    LargeFile cp932{"CodePage932", "", "", std::string(kTaggedSections)};
    LargeFile utf8{"Utf8", "", "", std::string(kTaggedSections)};
    LargeFile utf8Marked{"Utf8WithMark", "\xEF\xBB\xBF", "", std::string(kTaggedSections)};
    LargeFile utf16{"Utf16", "\xFF\xFE", "", ""};
    for (const char c : kTaggedSections)
        utf16.tail += utf16le(std::u16string(1, static_cast<char16_t>(c)));
    for (int i = 0; cp932.block.size() < (1u << 20); ++i) { // "[詰め物n]" / "キー=値 xx..."
        const std::string n = std::to_string(i);
        cp932.block += "[\x8B\x6C\x82\xDF\x95\xA8" + n + "]\r\n\x83\x4C\x81\x5B=\x92\x6C " +
                       std::string(40, 'x') + "\r\n";
        utf8.block += "[詰め物" + n + "]\r\nキー=値 " + std::string(40, 'x') + "\r\n";
        std::u16string line = u"[詰め物" + std::u16string(n.begin(), n.end()) + u"]\r\nキー=値 " +
                              std::u16string(40, u'x') + u"\r\n";
        utf16.block += utf16le(line);
    }
    utf8Marked.block = utf8.block;
    return {cp932, utf8, utf8Marked, utf16};
}

class LargeFileTest : public HostileFileTest, public ::testing::WithParamInterface<LargeFile> {};

} // namespace

// 200 MB of lines before the sections asked: read once, found at the end, with
// memory bounded by about the file's size.
TEST_P(LargeFileTest, IsReadWithBoundedMemory)
{
    const LargeFile& file = GetParam();
    constexpr std::size_t kSize = 200u << 20;
    writeRepeated(lookupPath, file.start + file.block, (kSize + file.block.size() - 1) / file.block.size(),
                  file.tail);
    const std::uint64_t fileSize = std::filesystem::file_size(lookupPath);
    ASSERT_GE(fileSize, kSize);
    ASSERT_LE(fileSize, kMaxLookupFileBytes);

    const std::uint64_t peakBefore = peakMemory();
    decode();
    expectTaggedValues();
    if (kMemoryIsMeasurable) {
        EXPECT_LE(peakMemory() - peakBefore, fileSize + fileSize / 2 + (32u << 20))
            << "a decoding should hold the file's bytes about once";
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, LargeFileTest, ::testing::ValuesIn(largeFiles()),
                         [](const auto& param) { return std::string(param.param.name); });

// A file over the size limit is not read at all: it answers like an unreadable
// one. A sparse file, so the test costs no disk.
TEST_F(HostileFileTest, FileOverTheSizeLimitIsNotRead)
{
    writeRepeated(lookupPath, "", 0, kTaggedSections);
    std::filesystem::resize_file(lookupPath, kMaxLookupFileBytes + 1);
    const std::uint64_t peakBefore = peakMemory();
    decode();
    expectFallbackEverywhere();
    if (kMemoryIsMeasurable) {
        EXPECT_LE(peakMemory() - peakBefore, 32u << 20) << "a file over the limit is not read";
    }
}

// Bytes that are no text at all, and text that is broken in the ways a damaged or
// mis-saved file is: the sections that can be found are, the rest fall back.
TEST_F(HostileFileTest, BinaryAndBrokenTextDecodesWhatItCan)
{
    const std::string random = randomBytes(1 << 20, 20261222);
    const std::string nulBlock(1 << 20, '\0');
    const struct {
        const char* what;
        std::string file;
        bool tagged; // holds kTaggedSections intact
    } cases[] = {
        {"random bytes", random, false},
        {"random bytes, then the sections", random + "\n" + std::string(kTaggedSections), true},
        {"the sections, then random bytes", std::string(kTaggedSections) + random, false},
        {"NUL bytes only", nulBlock, false},
        {"NUL bytes, then the sections", nulBlock + "\n" + std::string(kTaggedSections), true},
        {"invalid code page 932 bytes between the lines",
         "\x80\xA0\xFD\xFE\xFF\n\x81\n[\xFF]\n1=x\n" + std::string(kTaggedSections) + "\x81", true},
        {"a UTF-16 mark before code page 932 bytes", "\xFF\xFE" + std::string(kTaggedSections), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.file);
        host.messages.clear();
        decode();
        expectDecodedWithoutMessage();
        if (c.tagged)
            expectTaggedValues();
    }
    // "The sections, then random bytes": the values found before the noise are still right.
    write(std::string(kTaggedSections) + random);
    decode();
    EXPECT_EQ(form.text(Field::LabelCountry), "1/1");
}

// What the broken bytes do inside names and values: an invalid byte shows as "・",
// a NUL ends a value, a lead byte swallows the "]" after it, so that line is no header.
TEST_F(HostileFileTest, BrokenBytesInsideNamesAndValues)
{
    write("[1]\n1=abc\x81\n"           // a lead byte before the line end
          "[2]\nG=\xA0x\xFDy\n"        // bytes that are no character
          "[3]\n1=be\0fore\n"          // a NUL ends the value
          "[VIN_SYSTEM\x81]\n1=lost\n" // "\x81]" is one character: no header, and no section VIN_SYSTEM
          "[45\0]\nJS=lost\n"          // a NUL is part of the name
          "[6]\n5\x81=lost\n5=found\n" // a different key
          "[7]\n2=\x81\x7F\n"s);       // a lead byte with a byte that cannot follow it
    decode();
    expectDecodedWithoutMessage();
    EXPECT_EQ(form.text(Field::LabelCountry), "abc・");
    EXPECT_EQ(form.text(Field::LabelMANUFACTUER), "・x・y");
    EXPECT_EQ(form.text(Field::LabelMAKE), "be");
    EXPECT_EQ(form.text(Field::LabelVinSystem), kFallbackText);
    EXPECT_EQ(form.text(Field::Label_45C), kFallbackText);
    EXPECT_EQ(form.text(Field::Label_6C), "found");
    EXPECT_EQ(form.text(Field::Label_7C), "・\x7F");
}

// One line of 10 MB: as the whole file, before the sections, as a value (cut to
// the value limit) and as a header without its closing bracket.
TEST_F(HostileFileTest, SingleTenMegabyteLine)
{
    const std::string line(10u << 20, 'x');
    std::string pairs; // "\x81]" ten million times: every "]" is a trail byte
    for (std::size_t i = 0; i < (5u << 20); ++i)
        pairs += "\x81]";
    write(line);
    decode();
    expectFallbackEverywhere();

    write(line + "\r\n" + std::string(kTaggedSections));
    decode();
    expectTaggedValues();

    write("[1]\n1=" + line + "\n" + std::string(kTaggedSections.substr(kTaggedSections.find("[2]"))));
    decode();
    EXPECT_EQ(form.text(Field::LabelCountry), line.substr(0, kMaxValueBytes));
    EXPECT_EQ(form.text(Field::LabelMANUFACTUER), "2/G");

    write("[1]\n1=first\n[" + pairs + "\n1=second\n");
    decode();
    EXPECT_EQ(form.text(Field::LabelCountry), "first");
}

// The window stays open while the file changes: every decoding reads the file as
// it is then, and one decoding reads one state of it, even when the file is
// replaced in the middle of that decoding.
TEST_F(HostileFileTest, FileReplacedWhileTheWindowIsOpen)
{
    const std::string second = "[1]\n1=second\n[11]\n8=second/8\n";
    write(kTaggedSections);
    decode();
    expectTaggedValues();

    // Replaced the way editors save: a new file renamed over the old one.
    const std::filesystem::path replacement = dir.write("replacement.ini", second);
    std::filesystem::rename(replacement, lookupPath);
    decode();
    EXPECT_EQ(form.text(Field::LabelCountry), "second");
    EXPECT_EQ(form.text(Field::LabelMANUFACTUER), kFallbackText);
    EXPECT_EQ(form.text(Field::Label_11C), "second/8");

    // Rewritten in place, shorter than before.
    write("[1]\n1=3rd\n");
    decode();
    EXPECT_EQ(form.text(Field::LabelCountry), "3rd");
    EXPECT_EQ(form.text(Field::Label_11C), kFallbackText);

    // Removed, then back.
    std::filesystem::remove(lookupPath);
    decode();
    expectNoFileMessageAndFieldsCleared();
    host.messages.clear();
    write(kTaggedSections);
    decode();
    expectTaggedValues();

    // During a decoding: once the first field is shown, the file is replaced and
    // then truncated; the rest of that decoding still shows the state it read.
    struct ReplacingHost : FakeHost {
        std::function<void()> onFirstChange;
        void fieldChanged(Field field) override
        {
            FakeHost::fieldChanged(field);
            if (onFirstChange && field == Field::LabelCountry)
                std::exchange(onFirstChange, nullptr)();
        }
    } replacingHost;
    TMainForm replacingForm(replacingHost, [this] { return lookupPath; });
    write(kTaggedSections);
    replacingHost.onFirstChange = [&] {
        std::filesystem::rename(dir.write("replacement.ini", second), lookupPath);
        std::filesystem::resize_file(lookupPath, 4);
    };
    replacingForm.setInputText(kSampleVinText);
    replacingForm.ButInputClick();
    ASSERT_EQ(replacingHost.onFirstChange, nullptr) << "the file was not replaced during the decoding";
    EXPECT_TRUE(replacingHost.messages.empty());
    for (const auto& [field, value] : taggedValues())
        EXPECT_EQ(replacingForm.text(field), value) << fieldName(field);
    replacingForm.ButInputClick();
    EXPECT_EQ(replacingForm.text(Field::LabelCountry), kFallbackText) << "\"[1]\\n1\" holds no key";
}
