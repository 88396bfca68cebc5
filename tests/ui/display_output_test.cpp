// The display window's Save and Print, with the save, print and font
// dialogs answered in advance and a printer in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/line_list.h"
#include "program_fixture.h"
#include "ui/display_window.h"

namespace mv::test {
namespace {

using forms::DrawnText;
using forms::kModalNo;
using forms::kModalOk;
using forms::kModalYes;

const std::string kText = "Dear Bob,\r\n\r\nthe meeting is at noon.";
constexpr const char* kReplaceQuestion = "File aready exist.  Replace it?";
constexpr const char* kExtensionWarning = "Incorrect file extention - must be .txt";

class DisplayOutputTest : public testing::Test {
protected:
    DisplayOutputTest() {
        fixture.PrepareDataFolder({"alice"});
        fixture.Start();
        display().Memo1.SetText(kText);
    }
    ui::TMVDisplay& display() { return fixture.program->MVDisplay(); }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const forms::AskedMessage& asked : fixture.toolkit.Messages()) texts.push_back(asked.request.text);
        return texts;
    }

    ProgramFixture fixture;
};

struct SaveCase {
    const char* name;
    std::vector<std::string> existingFolders;
    std::vector<std::string> existingFiles;  // each holding "old"
    // The names chosen in the save dialog, one per click of Save; nullopt cancels.
    std::vector<std::optional<std::string>> choices;
    int replaceAnswer;
    std::vector<std::string> messages;
    // Written with the text; every existing file not named here keeps "old".
    std::optional<std::string> written;
    // The last save folder written to the preferences by the last click;
    // nullopt: the preferences were not written by it.
    std::optional<std::string> folder;
    // The error reported, after the chosen folder; nullptr: none.
    const char* failure = nullptr;
};

const SaveCase kSaveCases[] = {
    {"a name without a dot gets .txt", {}, {}, {"letter"}, 0, {}, "letter.txt", ""},
    {"a .txt name is taken as it is", {}, {}, {"letter.txt"}, 0, {}, "letter.txt", ""},
    {"the extension's case does not count, as on Windows", {}, {}, {"REPORT.TXT"}, 0, {}, "REPORT.TXT", ""},
    {"only .txt from the first dot on", {}, {}, {"letter.text"}, 0, {kExtensionWarning}, std::nullopt, ""},
    {"a second extension before .txt is refused", {}, {}, {"letter.old.txt"}, 0, {kExtensionWarning}, std::nullopt, ""},
    {"a dot in a folder name does not count",
     {"my.folder"}, {}, {"my.folder/letter"}, 0, {}, "my.folder/letter.txt", "my.folder/"},
    {"an existing name.txt is replaced after Yes",
     {}, {"letter.txt"}, {"letter"}, kModalYes, {kReplaceQuestion}, "letter.txt", ""},
    {"an existing file of the very name is asked about too; name.txt is written",
     {}, {"letter"}, {"letter"}, kModalYes, {kReplaceQuestion}, "letter.txt", ""},
    {"No writes nothing and remembers no folder",
     {"older"}, {"older/letter.txt"}, {"older/letter"}, kModalNo, {kReplaceQuestion}, std::nullopt, std::nullopt},
    {"Cancel after an earlier save remembers its folder again",
     {"older"}, {}, {"older/letter", std::nullopt}, 0, {}, "older/letter.txt", "older/"},
    {"a failed write names the chosen file and why, and remembers no folder",
     {}, {}, {"missing/letter"}, 0, {}, std::nullopt, std::nullopt,
     "missing/letter.txt: cannot be written: its folder does not exist"},
};

