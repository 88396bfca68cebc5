/*
 * Moves whole files between disk and memory through BinaryFile, closing each one explicitly so
 * that a failed close throws.
 */
#include "common/file_io.h"

#include <system_error>

#include "common/binary_file.h"

namespace mv {

std::string ReadFile(const std::filesystem::path& path) {
    BinaryFile file = BinaryFile::OpenForReading(path);
    // The size is only a first guess. If it comes back as 0, the first read asks for nothing and
    // the loop below fetches the whole content.
    std::string bytes(FileSizeOrZero(path), '\0');
    bytes.resize(file.ReadUpTo(bytes.data(), bytes.size()));
    // A file that grew since its size was taken is read to its end.
    char more[4096];
    while (const std::size_t count = file.ReadUpTo(more, sizeof more)) bytes.append(more, count);
    file.Close();
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    BinaryFile file = BinaryFile::Create(path);
    file.Write(bytes.data(), bytes.size());
    file.Close();
}

std::uintmax_t FileSizeOrZero(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

}  // namespace mv
