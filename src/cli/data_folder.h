#pragma once
// Which data folder the tool uses: --data-dir, else MARROWVANE_DATA_DIR, else
// the platform's default. On Windows that is the program's folder, as for the
// desktop program; elsewhere a tool installed in /usr/local/bin cannot keep
// its data beside itself, so it is $XDG_DATA_HOME/marrowvane, or
// ~/.local/share/marrowvane when XDG_DATA_HOME is unset, empty or relative.

#include <filesystem>
#include <functional>
#include <optional>

namespace mv {

inline constexpr const char* kDataFolderVariable = "MARROWVANE_DATA_DIR";

// The value of an environment variable, or nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

struct DataFolderChoice {
    std::filesystem::path folder;
    bool isDefault = false;  // neither given on the command line nor in MARROWVANE_DATA_DIR
};

// Throws CommandFailure(IoFailure) when no default can be found (no HOME).
DataFolderChoice ChooseDataFolder(const std::optional<std::filesystem::path>& dataDirOption,
                                  const EnvironmentLookup& environment, const std::filesystem::path& programFolder);

// Creates the default data folder when it is missing, readable by its owner
// only (mode 700), with its parents as the system makes them. Throws
// CommandFailure(IoFailure).
void CreateDefaultDataFolder(const std::filesystem::path& folder);

}  // namespace mv
