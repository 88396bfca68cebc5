/*
 * Fills the caller's buffer in a loop, moving the pointer on and shrinking the size until nothing
 * is left; a size of 0 makes no system call.
 */
#include "store/os_random.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <bcrypt.h>
#else
#include <cerrno>
#include <sys/random.h>
#endif

namespace mv {

#ifdef _WIN32

void FillWithOsRandom(unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        // ULONG has 32 bits, so a larger size is split into pieces that fit.
        const ULONG piece = size > 0x10000000 ? 0x10000000 : static_cast<ULONG>(size);
        const NTSTATUS status = BCryptGenRandom(nullptr, bytes, piece, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (!BCRYPT_SUCCESS(status))
            throw std::system_error(static_cast<int>(status), std::system_category(), "BCryptGenRandom");
        bytes += piece;
        size -= piece;
    }
}

#else

void FillWithOsRandom(unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        // getrandom may deliver fewer bytes than asked; the loop fetches the rest.
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

#endif

}  // namespace mv
