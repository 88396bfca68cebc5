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

void SealedKeyRing::Derive(std::vector<std::string> passphrases) {
    Stop();
    const std::lock_guard lock(mutex_);
    // The keys that stay: those of passphrases derived before.
    LockedBytes keys(passphrases.size() * kSealKeySize);
    std::vector<std::size_t> missing;
    for (std::size_t row = 0; row < passphrases.size(); ++row) {
        const auto before = ready_ ? std::find(passphrases_.begin(), passphrases_.end(), passphrases[row])
                                   : passphrases_.end();
        if (before == passphrases_.end()) {
            missing.push_back(row);
            continue;
        }
        const auto from = keys_.data() + static_cast<std::size_t>(before - passphrases_.begin()) * kSealKeySize;
        std::copy(from, from + kSealKeySize, keys.data() + row * kSealKeySize);
    }
    passphrases_ = std::move(passphrases);
    keys_ = std::move(keys);
    done_ = passphrases_.size() - missing.size();
    ready_ = missing.empty();
    if (ready_) return;

    std::vector<std::string> toDerive;
    for (const std::size_t row : missing) toDerive.push_back(passphrases_[row]);
    worker_ = std::jthread([this, missing = std::move(missing), toDerive = std::move(toDerive)] {
        const std::size_t kept = done_;
        std::optional<LockedBytes> derived;
        try {
            derived = DeriveSealedKeys(toDerive, cost_, [&](std::size_t done, std::size_t) { done_ = kept + done; },
                                       &stop_);
        } catch (const std::exception&) {
            // Stopped, or no memory to spare: the trial derives what it needs itself.
        }
        const std::lock_guard workerLock(mutex_);
        if (!derived) {
            done_ = passphrases_.size();
            return;
        }
        for (std::size_t i = 0; i < missing.size(); ++i) {
            std::copy_n(derived->data() + i * kSealKeySize, kSealKeySize, keys_.data() + missing[i] * kSealKeySize);
        }
        ready_ = true;
    });
}

SealedKeyRing::Status SealedKeyRing::CurrentStatus() const {
    const std::lock_guard lock(mutex_);
    return {done_, passphrases_.size()};
}

bool SealedKeyRing::IsFor(const std::vector<std::string>& passphrases) const {
    const std::lock_guard lock(mutex_);
    return passphrases_ == passphrases;
}

SealedKeyTable SealedKeyRing::Table() const {
    const std::lock_guard lock(mutex_);
    if (!ready_ || passphrases_.empty()) return SealedKeyTable(passphrases_);
    LockedBytes keys(keys_.size());
    std::copy(keys_.bytes().begin(), keys_.bytes().end(), keys.data());
    return SealedKeyTable(passphrases_, cost_, std::move(keys));
}

}  // namespace mv
