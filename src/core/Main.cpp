// SPDX-License-Identifier: MIT
#include "Main.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "sections.h"

namespace zodavavi {

namespace {

struct FieldInfo {
    Field field;
    std::string_view name;
    std::string_view initialText;
};

// The catalogue of display fields: control name and the text shown at start.
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {Field::LabelVin, "LabelVin", "VIN（17digit）:"},
    {Field::EditVIN, "EditVIN", ""},
    {Field::LabelTVinSystem, "LabelTVinSystem", "VIN SYSTEM:"},
    {Field::LabelVinSystem, "LabelVinSystem", ""},
    {Field::LabelTCountry, "LabelTCountry", "COUNTRY:"},
    {Field::LabelCountry, "LabelCountry", ""},
    {Field::LabelTMANUFACTUER, "LabelTMANUFACTUER", "MANUFACTUER:"},
    {Field::LabelMANUFACTUER, "LabelMANUFACTUER", ""},
    {Field::LabelTMake, "LabelTMake", "MAKE:"},
    {Field::LabelMAKE, "LabelMAKE", ""},
    {Field::Label_45, "Label_45", "CAR LINE/SERIES:"},
    {Field::Label_45C, "Label_45C", ""},
    {Field::Label_6, "Label_6", "BODY(GM) STYLE"},
    {Field::Label_6C, "Label_6C", ""},
    {Field::Label_7, "Label_7", "RESTRAINT SYSTEM:"},
    {Field::Label_7C, "Label_7C", ""},
    {Field::Label_8, "Label_8", "ENGINE TYPE"},
    {Field::Label_8_1, "Label_8_1", "RPO CODE:"},
    {Field::Label_8_1C, "Label_8_1C", ""},
    {Field::Label_8_2, "Label_8_2", "ENGINE DISPLACEMENT LITERS:"},
    {Field::Label_8_2C, "Label_8_2C", ""},
    {Field::Label_8_3, "Label_8_3", "NO. OF CYLINDERS:"},
    {Field::Label_8_3C, "Label_8_3C", ""},
    {Field::Label_8_4, "Label_8_4", "FUEL SYSTEM:"},
    {Field::Label_8_4C, "Label_8_4C", ""},
    {Field::Label_8_6, "Label_8_6", "PRODUCT IN:"},
    {Field::Label_8_6C, "Label_8_6C", ""},
    {Field::Label_10, "Label_10", "MODEL YEAR:"},
    {Field::Label_10C, "Label_10C", ""},
    {Field::Label_11, "Label_11", "ASSEMBLY PLANT:"},
    {Field::Label_11C, "Label_11C", ""},
    {Field::Label_12, "Label_12", "SEQUENTIAL NO.:"},
    {Field::Label_12C, "Label_12C", ""},
}};

constexpr const FieldInfo& info(Field field) { return kFields[static_cast<std::size_t>(field)]; }

static_assert([] {
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    }
    return true;
}(), "the catalogue lists every field in declaration order");

constexpr std::array<CaptionedField, kCaptionedFieldCount> kRows = {{
    {Field::LabelVin, Field::EditVIN},
    {Field::LabelTVinSystem, Field::LabelVinSystem},
    {Field::LabelTCountry, Field::LabelCountry},
    {Field::LabelTMANUFACTUER, Field::LabelMANUFACTUER},
    {Field::LabelTMake, Field::LabelMAKE},
    {Field::Label_45, Field::Label_45C},
    {Field::Label_6, Field::Label_6C},
    {Field::Label_7, Field::Label_7C},
    {Field::Label_8_1, Field::Label_8_1C},
    {Field::Label_8_2, Field::Label_8_2C},
    {Field::Label_8_3, Field::Label_8_3C},
    {Field::Label_8_4, Field::Label_8_4C},
    {Field::Label_8_6, Field::Label_8_6C},
    {Field::Label_10, Field::Label_10C},
    {Field::Label_11, Field::Label_11C},
    {Field::Label_12, Field::Label_12C},
}};

