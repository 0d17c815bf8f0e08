// SPDX-License-Identifier: MIT
// Drives the form model with any input text through Enter, Test and the copy
// text, against lookup files of several kinds (present, empty, missing, a
// directory, and fuzzed bytes).
//
// Besides the sanitizers it checks the form's rules after every command:
// - the input field holds valid UTF-8, at most 17 characters, already normalised;
// - Enter decodes exactly when an independent check-character computation says
//   the VIN is right, and shows the wrong-VIN message otherwise;
// - a decoding shows characters 12 to 17 unchanged as the sequential number;
// - the copy button is enabled from the first decoding attempt on;
// - the copy text is caption and value line by line, starting with the VIN the
//   shown values were decoded from, or the input field's text when none are shown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include "Main.h"
#include "utf8.h"
#include "tagged_lookup_file.h"

using namespace zodavavi;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Files {
    std::filesystem::path dir;
    std::filesystem::path tagged, empty, folder, absent, fuzzed;

    Files()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zodavavi-fuzz-XXXXXX").native();
        require(mkdtemp(pattern.data()) != nullptr);
        dir = pattern;
        tagged = write("tagged.ini", kTaggedLookupFile);
        empty = write("empty.ini", "");
        folder = dir / "folder.ini";
        std::filesystem::create_directory(folder);
        absent = dir / "absent.ini";
        fuzzed = dir / "fuzzed.ini";
    }
    ~Files()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path write(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path file = dir / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
};

Files* g_files = nullptr;

struct RecordingHost : FormHost {
    std::vector<std::string> messages;
    std::string clipboard;
    int clipboardWrites = 0;
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void moveFocus(FocusTarget) override {}
    void setClipboardText(std::string_view text) override
    {
        clipboard = text;
        ++clipboardWrites;
    }
};

// The check character by the letter table and weights, written independently of the decoder.
char referenceCheckCharacter(const std::vector<std::string_view>& characters)
{
    static constexpr int kWeights[17] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr std::string_view kValues[10] = {"0IQ",  "1AJ",  "2BKS", "3CLT", "4DMU",
                                                     "5ENV", "6FOW", "7GPX", "8HY",  "9RZ"};
    int sum = 0;
    for (std::size_t i = 0; i < 17; ++i) {
        int value = 0;
        if (characters[i].size() == 1) {
            for (int v = 0; v < 10; ++v) {
                if (kValues[v].find(characters[i][0]) != std::string_view::npos)
                    value = v;
            }
        }
        sum += value * kWeights[i];
    }
    const int remainder = sum % 11;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

bool wouldPass(const std::string& vin)
{
    const std::vector<std::string_view> characters = splitCharacters(vin);
    if (characters.size() < 17)
        return false;
    const char expected = referenceCheckCharacter(characters);
    return characters[8] == std::string_view(&expected, 1);
}

void checkInputField(const TMainForm& form)
{
    const std::string& vin = form.text(Field::EditVIN);
    require(isValidUtf8(vin));
    require(splitCharacters(vin).size() <= kMaxVinLength);
    require(normalizeVinInput(vin) == vin);
    require(vin.find_first_of(" \t\r\n") == std::string::npos);
    for (const char c : vin)
        require(!(c >= 'a' && c <= 'z'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static Files files;
    g_files = &files;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::filesystem::path lookupPath = g_files->tagged;
    RecordingHost host;
    TMainForm form(host, [&] { return lookupPath; });
    bool attempted = false; // a decoding was attempted: the copy button is enabled
    std::string shownVin;   // the VIN the value fields show the meanings of; empty for none

    const auto enter = [&] {
        const std::string vin = form.text(Field::EditVIN);
        const std::size_t before = host.messages.size();
        form.ButInputClick();
        if (vin.empty()) {
            require(host.messages.size() == before);
            return;
        }
        const bool pass = wouldPass(vin);
        shownVin.clear(); // a failed attempt clears the values; a decoding sets them below
        if (!pass) {
            require(host.messages.size() == before + 1 && host.messages.back() == kWrongVinMessage);
            return;
        }
        attempted = true;
        if (!lookupFileExists(lookupPath)) {
            require(host.messages.size() == before + 1 && host.messages.back() == kNoLookupFileMessage);
            return;
        }
        require(host.messages.size() == before);
        shownVin = vin;
        const std::vector<std::string_view> characters = splitCharacters(vin);
        std::string serial;
        for (std::size_t i = 11; i < characters.size(); ++i)
            serial += characters[i];
        require(form.text(Field::Label_12C) == serial);
        if (lookupPath == g_files->empty)
            require(form.text(Field::LabelCountry) == kFallbackText);
    };

    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange<int>(0, 6)) {
        case 0:
            form.setInputText(input.ConsumeRandomLengthString(80));
            break;
        case 1: // typing: the new text is the old one with something appended
            form.setInputText(form.text(Field::EditVIN) + input.ConsumeRandomLengthString(8));
            break;
        case 2:
            enter();
            break;
        case 3:
            form.setInputText(kSampleVin);
            enter();
            require(form.text(Field::EditVIN) == "1G1JS52MXW8904713");
            break;
        case 4: {
            const int before = host.clipboardWrites;
            form.ButClipClick();
            require(host.clipboardWrites == before + (attempted ? 1 : 0));
            if (attempted)
                require(host.clipboard == form.copyText());
            break;
        }
        case 5: {
            const std::filesystem::path choices[] = {g_files->tagged, g_files->empty, g_files->folder,
                                                     g_files->absent};
            lookupPath = choices[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
            break;
        }
        case 6:
            g_files->write("fuzzed.ini", input.ConsumeRandomLengthString(4096));
            lookupPath = g_files->fuzzed;
            break;
        }
        checkInputField(form);
        require(form.isButClipEnabled() == attempted);
        const std::string copy = form.copyText();
        const std::string firstLine =
            "VIN（17digit）:" + (shownVin.empty() ? form.text(Field::EditVIN) : shownVin) + "\r\n";
        require(copy.starts_with(firstLine) && copy.ends_with("\r\n"));
    }

    // The Test button: the sample VIN, decoded.
    form.Button2Click();
    require(form.text(Field::EditVIN) == "1G1JS52MXW8904713");
    require(form.isButClipEnabled());
    return 0;
}
