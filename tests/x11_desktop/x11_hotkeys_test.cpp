// Ctrl+Alt+E and Ctrl+Alt+D are grabbed whatever the lock keys, reported
// once per press, and a key that another program holds is said, with
// nothing left grabbed.
#include "platform/linux/x11_hotkeys.h"

#include <gtest/gtest.h>

#include "platform/linux/x11_connection.h"
#include "x11_desktop/test_desktop.h"

#include <X11/keysym.h>

namespace mv {
namespace {

using test::ProbeWindow;
using test::PumpFor;
using test::PumpUntil;
using test::User;


class X11HotkeysTest : public ::testing::Test {
protected:
    std::vector<Hotkey> pressed;
    X11Hotkeys hotkeys{[this](WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t) {
        EXPECT_EQ(form, test::kReportTo);
        EXPECT_EQ(message, hotkeys.ReportMessage());
        pressed.push_back(static_cast<Hotkey>(first));
    }};
    User user;
};

// Xvfb's keyboard map: Caps Lock sets Lock, Num Lock sets Mod2.
TEST_F(X11HotkeysTest, EachPressIsReportedWhateverTheLockKeysAndTheProgramGetsNoKey) {
    ProbeWindow focused(200, 120, test::kOtherProgram);
    focused.Focus();
    ASSERT_EQ(hotkeys.Register(test::kReportTo), std::nullopt);
    EXPECT_TRUE(hotkeys.Registered());
    EXPECT_EQ(hotkeys.Unavailable(), std::nullopt);
    const std::vector<std::vector<KeySym>> locks = {{}, {XK_Caps_Lock}, {XK_Num_Lock}, {XK_Caps_Lock, XK_Num_Lock}};
    for (const std::vector<KeySym>& lock : locks) {
        for (KeySym key : lock) user.Chord({key});
        pressed.clear();
        focused.Forget();
        user.Chord({XK_Control_L, XK_Alt_L, XK_e});
        user.Chord({XK_Control_L, XK_Alt_L, XK_d});
        EXPECT_TRUE(PumpUntil([&] { return pressed.size() == 2; })) << lock.size() << " lock keys";
        EXPECT_EQ(pressed, (std::vector<Hotkey>{Hotkey::Encrypt, Hotkey::Decrypt})) << lock.size() << " lock keys";
        for (KeySym key : lock) user.Chord({key});
        PumpFor(std::chrono::milliseconds(100));
        for (XEvent& event : focused.Events(KeyPress)) {
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            EXPECT_TRUE(keysym != XK_e && keysym != XK_d) << "the focused program got " << XKeysymToString(keysym);
        }
    }

    hotkeys.Unregister();
    EXPECT_FALSE(hotkeys.Registered());
    pressed.clear();
    user.Chord({XK_Control_L, XK_Alt_L, XK_e});
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(pressed.empty()) << "a hotkey given back was reported";
}

// The server repeats a key held down; the user pressed once.
TEST_F(X11HotkeysTest, AHotkeyHeldDownIsOnePress) {
    ASSERT_EQ(hotkeys.Register(test::kReportTo), std::nullopt);
    user.Key(XK_Control_L, true);
    user.Key(XK_Alt_L, true);
    user.Key(XK_e, true);
    PumpFor(std::chrono::milliseconds(1500));
    user.Key(XK_e, false);
    user.Key(XK_Alt_L, false);
    user.Key(XK_Control_L, false);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(pressed, std::vector<Hotkey>{Hotkey::Encrypt});
}

// Every combination that Register grabs, on another connection: all free
// but the one that `holder` keeps.
void ExpectNothingGrabbedBut(KeySym held, unsigned int heldModifiers) {
    X11Connection probe;
    Display* display = probe.Get();
    for (KeySym key : {XK_e, XK_d}) {
        for (unsigned int lock : {0U, static_cast<unsigned>(LockMask), static_cast<unsigned>(Mod2Mask),
                                  static_cast<unsigned>(LockMask | Mod2Mask)}) {
            const unsigned int modifiers = ControlMask | Mod1Mask | lock;
            if (key == held && modifiers == heldModifiers) continue;
            XGrabKey(display, XKeysymToKeycode(display, key), modifiers, probe.Root(), False, GrabModeAsync,
                     GrabModeAsync);
            EXPECT_EQ(probe.SyncErrors(), 0) << XKeysymToString(key) << " with modifiers " << modifiers
                                             << " stayed grabbed";
        }
    }
}

TEST_F(X11HotkeysTest, AKeyThatAnotherProgramHoldsIsReturnedAndNothingStaysGrabbed) {
    const std::pair<Hotkey, KeySym> cases[] = {{Hotkey::Encrypt, XK_e}, {Hotkey::Decrypt, XK_d}};
    for (const auto& [hotkey, keysym] : cases) {
        SCOPED_TRACE(std::string(HotkeyName(hotkey)));
        // The other program grabs the combination with Num Lock on, the last of E's and D's.
        X11Connection holder;
        const unsigned int heldModifiers = ControlMask | Mod1Mask | Mod2Mask;
        XGrabKey(holder.Get(), XKeysymToKeycode(holder.Get(), keysym), heldModifiers, holder.Root(), False,
                 GrabModeAsync, GrabModeAsync);
        ASSERT_EQ(holder.SyncErrors(), 0);
        EXPECT_EQ(hotkeys.Register(test::kReportTo), hotkey);
        EXPECT_FALSE(hotkeys.Registered());
        ExpectNothingGrabbedBut(keysym, heldModifiers);
    }
}

}  // namespace
}  // namespace mv
