#pragma once
// The base of every control and form: a named element with a parent, bounds,
// visibility, enabled state, caption, colours and font. The element holds its
// state itself; a backend gives it a native counterpart (a peer) that it tells
// of every change, and that reports the user's actions back through the
// element's user-action methods (Click, MouseDown, ...), the same methods that
// headless tests call. An element without a peer works on its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/look.h"

namespace mv::forms {

class Form;
class PopupMenu;

// Any window on the desktop; 0 is none.
using WindowHandle = std::uintptr_t;

// What changed, so that a peer updates only that.
enum class Change { Bounds, Visible, Enabled, Caption, Look, Content, Selection, State, Focus };

class Peer {
public:
    virtual ~Peer() = default;
    virtual void Update(Change change) = 0;
    virtual WindowHandle Handle() const = 0;
};

class Control {
public:
    // A control of `parent`, which is a form or a container control; a form
    // passes nullptr.
    Control(Control* parent, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }
    // The form this control lies on (itself for a form).
    Form& OwnerForm();
    const Form& OwnerForm() const;

    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(Bounds bounds);
    void SetPosition(int left, int top) { SetBounds({left, top, bounds_.width, bounds_.height}); }
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const Color& GetColor() const { return color_; }
    void SetColor(Color color);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    void SetFontBold(bool bold);
    void SetFontColor(Color color);
    // The text shown when the pointer rests on the control, where hints are shown.
    std::string hint;
    // False for a control that is never shown: it holds its state and gets no
    // native window, so no other program can read what it holds. Set before
    // the form is realized.
    bool nativeWindow = true;

    // The keyboard focus: at most one control of a form has it.
    void SetFocus();
    // The Tab key moves the focus to this control (Form::TabOrder).
    virtual bool IsTabStop() const { return false; }
    bool Focused() const;
    // backend: the native window gained or lost the focus.
    void FocusChangedByUser(bool focused);

    // The native window of this element; 0 without a peer.
    WindowHandle Handle() const { return peer_ ? peer_->Handle() : 0; }
    void AttachPeer(std::unique_ptr<Peer> peer) { peer_ = std::move(peer); }

    // Events.
    std::function<void()> OnClick;
    std::function<void(MouseButton)> OnMouseDown;
    // Opened where the user right-clicks the control, when set.
    PopupMenu* contextMenu = nullptr;

    // The user's actions, from a peer or a test.
    virtual void Click();
    void MouseDown(MouseButton button);
    // A right click released at the screen point `at`: opens the context menu there.
    void ContextClick(Point at);

    // The user moved or sized the native window: the bounds follow, with no
    // echo to the peer.
    void BoundsChangedByUser(Bounds bounds) { bounds_ = bounds; }

protected:
    void Changed(Change change);
    // Runs an event handler of this control (forms/handler.h).
    void RunEvent(const std::function<void()>& handler);

private:
    std::string name_;
    Control* parent_;
    std::vector<Control*> children_;
    Bounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Color color_ = kWindowBackground;
    Font font_;
    std::unique_ptr<Peer> peer_;
};

// Gives every control below `parent` that has a native window its peer from
// `makePeer`, parents before their children: what a backend does to realize
// a form once the form has its own peer.
void AttachChildPeers(Control& parent, const std::function<std::unique_ptr<Peer>(Control&)>& makePeer);

}  // namespace mv::forms
