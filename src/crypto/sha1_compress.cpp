#include "crypto/sha1_compress.h"

namespace mv {

namespace {

using Sha1CompressFunction = void (*)(std::uint32_t[5], const std::uint8_t*, std::size_t);

Sha1CompressFunction FunctionOf(Sha1Path path) {
    switch (path) {
        case Sha1Path::kSsse3: return Sha1CompressSsse3;
        case Sha1Path::kAvx2: return Sha1CompressAvx2;
        case Sha1Path::kShaExtensions: return Sha1CompressShaNi;
        case Sha1Path::kPortable: break;
    }
    return Sha1CompressPortable;
}

}  // namespace

bool Sha1PathRuns(Sha1Path path, const CpuFeatures& features) {
    switch (path) {
        case Sha1Path::kPortable: return true;
        case Sha1Path::kSsse3: return features.ssse3;
        case Sha1Path::kAvx2: return features.avx2;
        case Sha1Path::kShaExtensions: return features.shaExtensions && features.ssse3 && features.sse41;
    }
    return false;
}

Sha1Path FastestSha1Path() {
    static const Sha1Path fastest = [] {
        for (Sha1Path path : {Sha1Path::kShaExtensions, Sha1Path::kAvx2, Sha1Path::kSsse3}) {
            if (Sha1PathRuns(path, CpuFeaturesInUse())) return path;
        }
        return Sha1Path::kPortable;
    }();
    return fastest;
}

void Sha1Compress(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount) {
    static const Sha1CompressFunction compress = FunctionOf(FastestSha1Path());
    compress(chain, blocks, blockCount);
}

void Sha1CompressWith(Sha1Path path, std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount) {
    FunctionOf(path)(chain, blocks, blockCount);
}

}  // namespace mv
