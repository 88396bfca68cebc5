#pragma once
// HOOKDLL.DLL: the system mouse hook. While a hook is set, every press of the
// left mouse button is reported to the given window as the registered message
// that GetMonitorMouseMoveMsg names; its second parameter (lParam) is the
// handle of the window under the pointer, the first is 0. The report is
// posted, so it arrives as an ordinary message on the window's thread.

#include <windows.h>

#ifdef HOOKDLL_BUILDING
#define HOOKDLL_API extern "C" __declspec(dllexport)
#else
#define HOOKDLL_API extern "C" __declspec(dllimport)
#endif

// System-wide (threadId ignored): every click on any window. Otherwise only
// clicks on the windows of thread `threadId`. A hook already set is replaced.
// FALSE when the system refuses the hook.
HOOKDLL_API BOOL WINAPI InstallHook(BOOL systemWide, DWORD threadId, HWND reportTo);
HOOKDLL_API void WINAPI RemoveHook();
HOOKDLL_API BOOL WINAPI IsHookSet();
HOOKDLL_API UINT WINAPI GetMonitorMouseMoveMsg();
