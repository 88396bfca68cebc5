/*
 * Checks how WithoutLeftOut takes features away according to a comma-separated setting.
 */
#include <gtest/gtest.h>

#include "crypto/cpu_features.h"

namespace mv {
namespace {

constexpr CpuFeatures kAll{.ssse3 = true, .sse41 = true, .avx2 = true, .shaExtensions = true};

TEST(CpuFeatures, TheSettingLeavesOutTheNamedFeatures) {
    // Unknown words are passed over, and a trailing space already makes a word unknown. Leaving
    // out SSSE3 takes the other three with it.
    const struct {
        const char* setting;
        CpuFeatures expected;
    } cases[] = {
        {"", kAll},
        {"nosha", {.ssse3 = true, .sse41 = true, .avx2 = true, .shaExtensions = false}},
        {"noavx2", {.ssse3 = true, .sse41 = true, .avx2 = false, .shaExtensions = true}},
        {"nosha,noavx2", {.ssse3 = true, .sse41 = true, .avx2 = false, .shaExtensions = false}},
        {"nossse3", CpuFeatures{}},
        {"fast,nosha", {.ssse3 = true, .sse41 = true, .avx2 = true, .shaExtensions = false}},
        {"nosha ", kAll},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutLeftOut(kAll, c.setting), c.expected) << c.setting;
}

TEST(CpuFeatures, LeavingOutAddsNothing) {
    // Starting from no features shows that a setting can only remove them.
    EXPECT_EQ(WithoutLeftOut(CpuFeatures{}, "nosha,noavx2"), CpuFeatures{});
}

}  // namespace
}  // namespace mv
