#pragma once
// A file opened for binary reads or writes. Every failed operation throws
// IoError naming the file and the reason. The destructor closes a file that is
// still open without reporting: an error is then already on its way.
//
// Data files (the data folder's files and the working files) are opened
// without following a link at their name and only when they are regular files,
// so that nobody who can write the folder redirects a read or a write through a
// link or into a pipe. On POSIX systems the files they create get mode 600
// whatever the umask, and a file opened for writing is set to 600. Files the
// user names as input (OpenInput) are opened as they are.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace mv {

class BinaryFile {
public:
    static BinaryFile OpenForReading(const std::filesystem::path& path);
    // Creates the file, or truncates it, for writing.
    static BinaryFile Create(const std::filesystem::path& path);
    // Creates the file for writing; throws IoError when the name is taken.
    static BinaryFile CreateNew(const std::filesystem::path& path);
    // For writing over the existing bytes from offset 0 without truncating;
    // a missing file is created.
    static BinaryFile OpenForOverwrite(const std::filesystem::path& path);
    // A file named by the user, for reading: links are followed and pipes taken.
    static BinaryFile OpenInput(const std::filesystem::path& path);

    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&&) = delete;
    ~BinaryFile();

    // Reads up to `size` bytes; fewer only at the end of the file.
    std::size_t ReadUpTo(void* data, std::size_t size);
    void Write(const void* data, std::size_t size);
    // Back to offset 0.
    void Rewind();
    // The size in bytes of the open file.
    std::uintmax_t Size();
    // Cuts the open file to 0 bytes.
    void Truncate();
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
