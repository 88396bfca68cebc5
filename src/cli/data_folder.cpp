/*
 * Picks the data folder from the option, the environment or the platform default, in that order,
 * and can create the default one. The choice records whether it is a default, so a caller can tell
 * a folder the user named from one that may be created. Choosing touches no disk.
 */
#include "cli/data_folder.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "cli/command_failure.h"
#include "common/plain_reason.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mv {

namespace {

// A variable set to nothing counts as unset, so the search moves on to the next source.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

DataFolderChoice ChooseDataFolder(const std::optional<std::filesystem::path>& dataDirOption,
                                  const EnvironmentLookup& environment, const std::filesystem::path& programFolder) {
    if (dataDirOption) return {*dataDirOption, false};
    if (const char* chosen = environment(kDataFolderVariable); IsSet(chosen)) return {chosen, false};
#ifdef _WIN32
    return {programFolder, true};
#else
    (void)programFolder;
    if (const char* dataHome = environment("XDG_DATA_HOME");
        IsSet(dataHome) && std::filesystem::path(dataHome).is_absolute()) {
        return {std::filesystem::path(dataHome) / "marrowvane", true};
    }
    const char* home = environment("HOME");
    if (!IsSet(home)) {
        throw CommandFailure(ExitStatus::IoFailure,
                             "no data folder: HOME is not set; give --data-dir or set MARROWVANE_DATA_DIR");
    }
    return {std::filesystem::path(home) / ".local" / "share" / "marrowvane", true};
#endif
}

void CreateDefaultDataFolder(const std::filesystem::path& folder) {
#ifndef _WIN32
    std::error_code error;
    std::filesystem::create_directories(folder.parent_path(), error);
    if (error) throw CommandFailure(ExitStatus::IoFailure, folder.parent_path().string() + ": " + PlainReason(error));
    // The owner-only mode is given at creation, so the folder never exists with wider access.
    // EEXIST counts as success, and an existing folder keeps its permissions.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        throw CommandFailure(ExitStatus::IoFailure, folder.string() + ": cannot create: " + PlainReason(LastErrnoCause()));
    }
#else
    (void)folder;  // the program's folder exists
#endif
}

}  // namespace mv
