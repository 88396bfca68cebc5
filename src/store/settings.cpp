#include "store/settings.h"

#include <charconv>

#include "common/file_io.h"
#include "common/line_list.h"
#include "common/safe_write.h"
#include "store/data_folder_lock.h"
#include "store/store_error.h"

namespace mv {

namespace {

// The flag positions read and written, counted from 0.
constexpr std::size_t kPlusButtonFlag = 2;
constexpr std::size_t kIdentificationFlag = 3;
constexpr std::size_t kBrowserFlag = 4;
constexpr std::size_t kMinFlagsLength = 5;

// A short flag line is completed with "0", so positions 3 to 5 always exist.
std::string CompletedFlags(std::string flags) {
    if (flags.size() < kMinFlagsLength) flags.resize(kMinFlagsLength, '0');
    return flags;
}

// The lines of prefs.mvd, each read when its step comes.
class PreferenceLines {
public:
    PreferenceLines(std::string_view text, const std::filesystem::path& source)
        : lines_(SplitLines(text)), source_(source) {}

    // Line `number`, counted from 1.
    const std::string& Line(std::size_t number) const {
        if (number > lines_.size()) throw StoreError(source_, "line " + std::to_string(number) + " is missing");
        return lines_[number - 1];
    }

    int DecimalLine(std::size_t number) const {
        const std::string& line = Line(number);
        int value = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || end != line.data() + line.size())
            throw StoreError(source_, "line " + std::to_string(number) + " is not a decimal integer");
        return value;
    }

private:
    LineList lines_;
    const std::filesystem::path& source_;
};

}  // namespace

int Settings::DelaySeconds() const {
    const bool atLeastOne = delayText.size() == 1 && delayText[0] >= '1' && delayText[0] <= '5';
    return atLeastOne ? delayText[0] - '0' : 1;
}

bool Settings::SetDelayText(std::string_view text) {
    const bool accepted = text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '5');
    if (accepted) delayText = text;
    return accepted;
}

void Settings::PgmStart(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kPreferencesFileName;
    ApplyPreferencesText(ReadFile(file), file);
}

void Settings::ApplyPreferencesText(std::string_view text, const std::filesystem::path& source) {
    const PreferenceLines lines(text, source);
    preferenceFlags = CompletedFlags(lines.Line(1));
    plusButtonDown = preferenceFlags[kPlusButtonFlag] != '0';
    SetDelayText(lines.Line(2));
    lastSaveFolder = lines.Line(4);
    identificationOption = preferenceFlags[kIdentificationFlag] == '1';
    browserOption = preferenceFlags[kBrowserFlag] == '1';
    windowLeft = lines.DecimalLine(5);
    windowTop = lines.DecimalLine(6);
}

void Settings::ParmUpdate(const std::filesystem::path& dataFolder) {
    preferenceFlags = CompletedFlags(std::move(preferenceFlags));
    preferenceFlags[0] = '0';
    preferenceFlags[1] = '0';
    preferenceFlags[kPlusButtonFlag] = plusButtonDown ? '1' : '0';
    preferenceFlags[kIdentificationFlag] = identificationOption ? '1' : '0';
    preferenceFlags[kBrowserFlag] = browserOption ? '1' : '0';
    const LineList lines = {preferenceFlags, delayText,      "dummy", lastSaveFolder, std::to_string(windowLeft),
                            std::to_string(windowTop)};
    const DataFolderLock lock(dataFolder);
    WriteFileSafely(dataFolder / kPreferencesFileName, JoinLines(lines));
}

}  // namespace mv
