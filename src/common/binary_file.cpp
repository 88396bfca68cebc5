#include "common/binary_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "common/data_file_open.h"
#include "common/io_error.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mv {

namespace {

std::FILE* OpenStdio(const std::filesystem::path& path, const char* mode) {
    // Cleared first, here and in the operations below, so that a call which fails without setting
    // errno is not reported with the cause of an older failure.
    errno = 0;
#ifdef _WIN32
    // The wide form reaches every file name, not only those of the ANSI code page.
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

const char* StdioModeFor(DataFileAccess access) {
    switch (access) {
        case DataFileAccess::Read: return "rb";
        case DataFileAccess::Write: return "r+b";
        // On POSIX the emptying or exclusive creation happens when the descriptor is opened;
        // fdopen with "wb" truncates nothing.
        case DataFileAccess::Truncate:
        case DataFileAccess::CreateNew: return "wb";
    }
    return "rb";
}

std::FILE* OpenData(const std::filesystem::path& path, DataFileAccess access) {
#ifdef _WIN32
    RefuseLinkOrFolderAt(path);
    if (access == DataFileAccess::Write) {
        // "r+b" does not create: a missing file is created first.
        std::FILE* file = OpenStdio(path, "r+b");
        return file != nullptr || errno != ENOENT ? file : OpenStdio(path, "wb");
    }
    if (access == DataFileAccess::CreateNew) {
        int descriptor = -1;
        errno = _wsopen_s(&descriptor, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO,
                          _S_IREAD | _S_IWRITE);
        return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
    }
    return OpenStdio(path, StdioModeFor(access));
#else
    const int descriptor = OpenDataFile(path, access);
    std::FILE* file = ::fdopen(descriptor, StdioModeFor(access));
    if (file == nullptr) ::close(descriptor);
    return file;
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
    std::FILE* file = OpenData(path, DataFileAccess::Read);
    if (file == nullptr) throw IoError(path, "cannot open for reading", LastErrnoCause());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::Create(const std::filesystem::path& path) {
    std::FILE* file = OpenData(path, DataFileAccess::Truncate);
    if (file == nullptr) throw IoError(path, "cannot create", LastErrnoCause());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::CreateNew(const std::filesystem::path& path) {
    std::FILE* file = OpenData(path, DataFileAccess::CreateNew);
    if (file == nullptr) throw IoError(path, "cannot create", LastErrnoCause());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::OpenForOverwrite(const std::filesystem::path& path) {
    std::FILE* file = OpenData(path, DataFileAccess::Write);
    if (file == nullptr) throw IoError(path, "cannot open for writing", LastErrnoCause());
    return BinaryFile(file, path);
}

BinaryFile BinaryFile::OpenInput(const std::filesystem::path& path) {
    std::FILE* file = OpenStdio(path, "rb");
    if (file == nullptr) throw IoError(path, "cannot open for reading", LastErrnoCause());
    return BinaryFile(file, path);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)) {}

BinaryFile::~BinaryFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void BinaryFile::Fail(const char* what) const { throw IoError(path_, what, LastErrnoCause()); }

std::size_t BinaryFile::ReadUpTo(void* data, std::size_t size) {
    errno = 0;
    const std::size_t count = std::fread(data, 1, size, file_);
    // A short count at the end of the file is a normal result; the stream's error flag tells a
    // failed read from it.
    if (count < size && std::ferror(file_)) Fail("cannot read");
    return count;
}

void BinaryFile::Write(const void* data, std::size_t size) {
    errno = 0;
    // Success may mean only that the bytes reached stdio's buffer; a full disk can first show in a
    // later flush or in Close.
    if (std::fwrite(data, 1, size, file_) != size) Fail("cannot write");
}

void BinaryFile::Rewind() {
    errno = 0;
    if (std::fseek(file_, 0, SEEK_SET) != 0) Fail("cannot seek");
}

std::uintmax_t BinaryFile::Size() {
    errno = 0;
    // Bytes still in stdio's buffer are not yet part of the file's size as the system sees it.
    if (std::fflush(file_) != 0) Fail("cannot flush");
#ifdef _WIN32
    const long long size = _filelengthi64(_fileno(file_));
    if (size < 0) Fail("cannot examine");
    return static_cast<std::uintmax_t>(size);
#else
    struct stat status {};
    if (::fstat(fileno(file_), &status) != 0) Fail("cannot examine");
    return static_cast<std::uintmax_t>(status.st_size);
#endif
}

void BinaryFile::Truncate() {
    errno = 0;
    if (std::fflush(file_) != 0) Fail("cannot flush");
#ifdef _WIN32
    if (_chsize_s(_fileno(file_), 0) != 0) Fail("cannot truncate");
#else
    if (::ftruncate(fileno(file_), 0) != 0) Fail("cannot truncate");
#endif
    // Cutting the file does not move the position. After 100 written bytes the next write would
    // land at offset 100, behind a gap of zero bytes.
    Rewind();
}

void BinaryFile::FlushToDisk() {
    errno = 0;
    // The order matters: the device sync covers only what the system already holds, so stdio's
    // buffer must be emptied first.
    if (std::fflush(file_) != 0 || SyncToDevice(file_) != 0) Fail("cannot flush to disk");
}

void BinaryFile::Close() {
    errno = 0;
    // fclose gives up the stream even when it fails, so the member is cleared before the result is
    // examined and the destructor cannot close it again.
    const int result = std::fclose(std::exchange(file_, nullptr));
    if (result != 0) Fail("cannot close");
}

}  // namespace mv
