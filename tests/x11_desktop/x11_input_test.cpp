// Synthetic keys and buttons reach the focused program as the user's own
// would, and the pointer goes where it is sent.
#include "platform/linux/x11_input.h"

#include <gtest/gtest.h>

#include <utility>

#include "x11_desktop/test_desktop.h"

#include <X11/keysym.h>

namespace mv {
namespace {

using test::ProbeWindow;
using test::User;


// The key presses that reached `window`, with their keysyms of the first level.
std::vector<std::pair<KeySym, unsigned int>> Presses(ProbeWindow& window) {
    std::vector<std::pair<KeySym, unsigned int>> presses;
    for (XEvent& event : window.Events(KeyPress)) presses.emplace_back(XLookupKeysym(&event.xkey, 0), event.xkey.state);
    return presses;
}

TEST(X11Input, EachKeyReachesTheFocusedWindowAsItsKeysym) {
    ProbeWindow target(200, 120, test::kOtherProgram);
    target.Focus();
    X11Input input;
    const std::pair<Key, KeySym> cases[] = {{Key::Control, XK_Control_L}, {Key::A, XK_a},       {Key::C, XK_c},
                                            {Key::V, XK_v},               {Key::Home, XK_Home}, {Key::Space, XK_space},
                                            {Key::Backspace, XK_BackSpace}};
    for (const auto& [key, keysym] : cases) {
        target.Forget();
        input.SendKey(key, KeyMotion::Down);
        input.SendKey(key, KeyMotion::Up);
        ASSERT_TRUE(target.Receives(KeyRelease)) << XKeysymToString(keysym);
        const auto presses = Presses(target);
        ASSERT_EQ(presses.size(), 1U) << XKeysymToString(keysym);
        EXPECT_EQ(presses[0].first, keysym);
    }
}

// The user still holds Shift and Alt (after a hotkey, say): the program
// must see Ctrl+A, not Ctrl+Shift+Alt+A.
TEST(X11Input, ModifiersThatTheUserHoldsDoNotMixWithTheKeys) {
    ProbeWindow target(200, 120, test::kOtherProgram);
    target.Focus();
    User user;
    user.Key(XK_Shift_L, true);
    user.Key(XK_Alt_L, true);
    X11Input input;
    target.Forget();
    input.SendKey(Key::Control, KeyMotion::Down);
    input.SendKey(Key::A, KeyMotion::Down);
    input.SendKey(Key::A, KeyMotion::Up);
    input.SendKey(Key::Control, KeyMotion::Up);
    user.Key(XK_Alt_L, false);
    user.Key(XK_Shift_L, false);
    ASSERT_TRUE(test::PumpUntil([&] { return target.Events(KeyPress).size() >= 2; }));
    const auto presses = Presses(target);
    ASSERT_EQ(presses.back().first, XK_a);
    const unsigned int state = presses.back().second;
    EXPECT_NE(state & ControlMask, 0U);
    EXPECT_EQ(state & (ShiftMask | Mod1Mask), 0U) << "state " << state;
}

TEST(X11Input, ThePointerGoesWhereItIsSentAndClicksThere) {
    ProbeWindow target(200, 120, test::kOtherProgram);
    X11Input input;
    const ScreenPoint middle = target.Middle();
    input.SetCursorPosition(middle);
    EXPECT_EQ(input.CursorPosition(), middle);
    target.Forget();
    input.SendMouseButton(ButtonMotion::LeftDown);
    input.SendMouseButton(ButtonMotion::LeftUp);
    ASSERT_TRUE(target.Receives(ButtonRelease));
    const std::vector<XEvent> presses = target.Events(ButtonPress);
    ASSERT_EQ(presses.size(), 1U);
    EXPECT_EQ(presses[0].xbutton.button, static_cast<unsigned>(Button1));
    EXPECT_EQ((ScreenPoint{presses[0].xbutton.x, presses[0].xbutton.y}), (ScreenPoint{100, 60}));
}

}  // namespace
}  // namespace mv
