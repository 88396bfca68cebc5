#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crypto/check_block.h"
#include "support/hex.h"

namespace mv {
namespace {

using test::ToHex;

std::vector<SecretText> Passphrases(std::size_t count) {
    std::vector<SecretText> passphrases;
    for (std::size_t i = 0; i < count; ++i) passphrases.push_back("passphrase " + std::to_string(i));
    return passphrases;
}

TEST(FindFittingPassphrase, FindsTheFitAnywhereInALongList) {
    // Long enough to be shared over the cores; the fits fall in different groups and stripes.
    const std::vector<SecretText> passphrases = Passphrases(1000);
    for (std::size_t fit : {0u, 3u, 5u, 517u, 998u, 999u}) {
        EXPECT_EQ(FindFittingPassphrase(passphrases, CheckBlockFor(passphrases[fit])), fit);
    }
}

TEST(FindFittingPassphrase, LowestIndexWinsAmongDuplicates) {
    const struct {
        std::size_t count;
        std::vector<std::size_t> copies;  // where the fitting passphrase stands
    } cases[] = {
        {10, {1, 2}},             // one group
        {10, {5, 9}},             // the later in a partial group
        {200, {6, 9, 150}},       // neighbouring groups, searched by different threads
        {200, {130, 131, 199}},
        {1000, {999, 998}},       // listed out of order on purpose: 998 is expected
    };
    for (const auto& c : cases) {
        std::vector<SecretText> passphrases = Passphrases(c.count);
        for (std::size_t at : c.copies) passphrases[at] = "the fitting one";
        std::size_t lowest = c.copies[0];
        for (std::size_t at : c.copies) lowest = std::min(lowest, at);
        EXPECT_EQ(FindFittingPassphrase(passphrases, CheckBlockFor("the fitting one")), lowest)
            << c.count << " passphrases";
    }
}

TEST(FindFittingPassphrase, NoneFits) {
    const CheckBlock elsewhere = CheckBlockFor("not in the list");
    for (std::size_t count : {0u, 1u, 5u, 64u, 301u}) {
        const std::vector<SecretText> passphrases = Passphrases(count);
        EXPECT_EQ(FindFittingPassphrase(passphrases, elsewhere), std::nullopt) << count << " passphrases";
    }
}

}  // namespace
}  // namespace mv
