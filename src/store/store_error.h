#pragma once
// The error of a data file that was read but cannot be used: a store that does
// not open with the store key, or a file whose content breaks its format. It
// names the file and the reason. (A file that cannot be read at all is an
// IoError.)

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mv {

class StoreError : public std::runtime_error {
public:
    StoreError(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.string() + ": " + reason) {}
};

}  // namespace mv
