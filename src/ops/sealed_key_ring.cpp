#include "ops/sealed_key_ring.h"

#include <algorithm>
#include <optional>

#include "crypto/argon2id_key.h"

namespace mv {

SealedKeyRing::~SealedKeyRing() { Stop(); }

void SealedKeyRing::Stop() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    stop_ = false;
}

void SealedKeyRing::Derive(std::span<const SecretText> passphrases) {
    Stop();
    const std::lock_guard lock(mutex_);
    const std::vector<SecretText>& before = passphrases_.values;
    // The keys that stay: those of passphrases derived before.
    LockedBytes keys(passphrases.size() * kSealKeySize);
    std::vector<std::size_t> missing;
    for (std::size_t row = 0; row < passphrases.size(); ++row) {
        const auto kept = ready_ ? std::find(before.begin(), before.end(), passphrases[row]) : before.end();
        if (kept == before.end()) {
            missing.push_back(row);
            continue;
        }
        const auto from = keys_.data() + static_cast<std::size_t>(kept - before.begin()) * kSealKeySize;
        std::copy(from, from + kSealKeySize, keys.data() + row * kSealKeySize);
    }
    passphrases_ = CopyOf(passphrases);
    keys_ = std::move(keys);
    done_ = passphrases.size() - missing.size();
    ready_ = missing.empty();
    if (ready_) return;

    SecretList toDerive;
    for (const std::size_t row : missing) toDerive.values.push_back(passphrases[row]);
    worker_ = std::jthread([this, missing = std::move(missing), toDerive = std::move(toDerive)] {
        const std::size_t kept = done_;
        std::optional<LockedBytes> derived;
        try {
            derived = DeriveSealedKeys(toDerive.values, cost_,
                                       [&](std::size_t done, std::size_t) { done_ = kept + done; }, &stop_);
        } catch (const std::exception&) {
            // Stopped, or no memory to spare: the trial derives what it needs itself.
        }
        const std::lock_guard workerLock(mutex_);
        if (!derived) {
            done_ = passphrases_.values.size();
            return;
        }
        for (std::size_t i = 0; i < missing.size(); ++i) {
            std::copy_n(derived->data() + i * kSealKeySize, kSealKeySize, keys_.data() + missing[i] * kSealKeySize);
        }
        ready_ = true;
    });
}

void SealedKeyRing::Forget() {
    Stop();
    const std::lock_guard lock(mutex_);
    passphrases_ = {};
    keys_ = {};
    done_ = 0;
    ready_ = true;
}

SealedKeyRing::Status SealedKeyRing::CurrentStatus() const {
    const std::lock_guard lock(mutex_);
    return {done_, passphrases_.values.size()};
}

bool SealedKeyRing::IsFor(std::span<const SecretText> passphrases) const {
    const std::lock_guard lock(mutex_);
    return std::equal(passphrases_.values.begin(), passphrases_.values.end(), passphrases.begin(), passphrases.end());
}

SealedKeyTable SealedKeyRing::Table() const {
    const std::lock_guard lock(mutex_);
    if (!ready_ || passphrases_.values.empty()) return SealedKeyTable(CopyOf(passphrases_.values));
    LockedBytes keys(keys_.size());
    std::copy(keys_.bytes().begin(), keys_.bytes().end(), keys.data());
    return SealedKeyTable(CopyOf(passphrases_.values), cost_, std::move(keys));
}

}  // namespace mv
