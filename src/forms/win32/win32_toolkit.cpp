#include "forms/win32/win32_toolkit.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "forms/win32/common_dialogs.h"
#include "forms/win32/dpi.h"
#include "forms/input_box.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"
#include "forms/win32/tray_icons.h"
#include "forms/win32/window_peer.h"

namespace mv::forms {
namespace {

constexpr const wchar_t* kMessageWindowClass = L"MarrowvaneToolkit";
constexpr UINT kTrayCallbackMessage = WM_APP + 1;

HWND WindowOf(const Control& control) { return reinterpret_cast<HWND>(control.Handle()); }

// The active window when it is one of our forms; the owner of message boxes.
HWND ActiveForm() {
    // GetActiveWindow knows only the calling thread's windows, so the result is null while another
    // program is active.
    const HWND active = GetActiveWindow();
    return WindowPeer::Of(active) != nullptr ? active : nullptr;
}

// Disables the enabled windows of our forms other than `keep`; returns them.
std::vector<HWND> DisableOtherForms(HWND keep) {
    struct Search {
        HWND keep;
        std::vector<HWND> disabled;
    } search{keep, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(data);
            // A window that is disabled already is not recorded. When modal forms nest, the inner
            // one therefore does not enable on leaving what the outer one had disabled.
            if (window != found.keep && WindowPeer::Of(window) != nullptr && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                found.disabled.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.disabled;
}

UINT IconFlags(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return MB_ICONINFORMATION;
        case MessageIcon::Question: return MB_ICONQUESTION;
        case MessageIcon::Warning: return MB_ICONWARNING;
        case MessageIcon::Error: return MB_ICONERROR;
        case MessageIcon::None: break;
    }
    return 0;
}

}  // namespace

void DispatchWithNavigation(MSG& message) {
    const HWND form = ActiveForm();
    // True means that the message has been processed completely; dispatching it again would handle
    // the key twice.
    if (form != nullptr && IsDialogMessageW(form, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// The toolkit's own hidden window receives the timers' and the tray icons'
// messages, so that both work in any message loop (modal forms, message boxes).
struct Win32Toolkit::State {
    HINSTANCE instance = nullptr;
    std::string title;
    HWND messageWindow = nullptr;
    std::unique_ptr<TrayIcons> trayIcons;
    PrinterChoice printer;
    // Holds the started timers, by address and without owning them. StopTimer takes the entry out.
    std::map<Timer*, UINT_PTR> timerIdentifiers;
    UINT_PTR nextTimerIdentifier = 1;
    bool terminated = false;
};

Win32Toolkit::Win32Toolkit(HINSTANCE instance, std::string title)
    : state_(std::make_unique<State>()) {
    state_->instance = instance;
    state_->title = std::move(title);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MessageWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kMessageWindowClass;
    RegisterClassExW(&windowClass);
    state_->messageWindow =
        CreateWindowExW(0, kMessageWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (state_->messageWindow == nullptr) throw std::runtime_error("cannot create the toolkit's window");
    // Set only after creation, so the messages sent during CreateWindowExW find a null pointer and
    // go to DefWindowProcW.
    SetWindowLongPtrW(state_->messageWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    state_->trayIcons = std::make_unique<TrayIcons>(state_->messageWindow, kTrayCallbackMessage);
}

Win32Toolkit::~Win32Toolkit() {
    // Goes first, because the shell identifies each icon by this window and its identifier; the
    // window must still exist when the icons are withdrawn.
    state_->trayIcons.reset();
    DestroyWindow(state_->messageWindow);  // its timers end with it
}

LRESULT CALLBACK Win32Toolkit::MessageWindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    auto* toolkit = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (toolkit == nullptr || (message != WM_TIMER && message != kTrayCallbackMessage))
        return DefWindowProcW(window, message, first, second);
    // An exception must not leave a window procedure, since the system's own code called it. It is
    // shown to the user instead, and the message loop goes on.
    try {
        if (message == kTrayCallbackMessage) {
            toolkit->HandleTrayCallback(first, LOWORD(second));
        } else {
            const auto& timers = toolkit->state_->timerIdentifiers;
            // KillTimer leaves WM_TIMER messages that are already queued. One that arrives after
            // StopTimer finds no entry here and is dropped.
            const auto due = std::find_if(timers.begin(), timers.end(),
                                          [first](const auto& entry) { return entry.second == first; });
            // Tick may stop its own timer and so erase this entry; the iterator is not used after
            // the call.
            if (due != timers.end()) due->first->Tick();
        }
    } catch (const std::exception& failure) {
        toolkit->ReportError(failure.what());
    }
    return 0;
}

void Win32Toolkit::HandleTrayCallback(WPARAM identifier, UINT mouseMessage) {
    TrayIcon* icon = state_->trayIcons->IconOf(identifier);
    // The icon may have been hidden while its message was still waiting.
    if (icon == nullptr) return;
    if (mouseMessage == WM_LBUTTONUP) {
        icon->Click();
    } else if (mouseMessage == WM_RBUTTONUP) {
        // Without the foreground, the menu would not close when the user clicks elsewhere.
        SetForegroundWindow(state_->messageWindow);
        POINT pointer{};
        GetCursorPos(&pointer);
        // ShowPopupMenu expects logical coordinates and converts them back to device pixels
        // itself.
        const Point place = LogicalPoint(pointer);
        ShowPopupMenu(icon->menu, place.x, place.y);
    }
}

void Win32Toolkit::Realize(Form& form) { RealizeForm(form, state_->instance); }

// Starting a running timer keeps its identifier and takes over the new interval. The first timer
// gets 1 and the counter moves to 2; starting the first again leaves both as they are. Intervals
// below 1 are raised to 1, as a negative one would turn into a huge unsigned value.
void Win32Toolkit::StartTimer(Timer& timer) {
    auto [entry, added] = state_->timerIdentifiers.try_emplace(&timer, state_->nextTimerIdentifier);
    if (added) ++state_->nextTimerIdentifier;
    // SetTimer on an identifier in use restarts its interval.
    SetTimer(state_->messageWindow, entry->second, static_cast<UINT>(std::max(timer.Interval(), 1)), nullptr);
}

void Win32Toolkit::StopTimer(Timer& timer) {
    auto found = state_->timerIdentifiers.find(&timer);
    if (found == state_->timerIdentifiers.end()) return;
    KillTimer(state_->messageWindow, found->second);
    state_->timerIdentifiers.erase(found);
}

void Win32Toolkit::ShowTrayIcon(TrayIcon& icon) { state_->trayIcons->Show(icon); }
void Win32Toolkit::HideTrayIcon(TrayIcon& icon) { state_->trayIcons->Hide(icon); }

// Blocks until a handler gives the form a modal result or the program terminates. The form needs
// its window beforehand, and its result must be kModalNone on entry: the result is not reset here,
// and with another value the loop would not run at all.
void Win32Toolkit::RunModal(Form& form) {
    const HWND window = WindowOf(form);
    const std::vector<HWND> disabled = DisableOtherForms(window);
    // A dialog opened from another modal one was disabled by it.
    EnableWindow(window, TRUE);
    form.Show();
    SetForegroundWindow(window);
    MSG message;
    // Tested after each dispatched message, since that is where handlers set the result or call
    // Terminate. If Terminate was called, the loop ends by the flag and its WM_QUIT stays queued
    // for the outer loop.
    while (form.GetModalResult() == kModalNone && !state_->terminated) {
        // Zero stands for WM_QUIT, which this call has removed from the queue. Unless it is posted
        // again, the outer loop would wait forever.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that ends the program
            break;
        }
        DispatchWithNavigation(message);
    }
    // Before the form hides, so that the activation passes to another form.
    for (const HWND other : disabled) EnableWindow(other, TRUE);
}

int Win32Toolkit::ShowMessage(const MessageRequest& request) {
    const UINT flags = (request.buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK) | IconFlags(request.icon);
    ForgetActiveForm();
    // The box runs its own message loop, so timers keep ticking while it is open. Any answer but
    // Yes or No, closing an OK box included, counts as kModalOk.
    switch (MessageBoxW(ActiveForm(), Widen(request.text).c_str(), Widen(request.caption).c_str(), flags)) {
        case IDYES: return kModalYes;
        case IDNO: return kModalNo;
        default: return kModalOk;
    }
}

std::optional<std::string> Win32Toolkit::InputBox(std::string_view caption, std::string_view prompt,
                                                  std::string_view initialText) {
    return RunInputBox(*this, caption, prompt, initialText);
}

// A common dialog takes the place of the active form, as a message box does.
std::optional<std::string> Win32Toolkit::AskSaveFileName(const SaveFileRequest& request) {
    ForgetActiveForm();
    return RunSaveDialog(ActiveForm(), request);
}

bool Win32Toolkit::SetUpPrinter() {
    ForgetActiveForm();
    return state_->printer.RunPrintDialog(ActiveForm());
}

bool Win32Toolkit::ChooseFont(FontChoice& font) {
    ForgetActiveForm();
    return RunFontDialog(ActiveForm(), font);
}

// Uses the same PrinterChoice on which SetUpPrinter ran its dialog.
std::unique_ptr<PrintJob> Win32Toolkit::StartPrintJob(std::string_view title, int pointSize) {
    return state_->printer.StartJob(title, pointSize);
}

void Win32Toolkit::ReportError(std::string_view text) {
    ForgetActiveForm();
    MessageBoxW(ActiveForm(), Widen(text).c_str(), Widen(state_->title).c_str(), MB_OK | MB_ICONERROR);
}

void Win32Toolkit::BeginMove(Form& form) {
    constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;  // 0xF012
    // The pressed mouse button may have given a control the capture; it must let go before the
    // system's move loop can follow the mouse. SendMessageW returns when the move is over.
    ReleaseCapture();
    SendMessageW(WindowOf(form), WM_SYSCOMMAND, kMoveByCaption, 0);
}

void Win32Toolkit::ShowPopupMenu(PopupMenu& menu, int screenLeft, int screenTop) {
    const HMENU popup = CreatePopupMenu();
    // Menu identifiers are one above the index, because TrackPopupMenu returns 0 when nothing is
    // chosen. The third item has index 2 and identifier 3; a returned 3 leads to ChooseItem(2).
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        AppendMenuW(popup, MF_STRING, i + 1, Widen(menu.items[i].caption).c_str());
    // For a tray menu, HandleTrayCallback has just brought the message window to the front. It is
    // no form, so ActiveForm gives null and the message window becomes the owner.
    const HWND owner = ActiveForm() != nullptr ? ActiveForm() : state_->messageWindow;
    const POINT place = DevicePoint({screenLeft, screenTop});
    // TPM_RETURNCMD makes the call wait and return the choice, and TPM_NONOTIFY keeps the owner
    // from getting a WM_COMMAND for it as well.
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, place.x, place.y, 0, owner, nullptr));
    DestroyMenu(popup);
    PostMessageW(owner, WM_NULL, 0, 0);  // lets the menu close properly when opened from the tray
    // Comes last, when the menu is already destroyed, because an item's action may itself open
    // forms or run a message loop.
    if (chosen != 0) menu.ChooseItem(chosen - 1);
}

void Win32Toolkit::Run() {
    // The loop ends with the WM_QUIT that Terminate posts or RunModal passes on.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchWithNavigation(message);
}

void Win32Toolkit::Terminate() {
    // A second call does nothing, so a single WM_QUIT is posted.
    if (state_->terminated) return;
    state_->terminated = true;
    PostQuitMessage(0);
}

bool Win32Toolkit::Terminated() const { return state_->terminated; }

Point Win32Toolkit::ClientOrigin(const Control& control) const {
    POINT origin{0, 0};
    ClientToScreen(reinterpret_cast<HWND>(control.Handle()), &origin);
    return LogicalPoint(origin);
}

// The height of title bar and borders together, in logical units. The client rectangle starts at
// 0, so its bottom is its height: an outer height of 339 and a client height of 300 give 39 device
// pixels to convert.
int Win32Toolkit::FrameHeight(const Form& form) const {
    const HWND window = reinterpret_cast<HWND>(form.Handle());
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return WindowScale(window).ToLogical((outer.bottom - outer.top) - client.bottom);
}

// Work areas in logical units, the primary monitor first and the others in the order of
// enumeration. If the primary is enumerated second of three, the result is second, first, third.
std::vector<Bounds> Win32Toolkit::MonitorWorkAreas() const {
    std::vector<Bounds> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            // A monitor that cannot be queried is left out; TRUE carries the enumeration on.
            if (!GetMonitorInfoW(monitor, &info)) return TRUE;
            const Point topLeft = LogicalPoint({info.rcWork.left, info.rcWork.top});
            const Point bottomRight = LogicalPoint({info.rcWork.right, info.rcWork.bottom});
            // The size is the difference of the converted corners, so that both edges agree with
            // LogicalPoint.
            const Bounds area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
            auto& found = *reinterpret_cast<std::vector<Bounds>*>(data);
            found.insert((info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? found.begin() : found.end(), area);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

bool Win32Toolkit::OwnsWindow(WindowHandle window) const {
    const HWND handle = reinterpret_cast<HWND>(window);
    // A control at any depth counts, since its root window is the one tested. IsWindow turns away
    // null and stale handles first.
    return IsWindow(handle) && WindowPeer::Of(GetAncestor(handle, GA_ROOT)) != nullptr;
}

HWND FindNamedControl(HWND topLevel, const std::string& name) {
    struct Search {
        std::wstring name;
        HWND found = nullptr;
    } search{Widen(name)};
    EnumChildWindows(
        topLevel,
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            // The property's value is the atom itself, not a pointer, so it can be read from
            // another process too.
            const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropW(window, kControlNameProperty)));
            // A global atom's name has at most 255 characters, which leaves room for the
            // terminator.
            wchar_t text[256] = {};
            // Windows without the property give atom 0 and are passed over; FALSE below ends the
            // search at the first match.
            if (atom == 0 || GlobalGetAtomNameW(atom, text, 256) == 0 || wanted.name != text) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace mv::forms
