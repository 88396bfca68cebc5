#pragma once
// The program's icons in the notification area. The shell reports mouse
// actions on an icon as `callbackMessage` to `window`, with the icon's
// identifier as the first parameter and the mouse message as the second.

#include <windows.h>

#include <map>

#include "forms/components.h"

namespace mv::forms {

class TrayIcons {
public:
    TrayIcons(HWND window, UINT callbackMessage) : window_(window), callbackMessage_(callbackMessage) {}
    TrayIcons(const TrayIcons&) = delete;
    TrayIcons& operator=(const TrayIcons&) = delete;
    ~TrayIcons();

    void Show(TrayIcon& icon);
    void Hide(TrayIcon& icon);
    // The icon with this identifier, or nullptr.
    TrayIcon* IconOf(WPARAM identifier) const;

private:
    struct Shown {
        UINT identifier;
        HICON handle;
    };
    void Remove(const Shown& shown) const;

    HWND window_;
    UINT callbackMessage_;
    UINT nextIdentifier_ = 1;
    std::map<TrayIcon*, Shown> shown_;
};

}  // namespace mv::forms
