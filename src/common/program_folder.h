#pragma once

#include <filesystem>

namespace mv {

// The running executable's own file.
std::filesystem::path ProgramPath();
// The folder of the running executable, where the data files live by default.
std::filesystem::path ProgramFolder();

}  // namespace mv
