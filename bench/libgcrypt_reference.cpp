/*
 * Wraps libgcrypt as a reference for timing: start-up once per process, one-shot SHA-1, and a
 * Blowfish CBC handle that is opened and keyed on construction and closed on destruction. The
 * cipher's constructor starts the library itself, whereas the SHA-1 function relies on its caller
 * having done so. Failures in opening, keying and ciphering surface as exceptions that name the
 * step.
 */
#include "libgcrypt_reference.h"

#include <gcrypt.h>

#include <stdexcept>
#include <string>

#include "crypto/cpu_features.h"

namespace mv::bench {

namespace {

void Check(gcry_error_t error, const char* what) {
    if (error != 0) throw std::runtime_error(std::string(what) + ": " + gcry_strerror(error));
}

}  // namespace

void StartLibgcrypt() {
    // A static initialiser runs once even with several threads; if it throws, the next call tries
    // again.
    static const bool started = [] {
        // Hardware features can only be switched off before the version check.
        if (!CpuFeaturesInUse().shaExtensions) Check(gcry_control(GCRYCTL_DISABLE_HWF, "intel-shaext", nullptr), "intel-shaext");
        if (gcry_check_version(GCRYPT_VERSION) == nullptr) throw std::runtime_error("libgcrypt is older than its header");
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)started;
}

void LibgcryptSha1(std::span<const std::uint8_t> data, std::uint8_t digest[20]) {
    gcry_md_hash_buffer(GCRY_MD_SHA1, digest, data.data(), data.size());
}

LibgcryptBlowfishCbc::LibgcryptBlowfishCbc(std::span<const std::uint8_t> key) {
    StartLibgcrypt();
    Check(gcry_cipher_open(&handle_, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_CBC, 0), "gcry_cipher_open");
    Check(gcry_cipher_setkey(handle_, key.data(), key.size()), "gcry_cipher_setkey");
}

LibgcryptBlowfishCbc::~LibgcryptBlowfishCbc() { gcry_cipher_close(handle_); }

void LibgcryptBlowfishCbc::Encrypt(std::span<std::uint8_t> data, const std::uint8_t iv[8]) {
    // Setting the vector on each call restarts the chain; otherwise the handle would carry on from
    // its previous buffer.
    Check(gcry_cipher_setiv(handle_, iv, 8), "gcry_cipher_setiv");
    Check(gcry_cipher_encrypt(handle_, data.data(), data.size(), nullptr, 0), "gcry_cipher_encrypt");
}

void LibgcryptBlowfishCbc::Decrypt(std::span<std::uint8_t> data, const std::uint8_t iv[8]) {
    Check(gcry_cipher_setiv(handle_, iv, 8), "gcry_cipher_setiv");
    Check(gcry_cipher_decrypt(handle_, data.data(), data.size(), nullptr, 0), "gcry_cipher_decrypt");
}

}  // namespace mv::bench
