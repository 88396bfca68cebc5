#pragma once
// A fresh folder under the system's temporary folder, removed with its content
// when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

namespace mv::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace mv::test
