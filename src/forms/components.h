#pragma once
// The form's components that have no place on it: timers and the
// notification-area icon.

#include <functional>
#include <string>

#include "forms/controls.h"

namespace mv::forms {

// Started by giving it an interval; fires every interval until stopped. The
// handlers of the program stop their timer as their first step when they
// want one tick.
class Timer {
public:
    Timer(Form& owner, std::string name);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& Name() const { return name_; }
    Form& Owner() const { return owner_; }
    void Start(int intervalMilliseconds);
    void Stop();
    bool Running() const { return running_; }
    int Interval() const { return interval_; }
    std::function<void()> OnTimer;
    // backend: the interval has passed.
    void Tick();

private:
    Form& owner_;
    std::string name_;
    int interval_ = 1000;
    bool running_ = false;
};

// The program's icon in the notification area, with a context menu.
class TrayIcon {
public:
    TrayIcon(Form& owner, std::string name);
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    Form& Owner() const { return owner_; }
    Picture icon;
    std::string hint;
    PopupMenu menu;
    std::function<void()> OnClick;
    void Show();
    void Hide();
    bool Shown() const { return shown_; }
    // user: a click on the icon.
    void Click();

private:
    Form& owner_;
    std::string name_;
    bool shown_ = false;
};

}  // namespace mv::forms
