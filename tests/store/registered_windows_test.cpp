#include "store/registered_windows.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/windows1252.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(RegisteredWindowsTest, ANewDataFolderGetsTheSixStandardEntries) {
    test::TempDir dir;
    WriteInstalledRegisteredWindows(dir.path());
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\nRichEdit\r\nEdit\r\nAfx:400000:3028\r\nInternet Explorer\xB9\r\nRICHCNTL\xB2\r\n");
}

// The Linux program's entries follow the standard ones: each matches the
// class name that the accessibility bus gives its program's text widget.
TEST(RegisteredWindowsTest, ANewLinuxDataFolderGetsTheDesktopsTextWidgetsAfterTheStandardEntries) {
    test::TempDir dir;
    WriteInstalledRegisteredWindows(dir.path(), InstalledDesktop::Linux);
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\nRichEdit\r\nEdit\r\nAfx:400000:3028\r\nInternet Explorer\xB9\r\nRICHCNTL\xB2\r\n"
              "GTK:text\r\nQt:text\r\nGecko:entry\r\nGecko:document web\r\nChromium:entry\r\n");
}

TEST(RegisteredWindowsTest, OnlyAnExactStandardEntryHasANote) {
    struct NoteCase {
        const char* entry;
        const char* note;
    };
    const NoteCase cases[] = {
        {"Memo", "Note: Memo is a standard component name and should not be modified!"},
        {"Edit", "Note: Edit is the name used for a Netscape email window\r\n          and should not be modified!"},
        {"Internet Explorer\u00B9",
         "Note: Internet Explorer\u00B9 is the name used for an IE and AOL email window\r\n"
         "          and should not be modified!"},
        {"RICHCNTL\u00B2",
         "Note: RICHCNTL\u00B2 is the name used for an AOL email window\r\n          and should not be modified!"},
        {"Internet Explorer", ""},
        {"memo", ""},
        {"RichEdit~", ""},
        {"Edit ", ""},
        {"", ""},
    };
    for (const NoteCase& c : cases) EXPECT_EQ(StandardEntryNote(c.entry), c.note) << c.entry;
}

// The file holds Windows-1252; the list in memory UTF-8.
TEST(RegisteredWindowsTest, TheListComesBackInOrderWithEmptyAndRepeatedEntries) {
    test::TempDir dir;
    RegisteredWindows saved;
    saved.entries = {"Memo", "", "MozillaWindowClass~", "MozillaWindowClass~", "RICHCNTL\u00B2", ""};
    saved.Save(dir.path());
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\n\r\nMozillaWindowClass~\r\nMozillaWindowClass~\r\nRICHCNTL\xB2\r\n\r\n");

    RegisteredWindows loaded;
    loaded.Load(dir.path());
    EXPECT_EQ(loaded.entries, saved.entries);
}

TEST(RegisteredWindowsTest, AnEntryOutsideWindows1252IsNamedAndNothingIsWritten) {
    test::TempDir dir;
    WriteInstalledRegisteredWindows(dir.path());
    RegisteredWindows list;
    list.entries = {"Memo", "\u041E\u043A\u043D\u043E"};  // "Окно"
    EXPECT_EQ(FindMisfitEntry(list.entries), 1u);
    EXPECT_THROW(list.Save(dir.path()), TextConversionError);
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"),
              "Memo\r\nRichEdit\r\nEdit\r\nAfx:400000:3028\r\nInternet Explorer\xB9\r\nRICHCNTL\xB2\r\n");
    EXPECT_EQ(FindMisfitEntry({"Memo", "Internet Explorer\u00B9"}), std::nullopt);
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
