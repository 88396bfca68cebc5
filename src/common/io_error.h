#pragma once
// The error of every failed file operation: it names the file and the reason.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/plain_reason.h"

namespace mv {

class IoError : public std::runtime_error {
public:
    IoError(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.string() + ": " + reason), path_(path) {}
    // The step that failed ("cannot create") and the system's error behind it,
    // told in plain words (plain_reason.h).
    IoError(const std::filesystem::path& path, const std::string& step, std::error_code cause)
        : std::runtime_error(path.string() + ": " + step + ": " + PlainReason(cause)), path_(path), cause_(cause) {}

    const std::filesystem::path& path() const { return path_; }
    // The system's error behind it; empty when there was none.
    const std::error_code& cause() const { return cause_; }

protected:
    // For a message that is a sentence of its own about `path`.
    struct Sentence {
        std::string text;
    };
    IoError(const std::filesystem::path& path, Sentence message, std::error_code cause)
        : std::runtime_error(message.text), path_(path), cause_(cause) {}

private:
    std::filesystem::path path_;
    std::error_code cause_;
};

}  // namespace mv
