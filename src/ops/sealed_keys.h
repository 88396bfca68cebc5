#pragma once
// The sealed form's keys of a table's passphrases. A key costs Argon2id's
// memory and passes, so each passphrase's key is derived once per cost, on
// every core, and kept in locked memory until the table changes or the
// object goes.

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "common/locked_bytes.h"
#include "common/secret_list.h"
#include "crypto/argon2id_key.h"

namespace mv {

// Called from the deriving threads with the number of keys done so far and
// the number in all.
using KeyProgress = std::function<void(std::size_t done, std::size_t total)>;

// The keys of `passphrases` at `cost`, one after the other in one locked
// allocation of 32 bytes each, derived on every core. Throws as
// DeriveArgon2idKey does (the first failure of any thread), and
// std::runtime_error when `stop` turns true before every key is done.
LockedBytes DeriveSealedKeys(std::span<const SecretText> passphrases, Argon2idCost cost,
                             const KeyProgress& progress = {}, const std::atomic<bool>* stop = nullptr);

class SealedKeyTable {
public:
    // The passphrases of the table's data rows in row order, blank rows
    // included (an empty passphrase has a key like any other).
    explicit SealedKeyTable(SecretList passphrases) : passphrases_(std::move(passphrases)) {}
    // With the keys of every row at `cost` already derived (as DeriveSealedKeys gives them).
    SealedKeyTable(SecretList passphrases, Argon2idCost cost, LockedBytes keys);

    std::size_t RowCount() const { return passphrases_.values.size(); }

    // The key of row `row` at `cost`, deriving every row's key at that cost
    // the first time it is asked for. Throws as DeriveSealedKeys does.
    std::span<const unsigned char> Key(std::size_t row, Argon2idCost cost);

private:
    struct CostOrder {
        bool operator()(Argon2idCost a, Argon2idCost b) const {
            return std::tie(a.memory_kib, a.passes) < std::tie(b.memory_kib, b.passes);
        }
    };

    SecretList passphrases_;
    std::map<Argon2idCost, LockedBytes, CostOrder> keys_;
};

}  // namespace mv
