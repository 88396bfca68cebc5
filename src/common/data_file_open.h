#pragma once
// Opening a data file without following a link at its name: the one rule that
// every open of a data, working, temporary or lock file goes through.

#include <filesystem>

namespace mv {

enum class DataFileAccess {
    Read,       // an existing file, for reading
    Write,      // for reading and writing; created when missing
    Truncate,   // for writing, emptied; created when missing
    CreateNew,  // for writing; the name must be free
};

#ifndef _WIN32
// A descriptor of the regular file at `path`, opened with `access`; a new file
// gets mode 600, and a file opened for writing is set to 600. Throws IoError
// when the name is a link, a folder or not a regular file, or the open fails.
int OpenDataFile(const std::filesystem::path& path, DataFileAccess access);
#else
// Throws IoError when the name is a link (a reparse point) or a folder; a
// missing name is allowed.
void RefuseLinkOrFolderAt(const std::filesystem::path& path);
#endif

}  // namespace mv
