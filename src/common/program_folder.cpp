/*
 * Asks the operating system for the running executable's path, so the answer does not depend on
 * the working directory.
 */
#include "common/program_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace mv {

std::filesystem::path ProgramPath() {
#ifdef _WIN32
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A truncated path returns the full buffer size, so only a smaller length proves that it
        // fitted. Otherwise the buffer doubles, from 260 to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path);
#else
    return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

std::filesystem::path ProgramFolder() { return ProgramPath().parent_path(); }

}  // namespace mv
