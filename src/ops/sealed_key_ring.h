#pragma once
// The program's keys of the sealed form: every passphrase of the table
// derived at the default cost in the background, after the store loads and
// after each change of the table, so that a Decrypt finds them ready. A
// change keeps the keys of the passphrases that stayed and derives the rest;
// the keys of passphrases gone are wiped with their old memory, and all of
// them, with the passphrases, when the table is shut or the ring goes.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "common/locked_bytes.h"
#include "common/secret_list.h"
#include "crypto/argon2id_key.h"
#include "ops/sealed_keys.h"

namespace mv {

class SealedKeyRing {
public:
    explicit SealedKeyRing(Argon2idCost cost = kDefaultArgon2idCost) : cost_(cost) {}
    SealedKeyRing(const SealedKeyRing&) = delete;
    SealedKeyRing& operator=(const SealedKeyRing&) = delete;
    // Stops a derivation under way and wipes every key.
    ~SealedKeyRing();

    // The table's passphrases, data rows in order, blank ones included.
    void Derive(std::span<const SecretText> passphrases);
    // Stops a derivation under way and wipes every key and passphrase: the
    // table was shut.
    void Forget();

    struct Status {
        std::size_t done = 0;
        std::size_t total = 0;
        bool Ready() const { return done == total; }
    };
    Status CurrentStatus() const;

    // Whether the ring holds (or derives) the keys of exactly these passphrases.
    bool IsFor(std::span<const SecretText> passphrases) const;

    // The table for the trial: with every key when ready, else (or when the
    // background failed, for want of memory) one that derives what it needs.
    SealedKeyTable Table() const;

private:
    void Stop();

    const Argon2idCost cost_;
    mutable std::mutex mutex_;
    SecretList passphrases_;
    LockedBytes keys_;          // every row's, once `ready_`
    bool ready_ = true;
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> stop_{false};
    std::jthread worker_;
};

}  // namespace mv
