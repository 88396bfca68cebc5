/*
 * Filters the working files by type and size before scrubbing them.
 */
#include "ops/leftover_working_files.h"

#include <system_error>

#include "crypto/scrub_file.h"

namespace mv {

void ScrubLeftoverWorkingFiles(const WorkingFiles& files) {
    for (const auto& file : {files.encrypted, files.source}) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
        // A failed file_size returns the largest value, which passes > 0, so error is tested after
        // it.
        if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, error) > 0 && !error) {
            ScrubFile(file);
        }
    }
}

}  // namespace mv
