#include "forms/control.h"

#include <algorithm>
#include <utility>

#include "forms/form.h"
#include "forms/handler.h"
#include "forms/toolkit.h"

namespace mv::forms {

Control::Control(Control* parent, std::string name) : name_(std::move(name)), parent_(parent) {
    if (parent_) {
        parent_->children_.push_back(this);
        font_ = parent_->font_;
        color_ = parent_->color_;
    }
}

Control::~Control() {
    peer_.reset();  // the native window goes before the state it shows
    if (parent_) std::erase(parent_->children_, this);
}

const Form& Control::OwnerForm() const {
    const Control* root = this;
    while (root->parent_) root = root->parent_;
    return static_cast<const Form&>(*root);  // only forms have no parent
}

Form& Control::OwnerForm() { return const_cast<Form&>(std::as_const(*this).OwnerForm()); }

void Control::Changed(Change change) {
    if (peer_) peer_->Update(change);
}

void Control::SetBounds(Bounds bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    Changed(Change::Bounds);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(Change::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(Change::Enabled);
}

void Control::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

void Control::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Changed(Change::Look);
}

void Control::SetFont(Font font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed(Change::Look);
}

void Control::SetFontBold(bool bold) {
    Font font = font_;
    font.bold = bold;
    SetFont(std::move(font));
}

void Control::SetFontColor(Color color) {
    Font font = font_;
    font.color = color;
    SetFont(std::move(font));
}

void Control::SetFocus() {
    OwnerForm().focusedControl_ = this;
    Changed(Change::Focus);
}

bool Control::Focused() const { return OwnerForm().focusedControl_ == this; }

void Control::FocusChangedByUser(bool focused) {
    Form& form = OwnerForm();
    if (focused) form.focusedControl_ = this;
    else if (form.focusedControl_ == this) form.focusedControl_ = nullptr;
}

void Control::Click() {
    if (enabled_) RunEvent(OnClick);
}

void Control::MouseDown(MouseButton button) {
    if (enabled_ && OnMouseDown) RunEvent([&] { OnMouseDown(button); });
}

void Control::ContextClick(Point at) {
    if (enabled_ && contextMenu) RunEvent([&] { OwnerForm().GetToolkit().ShowPopupMenu(*contextMenu, at.x, at.y); });
}

void Control::RunEvent(const std::function<void()>& handler) { RunHandler(OwnerForm().GetToolkit(), handler); }

void AttachChildPeers(Control& parent, const std::function<std::unique_ptr<Peer>(Control&)>& makePeer) {
    for (Control* child : parent.Children()) {
        if (!child->nativeWindow) continue;
        child->AttachPeer(makePeer(*child));
        AttachChildPeers(*child, makePeer);
    }
}

}  // namespace mv::forms
