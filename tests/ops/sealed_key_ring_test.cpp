// The program's keys, derived in the background: ready with every row's key,
// kept for the passphrases that stay when the table changes, and stopped
// without waiting for the rest when the ring goes.
#include "ops/sealed_key_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "crypto/sealed_message.h"

namespace mv {
namespace {

constexpr Argon2idCost kCheapCost{8, 1};

bool WaitUntilReady(const SealedKeyRing& ring) {
    for (int i = 0; i < 3000 && !ring.CurrentStatus().Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ring.CurrentStatus().Ready();
}

bool HoldsKeysOf(SealedKeyTable table, const std::vector<SecretText>& passphrases, Argon2idCost cost) {
    for (std::size_t row = 0; row < passphrases.size(); ++row) {
        const LockedBytes alone = DeriveSealedKey(passphrases[row], cost);
        const std::span<const unsigned char> key = table.Key(row, cost);
        if (!std::equal(key.begin(), key.end(), alone.bytes().begin(), alone.bytes().end())) return false;
    }
    return true;
}

TEST(SealedKeyRing, EveryRowsKeyIsReadyAfterTheBackgroundAndAfterAChange) {
    SealedKeyRing ring(kCheapCost);
    std::vector<SecretText> rows = {"alice's", "", "bob's", "carol's"};
    ring.Derive(rows);
    ASSERT_TRUE(WaitUntilReady(ring));
    EXPECT_EQ(ring.CurrentStatus().total, 4u);
    EXPECT_TRUE(HoldsKeysOf(ring.Table(), rows, kCheapCost));

    rows = {"bob's", "dave's", "alice's"};
    ring.Derive(rows);
    EXPECT_GE(ring.CurrentStatus().done, 2u) << "the keys of passphrases that stayed are kept";
    ASSERT_TRUE(WaitUntilReady(ring));
    EXPECT_TRUE(HoldsKeysOf(ring.Table(), rows, kCheapCost));
}

TEST(SealedKeyRing, ANewTableReplacesADerivationUnderWay) {
    std::vector<SecretText> many;
    for (int i = 0; i < 500; ++i) many.push_back("passphrase " + std::to_string(i));
    SealedKeyRing ring({1024, 1});
    ring.Derive(many);
    ring.Derive(std::vector<SecretText>{"only one"});
    ASSERT_TRUE(WaitUntilReady(ring));
    EXPECT_EQ(ring.CurrentStatus().total, 1u);
    EXPECT_TRUE(HoldsKeysOf(ring.Table(), {"only one"}, {1024, 1}));
    ring.Derive(many);  // and the ring goes while this runs
}

TEST(SealedKeyRing, AStoppedDerivationGivesNoKeys) {
    const std::atomic<bool> stop{true};
    EXPECT_THROW(DeriveSealedKeys(std::vector<SecretText>{"a", "b"}, kCheapCost, {}, &stop), std::runtime_error);
}

}  // namespace
}  // namespace mv
