#include "ops/sealed_keys.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "crypto/sealed_message.h"

namespace mv {

LockedBytes DeriveSealedKeys(std::span<const SecretText> passphrases, Argon2idCost cost,
                             const KeyProgress& progress, const std::atomic<bool>* stop) {
    // Refused before any thread takes memory for it.
    if (!IsAcceptableArgon2idCost(cost)) static_cast<void>(DeriveArgon2idKey({}, kSealedSalt, cost));
    if (passphrases.empty()) return {};
    LockedBytes keys(passphrases.size() * kSealKeySize);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto derive = [&] {
        for (std::size_t row = next++; row < passphrases.size(); row = next++) {
            if (stop && *stop) return;
            try {
                const LockedBytes key = DeriveSealedKey(passphrases[row], cost);
                std::copy(key.bytes().begin(), key.bytes().end(), keys.data() + row * kSealKeySize);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
                next = passphrases.size();
                return;
            }
            const std::size_t finished = ++done;
            if (progress) progress(finished, passphrases.size());
        }
    };
    // Each thread holds one key's memory at a time: a core's worth each.
    const std::size_t threadCount =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), passphrases.size());
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threadCount; ++t) helpers.emplace_back(derive);
        derive();
    }
    if (failure) std::rethrow_exception(failure);
    if (done != passphrases.size()) throw std::runtime_error("the derivation of the keys was stopped");
    return keys;
}

SealedKeyTable::SealedKeyTable(SecretList passphrases, Argon2idCost cost, LockedBytes keys)
    : passphrases_(std::move(passphrases)) {
    if (keys.size() != RowCount() * kSealKeySize) throw std::invalid_argument("one key for every row");
    keys_.emplace(cost, std::move(keys));
}

std::span<const unsigned char> SealedKeyTable::Key(std::size_t row, Argon2idCost cost) {
    auto found = keys_.find(cost);
    if (found == keys_.end()) found = keys_.emplace(cost, DeriveSealedKeys(passphrases_.values, cost)).first;
    return found->second.bytes().subspan(row * kSealKeySize, kSealKeySize);
}

}  // namespace mv
