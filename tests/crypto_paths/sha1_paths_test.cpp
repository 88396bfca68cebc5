/*
 * Tests the SHA-1 compression paths one by one, and then the rules for choosing among them. The
 * parameterised tests call each path by name, so the slower ones are checked too on a processor
 * that would use a faster one. Known answers prove the whole digest, and random blocks compare
 * each path with the portable one. The dispatch tests work on feature sets alone, without
 * compressing anything.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "crypto/sha1_compress.h"
#include "support/hex.h"
#include "support/sha1_known_answers.h"

namespace mv {
namespace {

// The chaining words with which SHA-1 starts every message.
constexpr std::uint32_t kInitialChain[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

// These names also become part of the test names below, where GoogleTest wants them unique and
// made of letters, digits or underscores.
std::string PathName(Sha1Path path) {
    switch (path) {
        case Sha1Path::kPortable: return "Portable";
        case Sha1Path::kSsse3: return "Ssse3";
        case Sha1Path::kAvx2: return "Avx2";
        case Sha1Path::kShaExtensions: return "ShaExtensions";
    }
    return "Unknown";
}

// The whole SHA-1 of a message through one compression path: the padding of
// FIPS 180-1 done here, all blocks handed over in one call.
std::string DigestWith(Sha1Path path, const std::string& message) {
    std::vector<std::uint8_t> padded(message.begin(), message.end());
    // One marker byte, then zeros up to 56 modulo 64, which leaves room for the 8 length bytes. A
    // 3-byte message fills one block; one of 56 bytes has 57 with the marker, runs on to 120 and
    // takes two blocks.
    padded.push_back(0x80);
    while (padded.size() % 64 != 56) padded.push_back(0);
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    // The length is in bits, highest byte first: for "abc" the last byte is 24, or 0x18.
    for (int shift = 56; shift >= 0; shift -= 8) padded.push_back(static_cast<std::uint8_t>(bits >> shift));
    std::uint32_t chain[5];
    // The compression updates the chaining words in place, so it gets a copy of the constants.
    std::memcpy(chain, kInitialChain, sizeof chain);
    Sha1CompressWith(path, chain, padded.data(), padded.size() / 64);
    std::string digest;
    for (std::uint32_t word : chain) {
        // Words go out highest byte first, so 0x67452301 becomes the bytes 67 45 23 01.
        for (int shift = 24; shift >= 0; shift -= 8) digest += static_cast<char>(word >> shift);
    }
    return digest;
}

class Sha1PathTest : public testing::TestWithParam<Sha1Path> {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, which would otherwise execute
        // instructions the processor does not have.
        if (!Sha1PathRuns(GetParam(), DetectedCpuFeatures())) GTEST_SKIP() << "this processor lacks the instructions";
    }
};

TEST_P(Sha1PathTest, GivesTheKnownAnswers) {
    // The 15,626 blocks of the million a's are taken in pairs by the two-block paths.
    for (const auto& c : test::Sha1KnownAnswers()) {
        // The million bytes fill 15,625 blocks exactly and the padding adds one more, so the count
        // is even and no block is left over from the pairs.
        EXPECT_EQ(test::ToHex(DigestWith(GetParam(), c.message)), test::ToHex(test::FromHex(c.digest)))
            << c.message.substr(0, 60);
    }
}

TEST_P(Sha1PathTest, AgreesWithThePortablePathOnRandomBlocks) {
    // Every count from 1 to 9 blocks: odd and even counts for the paths that
    // take blocks in groups, from random chaining words.
    std::mt19937 random(3);
    for (std::size_t blocks = 1; blocks <= 9; ++blocks) {
        std::vector<std::uint8_t> data(blocks * 64);
        for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random());
        std::uint32_t expected[5], actual[5];
        // Both arrays get the same random words, so a path that ignored its incoming chain would
        // show up.
        for (int i = 0; i < 5; ++i) expected[i] = actual[i] = static_cast<std::uint32_t>(random());
        // The portable path is the reference. When it is itself the parameter, this only compares
        // it with itself, and the known answers are its real check.
        Sha1CompressPortable(expected, data.data(), blocks);
        Sha1CompressWith(GetParam(), actual, data.data(), blocks);
        EXPECT_EQ(0, std::memcmp(expected, actual, sizeof expected)) << blocks << " blocks";
    }
}

// A new path has to be added here and in PathName, or it stays untested by the suite.
INSTANTIATE_TEST_SUITE_P(EveryPath, Sha1PathTest,
                         testing::Values(Sha1Path::kPortable, Sha1Path::kSsse3, Sha1Path::kAvx2,
                                         Sha1Path::kShaExtensions),
                         [](const testing::TestParamInfo<Sha1Path>& path) { return PathName(path.param); });

TEST(Sha1Dispatch, LeavesOutThePathsOfMissingFeatures) {
    const CpuFeatures noSha{.ssse3 = true, .sse41 = true, .avx2 = true, .shaExtensions = false};
    EXPECT_FALSE(Sha1PathRuns(Sha1Path::kShaExtensions, noSha));
    EXPECT_TRUE(Sha1PathRuns(Sha1Path::kAvx2, noSha));
    const CpuFeatures shaWithoutSse41{.ssse3 = true, .sse41 = false, .avx2 = false, .shaExtensions = true};
    // The SHA extensions alone are not enough: that path also needs SSE4.1.
    EXPECT_FALSE(Sha1PathRuns(Sha1Path::kShaExtensions, shaWithoutSse41));
    EXPECT_TRUE(Sha1PathRuns(Sha1Path::kPortable, CpuFeatures{}));
    EXPECT_FALSE(Sha1PathRuns(Sha1Path::kSsse3, CpuFeatures{}));
}

TEST(Sha1Dispatch, ChoosesTheFastestPathThatRunsWithTheFeaturesInUse) {
    const Sha1Path chosen = FastestSha1Path();
    EXPECT_TRUE(Sha1PathRuns(chosen, CpuFeaturesInUse()));
    // Steps through the enumerators above the chosen one and expects that none of them can run.
    // This needs Sha1Path to be numbered without gaps from slowest to fastest, with kShaExtensions
    // last. If that one was chosen, the loop does nothing.
    for (Sha1Path faster = chosen; faster != Sha1Path::kShaExtensions;) {
        faster = static_cast<Sha1Path>(static_cast<int>(faster) + 1);
        EXPECT_FALSE(Sha1PathRuns(faster, CpuFeaturesInUse())) << PathName(faster);
    }
}

}  // namespace
}  // namespace mv
