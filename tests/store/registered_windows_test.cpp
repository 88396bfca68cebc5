#include "store/registered_windows.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(RegisteredWindowsTest, ANewDataFolderGetsTheSixStandardEntries) {
    test::TempDir dir;
    WriteInstalledRegisteredWindows(dir.path());
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\nRichEdit\r\nEdit\r\nAfx:400000:3028\r\nInternet Explorer\xB9\r\nRICHCNTL\xB2\r\n");
}

TEST(RegisteredWindowsTest, OnlyAnExactStandardEntryHasANote) {
    struct NoteCase {
        const char* entry;
        const char* note;
    };
    const NoteCase cases[] = {
        {"Memo", "Note: Memo is a standard component name and should not be modified!"},
        {"Edit", "Note: Edit is the name used for a Netscape email window\r\n          and should not be modified!"},
        {"Internet Explorer\xB9",
         "Note: Internet Explorer\xB9 is the name used for an IE and AOL email window\r\n"
         "          and should not be modified!"},
        {"RICHCNTL\xB2",
         "Note: RICHCNTL\xB2 is the name used for an AOL email window\r\n          and should not be modified!"},
        {"Internet Explorer", ""},
        {"memo", ""},
        {"RichEdit~", ""},
        {"Edit ", ""},
        {"", ""},
    };
    for (const NoteCase& c : cases) EXPECT_EQ(StandardEntryNote(c.entry), c.note) << c.entry;
}

TEST(RegisteredWindowsTest, TheListComesBackInOrderWithEmptyAndRepeatedEntries) {
    test::TempDir dir;
    RegisteredWindows saved;
    saved.entries = {"Memo", "", "MozillaWindowClass~", "MozillaWindowClass~", "RICHCNTL\xB2", ""};
    saved.Save(dir.path());
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\n\r\nMozillaWindowClass~\r\nMozillaWindowClass~\r\nRICHCNTL\xB2\r\n\r\n");

    RegisteredWindows loaded;
    loaded.Load(dir.path());
    EXPECT_EQ(loaded.entries, saved.entries);
}

TEST(RegisteredWindowsTest, AMissingFileLeavesTheListAsItWas) {
    test::TempDir dir;
    RegisteredWindows list;
    list.entries = {"Memo"};
    EXPECT_THROW(list.Load(dir.path()), IoError);
    EXPECT_EQ(list.entries, std::vector<std::string>{"Memo"});
}

}  // namespace
}  // namespace mv
