#pragma once
// Whole-file reads and writes of the bytes of data files (opened as
// binary_file.h says: no link followed, regular files only, mode 600). Every
// failure throws IoError with the path and the reason; nothing fails silently.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/io_error.h"

namespace mv {

// The whole content of the file. Throws IoError when it cannot be opened or read.
std::string ReadFile(const std::filesystem::path& path);

// Creates the file, or truncates it, and writes the bytes. Throws IoError.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The size in bytes, or 0 when the file does not exist or cannot be examined.
std::uintmax_t FileSizeOrZero(const std::filesystem::path& path);

}  // namespace mv
