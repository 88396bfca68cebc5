#pragma once
// The instruction-set features that the cipher core's fast paths choose from.
// Each fast path is used only when its features are present and the operating
// system saves the registers they use.

#include <string_view>

namespace mv {

struct CpuFeatures {
    bool ssse3 = false;
    bool sse41 = false;
    bool avx2 = false;  // with BMI1, BMI2 and the operating system's support of the 256-bit registers
    bool shaExtensions = false;

    bool operator==(const CpuFeatures&) const = default;
};

// What this processor offers.
CpuFeatures DetectedCpuFeatures();

// `detected` less the features that `setting` leaves out: a comma-separated
// list of the words nosha (the SHA extensions), noavx2 and nossse3 (which also
// leaves out what needs it). Unknown words are ignored.
CpuFeatures WithoutLeftOut(CpuFeatures detected, std::string_view setting);

// The features the fast paths may use: the detected ones less those left out by
// the environment variable MARROWVANE_CPU, read once. Leaving features out
// measures or tests, on one machine, how the program runs on processors that
// lack them.
const CpuFeatures& CpuFeaturesInUse();

}  // namespace mv
