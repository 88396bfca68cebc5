#include "store/settings.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "store/store_error.h"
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
    settings.PgmStart(dir.path());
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

TEST_F(SettingsTest, FlagsAreReadByTheirOwnRules) {
    struct FlagCase {
        const char* flags;
        bool plusButtonDown, identificationOption, browserOption;
        const char* written;  // line 1 after a save
    };
    const FlagCase cases[] = {
        {"00x11", true, true, true, "00111"},   // any character but "0" puts the plus button down
        {"110yz111", false, false, false, "00000111"},  // only "1" checks an option
        {"001", true, false, false, "00100"},   // a short line is completed with "0"
        {"", false, false, false, "00000"},
    };
    for (const FlagCase& c : cases) {
        WritePrefs(PrefsFile(c.flags, "1"));
        Settings read;
        read.PgmStart(dir.path());
        EXPECT_EQ(read.plusButtonDown, c.plusButtonDown) << c.flags;
        EXPECT_EQ(read.identificationOption, c.identificationOption) << c.flags;
        EXPECT_EQ(read.browserOption, c.browserOption) << c.flags;
        read.ParmUpdate(dir.path());
        EXPECT_EQ(ReadPrefs(), PrefsFile(c.written, "1")) << c.flags;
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
        read.PgmStart(dir.path());
        EXPECT_EQ(read.delayText, c.delayText) << c.line2;
        EXPECT_EQ(read.DelaySeconds(), c.seconds) << c.line2;
    }
}

TEST_F(SettingsTest, AMissingFileChangesNothingAndASaveCreatesACompleteOne) {
    EXPECT_THROW(settings.PgmStart(dir.path()), IoError);
    EXPECT_EQ(settings.preferenceFlags, std::string(32, '0'));
    settings.ParmUpdate(dir.path());
    EXPECT_EQ(ReadPrefs(), PrefsFile(std::string(32, '0'), "1"));
}

// A short file or a bad number stops the reading there: the steps before it
// keep their new values, the later ones their old.
TEST_F(SettingsTest, ReadingStopsAtTheFirstMissingLineOrBadNumber) {
    struct StopCase {
        std::string text;
        bool flagsRead, delayRead, folderAndOptionsRead, leftRead;
    };
    const std::string full = PrefsFile("00111", "3", "dummy", "D:\\", "10", "20");
    const StopCase cases[] = {
        {"", false, false, false, false},
        {"00111\r\n", true, false, false, false},
        {"00111\r\n3\r\ndummy\r\n", true, true, false, false},
        {"00111\r\n3\r\ndummy\r\nD:\\\r\n", true, true, true, false},
        {"00111\r\n3\r\ndummy\r\nD:\\\r\n10\r\n", true, true, true, true},
        {PrefsFile("00111", "3", "dummy", "D:\\", "ten", "20"), true, true, true, false},
        {PrefsFile("00111", "3", "dummy", "D:\\", "10", "20px"), true, true, true, true},
        {PrefsFile("00111", "3", "dummy", "D:\\", "", "20"), true, true, true, false},
    };
    for (const StopCase& c : cases) {
        WritePrefs(c.text);
        Settings read;
        EXPECT_THROW(read.PgmStart(dir.path()), StoreError) << c.text;
        EXPECT_EQ(read.preferenceFlags, c.flagsRead ? "00111" : std::string(32, '0')) << c.text;
        EXPECT_EQ(read.plusButtonDown, c.flagsRead) << c.text;
        EXPECT_EQ(read.delayText, c.delayRead ? "3" : "1") << c.text;
        EXPECT_EQ(read.lastSaveFolder, c.folderAndOptionsRead ? "D:\\" : "") << c.text;
        EXPECT_EQ(read.identificationOption, c.folderAndOptionsRead) << c.text;
        EXPECT_EQ(read.browserOption, c.folderAndOptionsRead) << c.text;
        EXPECT_EQ(read.windowLeft, c.leftRead ? 10 : 321) << c.text;
        EXPECT_EQ(read.windowTop, 131) << c.text;
    }
}

}  // namespace
}  // namespace mv
