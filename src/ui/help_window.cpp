#include "ui/help_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/pictures/form_snapshot.h"
#include "ui/pictures/help_pictures.h"
#include "ui/help_texts.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace mv::ui {
namespace {

// The content panel and the version panel lie inside the tab strip. They are
// the window's own children, since a native tab strip holds no controls, so
// their places in the tab strip are moved by the tab strip's origin.
constexpr forms::Point kTabStripOrigin{1, 1};
constexpr forms::Point kContentOrigin{10, 32};
// The height of one text line, on which PlaceText and Below both rest: a taller font needs a
// larger value, or labels are cut off.
constexpr int kLineHeight = 13;
constexpr int kWideText = 481;
constexpr int kColumnText = 310;
constexpr forms::Color kVersionBlue = forms::Rgb(0, 0, 255);
constexpr forms::Color kPicturePanelGrey = forms::Rgb(128, 128, 128);

// The identifications that the picture of the main window shows in its list.
const std::vector<std::string> kSampleIdentifications = {"Alice Archer", "Bob Brennan", "Carol Chen"};

// A text with one CR LF gives 2 and an empty text 1; a CR LF at the very end would add a blank
// line.
int LineCount(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A text label at (left, top) of its panel, as high as its lines.
void PlaceText(forms::Label& label, int left, int top, int width, std::string text) {
    // The height is taken before the move on the next line gives the text away.
    label.SetBounds({left, top, width, LineCount(text) * kLineHeight});
    label.SetCaption(std::move(text));
    label.SetFontColor(forms::kNavy);
}

// The bottom of a label, for the one placed below it.
int Below(const forms::Label& label, int gap = kLineHeight) { return label.Top() + label.Height() + gap; }

}  // namespace

THelp::THelp(Program& program) : Form(program.Services().toolkit, "Help") {
    LayOut(program);
    ConnectEvents();
    TabControl1Change();
}

// Each topic's texts follow one another down the content panel.
void THelp::LayOut(Program& program) {
    MakeDialogFrame("Help", 519, 425);
    SetColor(forms::SystemButtonFaceColor());
    SetTopmost(true);
    TabControl1.SetBounds({1, 1, 518, 424});
    TabControl1.tabStop = false;
    TabControl1.tabs = {"Main Window", "Control Window", "Names/Passphrases Window", "Register Window", "Disclaimer",
                        "About"};

    contentPanel.SetBounds(
        {kTabStripOrigin.x + kContentOrigin.x, kTabStripOrigin.y + kContentOrigin.y, 497, 382});
    contentPanel.SetColor(forms::kWindowBackground);

    mainWindowPicture.SetBounds({9, 35, 162, 294});
    mainWindowPicture.SetPicture(
        Snapshot(program.Form1(), [](const forms::ListBox&) { return kSampleIdentifications; }));
    PlaceText(decryptingText, 180, 8, kColumnText, help_texts::Decrypting());
    PlaceText(encryptingText, 180, Below(decryptingText), kColumnText, help_texts::Encrypting());
    PlaceText(hotkeysText, 180, Below(encryptingText), kColumnText, help_texts::Hotkeys());
    PlaceText(returnFootnote, 9, mainWindowPicture.Top() + mainWindowPicture.Height() + 6, kWideText,
              help_texts::ReturnFootnote());

    PlaceText(controlWindowText, 8, 8, kWideText, help_texts::ControlWindow());

    gridPicture.SetBounds({98, 20, 301, 51});
    gridPicture.SetPicture(PassphraseGridPicture());
    PlaceText(identificationsHeader, 99, 6, 149, "Identifications");
    PlaceText(passphraseHeader, 249, 6, 149, "Mutual Passphrase");
    for (forms::Label* header : {&identificationsHeader, &passphraseHeader}) {
        header->alignment = forms::Alignment::Centre;
        header->SetFontBold(true);
    }
    PlaceText(identificationsText, 8, 76, kWideText, help_texts::Identifications());
    PlaceText(gridText, 8, Below(identificationsText, 6), kWideText, help_texts::EditingTheGrid());
    PlaceText(passwordText, 8, Below(gridText, 6), kWideText, help_texts::Password());

    PlaceText(registeringText, 8, 8, kWideText, help_texts::Registering());
    PlaceText(changingEntriesText, 8, Below(registeringText), kWideText, help_texts::ChangingEntries());

    // Between the banner above and the version panel below.
    PlaceText(warrantyText, 8, 124, kWideText, help_texts::Warranty());
    PlaceText(licenceText, 8, Below(warrantyText, 8), kWideText, help_texts::Licence());
    PlaceText(aboutText, 8, 124, kWideText, help_texts::About());

    BitBtn2.SetCaption("OK");
    BitBtn2.SetBounds({211, 353, 75, 23});
    BitBtn2.SetFontColor(forms::kNavy);
    BitBtn2.tabStop = false;
    BitBtn2.modalResult = forms::kModalOk;  // the Enter key presses it

    picturePanel.SetBounds({66, 40, 385, 109});
    picturePanel.outerBevel = forms::Bevel::Lowered;
    picturePanel.SetColor(kPicturePanelGrey);
    bannerPicture.SetBounds({2, 2, 381, 105});
    bannerPicture.SetPicture(BannerPicture());

    versionPanel.SetBounds({kTabStripOrigin.x + 118, kTabStripOrigin.y + 303, 282, 78});
    versionPanel.outerBevel = forms::Bevel::Lowered;
    versionPanel.SetColor(kVersionBlue);
    for (forms::Label* line : {&versionLine, &Label5}) {
        line->alignment = forms::Alignment::Centre;
        line->SetFontColor(forms::kYellow);
    }
    versionLine.SetBounds({2, 20, 278, kLineHeight});
    versionLine.SetCaption(help_texts::ProgramVersionLine());
    versionLine.SetFontBold(true);
    Label5.SetBounds({2, 44, 278, kLineHeight});
    Label5.SetCaption(help_texts::MakerLine());
}

void THelp::ConnectEvents() {
    TabControl1.OnChange = [this] { TabControl1Change(); };
    BitBtn2.OnClick = [this] { BitBtn1Click(); };
}

// The Disclaimer and About tabs share the picture and version panels. An index that is no topic
// gives an empty group, so the controls of every topic are then hidden.
std::vector<forms::Control*> THelp::GroupOf(int tab) {
    switch (tab) {
        case kMainWindowTopic:
            return {&mainWindowPicture, &decryptingText, &encryptingText, &hotkeysText, &returnFootnote};
        case kControlWindowTopic: return {&controlWindowText};
        case kNamesPassphrasesTopic:
            return {&identificationsHeader, &passphraseHeader, &gridPicture,
                    &identificationsText,   &gridText,         &passwordText};
        case kRegisterWindowTopic: return {&registeringText, &changingEntriesText};
        case kDisclaimerTopic: return {&warrantyText, &licenceText, &picturePanel, &versionPanel};
        case kAboutTopic: return {&aboutText, &picturePanel, &versionPanel};
        default: return {};
    }
}

// A shared control is visited once for each group it is in, so its visibility is decided by the
// shown group alone; hiding it by the visited tab would let the last visit win.
void THelp::TabControl1Change() {
    const std::vector<forms::Control*> shown = GroupOf(TabControl1.TabIndex());
    for (int tab = 0; tab < kTopicCount; ++tab)
        for (forms::Control* control : GroupOf(tab))
            control->SetVisible(std::find(shown.begin(), shown.end(), control) != shown.end());
}

void THelp::ShowTopic(Topic topic) {
    TabControl1.SetTabIndex(topic);
    // Called directly, so the right page is up before the window shows, whether or not setting the
    // index raises OnChange; a second call changes nothing.
    TabControl1Change();
    ShowModal();
}

void THelp::BitBtn1Click() { Close(); }

}  // namespace mv::ui
