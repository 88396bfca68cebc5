#include "common/binary_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/io_error.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace mv {

namespace {

std::string ErrnoText() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

std::FILE* OpenStdio(const std::filesystem::path& path, const char* mode) {
    errno = 0;
#ifdef _WIN32
    // The wide form reaches every file name, not only those of the ANSI code page.
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

int SyncToDevice(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

}  // namespace

BinaryFile BinaryFile::OpenForReading(const std::filesystem::path& path) {
    std::FILE* file = OpenStdio(path, "rb");
    if (file == nullptr) throw IoError(path, "cannot open for reading: " + ErrnoText());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::Create(const std::filesystem::path& path) {
    std::FILE* file = OpenStdio(path, "wb");
    if (file == nullptr) throw IoError(path, "cannot create: " + ErrnoText());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::OpenForOverwrite(const std::filesystem::path& path) {
    std::FILE* file = OpenStdio(path, "r+b");
    if (file == nullptr && errno == ENOENT) file = OpenStdio(path, "wb");
    if (file == nullptr) throw IoError(path, "cannot open for writing: " + ErrnoText());
    return BinaryFile(file, path);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)) {}

BinaryFile::~BinaryFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void BinaryFile::Fail(const char* what) const { throw IoError(path_, std::string(what) + ": " + ErrnoText()); }

std::size_t BinaryFile::ReadUpTo(void* data, std::size_t size) {
    errno = 0;
    const std::size_t count = std::fread(data, 1, size, file_);
    if (count < size && std::ferror(file_)) Fail("cannot read");
    return count;
}

void BinaryFile::Write(const void* data, std::size_t size) {
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size) Fail("cannot write");
}

void BinaryFile::Rewind() {
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0) Fail("cannot seek");
}

void BinaryFile::FlushToDisk() {
    errno = 0;
    if (std::fflush(file_) != 0 || SyncToDevice(file_) != 0) Fail("cannot flush to disk");
}

void BinaryFile::Close() {
    errno = 0;
    const int result = std::fclose(std::exchange(file_, nullptr));
    if (result != 0) Fail("cannot close");
}

}  // namespace mv
