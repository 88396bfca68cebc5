#pragma once
// What a command talks to: its streams, and a way to ask for a secret without
// showing it as it is typed.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include "common/secret_text.h"

namespace mv {

// Shows the prompt and reads one line without echo; nullopt when there is no
// terminal to ask on.
using HiddenPrompt = std::function<std::optional<SecretText>(const std::string& prompt)>;

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    HiddenPrompt promptHidden;
};

}  // namespace mv
