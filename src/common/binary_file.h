#pragma once
// A file opened for binary reads or writes. Every failed operation throws
// IoError naming the file and the reason. The destructor closes a file that is
// still open without reporting: an error is then already on its way.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace mv {

class BinaryFile {
public:
    static BinaryFile OpenForReading(const std::filesystem::path& path);
    // Creates the file, or truncates it, for writing.
    static BinaryFile Create(const std::filesystem::path& path);
    // For writing over the existing bytes from offset 0 without truncating;
    // a missing file is created.
    static BinaryFile OpenForOverwrite(const std::filesystem::path& path);

    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&&) = delete;
    ~BinaryFile();

    // Reads up to `size` bytes; fewer only at the end of the file.
    std::size_t ReadUpTo(void* data, std::size_t size);
    void Write(const void* data, std::size_t size);
    // Back to offset 0.
    void Rewind();
    // Pushes what was written through the library's and the system's caches
    // to the storage device.
    void FlushToDisk();
    void Close();

private:
    BinaryFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    [[noreturn]] void Fail(const char* what) const;

    std::FILE* file_;
    std::filesystem::path path_;
};

}  // namespace mv
