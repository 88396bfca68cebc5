#pragma once
// The whole desktop program on the headless toolkit, the simulated desktop
// and the simulated mouse hook, with its data folder in a temporary folder.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simulated_desktop.h"
#include "platform/simulated_hotkeys.h"
#include "platform/simulated_mouse_hook.h"
#include "forms/headless/headless_toolkit.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/setup_dialog.h"

namespace mv::test {

inline constexpr const char* kTestStoreKey = "test store key";

class ProgramFixture {
public:
    ProgramFixture();

    // A store holding these identifications (with passphrases of their own),
    // preferences that place the main window at (left, top), and the
    // registered windows as installed.
    void PrepareDataFolder(const std::vector<std::string>& identifications, int left = 400, int top = 200,
                           bool locked = false);
    // Creates the seven windows and shows the main window.
    ui::TForm1& Start();
    // PrepareDataFolder, then Start.
    ui::TForm1& StartWith(const std::vector<std::string>& identifications, int left = 400, int top = 200,
                          bool locked = false);
    // The preferences file as it is on disk now.
    std::string PreferencesText() const;
    // The tab at which `press` opens the help window, which OK then closes.
    int HelpTopicOpenedBy(const std::function<void()>& press);
    // Control, then "Identifications and Passphrases": `use` acts on the setup
    // dialog while it is open (it must close it), then the parameters dialog
    // closes by Cancel. Checks that the setup dialog hides the parameters
    // dialog and the main window, and that the parameters dialog comes back.
    void WithSetupDialog(const std::function<void(ui::TPassphrase&)>& use);

    TempDir dataFolder;
    forms::HeadlessToolkit toolkit;
    SimulatedDesktop desktop;
    SimulatedMouseHook hook;
    SimulatedHotkeys hotkeys;
    std::unique_ptr<ui::Program> program;
    // What the program is told at start about the desktop.
    std::optional<std::string> startNotice;
};

}  // namespace mv::test
