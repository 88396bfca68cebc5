#pragma once
// The preferences: the settings that outlive a run, and their lasting copy,
// prefs.mvd in the data folder. Six lines, each ended by CR LF:
//   1  the preference flags (32 characters, normally "0" or "1")
//   2  the operation delay as the delay field shows it (one digit, or empty)
//   3  "dummy", written and never read
//   4  the last save folder with its trailing separator, or empty
//   5  the main window's left edge, in decimal
//   6  the main window's top edge, in decimal
// Flag positions, counted from 1: 1 and 2 are written "0"; 3 is the plus
// button, 4 the identification option, 5 the browser option, 6 the hotkeys;
// 7 to 9 the minutes of the automatic lock, three digits ("000" off); 10 to
// 32 are written back as they were read. Older versions read no position
// beyond 5 and write every one back as it was, so they keep these too.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

inline constexpr std::string_view kPreferencesFileName = "prefs.mvd";
inline constexpr int kMostAutoLockMinutes = 120;

// What a read of prefs.mvd could not use.
struct PreferencesDamage {
    std::filesystem::path file;
    std::vector<std::string> faults;  // in words, in line order: "line 6 is not a decimal integer"
    bool Found() const { return !faults.empty(); }
    // The report for the user: the file, the faults, and what follows from them.
    std::string Report() const;
};

struct Settings {
    // The defaults, in force until the file has been read and kept when it cannot be.
    std::string preferenceFlags = std::string(32, '0');
    std::string delayText = "1";        // the delay field's text: "" or one digit 0 to 5
    bool plusButtonDown = false;        // keeps the program running after an operation
    bool identificationOption = false;  // "Add 'Identification' to message."
    bool browserOption = false;         // "AOL browser used exclusively."
    bool hotkeysOn = false;             // Ctrl+Alt+E and Ctrl+Alt+D registered
    int autoLockMinutes = 0;            // the lock comes back after this long unused; 0: never
    std::string lastSaveFolder;  // UTF-8
    int windowLeft = 321;
    int windowTop = 131;

    // The operation delay in whole seconds, 1 to 5: "0" and the empty text
    // count as 1, since an operation needs at least one second.
    int DelaySeconds() const;

    // What the lock's minutes field does with a text: takes "" (0) or a
    // whole number from 0 to kMostAutoLockMinutes and returns true; else
    // keeps the minutes and returns false.
    bool SetAutoLockText(std::string_view text);

    // What the delay field does with a text given to it: takes "" or a single
    // digit from 0 to 5 and returns true; refuses anything else, keeping its
    // text, and returns false.
    bool SetDelayText(std::string_view text);

    // "PgmStart": reads prefs.mvd from `dataFolder` and applies each setting
    // from its own lines: the flags from line 1 (completed with "0" to 5
    // characters), and from them the plus button, the two options and the hotkeys; the
    // delay from line 2 (a text the field refuses leaves the delay as it
    // was); the last save folder from line 4; the window's place from lines
    // 5 and 6, both or neither. Line 3 is not read. A setting whose lines are
    // missing, or not decimal integers, keeps its value; the damage found is
    // returned, so that a damaged file never keeps the program from starting.
    // Minutes of the automatic lock that are not three digits from 000 to
    // 120 read as 0. Throws IoError, changing nothing, when the file cannot
    // be read.
    [[nodiscard]] PreferencesDamage PgmStart(const std::filesystem::path& dataFolder);
    // The same for the file's text, `source` naming it in the damage.
    [[nodiscard]] PreferencesDamage ApplyPreferencesText(std::string_view text, const std::filesystem::path& source);

    // "ParmUpdate": sets flag positions 1 and 2 to "0" and 3 to 9 from the
    // settings, then writes all six lines to prefs.mvd in `dataFolder`,
    // replacing the file safely (common/safe_write.h) under the data folder's
    // lock (data_folder_lock.h). Throws IoError or DataFolderBusy; the old file
    // then stays whole.
    void ParmUpdate(const std::filesystem::path& dataFolder);
};

}  // namespace mv
