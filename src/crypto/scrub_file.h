#pragma once
// Scrubbing of the working files that held plain text.

#include <filesystem>

namespace mv {

// Overwrites the file's bytes in place, `passes` times: each pass writes the
// pattern 0xFF CR LF, repeated, over exactly the file's size taken before the
// first pass (0 when missing), from offset 0, and pushes it to
// the disk. The file is neither truncated nor replaced, so the pattern lands on
// the storage that held the old bytes. A missing file is created, empty.
// The file is opened as a data file (common/binary_file.h): a link or a
// non-regular file at the name is refused. Throws IoError when the file cannot
// be opened, written or flushed.
void OverwriteInPlace(const std::filesystem::path& path, int passes);

// OverwriteInPlace with 36 passes, then truncates the file to 0 bytes and
// leaves it in place. Throws IoError.
void ScrubFile(const std::filesystem::path& path);

}  // namespace mv
