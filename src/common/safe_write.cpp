#include "common/safe_write.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "common/file_io.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mv {

namespace {

// A name that no other save, in this process or another, is using at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    const unsigned long long suffix = (static_cast<unsigned long long>(random()) << 32) | random();
    std::filesystem::path temporary = target;
    temporary += ".tmp-" + std::to_string(suffix);
    return temporary;
}

[[noreturn]] void ThrowLastError(const std::filesystem::path& path, const char* step) {
    throw IoError(path, std::string(step) + ": " + std::strerror(errno));
}

#ifdef _WIN32

void FlushToDisk(const std::filesystem::path& file) {
    const int descriptor = _wopen(file.c_str(), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) ThrowLastError(file, "cannot open to flush");
    const bool flushed = _commit(descriptor) == 0;
    const int flushError = errno;
    _close(descriptor);
    errno = flushError;
    if (!flushed) ThrowLastError(file, "cannot flush to disk");
}

// NTFS journals the rename itself; a folder cannot be flushed on Windows.
void FlushFolderToDisk(const std::filesystem::path&) {}

#else

void FlushDescriptor(const std::filesystem::path& path, int flags, const char* step) {
    const int descriptor = ::open(path.c_str(), flags);
    if (descriptor < 0) ThrowLastError(path, step);
    const bool flushed = ::fsync(descriptor) == 0;
    const int flushError = errno;
    ::close(descriptor);
    errno = flushError;
    if (!flushed) ThrowLastError(path, step);
}

void FlushToDisk(const std::filesystem::path& file) { FlushDescriptor(file, O_WRONLY, "cannot flush to disk"); }

// Makes the rename itself lasting: the folder entry now names the new file.
void FlushFolderToDisk(const std::filesystem::path& folder) {
    FlushDescriptor(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY, "cannot flush the folder to disk");
}

#endif

}  // namespace

void ReplaceFileSafely(const std::filesystem::path& target,
                       const std::function<void(const std::filesystem::path& temporary)>& writeTemporary) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    try {
        writeTemporary(temporary);
        FlushToDisk(temporary);
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) throw IoError(target, "cannot replace with the new content: " + error.message());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    FlushFolderToDisk(target.parent_path());
}

void WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    ReplaceFileSafely(target, [&](const std::filesystem::path& temporary) { WriteFile(temporary, bytes); });
}

}  // namespace mv
