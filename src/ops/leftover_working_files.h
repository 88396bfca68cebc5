#pragma once
// Working files left by an interrupted run (a crash, a kill, a power cut) may
// still hold plain text: the desktop program scrubs them at start-up, before
// anything else.

#include "ops/working_files.h"

namespace mv {

// Scrubs each working file that is a regular file with content. Missing files
// stay missing; a link or any other kind of file at a working file's name is
// left alone, and every operation refuses it. Throws IoError when a scrub fails.
void ScrubLeftoverWorkingFiles(const WorkingFiles& files);

}  // namespace mv
