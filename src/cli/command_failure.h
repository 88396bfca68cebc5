#pragma once

#include <stdexcept>
#include <string>

#include "cli/exit_status.h"

namespace mv {

// A failure that ends a command with its own exit status and a one-line message.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(ExitStatus status, const std::string& message) : std::runtime_error(message), status_(status) {}
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_;
};

}  // namespace mv
