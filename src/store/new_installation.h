#pragma once
// The data files of a new installation, as the program folder holds them
// before the first run.

#include <filesystem>

namespace mv {

// Writes into the existing folder `folder`, replacing any file there:
// regwins.mvd with the standard entries, an empty passphrase store sgnypt.mvd
// (the start-up table, lock off) under kDefaultStoreKey, and prefs.mvd with
// the default settings. Throws IoError for the first file that cannot be
// written.
void WriteNewInstallation(const std::filesystem::path& folder);

}  // namespace mv
