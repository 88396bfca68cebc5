#include "common/safe_write.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "common/binary_file.h"
#include "common/file_io.h"

#ifndef _WIN32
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

#ifdef _WIN32

// NTFS journals the rename itself; a folder cannot be flushed on Windows.
void FlushFolderToDisk(const std::filesystem::path&) {}

#else

[[noreturn]] void ThrowLastError(const std::filesystem::path& path, const char* step) {
    throw IoError(path, std::string(step) + ": " + std::strerror(errno));
}

// Makes the rename itself lasting: the folder entry now names the new file.
void FlushFolderToDisk(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder.empty() ? "." : folder;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) ThrowLastError(path, "cannot open the folder to flush it");
    const bool flushed = ::fsync(descriptor) == 0;
    const int flushError = errno;
    ::close(descriptor);
    errno = flushError;
    if (!flushed) ThrowLastError(path, "cannot flush the folder to disk");
}

#endif

}  // namespace

void ReplaceFileSafely(const std::filesystem::path& target,
                       const std::function<void(const std::filesystem::path& temporary)>& writeTemporary) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    try {
        writeTemporary(temporary);
        BinaryFile written = BinaryFile::OpenForOverwrite(temporary);
        written.FlushToDisk();
        written.Close();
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
