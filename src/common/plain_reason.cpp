#include "common/plain_reason.h"

#include <cerrno>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace mv {

namespace {

enum class Cause { AccessDenied, ReadOnlyDisk, Missing, FolderMissing, IsFolder, DiskFull, InUse, Other };

std::string_view Words(Cause cause) {
    switch (cause) {
        case Cause::AccessDenied: return "access is denied (it may be read-only, or you may lack the rights to it)";
        case Cause::ReadOnlyDisk: return "the disk is read-only";
        case Cause::Missing: return "it does not exist";
        case Cause::FolderMissing: return "its folder does not exist";
        case Cause::IsFolder: return "it is a folder, not a file";
        case Cause::DiskFull: return "the disk is full";
        case Cause::InUse: return "another program is using it";
        case Cause::Other: break;
    }
    return {};
}

Cause CauseOfErrno(int value) {
    switch (value) {
        case EACCES:
        case EPERM: return Cause::AccessDenied;
        case EROFS: return Cause::ReadOnlyDisk;
        case ENOENT: return Cause::Missing;
        case ENOTDIR: return Cause::FolderMissing;
        case EISDIR: return Cause::IsFolder;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return Cause::DiskFull;
        case EBUSY:
        case ETXTBSY: return Cause::InUse;
        default: return Cause::Other;
    }
}

#ifdef _WIN32

Cause CauseOfWindowsError(int code) {
    switch (code) {
        case ERROR_ACCESS_DENIED: return Cause::AccessDenied;
        case ERROR_WRITE_PROTECT: return Cause::ReadOnlyDisk;
        case ERROR_FILE_NOT_FOUND: return Cause::Missing;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH: return Cause::FolderMissing;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return Cause::DiskFull;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return Cause::InUse;
        default: return Cause::Other;
    }
}

// The system's own text of a Windows error, for those without words of ours.
std::string WindowsText(int code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // When the system has no text for the code, the length is 0 and this becomes an empty string.
    // The copy must be made before LocalFree releases the buffer that FormatMessageA allocated.
    std::string words(text != nullptr ? text : "", length);
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.')) words.pop_back();
    return (words.empty() ? "Windows error" : words) + " (error " + std::to_string(code) + ")";
}

#endif

}  // namespace

std::string PlainReason(std::error_code cause) {
    if (!cause) return "unknown error";
#ifdef _WIN32
    // The category must be tested first because the numbers overlap: 13 is EACCES as an errno
    // value, but ERROR_INVALID_DATA as a Windows error.
    if (cause.category() == std::system_category()) {
        const Cause known = CauseOfWindowsError(cause.value());
        return known == Cause::Other ? WindowsText(cause.value()) : std::string(Words(known));
    }
#endif
    const Cause known = CauseOfErrno(cause.value());
    return known == Cause::Other ? std::generic_category().message(cause.value()) : std::string(Words(known));
}

std::error_code LastErrnoCause() { return {errno, std::generic_category()}; }

#ifdef _WIN32
std::error_code LastWindowsCause() { return {static_cast<int>(GetLastError()), std::system_category()}; }
#endif

}  // namespace mv
