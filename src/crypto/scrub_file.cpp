#include "crypto/scrub_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

#include "common/file_io.h"
#include "common/io_error.h"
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

}  // namespace

void OverwriteInPlace(const std::filesystem::path& path, int passes) {
    const std::uintmax_t size = FileSizeOrZero(path);
    static const std::array<char, kChunkBytes> chunk = PatternChunk();
    BinaryFile file = BinaryFile::OpenForOverwrite(path);
    for (int pass = 0; pass < passes; ++pass) {
        file.Rewind();
        for (std::uintmax_t left = size; left > 0;) {
            const std::size_t count = static_cast<std::size_t>(std::min<std::uintmax_t>(left, kChunkBytes));
            file.Write(chunk.data(), count);
            left -= count;
        }
        file.FlushToDisk();
    }
    file.Close();
}

void ScrubFile(const std::filesystem::path& path) {
    OverwriteInPlace(path, kScrubPasses);
    std::error_code error;
    std::filesystem::resize_file(path, 0, error);
    if (error) throw IoError(path, "cannot truncate: " + error.message());
}

}  // namespace mv
