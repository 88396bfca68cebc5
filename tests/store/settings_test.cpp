#include "store/settings.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

std::string PrefsFile(const std::string& flags, const std::string& delay, const std::string& line3 = "dummy",
                      const std::string& folder = "", const std::string& left = "321",
                      const std::string& top = "131") {
    return flags + "\r\n" + delay + "\r\n" + line3 + "\r\n" + folder + "\r\n" + left + "\r\n" + top + "\r\n";
}

class SettingsTest : public ::testing::Test {
protected:
    void WritePrefs(const std::string& text) { WriteFile(dir / "prefs.mvd", text); }
    std::string ReadPrefs() { return ReadFile(dir / "prefs.mvd"); }

    test::TempDir dir;
    Settings settings;
};

TEST_F(SettingsTest, ASaveWritesPositions1And2AsZeroAndKeeps6To32) {
    const std::string tail = "101100111000111100001111010101";  // positions 3 to 32
    WritePrefs(PrefsFile("11" + tail, "3", "anything at all", "C:\\Mail\\", "-8", "1200"));
    EXPECT_FALSE(settings.PgmStart(dir.path()).Found());
    EXPECT_TRUE(settings.plusButtonDown);
    EXPECT_FALSE(settings.identificationOption);
    EXPECT_TRUE(settings.browserOption);
    EXPECT_EQ(settings.DelaySeconds(), 3);
    EXPECT_EQ(settings.lastSaveFolder, "C:\\Mail\\");
    EXPECT_EQ(settings.windowLeft, -8);
    EXPECT_EQ(settings.windowTop, 1200);

    settings.plusButtonDown = false;
    settings.identificationOption = true;
    settings.ParmUpdate(dir.path());
    EXPECT_EQ(ReadPrefs(), PrefsFile("00" "011" + tail.substr(3), "3", "dummy", "C:\\Mail\\", "-8", "1200"));
}

// The file keeps the folder in Windows-1252 where it can, for older versions,
// and in UTF-8 where it cannot; both read back as the folder they were.
TEST_F(SettingsTest, TheLastSaveFolderKeepsEveryCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Users\\Zo\u00EB\\", "C:\\Users\\Zo\xEB\\"},
        {"C:\\\u041F\u0438\u0441\u044C\u043C\u0430\\", "C:\\\u041F\u0438\u0441\u044C\u043C\u0430\\"},
    };
    for (const auto& [folder, inFile] : cases) {
        settings.lastSaveFolder = folder;
        settings.ParmUpdate(dir.path());
        EXPECT_EQ(ReadPrefs(), PrefsFile("00" + std::string(30, '0'), "1", "dummy", inFile));
        Settings read;
        EXPECT_FALSE(read.PgmStart(dir.path()).Found());
        EXPECT_EQ(read.lastSaveFolder, folder);
    }
}

TEST_F(SettingsTest, FlagsAreReadByTheirOwnRules) {
    struct FlagCase {
        const char* flags;
        bool plusButtonDown, identificationOption, browserOption, hotkeysOn;
        const char* written;  // line 1 after a save
    };
    const FlagCase cases[] = {
        {"00x11", true, true, true, false, "001110000"},  // any character but "0" puts the plus button down
        {"110yz1x1", false, false, false, true, "000001000"},  // only "1" checks an option or turns the hotkeys on
        {"00000x01", false, false, false, false, "000000010"},
        {"001", true, false, false, false, "001000000"},  // a short line, as older files have, is completed with "0"
        {"", false, false, false, false, "000000000"},
    };
    for (const FlagCase& c : cases) {
        WritePrefs(PrefsFile(c.flags, "1"));
        Settings read;
        EXPECT_FALSE(read.PgmStart(dir.path()).Found()) << c.flags;
        EXPECT_EQ(read.plusButtonDown, c.plusButtonDown) << c.flags;
        EXPECT_EQ(read.identificationOption, c.identificationOption) << c.flags;
        EXPECT_EQ(read.browserOption, c.browserOption) << c.flags;
        EXPECT_EQ(read.hotkeysOn, c.hotkeysOn) << c.flags;
        read.ParmUpdate(dir.path());
        EXPECT_EQ(ReadPrefs(), PrefsFile(c.written, "1")) << c.flags;
    }
}

// The older program writes back every flag it does not know, so the hotkeys'
// flag survives it, and theirs survive us.
TEST_F(SettingsTest, TheHotkeysFlagIsWrittenAtItsOwnPositionAndLeavesTheOthers) {
    WritePrefs(PrefsFile("00111x007z9", "1"));
    Settings read;
    EXPECT_FALSE(read.PgmStart(dir.path()).Found());
    EXPECT_FALSE(read.hotkeysOn);
    read.hotkeysOn = true;
    read.ParmUpdate(dir.path());
    EXPECT_EQ(ReadPrefs(), PrefsFile("001111007z9", "1"));
    EXPECT_FALSE(Settings{}.hotkeysOn);
}

