#pragma once
// The program's two system-wide hotkeys. While they are registered, each
// press is reported to the given window as the message ReportMessage(),
// whose first parameter is the hotkey.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace mv {

enum class Hotkey { Encrypt = 1, Decrypt = 2 };

// "Ctrl+Alt+E" and "Ctrl+Alt+D", as the user presses them.
constexpr std::string_view HotkeyName(Hotkey hotkey) {
    return hotkey == Hotkey::Encrypt ? "Ctrl+Alt+E" : "Ctrl+Alt+D";
}

class GlobalHotkeys {
public:
    virtual ~GlobalHotkeys() = default;
    // Registers both for `reportTo`. Returns the one that another program
    // holds, and then registers neither; nullopt when both are registered.
    virtual std::optional<Hotkey> Register(WindowHandle reportTo) = 0;
    // Gives both back; nothing happens when they are not registered.
    virtual void Unregister() = 0;
    virtual bool Registered() const = 0;
    virtual std::uint32_t ReportMessage() const = 0;
    // Why this system gives no hotkeys, in words for the user; nullopt where it does.
    virtual std::optional<std::string> Unavailable() const { return std::nullopt; }
};

}  // namespace mv
