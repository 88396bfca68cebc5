#pragma once
// Looks into every heap block as the program releases it, for pieces of
// secrets: a temporary copy that was released unwiped is found where it is
// made, however the allocator reuses the block afterwards. A dump of the
// process taken later sees such a copy only when nothing has overwritten it yet.
//
// Replaces the global operator delete of the test program that links it, so
// it cannot run under the sanitizers, which replace it themselves.

#include <string>
#include <vector>

namespace mv::test {

// Watches releases for any of `pieces` until Stop. The pieces are kept in the
// watch's own storage, which is released only after the watch stops.
void WatchReleasedBlocksFor(std::vector<std::string> pieces);

// Ends the watch; returns the first piece found in a released block, or empty.
std::string StopWatchingReleasedBlocks();

}  // namespace mv::test
