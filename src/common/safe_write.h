#pragma once
// Replacing a data file so that a failure never costs the old one: the new
// content goes to a temporary file in the same folder, is flushed to disk, and
// only then is renamed over the old file. A full disk, a crash or a kill during
// the write leaves the old file whole.

#include <filesystem>
#include <functional>
#include <string_view>

#include "common/io_error.h"

namespace mv {

// Removes the temporaries of `target` that killed saves left behind, creates a
// fresh temporary file beside `target` (mode 600, exclusively, under an
// unpredictable name), calls `writeTemporary` with its path (the callback
// fills it, opening it with BinaryFile::Create), flushes it to disk and renames
// it over `target`. On any failure the temporary is removed, `target` keeps its
// old content (or stays absent), and the error propagates: IoError for the
// steps taken here, whatever `writeTemporary` threw otherwise. An IoError of
// the temporary names `target`, with the reason ("its folder does not
// exist", "access is denied" for a folder that takes no new files).
// Requires that no other save of `target`, in any process, runs at the same
// time: the data folder's lock (store/data_folder_lock.h) sees to that.
void ReplaceFileSafely(const std::filesystem::path& target,
                       const std::function<void(const std::filesystem::path& temporary)>& writeTemporary);

// ReplaceFileSafely with the whole new content given as bytes.
void WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);

}  // namespace mv
