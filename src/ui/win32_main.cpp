// The desktop program on Windows: the Win32 forms, the real desktop and the
// hook library, with the data files beside the executable.

#include <windows.h>

#include "platform/win32_hotkeys.h"
#include "platform/win32_mouse_hook.h"
#include "platform/win32_platform.h"
#include "common/program_folder.h"
#include "forms/win32/win32_toolkit.h"
#include "store/passphrase_store.h"
#include "ui/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const std::filesystem::path executable = mv::ProgramPath();
    const std::string title = executable.stem().string();
    mv::forms::Win32Toolkit toolkit(instance, title);
    mv::Win32Platform platform;
    mv::Win32MouseHook hook;
    mv::Win32Hotkeys hotkeys;
    mv::ui::Program program({toolkit, platform, hook, hotkeys, title, executable.parent_path(), mv::StoreKeyFromEnvironment()});
    program.Run();
    return 0;
}
