#include "store/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/file_io.h"
#include "common/line_list.h"
#include "common/safe_write.h"
#include "common/windows1252.h"
#include "store/data_folder_lock.h"

namespace mv {

namespace {

// The last save folder is UTF-8 in memory. The file keeps it in Windows-1252,
// as every version wrote it, unless the code page lacks one of its characters:
// then in UTF-8, which a reader tells apart since a Windows-1252 name with
// letters beyond ASCII is hardly ever valid UTF-8.
std::string FolderForFile(const std::string& folder) {
    return FitsWindows1252(folder) ? Utf8ToWindows1252(folder) : folder;
}

std::string FolderFromFile(const std::string& line) { return IsValidUtf8(line) ? line : Windows1252ToUtf8(line); }


// The flag positions read and written, counted from 0.
constexpr std::size_t kPlusButtonFlag = 2;
constexpr std::size_t kIdentificationFlag = 3;
constexpr std::size_t kBrowserFlag = 4;
constexpr std::size_t kHotkeysFlag = 5;
constexpr std::size_t kAutoLockFlags = 6;  // three digits
constexpr std::size_t kAutoLockDigits = 3;
constexpr std::size_t kMinFlagsLength = kAutoLockFlags + kAutoLockDigits;

// A short flag line is completed with "0", so positions 3 to 9 always exist;
// a file written before the hotkeys or the automatic lock existed reads them as off.
std::string CompletedFlags(std::string flags) {
    if (flags.size() < kMinFlagsLength) flags.resize(kMinFlagsLength, '0');
    return flags;
}

constexpr std::size_t kPreferenceLines = 6;

// The lines of prefs.mvd, each taken by the setting it holds; what is missing
// or damaged is noted in the damage.
class PreferenceLines {
public:
    PreferenceLines(std::string_view text, PreferencesDamage& damage) : lines_(SplitLines(text)), damage_(damage) {
        if (lines_.empty()) damage_.faults.push_back("the file is empty");
        else if (lines_.size() < kPreferenceLines)
            damage_.faults.push_back("it has " + std::to_string(lines_.size()) + " of its " +
                                     std::to_string(kPreferenceLines) + " lines");
    }

    // Line `number`, counted from 1; nullptr when the file is shorter.
    const std::string* Line(std::size_t number) const {
        return number <= lines_.size() ? &lines_[number - 1] : nullptr;
    }

    std::optional<int> DecimalLine(std::size_t number) const {
        const std::string* line = Line(number);
        if (line == nullptr) return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(line->data(), line->data() + line->size(), value);
        if (error == std::errc() && end == line->data() + line->size()) return value;
        damage_.faults.push_back("line " + std::to_string(number) + " is not a decimal integer");
        return std::nullopt;
    }

private:
    LineList lines_;
    PreferencesDamage& damage_;
};

// The minutes in `text`, when it is a whole number from 0 to the most.
std::optional<int> AutoLockMinutes(std::string_view text) {
    if (text.empty()) return 0;
    int minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (error != std::errc() || end != text.data() + text.size() || minutes < 0 || minutes > kMostAutoLockMinutes)
        return std::nullopt;
    return minutes;
}

std::string AutoLockFlags(int minutes) {
    const std::string digits = std::to_string(std::clamp(minutes, 0, kMostAutoLockMinutes));
    return std::string(kAutoLockDigits - digits.size(), '0') + digits;
}

}  // namespace

int Settings::DelaySeconds() const {
    const bool atLeastOne = delayText.size() == 1 && delayText[0] >= '1' && delayText[0] <= '5';
    return atLeastOne ? delayText[0] - '0' : 1;
}

bool Settings::SetAutoLockText(std::string_view text) {
    const std::optional<int> minutes = AutoLockMinutes(text);
    if (minutes) autoLockMinutes = *minutes;
    return minutes.has_value();
}

bool Settings::SetDelayText(std::string_view text) {
    const bool accepted = text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '5');
    if (accepted) delayText = text;
    return accepted;
}

std::string PreferencesDamage::Report() const {
    std::string report = file.string() + " is damaged:";
    for (std::size_t i = 0; i < faults.size(); ++i) report += (i == 0 ? " " : "; ") + faults[i];
    return report + ". The settings it could not give keep their values; the next save writes the whole file.";
}

PreferencesDamage Settings::PgmStart(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kPreferencesFileName;
    return ApplyPreferencesText(ReadFile(file), file);
}

PreferencesDamage Settings::ApplyPreferencesText(std::string_view text, const std::filesystem::path& source) {
    PreferencesDamage damage{source, {}};
    const PreferenceLines lines(text, damage);
    if (const std::string* flags = lines.Line(1)) {
        preferenceFlags = CompletedFlags(*flags);
        plusButtonDown = preferenceFlags[kPlusButtonFlag] != '0';
        identificationOption = preferenceFlags[kIdentificationFlag] == '1';
        browserOption = preferenceFlags[kBrowserFlag] == '1';
        hotkeysOn = preferenceFlags[kHotkeysFlag] == '1';
        const std::string_view lockFlags = std::string_view(preferenceFlags).substr(kAutoLockFlags, kAutoLockDigits);
        autoLockMinutes = AutoLockMinutes(lockFlags).value_or(0);
    }
    if (const std::string* delay = lines.Line(2)) SetDelayText(*delay);
    if (const std::string* folder = lines.Line(4)) lastSaveFolder = FolderFromFile(*folder);
    const std::optional<int> left = lines.DecimalLine(5);
    const std::optional<int> top = lines.DecimalLine(6);
    if (left && top) {
        windowLeft = *left;
        windowTop = *top;
    }
    return damage;
}

void Settings::ParmUpdate(const std::filesystem::path& dataFolder) {
    preferenceFlags = CompletedFlags(std::move(preferenceFlags));
    preferenceFlags[0] = '0';
    preferenceFlags[1] = '0';
    preferenceFlags[kPlusButtonFlag] = plusButtonDown ? '1' : '0';
    preferenceFlags[kIdentificationFlag] = identificationOption ? '1' : '0';
    preferenceFlags[kBrowserFlag] = browserOption ? '1' : '0';
    preferenceFlags[kHotkeysFlag] = hotkeysOn ? '1' : '0';
    preferenceFlags.replace(kAutoLockFlags, kAutoLockDigits, AutoLockFlags(autoLockMinutes));
    const LineList lines = {preferenceFlags, delayText,      "dummy", FolderForFile(lastSaveFolder),
                            std::to_string(windowLeft), std::to_string(windowTop)};
    const DataFolderLock lock(dataFolder);
    WriteFileSafely(dataFolder / kPreferencesFileName, JoinLines(lines));
}

}  // namespace mv