// The value fields of the copy text's lines, each after its caption. The body
// style row is not part of it, and the cylinders come before the displacement.
constexpr std::array<Field, 15> kCopiedValues = {
    Field::EditVIN,    Field::LabelVinSystem, Field::LabelCountry, Field::LabelMANUFACTUER, Field::LabelMAKE,
    Field::Label_45C,  Field::Label_7C,       Field::Label_8_1C,   Field::Label_8_3C,       Field::Label_8_2C,
    Field::Label_8_4C, Field::Label_8_6C,     Field::Label_10C,    Field::Label_11C,        Field::Label_12C,
};

constexpr Field captionOf(Field value)
{
    for (const CaptionedField& row : kRows) {
        if (row.value == value)
            return row.caption;
    }
    return value;
}

// The sections, captions and engine sections that differ between the VIN systems.
struct EngineSections {
    std::string_view rpo, displacement, cylinders, fuel, origin;
};
constexpr EngineSections kCarEngine{"8_1", "8_2", "8_3", "8_4", "8_6"};
constexpr EngineSections kTruckEngine{"8B_1", "8B_2", "8B_3", "8B_4", "8B_6"};

constexpr std::string_view kCarLineCaption = "CAR LINE/SERIES:";
constexpr std::string_view kTruckLineCaption = "GVWR RANGE ON lbs.:\nBRAKE SYSTEM:\nLINE and CHASSIS:";

} // namespace

const std::array<Field, kFieldCount>& allFields()
{
    static const std::array<Field, kFieldCount> fields = [] {
        std::array<Field, kFieldCount> result{};
        for (std::size_t i = 0; i < kFieldCount; ++i)
            result[i] = kFields[i].field;
        return result;
    }();
    return fields;
}

const std::array<CaptionedField, kCaptionedFieldCount>& captionedFields() { return kRows; }

std::string_view fieldName(Field field) { return info(field).name; }

std::string_view initialText(Field field) { return info(field).initialText; }

TMainForm::TMainForm(FormHost& host, LookupPathSource lookupPath)
    : m_host(host), m_lookupPath(std::move(lookupPath))
{
    for (const FieldInfo& field : kFields)
        m_texts[static_cast<std::size_t>(field.field)] = std::string(field.initialText);
}

const std::string& TMainForm::text(Field field) const
{
    return m_texts[static_cast<std::size_t>(field)];
}

void TMainForm::setField(Field field, std::string text)
{
    std::string& slot = m_texts[static_cast<std::size_t>(field)];
    if (slot == text)
        return;
    slot = std::move(text);
    m_host.fieldChanged(field);
}

void TMainForm::setInputText(std::string_view text)
{
    setField(Field::EditVIN, normalizeVinInput(text));
}

void TMainForm::ButInputClick()
{
    if (text(Field::EditVIN).empty()) {
        m_host.moveFocus(FocusTarget::EditVIN);
        return;
    }
    if (!CheckVIN())
        return;
    DecodeVIN();
}

void TMainForm::Button2Click()
{
    setInputText(kSampleVin);
    m_host.moveFocus(FocusTarget::ButInput);
    ButInputClick();
}

void TMainForm::ButClipClick()
{
    // Like the button, the command does nothing before the first decoding attempt.
    if (!m_butClipEnabled)
        return;
    m_host.setClipboardText(copyText());
}

bool TMainForm::CheckVIN()
{
    const std::string& vin = text(Field::EditVIN);
    const char expected = expectedCheckCharacter(vin);
    const std::vector<std::string_view> characters = splitCharacters(vin);
    if (expected != '\0' && characters[8] == std::string_view(&expected, 1))
        return true;
    m_host.showMessage(kWrongVinMessage);
    return false;
}

void TMainForm::DecodeVIN()
{
    if (!m_butClipEnabled) {
        m_butClipEnabled = true;
        m_host.copyButtonEnabled();
    }

    const std::filesystem::path path = m_lookupPath();
    if (!lookupFileExists(path)) {
        m_host.showMessage(kNoLookupFileMessage);
        return;
    }
    TIniFile ini(path);
    DecodeVIN(ini);
    // The reader releases the file when `ini` goes out of scope.
}

