#include "forms/win32/peer_kinds.h"

#include <stdexcept>

namespace mv::forms {
namespace {

// The first cast that succeeds decides, so a class derived from another one listed here needs its
// own test above its base's, unless the base's peer serves it too.
std::unique_ptr<WindowPeer> MakeControlPeer(Control& control) {
    if (auto* panel = dynamic_cast<Panel*>(&control)) return MakePanelPeer(*panel);
    if (auto* label = dynamic_cast<Label*>(&control)) return MakeLabelPeer(*label);
    if (auto* speedButton = dynamic_cast<SpeedButton*>(&control)) return MakeSpeedButtonPeer(*speedButton);
    if (auto* image = dynamic_cast<Image*>(&control)) return MakeImagePeer(*image);
    if (auto* bitBtn = dynamic_cast<BitBtn*>(&control)) return MakeBitBtnPeer(*bitBtn);
    if (auto* edit = dynamic_cast<Edit*>(&control)) return MakeEditPeer(*edit);  // NumberEdit too
    if (auto* memo = dynamic_cast<Memo*>(&control)) return MakeMemoPeer(*memo);
    if (auto* richView = dynamic_cast<RichView*>(&control)) return MakeRichViewPeer(*richView);
    if (auto* list = dynamic_cast<ListBox*>(&control)) return MakeListBoxPeer(*list);
    if (auto* checkBox = dynamic_cast<CheckBox*>(&control)) return MakeCheckBoxPeer(*checkBox);
    if (auto* tabs = dynamic_cast<TabStrip*>(&control)) return MakeTabStripPeer(*tabs);
    if (auto* grid = dynamic_cast<StringGrid*>(&control)) return MakeStringGridPeer(*grid);
    throw std::logic_error("no window for the control " + control.Name());
}

}  // namespace

void RealizeForm(Form& form, HINSTANCE instance) {
    form.AttachPeer(MakeFormPeer(form, instance));
    AttachChildPeers(form, [](Control& control) -> std::unique_ptr<Peer> { return MakeControlPeer(control); });
}

}  // namespace mv::forms
