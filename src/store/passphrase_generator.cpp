/*
 * Draws random bytes in blocks of 64 and maps each accepted byte to a character of a fixed
 * alphabet until the passphrase is full. The alphabet is built once, on first use, with one byte
 * per character, so lengths count bytes.
 */
#include "store/passphrase_generator.h"

#include <array>

#include "common/secure_wipe.h"
#include "store/os_random.h"

namespace mv {

namespace {

std::string BuildAlphabet() {
    std::string alphabet;
    for (char c = '0'; c <= '9'; ++c) alphabet += c;
    for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
    for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
    for (int code = 192; code <= 255; ++code) alphabet += static_cast<char>(code);
    return alphabet;
}

}  // namespace

const std::string& GeneratorAlphabet() {
    static const std::string alphabet = BuildAlphabet();
    return alphabet;
}

std::string GeneratePassphrase() {
    const std::string& alphabet = GeneratorAlphabet();
    // Bytes from the largest multiple of the alphabet size up are redrawn, so
    // that "byte mod size" favours no character.
    const unsigned acceptedBelow = 256 / alphabet.size() * alphabet.size();
    std::string passphrase;
    passphrase.reserve(kGeneratedPassphraseLength);
    std::array<unsigned char, 64> random{};
    while (passphrase.size() < kGeneratedPassphraseLength) {
        FillWithOsRandom(random.data(), random.size());
        for (const unsigned char byte : random) {
            // With 126 characters the bound is 252: bytes 252 to 255 are skipped, while 130 gives
            // index 4, the character '4'. Bytes left over once the passphrase is full go unused.
            if (byte >= acceptedBelow || passphrase.size() == kGeneratedPassphraseLength) continue;
            passphrase += alphabet[byte % alphabet.size()];
        }
    }
    SecureWipe(random.data(), random.size());
    return passphrase;
}

}  // namespace mv
