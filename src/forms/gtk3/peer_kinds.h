#pragma once
// The peers of each kind of control; each creates the control's widget as it
// is constructed (the parent's widget exists already).

#include <memory>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/gtk3/widget_peer.h"

namespace mv::forms {

class Gtk3Toolkit;

std::unique_ptr<WidgetPeer> MakeFormPeer(Form& form, Gtk3Toolkit& toolkit);
// The window of the program's active form, the owner of message boxes and
// dialogs; nullptr when none of its forms is active.
GtkWindow* ActiveFormWindow();
std::unique_ptr<WidgetPeer> MakePanelPeer(Panel& panel);
std::unique_ptr<WidgetPeer> MakeLabelPeer(Label& label);
std::unique_ptr<WidgetPeer> MakeSpeedButtonPeer(SpeedButton& button);
std::unique_ptr<WidgetPeer> MakeImagePeer(Image& image);
std::unique_ptr<WidgetPeer> MakeBitBtnPeer(BitBtn& button);
std::unique_ptr<WidgetPeer> MakeEditPeer(Edit& edit);
std::unique_ptr<WidgetPeer> MakeListBoxPeer(ListBox& list);
std::unique_ptr<WidgetPeer> MakeCheckBoxPeer(CheckBox& box);
std::unique_ptr<WidgetPeer> MakeTabStripPeer(TabStrip& tabs);
std::unique_ptr<WidgetPeer> MakeMemoPeer(Memo& memo);
std::unique_ptr<WidgetPeer> MakeRichViewPeer(RichView& view);
std::unique_ptr<WidgetPeer> MakeStringGridPeer(StringGrid& grid);

// Gives `form` and every control on it their peers, parents first.
void RealizeForm(Form& form, Gtk3Toolkit& toolkit);

}  // namespace mv::forms
