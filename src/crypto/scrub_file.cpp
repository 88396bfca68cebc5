#include "crypto/scrub_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/binary_file.h"

namespace mv {

namespace {

constexpr int kScrubPasses = 36;
constexpr char kPattern[] = {'\xFF', '\r', '\n'};
// A whole number of patterns, so that each chunk continues where the last ended.
constexpr std::size_t kChunkBytes = sizeof kPattern * 2730;

std::array<char, kChunkBytes> PatternChunk() {
    std::array<char, kChunkBytes> chunk;
    for (std::size_t i = 0; i < kChunkBytes; ++i) chunk[i] = kPattern[i % sizeof kPattern];
    return chunk;
}

void OverwriteOpenFile(BinaryFile& file, int passes) {
    const std::uintmax_t size = file.Size();
    static const std::array<char, kChunkBytes> chunk = PatternChunk();
    for (int pass = 0; pass < passes; ++pass) {
        file.Rewind();
        for (std::uintmax_t left = size; left > 0;) {
            const std::size_t count = static_cast<std::size_t>(std::min<std::uintmax_t>(left, kChunkBytes));
            file.Write(chunk.data(), count);
            left -= count;
        }
        file.FlushToDisk();
    }
}

}  // namespace

void OverwriteInPlace(const std::filesystem::path& path, int passes) {
    BinaryFile file = BinaryFile::OpenForOverwrite(path);
    OverwriteOpenFile(file, passes);
    file.Close();
}

void ScrubFile(const std::filesystem::path& path) {
    // One open from the first pass to the truncation: the same file throughout.
    BinaryFile file = BinaryFile::OpenForOverwrite(path);
    OverwriteOpenFile(file, kScrubPasses);
    file.Truncate();
    file.FlushToDisk();
    file.Close();
}

}  // namespace mv
