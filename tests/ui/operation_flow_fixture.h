#pragma once
// The base of the tests of the operation flow: the program started on a
// store of alice and bob, mail windows on the simulated desktop, and the
// display window and warnings recorded as they show.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "started_program_test.h"
#include "ui/display_window.h"
#include "ui/warning_dialog.h"

namespace mv::test {

inline const std::string kMail = "Dear Bob,\r\n\r\nthe meeting is at noon.";

class OperationFlowTest : public StartedProgramTest {
protected:
    OperationFlowTest() : StartedProgramTest({"alice", "bob"}) {}

    // A mail window of class `className` holding `text`, focused as after the user's click.
    WindowHandle AddMailWindow(const std::string& className, const std::string& text, bool answersNoText = false) {
        const WindowHandle window = fixture.desktop.AddWindow(
            {.className = className, .text = text, .answersNoText = answersNoText});
        fixture.desktop.Focus(window);
        return window;
    }
    void SetEntries(std::vector<std::string> entries) {
        fixture.program->Model().registeredEntries = std::move(entries);
    }
    void SetPlusButton(bool down) { form->SpeedButton10.SetDown(down); }

    // Arms an encryption for bob, clicks `window` and lets the run come.
    void EncryptFor(WindowHandle window) {
        form->ListBox1.ClickItem(1);
        fixture.hook.Click(window);
        fixture.toolkit.Advance(10000);
    }
    void DecryptFrom(WindowHandle window) {
        form->SpeedButton1.Click();
        fixture.hook.Click(window);
        fixture.toolkit.Advance(10000);
    }
    // The next showing of the display window records its text and closes by `close`.
    void ExpectDisplay(std::function<void(ui::TMVDisplay&)> close = [](ui::TMVDisplay& d) { d.BitBtn1.Click(); }) {
        fixture.toolkit.ScriptModal("MVDisplay", [this, close](forms::Form& f) {
            auto& display = static_cast<ui::TMVDisplay&>(f);
            displayed.push_back(display.Memo1.Text());
            close(display);
        });
    }
    // The next warning records its text and is answered by `yes`.
    void ExpectWarning(bool yes = true) {
        fixture.toolkit.ScriptModal("WarnMessages", [this, yes](forms::Form& f) {
            auto& dialog = static_cast<ui::TWarnMessages&>(f);
            for (forms::Label* label : {&dialog.Label1, &dialog.Label3, &dialog.Label5, &dialog.Label6, &dialog.Label7,
                                        &dialog.Label8, &dialog.Label9, &dialog.Label10, &dialog.Label11, &dialog.Label12,
                                        &dialog.Label13, &dialog.Label14, &dialog.Label15, &dialog.Label16,
                                        &dialog.Label17})
                if (label->Visible()) warnings.push_back(label->Caption());
            EXPECT_FALSE(form->Visible()) << "the main window is hidden under a warning";
            (yes ? dialog.BitBtn1 : dialog.BitBtn2).Click();
        });
    }
    bool WorkingFilesEmpty() const {
        for (const char* name : {"source.mvd", "encrypted.mvd"})
            if (std::filesystem::exists(fixture.dataFolder / name) && std::filesystem::file_size(fixture.dataFolder / name) != 0)
                return false;
        return true;
    }
    std::string Text(WindowHandle window) { return fixture.desktop.Window(window).text; }

    std::vector<std::string> displayed;
    std::vector<std::string> warnings;
};

}  // namespace mv::test
