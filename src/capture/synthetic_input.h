#pragma once
// Short sequences of synthetic input that capture and write-back send to the
// window with the keyboard focus.

#include <initializer_list>

#include "platform/platform.h"

namespace mv {

inline void SendKeystroke(Platform& platform, Key key) {
    platform.SendKey(key, KeyMotion::Down);
    platform.SendKey(key, KeyMotion::Up);
}

// Ctrl held down over the keystrokes of `keys`, in order.
inline void SendWithControl(Platform& platform, std::initializer_list<Key> keys) {
    platform.SendKey(Key::Control, KeyMotion::Down);
    for (Key key : keys) SendKeystroke(platform, key);
    platform.SendKey(Key::Control, KeyMotion::Up);
}

inline void ClickAtPointer(Platform& platform) {
    platform.SendMouseButton(ButtonMotion::LeftDown);
    platform.SendMouseButton(ButtonMotion::LeftUp);
}

}  // namespace mv
