#pragma once
// The two working files of every operation, in the data folder. They hold
// plain text or ciphertext only while an operation runs; scrubbing leaves
// them empty.

#include <filesystem>

namespace mv {

struct WorkingFiles {
    std::filesystem::path source;     // source.mvd: the plain side, or the armoured body
    std::filesystem::path encrypted;  // encrypted.mvd: the file cipher's side

    static WorkingFiles In(const std::filesystem::path& dataFolder) {
        return {dataFolder / "source.mvd", dataFolder / "encrypted.mvd"};
    }
};

}  // namespace mv