TEST(DisplaySaveTest, ExtensionRuleReplaceQuestionAndLastSaveFolder) {
    for (const SaveCase& save : kSaveCases) {
        SCOPED_TRACE(save.name);
        ProgramFixture fixture;
        fixture.PrepareDataFolder({"alice"});
        fixture.Start();
        ui::TMVDisplay& display = fixture.program->MVDisplay();
        display.Memo1.SetText(kText);
        TempDir saves;
        const std::string base = saves.path().string() + "/";
        for (const std::string& folder : save.existingFolders) std::filesystem::create_directory(base + folder);
        for (const std::string& file : save.existingFiles) WriteFile(base + file, "old");

        for (const std::string& message : save.messages)
            fixture.toolkit.AnswerNextMessage(message == kReplaceQuestion ? save.replaceAnswer : kModalOk);
        for (std::size_t i = 0; i < save.choices.size(); ++i) {
            const auto& choice = save.choices[i];
            fixture.toolkit.AnswerNextSaveDialog(choice ? std::optional(base + *choice) : std::nullopt);
            if (i + 1 == save.choices.size()) std::filesystem::remove(fixture.dataFolder / "prefs.mvd");
            display.focusStepDone = false;
            display.BitBtn3.Click();
            EXPECT_TRUE(display.focusStepDone);
        }

        std::vector<std::string> asked;
        for (const forms::AskedMessage& message : fixture.toolkit.Messages()) asked.push_back(message.request.text);
        EXPECT_EQ(asked, save.messages);
        for (const forms::AskedMessage& message : fixture.toolkit.Messages())
            EXPECT_EQ(message.request.icon,
                      message.request.text == kReplaceQuestion ? forms::MessageIcon::Question : forms::MessageIcon::Warning);
        EXPECT_EQ(fixture.toolkit.ErrorReports(),
                  save.failure ? std::vector<std::string>{base + save.failure} : std::vector<std::string>{});
        if (save.written) {
            EXPECT_EQ(ReadFile(base + *save.written), kText);
        }
        for (const std::string& file : save.existingFiles) {
            if (file != save.written) {
                EXPECT_EQ(ReadFile(base + file), "old") << file;
            }
        }
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves.path()))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, save.existingFiles.size() + (save.written && !std::count(save.existingFiles.begin(),
                                                                                 save.existingFiles.end(),
                                                                                 *save.written)));

        const auto& dialogs = fixture.toolkit.SaveDialogs();
        ASSERT_EQ(dialogs.size(), save.choices.size());
        EXPECT_EQ(dialogs[0].initialFolder, "");
        EXPECT_EQ(dialogs[0].filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
        EXPECT_EQ(dialogs[0].filterIndex, 1);
        if (dialogs.size() > 1) {
            EXPECT_EQ(dialogs[1].initialFolder, base + "older/");
        }

        const bool preferencesWritten = std::filesystem::exists(fixture.dataFolder / "prefs.mvd");
        EXPECT_EQ(preferencesWritten, save.folder.has_value());
        if (save.folder && preferencesWritten) {
            EXPECT_EQ(SplitLines(fixture.PreferencesText()).at(3), base + *save.folder);
        }
    }
}

// A message is saved in the form it came in: Windows-1252 as it always was,
// Unicode in UTF-8 behind a byte order mark. A Windows-1252 message edited
// beyond the code page is saved as Unicode rather than lose characters.
TEST_F(DisplayOutputTest, SavesEachMessageInAFormThatHoldsIt) {
    const std::string kPrivet = "\u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600";
    const std::string kMark = "\xEF\xBB\xBF";
    struct FormCase {
        std::string text;
        TextForm form;
        std::string bytes;
    };
    const FormCase cases[] = {
        {"caf\u00E9 \u20AC5\r\nline", TextForm::Windows1252, "caf\xE9 \x80" "5\r\nline"},
        {"caf\u00E9", TextForm::Unicode, kMark + "caf\u00E9"},
        {kPrivet, TextForm::Unicode, kMark + kPrivet},
        {kPrivet, TextForm::Windows1252, kMark + kPrivet},
    };
    TempDir saves;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FormCase& c = cases[i];
        SCOPED_TRACE(i);
        const std::string path = saves.path().string() + "/message" + std::to_string(i) + ".txt";
        fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
            fixture.toolkit.AnswerNextSaveDialog(path);
            display().BitBtn3.Click();
            display().Close();
        });
        display().ShowResult(c.text, c.form);
        EXPECT_EQ(ReadFile(path), c.bytes);
    }
}

TEST_F(DisplayOutputTest, PrintsTheViewsLinesInTheProgramsJob) {
    display().BitBtn5.Click();
    display().Memo1.SetText("");
    display().BitBtn5.Click();

    const auto& jobs = fixture.toolkit.printer.Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].title, "marrowvane");
    EXPECT_EQ(jobs[0].fontSize, 10);
    EXPECT_TRUE(jobs[0].finished);
    EXPECT_EQ(jobs[0].pages,
              (std::vector<std::vector<DrawnText>>{{{0, 0, "Dear Bob,"}, {0, 26, "the meeting is at no"},
                                                    {0, 40, "on."}}}));
    // An empty view starts and ends a job with no text.
    EXPECT_TRUE(jobs[1].finished);
    EXPECT_EQ(jobs[1].pages, (std::vector<std::vector<DrawnText>>{{}}));
    EXPECT_TRUE(MessageTexts().empty());
}

