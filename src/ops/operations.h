#pragma once
// Encrypt and decrypt: a captured text becomes a message block for one
// identification, and a block becomes the message text again by trying every
// stored passphrase. Both work through a working store (working_store.h): the
// working files for the desktop program, memory for the command-line tool; they
// know nothing of windows. Texts are bytes: a message text comes and goes in
// one of its two forms (armour/message_text.h), and the message limit counts
// the bytes of that form.

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_list.h"
#include "crypto/argon2id_key.h"
#include "crypto/file_cipher.h"
#include "ops/working_files.h"
#include "ops/working_store.h"
#include "store/identification_lists.h"

namespace mv {

class SealedKeyTable;

// The largest number of captured characters, line breaks not counted, that
// encryption accepts: bytes of the envelope's text, so a character of the
// Unicode form may count two, three or four.
inline constexpr std::size_t kMessageLimit = 19500;

enum class EncryptOutcome { Block, TooLong };
// DamagedMessage: a passphrase fits a classic block, but no reading of the
// block gives a message with its envelope whole; nothing of it is kept.
// SealedNotOpened: the text holds a sealed block that no passphrase opens, or
// that was changed (the two cannot be told apart), and no classic block gave
// more. SealedCostRefused: the same, every sealed block asking for more than a
// reader grants (kMostArgon2idCost), so no key was derived for it.
enum class DecryptOutcome {
    PlainText,
    NoBlock,
    NoPassphraseFits,
    DamagedMessage,
    SealedNotOpened,
    SealedCostRefused,
};

// The check block of this passphrase holds a byte sequence that the armour's
// zero escape cannot carry, so no message under it would survive the armour.
class UnusablePassphrase : public std::runtime_error {
public:
    UnusablePassphrase()
        : std::runtime_error("this passphrase cannot be used: its check block cannot be carried by the armour; "
                             "choose another passphrase") {}
};

class Operations {
public:
    // Over the working files in the data folder.
    explicit Operations(WorkingFiles files) : store_(WorkingFilesStore(std::move(files))) {}
    explicit Operations(std::unique_ptr<WorkingStore> store) : store_(std::move(store)) {}

    // Block: ResultList() holds the message block. TooLong: nothing written.
    // `selectedPosition` must be a valid position of `lists`. Throws IoError
    // for a failed working file and UnusablePassphrase (see above).
    EncryptOutcome Encrypt(const LineList& captureList, std::size_t selectedPosition, bool identificationOption,
                           const IdentificationLists& lists);

    // PlainText: ResultList() holds the message text, its envelope whole.
    // `tablePassphrases` are the passphrases of every data row of the table in
    // row order, blank rows included; the first that fits wins.
    //
    // Sealed blocks come first: every reading of every sealed block found by
    // its shape (sealed_block.h), and for each every row of `sealedKeys` (the
    // keys of `tablePassphrases`; without them, the keys are derived here as
    // they are needed, on every core). The first that opens gives the text,
    // in the form a classic envelope would hold it (Windows-1252 when it fits,
    // else the Unicode form; bytes that are not UTF-8 as they are), and
    // SealedRow() the row.
    //
    // Else the classic block: when the block as written gives no message with
    // its envelope whole (no block, no passphrase fits, or a damaged body),
    // the classic blocks are read again as a mail program may have changed
    // them (tolerant_reader.h); the first whole message found wins. Without
    // one: DamagedMessage when some reading's check block fitted (ResultList()
    // is then empty); else, when the text holds a sealed block, its outcome;
    // else the outcome as written, except that a text holding a block found by
    // its shape is no longer NoBlock but NoPassphraseFits. Throws IoError, and
    // what SealedKeyTable::Key throws.
    DecryptOutcome Decrypt(const LineList& captureList, std::span<const SecretText> tablePassphrases,
                           SealedKeyTable* sealedKeys = nullptr);

    // Leaves the working store empty: both working files in place and empty.
    // Throws IoError.
    void ScrubWorkingFiles();

    const LineList& ResultList() const { return resultList_; }
    int PassphraseMismatch() const { return cipher_.PassphraseMismatch; }
    // After PlainText from a sealed block: the position in `tablePassphrases`
    // of the row that opened it; nothing after a classic one.
    std::optional<std::size_t> SealedRow() const { return sealedRow_; }
    // After SealedCostRefused: what the first sealed block asked for.
    Argon2idCost RefusedSealedCost() const { return refusedSealedCost_; }

private:
    // Encrypts the envelope into the working files; true when the armour
    // carries the encrypted file unchanged.
    bool EncryptEnvelope(const LineList& envelope, std::string_view passphrase);

    // Decrypt's sealed half (sealed_decrypt.cpp): nothing when the text holds
    // no sealed block, else PlainText or the sealed outcome of Decrypt.
    std::optional<DecryptOutcome> DecryptSealed(std::string_view capturedText,
                                                std::span<const SecretText> tablePassphrases,
                                                SealedKeyTable* sealedKeys);
    // Decrypt's classic half: the block as written, then as normalised.
    DecryptOutcome DecryptClassic(std::string_view capturedText, std::span<const SecretText> tablePassphrases);
    // Decrypt by the block reader alone.
    DecryptOutcome DecryptAsWritten(std::string_view capturedText, std::span<const SecretText> tablePassphrases);
    // What a decryption leaves for the caller to read, taken and put back whole.
    struct DecryptionResults {
        LineList resultList;
        LineList decryptionList;
        int passphraseMismatch = 0;
    };
    DecryptionResults TakeResults() const { return {resultList_, decryptionList_, cipher_.PassphraseMismatch}; }
    void PutBackResults(DecryptionResults results);

    // Decrypt's fallback on the normalised blocks (tolerant_decrypt.cpp).
    DecryptOutcome DecryptNormalised(std::string_view capturedText, std::span<const SecretText> tablePassphrases,
                                     DecryptOutcome asWritten);

    std::unique_ptr<WorkingStore> store_;
    FileCipher cipher_;
    std::string armourBuffer_;
    LineList resultList_;
    LineList decryptionList_;
    std::optional<std::size_t> sealedRow_;
    Argon2idCost refusedSealedCost_ = {};
};

}  // namespace mv
