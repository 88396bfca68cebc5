#pragma once
// The identification list and its parallel passphrase list.

#include <string>
#include <vector>

#include "common/secret_list.h"

namespace mv {

// Position i of both lists comes from the same complete row of the passphrase
// table; blank rows leave no gap, so position i is not row i + 1 in general.
struct IdentificationLists {
    std::vector<std::string> identifications;
    SecretList passphrases;
};

}  // namespace mv
