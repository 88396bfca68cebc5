#pragma once
// The help window's topics, in the order of its tabs.

namespace mv::ui {

enum HelpTopic : int {
    kMainWindowTopic = 0,
    kControlWindowTopic = 1,
    kNamesPassphrasesTopic = 2,
    kRegisterWindowTopic = 3,
    kDisclaimerTopic = 4,
    kAboutTopic = 5,
};
inline constexpr int kHelpTopicCount = 6;

}  // namespace mv::ui
