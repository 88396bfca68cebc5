#pragma once
// The data files of a new installation, as the program folder holds them
// before the first run.

#include <filesystem>
#include <string>

namespace mv {

// Writes into the existing folder `folder`, replacing any file there:
// regwins.mvd with the standard entries, an empty passphrase store sgnypt.mvd
// (the start-up table, lock off) under kDefaultStoreKey, and prefs.mvd with
// the default settings. Throws IoError for the first file that cannot be
// written.
void WriteNewInstallation(const std::filesystem::path& folder);

// Writes into the existing folder `folder` those of the three files that are
// missing, as a new installation of the Linux desktop program has them (its
// registered windows included), the store under `storeKey`; the files there
// are kept as they are. Throws IoError as above.
void CompleteInstallation(const std::filesystem::path& folder, const std::string& storeKey);

}  // namespace mv
