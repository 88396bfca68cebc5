#pragma once
// The run of a captured operation: encrypt the captured text and deliver the
// block by the route the capture method chose, or decrypt it for the display
// window; or name the warning that ends it. The caller shows what the outcome
// names and, when it says so, takes the closing steps (scrubbing the working
// files, ending the program unless asked to keep running).

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "capture/click_capture.h"
#include "armour/message_text.h"
#include "common/line_list.h"
#include "ops/operations.h"
#include "ops/sealed_keys.h"
#include "platform/platform.h"
#include "store/identification_lists.h"
#include "store/message_form.h"

namespace mv {

// The warnings of the warning dialog, by their numbers.
enum class Warning {
    NotAccessible = 1,    // no registered entry fits the clicked window
    NotATextWindow = 3,   // register mode: the class looks like a standard control
    NoBlock = 5,          // no message block in the captured text
    NoPassphraseFits = 6,
    TooLong = 7,          // above the message limit
    NothingCaptured = 8,
    NotResponding = 9,    // the clicked window did not answer in time
    NeedsUnicode = 10,    // a question: encrypt a text outside Windows-1252 in the Unicode form?
    NoNameSelected = 11,  // the encrypt hotkey, with no name chosen in the list
    DamagedMessage = 12,  // a passphrase fits, but the message is not whole
    ClipboardInUse = 13,  // the user's clipboard cannot be saved: held open, or its owner does not answer
    NotReadWhole = 14,    // the window's text cannot be read whole
    FieldTakesNoBlock = 15,  // a read-only field to encrypt, or a password field
    SealedNotOpened = 16,    // no stored passphrase opens a sealed block, or it was changed
    SealedCostRefused = 17,  // a sealed block asks for more memory or passes than a reader grants
};

// The operation that the run carries out; None after Cancel came between the
// click and the run.
enum class PendingOperation { None, Encrypt, Decrypt };

struct RunRequest {
    PendingOperation pending = PendingOperation::None;
    const LineList& captureList;
    CaptureMethod method = CaptureMethod::None;
    // The capture came from the get-text message, not from keystrokes.
    bool capturedByGetText = false;
    // A hotkey's capture took only the selection: by the get-text route,
    // with the text around it, or copied by keystrokes.
    std::optional<TextAroundSelection> selection = std::nullopt;
    bool copiedSelection = false;
    WindowHandle target = 0;
    // The target holds one line only: a block, which has many, is shown instead.
    bool singleLineTarget = false;
    std::size_t selectedPosition = 0;
    bool identificationOption = false;
    bool browserOption = false;
    // The user agreed to the Unicode form for a text that Windows-1252 cannot hold.
    bool allowUnicodeForm = false;
    const IdentificationLists& lists;
    std::span<const SecretText> tablePassphrases;
    // The keys of `tablePassphrases` for sealed blocks, when the caller holds
    // them derived; without them the run derives what it needs.
    SealedKeyTable* sealedKeys = nullptr;
};
// An encryption writes the form that `lists` records for the selected
// position. A decryption reads both forms as Operations::Decrypt does.

struct RunOutcome {
    std::optional<Warning> warning = std::nullopt;
    // A text for the display window: a decrypted message, or a block that
    // could not go back into its window.
    std::optional<std::string> displayText = std::nullopt;
    // False after the warnings that end a run before anything was written.
    bool closingSteps = true;
    // The form the decrypted message came in.
    TextForm displayForm = TextForm::Windows1252;
    // The position in `tablePassphrases` of the passphrase that opened a
    // sealed block: its correspondent reads the sealed form.
    std::optional<std::size_t> sealedPosition = std::nullopt;
};

// A captured text that no form of the message can carry: not valid UTF-8.
class TextNotUtf8 : public std::runtime_error {
public:
    explicit TextNotUtf8(const std::string& reason)
        : std::runtime_error("The captured text cannot be encrypted: " + reason + ".") {}
};

// With an encryption pending, encrypts and delivers (set-text and paste
// happen here; the display window is the caller's); with a decryption
// pending, decrypts. Releases the pointer once a block is delivered. A text
// that Windows-1252 cannot hold ends with the NeedsUnicode question unless
// `allowUnicodeForm`: the caller asks, and runs again with it on a Yes.
// Throws what Operations throws and TextNotUtf8, before anything is written
// into the window, and WindowNotResponding (then nothing more was written
// either).
RunOutcome RunOperation(Platform& platform, Operations& operations, const RunRequest& request);

}  // namespace mv
