#include "store/new_installation.h"

#include <string>

#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"

namespace mv {

namespace {

void WriteEmptyStore(const std::filesystem::path& folder, const std::string& storeKey) {
    PassphraseStore(folder, storeKey).SaveGrid(PassphraseTable{});
}

bool Missing(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(folder / fileName, error));
}

}  // namespace

void WriteNewInstallation(const std::filesystem::path& folder) {
    WriteInstalledRegisteredWindows(folder);
    // The installed store opens with the default key; a site that sets its own
    // key starts its store with the command-line tool instead.
    WriteEmptyStore(folder, std::string(kDefaultStoreKey));
    Settings{}.ParmUpdate(folder);
}

void CompleteInstallation(const std::filesystem::path& folder, const std::string& storeKey) {
    if (Missing(folder, kRegisteredWindowsFileName)) WriteInstalledRegisteredWindows(folder, InstalledDesktop::Linux);
    if (Missing(folder, kPassphraseStoreFileName)) WriteEmptyStore(folder, storeKey);
    if (Missing(folder, kPreferencesFileName)) Settings{}.ParmUpdate(folder);
}

}  // namespace mv