// Clipboard and Print hand a Unicode message on as it is, never in a code page.
TEST_F(DisplayOutputTest, ClipboardAndPrintCarryAUnicodeMessageExactly) {
    const std::string kPrivet = "\u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600";
    display().Memo1.SetText(kPrivet);
    display().BitBtn2.Click();
    EXPECT_EQ(fixture.desktop.ClipboardText(), kPrivet);
    display().BitBtn5.Click();
    ASSERT_EQ(fixture.toolkit.printer.Jobs().size(), 1u);
    EXPECT_EQ(fixture.toolkit.printer.Jobs()[0].pages,
              (std::vector<std::vector<DrawnText>>{{{0, 0, kPrivet}}}));
}

TEST_F(DisplayOutputTest, FontDialogOpensAtTenAndSetsThePrintSizeEvenOnCancel) {
    display().focusStepDone = false;
    fixture.toolkit.AnswerNextFontDialog(14);
    display().PopupMenu1.ChooseItem(1);
    EXPECT_TRUE(display().focusStepDone);
    display().BitBtn5.Click();
    fixture.toolkit.AnswerNextFontDialog(std::nullopt);
    display().PopupMenu1.ChooseItem(1);
    display().BitBtn5.Click();

    const auto& opened = fixture.toolkit.FontDialogs();
    ASSERT_EQ(opened.size(), 2u);
    for (const forms::FontChoice& font : opened) {
        EXPECT_EQ(font.pointSize, 10);
        EXPECT_EQ(font.face, "MS Sans Serif");
    }
    const auto& jobs = fixture.toolkit.printer.Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].fontSize, 14);
    EXPECT_EQ(jobs[1].fontSize, 10);
}

TEST_F(DisplayOutputTest, PrintOptionsOpenOnPrintsRightPressAndAsWrapsContextMenu) {
    display().SetPosition(100, 50);
    display().BitBtn5.MouseDown(forms::MouseButton::Left);
    display().BitBtn5.MouseDown(forms::MouseButton::Right);
    display().BitBtn6.ContextClick({300, 400});

    const auto& menus = fixture.toolkit.ShownMenus();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].menu, &display().PopupMenu1);
    EXPECT_EQ(menus[0].at, (forms::Point{100 + 452 - 18, 50 + 337 - 19}));
    EXPECT_EQ(menus[1].menu, &display().PopupMenu1);
    EXPECT_EQ(menus[1].at, (forms::Point{300, 400}));
    ASSERT_EQ(display().PopupMenu1.items.size(), 2u);
    EXPECT_EQ(display().PopupMenu1.items[0].caption, "Printer Setup...");
    EXPECT_EQ(display().PopupMenu1.items[1].caption, "Font Setup...");
}

TEST_F(DisplayOutputTest, PrinterSetupOnlyChoosesThePrinter) {
    display().focusStepDone = false;
    fixture.toolkit.AnswerNextPrintSetup(true);
    display().PopupMenu1.ChooseItem(0);
    EXPECT_TRUE(display().focusStepDone);
    EXPECT_EQ(fixture.toolkit.PrintSetups(), 1);
    EXPECT_TRUE(fixture.toolkit.printer.Jobs().empty());
}

TEST_F(DisplayOutputTest, PrinterFailureHasItsMessageAndNoPrinterTheGeneralReport) {
    fixture.toolkit.printer.drawingsBeforeFailure = 1;
    fixture.toolkit.AnswerNextMessage(kModalOk);
    display().BitBtn5.Click();
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    const forms::MessageRequest& message = fixture.toolkit.Messages()[0].request;
    EXPECT_EQ(message.text, "Error Printing text.");
    EXPECT_EQ(message.icon, forms::MessageIcon::Error);
    EXPECT_EQ(message.buttons, forms::MessageButtons::Ok);
    EXPECT_FALSE(fixture.toolkit.printer.Jobs().at(0).finished);
    EXPECT_TRUE(fixture.toolkit.ErrorReports().empty());

    fixture.toolkit.printerInstalled = false;
    display().BitBtn5.Click();
    EXPECT_EQ(fixture.toolkit.ErrorReports(), (std::vector<std::string>{"There is no printer installed."}));
    EXPECT_EQ(fixture.toolkit.Messages().size(), 1u);
}

}  // namespace
}  // namespace mv::test
