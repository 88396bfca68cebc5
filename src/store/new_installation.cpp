#include "store/new_installation.h"

#include <string>

#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"

namespace mv {

void WriteNewInstallation(const std::filesystem::path& folder) {
    WriteInstalledRegisteredWindows(folder);
    // The installed store opens with the default key; a site that sets its own
    // key starts its store with the command-line tool instead.
    PassphraseStore(folder, std::string(kDefaultStoreKey)).SaveGrid(PassphraseTable{});
    Settings{}.ParmUpdate(folder);
}

}  // namespace mv
