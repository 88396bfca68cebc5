#pragma once
// Why a file or folder could not be used, in plain words for the user ("the
// disk is full") rather than a system's number or terse text. One table of
// the errors a user can act on, for Windows and POSIX alike; any other error
// keeps the system's own text.

#include <string>
#include <system_error>

namespace mv {

// `cause` is a C library errno value (std::generic_category) or a system
// error (std::system_category: errno on POSIX, GetLastError on Windows).
// An empty `cause` gives "unknown error".
std::string PlainReason(std::error_code cause);

// The C library's last error, errno, as a cause.
std::error_code LastErrnoCause();

#ifdef _WIN32
// The calling thread's last Windows error, GetLastError, as a cause.
std::error_code LastWindowsCause();
#endif

}  // namespace mv
