#pragma once

#include <filesystem>

namespace mv {

// The folder of the running executable, where the data files live by default.
std::filesystem::path ProgramFolder();

}  // namespace mv
