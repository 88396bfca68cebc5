#include "forms/components.h"

#include "forms/handler.h"
#include "forms/toolkit.h"

namespace mv::forms {

Timer::Timer(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

Timer::~Timer() { Stop(); }

void Timer::Start(int intervalMilliseconds) {
    interval_ = intervalMilliseconds;
    running_ = true;
    owner_.GetToolkit().StartTimer(*this);  // restarts the interval when already running
}

void Timer::Stop() {
    if (!running_) return;
    running_ = false;
    owner_.GetToolkit().StopTimer(*this);
}

void Timer::Tick() {
    if (running_) RunHandler(owner_.GetToolkit(), OnTimer);
}

TrayIcon::TrayIcon(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

TrayIcon::~TrayIcon() { Hide(); }

void TrayIcon::Show() {
    if (shown_) return;
    shown_ = true;
    owner_.GetToolkit().ShowTrayIcon(*this);
}

void TrayIcon::Hide() {
    if (!shown_) return;
    shown_ = false;
    owner_.GetToolkit().HideTrayIcon(*this);
}

void TrayIcon::Click() {
    RunHandler(owner_.GetToolkit(), OnClick);
}

}  // namespace mv::forms
