#include "common/data_file_open.h"

#include <cerrno>
#include <string>

#include "common/io_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mv {

#ifdef _WIN32

void RefuseLinkOrFolderAt(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) throw IoError(path, "is a link, not a regular file: refused");
    // Windows refuses to open a folder as "access is denied", which says nothing of what is wrong.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw IoError(path, "cannot open", std::make_error_code(std::errc::is_a_directory));
}

#else

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

int FlagsFor(DataFileAccess access) {
    switch (access) {
        case DataFileAccess::Read: return O_RDONLY;
        case DataFileAccess::Write: return O_RDWR | O_CREAT;
        case DataFileAccess::Truncate: return O_WRONLY | O_CREAT | O_TRUNC;
        case DataFileAccess::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

const char* VerbFor(DataFileAccess access) {
    return access == DataFileAccess::Read ? "cannot open for reading" : "cannot open for writing";
}

}  // namespace

int OpenDataFile(const std::filesystem::path& path, DataFileAccess access) {
    // Non-blocking, so that a pipe at the name cannot stall the open; it is
    // refused just below.
    const int descriptor = ::open(path.c_str(), FlagsFor(access) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) {
        if (errno == ELOOP) throw IoError(path, "is a symbolic link, not a regular file: refused");
        throw IoError(path, VerbFor(access), LastErrnoCause());
    }
    const auto fail = [&](const std::string& step, std::error_code cause) {
        ::close(descriptor);
        throw IoError(path, step, cause);
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) fail("cannot examine", LastErrnoCause());
    if (S_ISDIR(status.st_mode)) fail("cannot open", std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw IoError(path, "is not a regular file: refused");
    }
    if (access != DataFileAccess::Read && (status.st_mode & 0777) != kOwnerOnly &&
        ::fchmod(descriptor, kOwnerOnly) != 0) {
        fail("cannot make readable by its owner only", LastErrnoCause());
    }
    if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        fail("cannot open", LastErrnoCause());
    }
    return descriptor;
}

#endif

}  // namespace mv
