/*
 * Passes the calls on to the hook library, converting the window handle and BOOL results.
 */
#include "platform/win32_mouse_hook.h"

#include "platform/hookdll/hookdll.h"

namespace mv {

bool Win32MouseHook::InstallHook(bool systemWide, std::uint32_t threadId, WindowHandle reportTo) {
    return ::InstallHook(systemWide, threadId, reinterpret_cast<HWND>(reportTo)) != FALSE;
}

// Without the leading :: the method would call itself.
void Win32MouseHook::RemoveHook() { ::RemoveHook(); }

bool Win32MouseHook::IsHookSet() { return ::IsHookSet() != FALSE; }

std::uint32_t Win32MouseHook::ReportMessage() { return ::GetMonitorMouseMoveMsg(); }

}  // namespace mv
