#include "program_fixture.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"
#include "ui/help_window.h"
#include "ui/parameters_dialog.h"

namespace mv::test {

ProgramFixture::ProgramFixture()
    : hook([this](WindowHandle target, std::uint32_t message, WindowHandle clicked) {
          toolkit.PostMessage(target, message, 0, static_cast<std::intptr_t>(clicked));
      }),
      hotkeys([this](WindowHandle target, std::uint32_t message, Hotkey hotkey) {
          toolkit.PostMessage(target, message, static_cast<std::uintptr_t>(hotkey), 0);
      }) {}

void ProgramFixture::PrepareDataFolder(const std::vector<std::string>& identifications, int left, int top,
                                       bool locked) {
    PassphraseTable table;
    for (std::size_t i = 0; i < identifications.size(); ++i) {
        // Row 0 is the heading, so name i goes to row i + 1. With 7 rows, the name at i = 5 still
        // fits in row 6, and i = 6 needs a row added first.
        if (i + 1 >= table.RowCount()) table.AddRow();
        table.SetCell(i + 1, kIdentificationColumn, identifications[i]);
        table.SetCell(i + 1, kPassphraseColumn, "passphrase of " + identifications[i]);
    }
    table.lock = {locked, locked ? "open sesame" : ""};
    PassphraseStore(dataFolder.path(), kTestStoreKey).SaveGrid(table);
    Settings settings;
    settings.windowLeft = left;
    settings.windowTop = top;
    settings.ParmUpdate(dataFolder.path());
    WriteInstalledRegisteredWindows(dataFolder.path());
}

ui::TForm1& ProgramFixture::Start() {
    program = std::make_unique<ui::Program>(
        ui::ProgramServices{toolkit, desktop, hook, hotkeys, "marrowvane", dataFolder.path(), kTestStoreKey, startNotice});
    program->Run();
    return program->Form1();
}

ui::TForm1& ProgramFixture::StartWith(const std::vector<std::string>& identifications, int left, int top,
                                      bool locked) {
    PrepareDataFolder(identifications, left, top, locked);
    return Start();
}

int ProgramFixture::HelpTopicOpenedBy(const std::function<void()>& press) {
    int openedAt = -1;
    // The script is set before press runs, as the help window opens inside that call. If none
    // opens, the result stays -1.
    toolkit.ScriptModal("Help", [&](forms::Form& form) {
        auto& help = static_cast<ui::THelp&>(form);
        openedAt = help.TabControl1.TabIndex();
        help.BitBtn2.Click();
    });
    press();
    return openedAt;
}

void ProgramFixture::WithSetupDialog(const std::function<void(ui::TPassphrase&)>& use) {
    toolkit.ScriptModal("Parameters", [&](forms::Form& parameters) {
        toolkit.ScriptModal("Passphrase", [&](forms::Form& dialog) {
            EXPECT_FALSE(parameters.Visible()) << "the parameters dialog hides meanwhile";
            EXPECT_FALSE(program->Form1().Visible());
            use(static_cast<ui::TPassphrase&>(dialog));
        });
        static_cast<ui::TParameters&>(parameters).BitBtn4.Click();
        EXPECT_TRUE(parameters.Visible()) << "and comes back when the setup dialog closes";
        static_cast<ui::TParameters&>(parameters).BitBtn2.Click();
    });
    program->Form1().SpeedButton4.Click();
}

std::string ProgramFixture::PreferencesText() const {
    return ReadFile(dataFolder / "prefs.mvd");
}

}  // namespace mv::test
