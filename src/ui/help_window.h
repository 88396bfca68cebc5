#pragma once
// The help window: six topics on a tab strip, each a group of texts and
// pictures on the content panel; only the selected topic's group is shown.
// The window changes nothing in the program. OK is the only way to close it.

#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "ui/help_topic.h"

namespace mv::ui {

class Program;

class THelp : public forms::Form {
public:
    using Topic = HelpTopic;
    using enum HelpTopic;
    static constexpr int kTopicCount = kHelpTopicCount;

    explicit THelp(Program& program);

    // Opens the window modally at `topic`, showing that topic only.
    void ShowTopic(Topic topic);

    // Shows the group of the selected tab and hides every other.
    void TabControl1Change();
    void BitBtn1Click();  // OK

    forms::TabStrip TabControl1{this, "TabControl1"};
    forms::Panel contentPanel{this, "ContentPanel"};
    // Main Window
    forms::Image mainWindowPicture{&contentPanel, "MainWindowPicture"};
    forms::Label decryptingText{&contentPanel, "DecryptingText"};
    forms::Label encryptingText{&contentPanel, "EncryptingText"};
    forms::Label hotkeysText{&contentPanel, "HotkeysText"};
    forms::Label returnFootnote{&contentPanel, "ReturnFootnote"};
    // Control Window
    forms::Label controlWindowText{&contentPanel, "ControlWindowText"};
    // Names/Passphrases Window
    forms::Label identificationsHeader{&contentPanel, "IdentificationsHeader"};
    forms::Label passphraseHeader{&contentPanel, "PassphraseHeader"};
    forms::Image gridPicture{&contentPanel, "GridPicture"};
    forms::Label identificationsText{&contentPanel, "IdentificationsText"};
    forms::Label gridText{&contentPanel, "GridText"};
    forms::Label passwordText{&contentPanel, "PasswordText"};
    // Register Window
    forms::Label registeringText{&contentPanel, "RegisteringText"};
    forms::Label changingEntriesText{&contentPanel, "ChangingEntriesText"};
    // Disclaimer
    forms::Label warrantyText{&contentPanel, "WarrantyText"};
    forms::Label licenceText{&contentPanel, "LicenceText"};
    // About
    forms::Label aboutText{&contentPanel, "AboutText"};
    forms::BitBtn BitBtn2{&contentPanel, "BitBtn2"};  // OK
    // Disclaimer and About: the banner and the version, in front of the content.
    forms::Panel picturePanel{this, "PicturePanel"};
    forms::Image bannerPicture{&picturePanel, "BannerPicture"};
    forms::Panel versionPanel{this, "VersionPanel"};
    forms::Label versionLine{&versionPanel, "VersionLine"};
    forms::Label Label5{&versionPanel, "Label5"};  // the maker's name

private:
    // The main window's picture is taken from the program's own main window.
    void LayOut(Program& program);
    void ConnectEvents();
    // The controls shown on `tab`.
    std::vector<forms::Control*> GroupOf(int tab);
};

}  // namespace mv::ui
