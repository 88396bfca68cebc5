#pragma once
// The identification list and its parallel passphrase list.

#include <cstddef>
#include <string>
#include <vector>

#include "common/secret_list.h"
#include "store/message_form.h"

namespace mv {

// Position i of both lists comes from the same complete row of the passphrase
// table; blank rows leave no gap, so position i is not row i + 1 in general.
struct IdentificationLists {
    std::vector<std::string> identifications;
    SecretList passphrases;
    // The form of each row; missing positions are classic.
    std::vector<MessageForm> forms = {};

    MessageForm FormAt(std::size_t position) const {
        return position < forms.size() ? forms[position] : MessageForm::Classic;
    }
};

}  // namespace mv
