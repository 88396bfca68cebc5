#pragma once
// The program's state, owned by Program and kept for the whole run: the
// passphrase table with its lock, the settings, the registered windows, and
// the operation between the user's clicks. The windows show and edit it; none
// keeps a copy of its own.

#include <string>
#include <vector>

#include "store/passphrase_table.h"
#include "store/settings.h"

namespace mv::ui {

// What the main window's indicator timer shows; the values are the modes' numbers.
enum class IndicatorMode {
    Encrypt = 1,            // the armed identification and the title panel blink
    Decrypt = 2,            // Decrypt and the title panel blink
    Register = 3,           // the register dialog's find button blinks
    Warning = 4,            // once: the warning ends on top of the program's windows
    AfterRegistration = 5,  // once: the timer stops
};

// What the operation controller holds between the user's clicks.
struct OperationState {
    bool encryptPending = false;
    bool decryptPending = false;
    bool registerMode = false;
    bool operationArmed = false;
    bool decryptRefusal = false;  // Decrypt does nothing while set
    int selectedPosition = -1;    // the identification of the armed encryption
    // The name the hotkeys encrypt for: chosen in the list by the arrow keys,
    // or left selected by Escape; -1 for none.
    int hotkeyPosition = -1;
    IndicatorMode indicatorMode = IndicatorMode::Encrypt;
    bool firstBlinkPhase = true;  // the next tick shows the first of the two phases
    bool operator==(const OperationState&) const = default;
};

struct ProgramModel {
    // As the setup dialog shows it: UTF-8 (store/table_text.h).
    PassphraseTable table;
    Settings settings;
    // The registered windows in effect: as the register dialog's list stands, saved or not.
    std::vector<std::string> registeredEntries;
    OperationState operation;
};

}  // namespace mv::ui