namespace {

std::string foldedAscii(std::string_view name)
{
    std::string result(name);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

// Look-ups for one VIN. A look-up of a section and key takes its value from the
// first conditional section of that name, in file order, whose conditions hold
// for the VIN and that has the key; otherwise from the plain section; otherwise
// it yields the fallback text.
class VinLookup {
public:
    VinLookup(TIniFile& ini, std::span<const std::string_view> vinCharacters) : m_ini(ini)
    {
        for (const std::string& name : ini.ReadSections()) {
            if (const std::optional<std::string_view> base = baseIfConditionsHold(name, vinCharacters))
                m_applying[foldedAscii(*base)].push_back(name);
        }
    }

    std::string read(std::string_view section, std::string_view key)
    {
        if (const auto found = m_applying.find(foldedAscii(section)); found != m_applying.end()) {
            for (const std::string_view name : found->second) {
                if (m_ini.ValueExists(name, key))
                    return m_ini.ReadString(name, key, kFallbackText);
            }
        }
        return m_ini.ReadString(section, key, kFallbackText);
    }

private:
    TIniFile& m_ini;
    // The conditional sections whose conditions hold, by their folded plain name, in file order.
    // The names are views into the reader's section list, which outlives this.
    std::unordered_map<std::string, std::vector<std::string_view>> m_applying;
};

} // namespace

void TMainForm::DecodeVIN(TIniFile& ini)
{
    // The VIN text does not change while decoding; a character past its end is empty.
    const std::string vin = text(Field::EditVIN);
    const std::vector<std::string_view> characters = splitCharacters(vin);
    const auto character = [&](std::size_t position) {
        return position <= characters.size() ? std::string(characters[position - 1]) : std::string{};
    };
    VinLookup lookups(ini, characters);
    const auto lookup = [&](std::string_view section, const std::string& key) { return lookups.read(section, key); };

    const VinSystem system = vinSystemOf(character(3));
    const bool car = system == VinSystem::Car;

    setField(Field::LabelCountry, lookup("1", character(1)));
    setField(Field::LabelMANUFACTUER, lookup("2", character(2)));
    setField(Field::LabelMAKE, lookup("3", character(3)));
    setField(Field::LabelVinSystem, lookup("VIN_SYSTEM", car ? "1" : "2"));

    if (car) {
        setField(Field::Label_45, std::string(kCarLineCaption));
        setField(Field::Label_45C, lookup("45", character(4) + character(5)));
        setField(Field::Label_6, "BODY(GM) STYLE:");
        setField(Field::Label_6C, lookup("6", character(6)));
        setField(Field::Label_7, "RESTRAINT SYSTEM:");
        setField(Field::Label_7C, lookup("7", character(7)));
    } else {
        setField(Field::Label_45, std::string(kTruckLineCaption));
        setField(Field::Label_45C, lookup("4_1", character(4)) + '\n' + lookup("4_2", character(4)) +
                                       '\n' + lookup("5", character(5)));
        setField(Field::Label_6, "SERIES:");
        setField(Field::Label_6C, lookup("6B", character(6)));
        setField(Field::Label_7, "BODY TYPE:");
        setField(Field::Label_7C, lookup("7B", character(7)));
    }

    const EngineSections& engine = car ? kCarEngine : kTruckEngine;
    const std::string engineCode = character(8);
    setField(Field::Label_8_1C, lookup(engine.rpo, engineCode));
    setField(Field::Label_8_2C, lookup(engine.displacement, engineCode));
    setField(Field::Label_8_3C, lookup(engine.cylinders, engineCode));
    setField(Field::Label_8_4C, lookup(engine.fuel, engineCode));
    setField(Field::Label_8_6C, lookup(engine.origin, engineCode));

    setField(Field::Label_10C, lookup("10", character(10)));
    setField(Field::Label_11C, lookup("11", character(11)));

    std::string serial;
    for (std::size_t position = 12; position <= kMaxVinLength; ++position)
        serial += character(position);
    setField(Field::Label_12C, std::move(serial));
}

std::string TMainForm::copyText() const
{
    std::string result;
    for (const Field value : kCopiedValues) {
        result += text(captionOf(value));
        result += text(value);
        result += "\r\n";
    }
    return result;
}

} // namespace zodavavi
