#pragma once
// The error of every failed file operation: it names the file and the reason.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mv {

class IoError : public std::runtime_error {
public:
    IoError(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.string() + ": " + reason), path_(path) {}

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace mv
