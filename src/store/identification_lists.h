#pragma once
// The identification list and its parallel passphrase list.

#include <string>
#include <vector>

namespace mv {

// Position i of both lists comes from the same complete row of the passphrase
// table; blank rows leave no gap, so position i is not row i + 1 in general.
struct IdentificationLists {
    std::vector<std::string> identifications;
    std::vector<std::string> passphrases;
};

}  // namespace mv
