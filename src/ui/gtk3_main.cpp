// The desktop program on Linux: the GTK 3 forms and the Linux platform, with
// the data files in the command-line tool's data folder (XDG_DATA_HOME, owner
// only), where a new folder gets the files of a new installation.

#include <cstdlib>
#include <iostream>

#include "cli/data_folder.h"
#include "common/program_folder.h"
#include "forms/gtk3/form_messages.h"
#include "forms/gtk3/gtk3_toolkit.h"
#include "forms/gtk3/own_widget_at.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_hotkeys.h"
#include "platform/linux/x11_mouse_hook.h"
#include "platform/linux/session_notice.h"
#include "store/data_folder_lock.h"
#include "store/new_installation.h"
#include "store/passphrase_store.h"
#include "ui/program.h"

namespace {

// Windows' program folder has these files from its installer; here the first
// start, or a folder that the command-line tool began, gets what is missing.
std::filesystem::path PreparedDataFolder(const std::string& storeKey) {
    const mv::DataFolderChoice choice = mv::ChooseDataFolder(
        std::nullopt, [](const char* name) { return std::getenv(name); }, mv::ProgramPath().parent_path());
    if (choice.isDefault) mv::CreateDefaultDataFolder(choice.folder);
    const mv::DataFolderLock lock(choice.folder);
    mv::CompleteInstallation(choice.folder, storeKey);
    return choice.folder;
}

// The window at a clicked point: one of the program's own controls, else
// another program's text widget.
mv::WindowHandle WindowAt(mv::LinuxPlatform& platform, mv::ScreenPoint point) {
    if (const mv::WindowHandle own = mv::forms::OwnWidgetAt({point.x, point.y})) return own;
    return platform.WidgetAt(point);
}

void ReportToForm(mv::WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
    mv::forms::DeliverFormMessage(form, message, first, second);
}

}  // namespace

int main() {
    mv::EnableX11Threads();
    // The windows' captions and the single-instance rule name the program as on Windows.
    const std::string title = "marrowvane";
    try {
        const std::string storeKey = mv::StoreKeyFromEnvironment();
        const std::filesystem::path dataFolder = PreparedDataFolder(storeKey);
        mv::forms::Gtk3Toolkit toolkit(title);
        mv::LinuxPlatform platform;
        mv::X11MouseHook hook([&platform](mv::ScreenPoint point) { return WindowAt(platform, point); }, ReportToForm);
        mv::X11Hotkeys hotkeys(ReportToForm);
        mv::ui::Program program({toolkit, platform, hook, hotkeys, title, dataFolder, storeKey,
                                 mv::SessionNotice(std::getenv("WAYLAND_DISPLAY"), mv::DisplayIsX11())});
        program.Run();
    } catch (const std::exception& failure) {
        std::cerr << "marrowvane-desktop: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
