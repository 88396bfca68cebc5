#pragma once
// The peers of each kind of control; each creates the control's window as it
// is constructed (the parent's window exists already).

#include <memory>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/window_peer.h"

namespace mv::forms {

std::unique_ptr<WindowPeer> MakeFormPeer(Form& form, HINSTANCE instance);
// A message box of the program takes the place of the active form: the form
// under it is activated again when it closes.
void ForgetActiveForm();
std::unique_ptr<WindowPeer> MakePanelPeer(Panel& panel);
std::unique_ptr<WindowPeer> MakeLabelPeer(Label& label);
std::unique_ptr<WindowPeer> MakeSpeedButtonPeer(SpeedButton& button);
std::unique_ptr<WindowPeer> MakeImagePeer(Image& image);
std::unique_ptr<WindowPeer> MakeBitBtnPeer(BitBtn& button);
std::unique_ptr<WindowPeer> MakeEditPeer(Edit& edit);
std::unique_ptr<WindowPeer> MakeMemoPeer(Memo& memo);
std::unique_ptr<WindowPeer> MakeRichViewPeer(RichView& view);
std::unique_ptr<WindowPeer> MakeListBoxPeer(ListBox& list);
std::unique_ptr<WindowPeer> MakeCheckBoxPeer(CheckBox& box);
std::unique_ptr<WindowPeer> MakeTabStripPeer(TabStrip& tabs);
std::unique_ptr<WindowPeer> MakeStringGridPeer(StringGrid& grid);

// Gives `form` and every control on it their peers, parents first.
void RealizeForm(Form& form, HINSTANCE instance);

}  // namespace mv::forms
