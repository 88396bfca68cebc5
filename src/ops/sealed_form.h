#pragma once
// Encrypting a message text in the sealed form, and the trial of a table's
// keys on the sealed blocks of a captured text. The text is UTF-8, its lines
// each followed by CR LF; the message limit is that of the classic form, in
// bytes of UTF-8, line breaks not counted.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "common/line_list.h"
#include "crypto/argon2id_key.h"
#include "crypto/sealed_message.h"
#include "ops/operations.h"
#include "ops/sealed_keys.h"

namespace mv {

struct SealedEncryption {
    EncryptOutcome outcome;
    LineList block = {};  // Block only
};

// The sealed block of `utf8Lines` under a passphrase's key derived at `cost`
// (DeriveSealedKey), with fresh random content key and nonces, naming
// `identification` when given. TooLong writes nothing.
SealedEncryption EncryptSealed(const LineList& utf8Lines, std::span<const unsigned char> passphraseKey,
                               Argon2idCost cost, std::optional<std::string_view> identification);
// The same with the random values given (the test vectors).
SealedEncryption EncryptSealed(const LineList& utf8Lines, std::span<const unsigned char> passphraseKey,
                               Argon2idCost cost, std::optional<std::string_view> identification,
                               const SealingRandom& random);

enum class SealedTrialOutcome {
    Opened,         // `row` opened the first sealed block that any row opens
    NoSealedBlock,  // the text holds no sealed block: read it as classic
    NoneOpens,      // no row's key opens any of them, or they were changed
    CostRefused,    // every sealed block asks for more than a reader grants
};

struct SealedTrial {
    SealedTrialOutcome outcome;
    std::size_t row = 0;       // Opened: the first row, in row order, that opens it
    LineList utf8Lines = {};   // Opened: the message text
    Argon2idCost refusedCost = {};  // CostRefused: what the first block asked for
};

// Tries every sealed block of the text in order, and for each every row of
// `keys` in row order; a block whose cost lies beyond kMostArgon2idCost is
// passed over before any key is derived for it. Throws as SealedKeyTable::Key.
SealedTrial TrySealedBlocks(std::string_view capturedText, SealedKeyTable& keys);

}  // namespace mv