// Positions 7 to 9, which older versions write back as they read them.
TEST_F(SettingsTest, TheAutomaticLockKeepsItsMinutesInThreeFlagsThatOlderFilesLack) {
    const std::pair<const char*, int> cases[] = {
        {"000000001", 1}, {"000000120", 120}, {"000000045111", 45}, {"000000000", 0},
        {"00000", 0},       // written before the lock had minutes
        {"000000121", 0},   // beyond the most
        {"0000001x0", 0}, {"000000-10", 0}, {"000000 45", 0},
    };
    for (const auto& [flags, minutes] : cases) {
        WritePrefs(PrefsFile(flags, "1"));
        Settings read;
        read.autoLockMinutes = 7;
        EXPECT_FALSE(read.PgmStart(dir.path()).Found()) << flags;
        EXPECT_EQ(read.autoLockMinutes, minutes) << flags;
    }
    WritePrefs(PrefsFile("000000000" "1010", "1"));
    EXPECT_FALSE(settings.PgmStart(dir.path()).Found());
    for (const auto& [minutes, digits] : {std::pair{5, "005"}, std::pair{120, "120"}, std::pair{0, "000"}}) {
        settings.autoLockMinutes = minutes;
        settings.ParmUpdate(dir.path());
        EXPECT_EQ(ReadPrefs().substr(0, 13), std::string("000000") + digits + "1010") << minutes;
    }
    EXPECT_EQ(Settings{}.autoLockMinutes, 0) << "off after installation";
}

TEST_F(SettingsTest, TheLockFieldTakesWholeMinutesUpTo120) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"0", 0}, {"1", 1}, {"120", 120}, {"121", 9}, {"x", 9}, {"-1", 9}, {"1 ", 9},
    };
    for (const auto& [text, minutes] : cases) {
        Settings edited;
        edited.autoLockMinutes = 9;
        EXPECT_EQ(edited.SetAutoLockText(text), minutes != 9) << text;
        EXPECT_EQ(edited.autoLockMinutes, minutes) << text;
    }
}

TEST_F(SettingsTest, TheDelayFieldTakesOneDigitUpTo5AndZeroOrEmptyMeanOneSecond) {
    struct DelayCase {
        const char* line2;
        const char* delayText;  // starting from "4"
        int seconds;
    };
    const DelayCase cases[] = {
        {"5", "5", 5}, {"1", "1", 1}, {"0", "0", 1}, {"", "", 1},
        {"6", "4", 4}, {"12", "4", 4}, {"x", "4", 4}, {" 3", "4", 4}, {"-1", "4", 4},
    };
    for (const DelayCase& c : cases) {
        WritePrefs(PrefsFile("00000", c.line2));
        Settings read;
        read.delayText = "4";
        EXPECT_FALSE(read.PgmStart(dir.path()).Found()) << c.line2;
        EXPECT_EQ(read.delayText, c.delayText) << c.line2;
        EXPECT_EQ(read.DelaySeconds(), c.seconds) << c.line2;
    }
}

TEST_F(SettingsTest, AMissingFileChangesNothingAndASaveCreatesACompleteOne) {
    EXPECT_THROW(static_cast<void>(settings.PgmStart(dir.path())), IoError);
    EXPECT_EQ(settings.preferenceFlags, std::string(32, '0'));
    settings.ParmUpdate(dir.path());
    EXPECT_EQ(ReadPrefs(), PrefsFile(std::string(32, '0'), "1"));
}

// A damaged file locks nobody out: each setting comes from its own lines, and
// a setting whose lines are missing or damaged keeps its value (here the
// default); the window's place takes both edges or neither.
TEST_F(SettingsTest, ADamagedFileGivesEverySettingItCanAndKeepsTheRest) {
    struct DamageCase {
        std::string text;
        bool flagsRead, delayRead, folderRead;
        std::vector<std::string> faults;
    };
    const DamageCase cases[] = {
        {"", false, false, false, {"the file is empty"}},
        {"00111\r\n", true, false, false, {"it has 1 of its 6 lines"}},
        {"00111\r\n3\r\ndummy\r\nD:\\\r\n", true, true, true, {"it has 4 of its 6 lines"}},
        {"00111\r\n3\r\ndummy\r\nD:\\\r\n10\r\n", true, true, true, {"it has 5 of its 6 lines"}},
        {PrefsFile("00111", "3", "dummy", "D:\\", "ten", "20"), true, true, true, {"line 5 is not a decimal integer"}},
        {PrefsFile("00111", "3", "dummy", "D:\\", "10", "20px"), true, true, true, {"line 6 is not a decimal integer"}},
        {PrefsFile("00111", "3", "dummy", "D:\\", "", "x"), true, true, true,
         {"line 5 is not a decimal integer", "line 6 is not a decimal integer"}},
        {PrefsFile("00111", "3", "dummy", "D:\\", "10", "2147483648"), true, true, true, {"line 6 is not a decimal integer"}},
    };
    for (const DamageCase& c : cases) {
        WritePrefs(c.text);
        Settings read;
        const PreferencesDamage damage = read.PgmStart(dir.path());
        EXPECT_EQ(damage.faults, c.faults) << c.text;
        EXPECT_EQ(read.preferenceFlags, c.flagsRead ? "001110000" : std::string(32, '0')) << c.text;
        EXPECT_EQ(read.plusButtonDown, c.flagsRead) << c.text;
        EXPECT_EQ(read.identificationOption, c.flagsRead) << c.text;
        EXPECT_EQ(read.browserOption, c.flagsRead) << c.text;
        EXPECT_EQ(read.delayText, c.delayRead ? "3" : "1") << c.text;
        EXPECT_EQ(read.lastSaveFolder, c.folderRead ? "D:\\" : "") << c.text;
        EXPECT_EQ(read.windowLeft, 321) << c.text;
        EXPECT_EQ(read.windowTop, 131) << c.text;
    }
    WritePrefs(PrefsFile("00111", "3", "dummy", "D:\\", "ten", "20"));
    EXPECT_EQ(Settings().PgmStart(dir.path()).Report(),
              (dir / "prefs.mvd").string() +
                  " is damaged: line 5 is not a decimal integer. The settings it could not give keep their values; "
                  "the next save writes the whole file.");
}

}  // namespace
}  // namespace mv
