#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "common/file_io.h"
#include "crypto/scrub_file.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::TempDir;

// The file's identity on its file system: unchanged when it is written in place.
auto FileIdentity(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.string().c_str(), &status), 0);
    return std::pair(status.st_dev, status.st_ino);
}

TEST(ScrubFile, LeavesAnEmptyFileInPlace) {
    TempDir dir;
    const struct {
        const char* name;
        std::size_t size;  // 0 for no file at all
    } cases[] = {{"missing.mvd", 0}, {"empty.mvd", 0}, {"small.mvd", 10}, {"large.mvd", 100000}};
    for (const auto& c : cases) {
        const auto path = dir / c.name;
        if (std::string_view(c.name) != "missing.mvd") WriteFile(path, std::string(c.size, 'p'));
        ScrubFile(path);
        EXPECT_TRUE(std::filesystem::exists(path)) << c.name;
        EXPECT_EQ(std::filesystem::file_size(path), 0u) << c.name;
    }
}

TEST(ScrubFile, OverwritesTheOldBytesInPlace) {
    TempDir dir;
    const auto path = dir / "source.mvd";
    // 8200 bytes: more than one chunk of pattern, and not a multiple of 3.
    WriteFile(path, std::string(8200, 'p'));
    const auto identityBefore = FileIdentity(path);

    OverwriteInPlace(path, 2);

    EXPECT_EQ(FileIdentity(path), identityBefore);
    const std::string content = ReadFile(path);
    ASSERT_EQ(content.size(), 8200u);
    for (std::size_t i = 0; i < content.size(); ++i) {
        ASSERT_EQ(content[i], "\xFF\r\n"[i % 3]) << "byte " << i;
    }
}

TEST(ScrubFile, UnwritableFileThrows) {
    TempDir dir;
    // A folder cannot be opened as a file for writing.
    EXPECT_THROW(ScrubFile(dir.path()), IoError);
}

}  // namespace
}  // namespace mv
