#include "forms/form.h"

#include "forms/toolkit.h"

namespace mv::forms {

Form::Form(Toolkit& toolkit, std::string name) : Control(nullptr, std::move(name)), toolkit_(toolkit) {
    SetVisible(false);
}

Form::~Form() = default;

void Form::SetTopmost(bool topmost) {
    if (topmost == topmost_) return;
    topmost_ = topmost;
    Changed(Change::State);
}

int Form::ShowModal() {
    modalResult_ = kModalNone;
    modal_ = true;
    toolkit_.RunModal(*this);
    modal_ = false;
    Hide();
    return modalResult_;
}

void Form::Close() {
    if (OnClose) OnClose();
    if (modal_) {
        if (modalResult_ == kModalNone) modalResult_ = kModalCancel;
    } else if (isMainForm) {
        toolkit_.Terminate();
    } else {
        Hide();
    }
}

void Form::Activated() {
    if (OnActivate) OnActivate();
}

void Form::Destroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy();
}

}  // namespace mv::forms
