#include "common/safe_write.h"

#include <cerrno>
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

constexpr std::string_view kTemporaryMark = ".tmp-";

// "sgnypt.mvd.tmp-" for the target sgnypt.mvd: every temporary of that target starts so.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return target.filename().string() + std::string(kTemporaryMark);
}

// Creates a fresh temporary beside `target` under an unpredictable name, so
// that nobody can prepare a file or a link there in advance; a name that is
// taken all the same is never opened, and another is drawn.
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    for (int attempt = 1;; ++attempt) {
        const unsigned long long suffix = (static_cast<unsigned long long>(random()) << 32) | random();
        std::filesystem::path temporary = target;
        temporary += std::string(kTemporaryMark) + std::to_string(suffix);
        try {
            BinaryFile::CreateNew(temporary).Close();
            return temporary;
        } catch (const IoError&) {
            if (attempt == 3 || !std::filesystem::exists(std::filesystem::symlink_status(temporary))) throw;
        }
    }
}

// Temporaries of `target` left by a save that was killed: they may hold old
// copies of the file. No other save of `target` runs meanwhile, so every one
// found is stale.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

// Creating a file gives "no such file" when its folder is missing, and also
// from a folder that takes no new files (Wine there, Linux's /proc).
std::error_code CreationCause(const std::filesystem::path& target, std::error_code cause) {
    if (cause != std::errc::no_such_file_or_directory) return cause;
    std::error_code ignored;
    const bool folderExists = std::filesystem::is_directory(target.parent_path().empty() ? "." : target.parent_path(), ignored);
    return std::make_error_code(folderExists ? std::errc::permission_denied : std::errc::not_a_directory);
}

// The user knows the file by its own name, never by its temporary's.
[[noreturn]] void ThrowForTarget(const std::filesystem::path& target, const IoError& failure) {
    if (!failure.cause()) throw failure;
    throw IoError(target, "cannot be written", CreationCause(target, failure.cause()));
}

#ifdef _WIN32

// NTFS journals the rename itself; a folder cannot be flushed on Windows.
void FlushFolderToDisk(const std::filesystem::path&) {}

#else

[[noreturn]] void ThrowLastError(const std::filesystem::path& path, const char* step) {
    throw IoError(path, step, LastErrnoCause());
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
    // The rename would fail only after the work, and say less.
    std::error_code unknown;
    if (std::filesystem::is_directory(target, unknown))
        throw IoError(target, "cannot be written", std::make_error_code(std::errc::is_a_directory));
    RemoveStaleTemporaries(target);
    std::filesystem::path temporary;
    try {
        temporary = CreateTemporaryBeside(target);
    } catch (const IoError& failure) {
        ThrowForTarget(target, failure);
    }
    const auto discardTemporary = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    try {
        writeTemporary(temporary);
        BinaryFile written = BinaryFile::OpenForOverwrite(temporary);
        written.FlushToDisk();
        written.Close();
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) throw IoError(target, "cannot replace with the new content", error);
    } catch (const IoError& failure) {
        discardTemporary();
        if (failure.path() == temporary) ThrowForTarget(target, failure);
        throw;
    } catch (...) {
        discardTemporary();
        throw;
    }
    FlushFolderToDisk(target.parent_path());
}

void WriteFileSafely(const std::filesystem::path& target, std::string_view bytes) {
    ReplaceFileSafely(target, [&](const std::filesystem::path& temporary) { WriteFile(temporary, bytes); });
}

}  // namespace mv
