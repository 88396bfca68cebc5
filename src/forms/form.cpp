#include "forms/form.h"

#include "forms/handler.h"
#include "forms/screen_place.h"
#include "forms/toolkit.h"

namespace mv::forms {

Form::Form(Toolkit& toolkit, std::string name) : Control(nullptr, std::move(name)), toolkit_(toolkit) {
    SetVisible(false);
}

Form::~Form() = default;

void Form::MakeDialogFrame(std::string caption, int width, int height, TitleBarButtons buttons) {
    SetCaption(std::move(caption));
    titleBarButtons = buttons;
    fixedSize = true;
    centredOnScreen = true;
    SetClientSize(width, height);
}

void Form::SetTopmost(bool topmost) {
    topmost_ = topmost;  // applied even when unchanged: it also restacks the window
    Changed(Change::State);
}

void Form::SetPositionOnScreen(int left, int top) {
    const Bounds placed = BroughtOnScreen({left, top, Width(), OuterHeight()}, toolkit_.MonitorWorkAreas());
    SetPosition(placed.left, placed.top);
}

int Form::OuterHeight() const { return Height() + toolkit_.FrameHeight(*this); }

void Form::SetOuterHeight(int height) { SetClientSize(Width(), height - toolkit_.FrameHeight(*this)); }

int Form::ShowModal() {
    modalResult_ = kModalNone;
    modal_ = true;
    opened_ = false;
    closeHandled_ = false;
    toolkit_.RunModal(*this);
    if (!closeHandled_) RunEvent(OnClose);  // closed by a modal result
    modal_ = false;
    Hide();
    return modalResult_;
}

bool Form::HandleMessage(std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
    bool handled = false;
    if (OnMessage) RunEvent([&] { handled = OnMessage(message, first, second); });
    return handled;
}

void Form::Close() {
    RunEvent(OnClose);
    closeHandled_ = true;
    if (modal_) {
        if (modalResult_ == kModalNone) modalResult_ = kModalCancel;
    } else {
        Hide();  // the main form too, at once: ending the program takes the system a moment more
        if (isMainForm) toolkit_.Terminate();
    }
}

void Form::RequestClose() {
    if (OnCloseRequest) {
        RunEvent(OnCloseRequest);
    } else {
        Close();
    }
}

// An activation that fails reports its error in a message box; the form is
// activated again under it when the box closes, and must not run again then.
void Form::Activated() {
    if (activating_) return;
    activating_ = true;
    if (modal_ && !opened_) {
        opened_ = true;
        RunEvent(OnOpen);
    }
    RunEvent(OnActivate);
    activating_ = false;
}

void Form::Painted() { RunEvent(OnPaint); }

namespace {

// The tab stops among `parent`'s children and theirs, the last declared first.
void CollectTabStops(const Control& parent, std::vector<Control*>& stops) {
    const std::vector<Control*>& children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Control& control = **child;
        if (!control.nativeWindow || !control.Visible() || !control.Enabled()) continue;
        if (control.IsTabStop()) stops.push_back(&control);
        else CollectTabStops(control, stops);  // a container: its own tab stops
    }
}

}  // namespace

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> stops;
    CollectTabStops(*this, stops);
    return stops;
}

void Form::Destroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    RunEvent(OnDestroy);
}

}  // namespace mv::forms
