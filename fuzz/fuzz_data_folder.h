#pragma once
// A data folder of its own for a fuzz target's working files, removed when
// the process ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace mv::fuzz {

inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("mv-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(DataFolder()); });
        return path;
    }();
    return folder;
}

}  // namespace mv::fuzz
