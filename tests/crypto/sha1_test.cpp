/*
 * Checks the digests of TDCP_sha1 and the order of calls it demands: Start, then any number of
 * additions, then Finish. Outside that span its operations throw EDCP_hash, and a second Start
 * drops what was added before. The digest must not depend on how a message is divided among the
 * additions.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/dcp_sha1.h"
#include "sha1_of.h"
#include "support/hex.h"
#include "support/random_bytes.h"
#include "support/sha1_known_answers.h"

namespace mv {
namespace {

using test::FromHex;
using test::RandomBytes;
using test::Sha1;
using test::ToHex;

TEST(Sha1, KnownAnswers) {
    for (const auto& c : test::Sha1KnownAnswers()) {
        // The expected digest goes through FromHex and ToHex so that both sides are written the
        // same way. Only the first 60 characters of a message are shown, as one has a million.
        EXPECT_EQ(ToHex(Sha1(c.message)), ToHex(FromHex(c.digest))) << c.message.substr(0, 60);
    }
}

TEST(Sha1, Properties) {
    TDCP_sha1 hash;
    EXPECT_EQ(hash.Id(), 2);
    EXPECT_EQ(hash.Algorithm(), "SHA1");
    EXPECT_EQ(hash.HashSize(), 160);
}

TEST(Sha1, UnstartedHashRefusesEveryOperation) {
    TDCP_sha1 hash;
    std::uint8_t digest[20];
    // Accepts any callable and wants both the exception type and the exact text. An exception of
    // another type passes the catch and fails the test.
    const auto expectRefused = [](auto operation) {
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const EDCP_hash& error) {
            EXPECT_STREQ(error.what(), "Hash not initialized");
        }
    };
    expectRefused([&] { hash.Add("x", 1); });
    // Adding nothing is refused as well: an empty addition must not slip past the check for Start.
    expectRefused([&] { hash.Add("", 0); });
    expectRefused([&] { hash.AddText(""); });
    expectRefused([&] { hash.Finish(digest); });
    // Finish leaves the hash unstarted.
    hash.Start();
    // Finishing without any addition is allowed and gives the digest of the empty message.
    hash.Finish(digest);
    EXPECT_FALSE(hash.Started());
    expectRefused([&] { hash.Finish(digest); });
}

TEST(Sha1, StartAgainBeginsAnew) {
    TDCP_sha1 hash;
    hash.Start();
    hash.AddText("something else entirely");
    hash.Start();
    hash.AddText("abc");
    std::string digest(20, '\0');
    hash.Finish(digest.data());
    // This is the published SHA-1 of "abc" alone, so nothing of the text before the second Start
    // may remain.
    EXPECT_EQ(ToHex(digest), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Sha1, AddsInPiecesEqualOneAdd) {
    std::mt19937 random(2);
    const std::string message = RandomBytes(random, 200);
    const std::string whole = Sha1(message);
    for (std::size_t first = 0; first <= message.size(); ++first) {
        for (std::size_t second : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}}) {
            // Keeps the second piece inside the message. With 180 bytes first and 63 wanted, it
            // shrinks to 20 and the third piece is empty. The sizes lie around the 64-byte block,
            // so 1 and then 63 bytes fill one exactly.
            second = std::min(second, message.size() - first);
            TDCP_sha1 hash;
            hash.Start();
            hash.Add(message.data(), static_cast<std::uint32_t>(first));
            hash.Add(message.data() + first, static_cast<std::uint32_t>(second));
            hash.Add(message.data() + first + second, static_cast<std::uint32_t>(message.size() - first - second));
            std::string digest(20, '\0');
            hash.Finish(digest.data());
            ASSERT_EQ(ToHex(digest), ToHex(whole)) << "pieces " << first << " + " << second;
        }
    }
}

}  // namespace
}  // namespace mv
