#include "store/sealed_store.h"

#include <cstdint>
#include <span>

#include <sodium.h>

#include "common/secure_wipe.h"
#include "store/store_error.h"

namespace mv {
namespace {

constexpr std::size_t kVersionOffset = 7;
constexpr std::size_t kCostOffset = 8;
constexpr std::size_t kSaltOffset = 16;
constexpr std::size_t kNonceOffset = 32;
static_assert(kNonceOffset + kSealNonceSize == kSealedStoreHeaderSize);

std::span<const unsigned char> Bytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

void AppendUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t ReadUint32(std::string_view file, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[offset + i])) << (8 * i);
    return value;
}

template <std::size_t N>
std::array<unsigned char, N> ReadArray(std::string_view file, std::size_t offset) {
    std::array<unsigned char, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<unsigned char>(file[offset + i]);
    return out;
}

}  // namespace

bool IsSealedStoreFile(std::string_view file) { return file.starts_with(kSealedStoreMagic); }

std::string SealStoreText(std::string_view plain, std::string_view password, Argon2idCost cost) {
    StartSodium();
    Argon2idSalt salt;
    randombytes_buf(salt.data(), salt.size());
    return SealStoreTextWith(plain, password, cost, salt, FreshSealNonce());
}

std::string SealStoreTextWith(std::string_view plain, std::string_view password, Argon2idCost cost,
                              const Argon2idSalt& salt, const SealNonce& nonce) {
    const LockedBytes key = DeriveArgon2idKey(Bytes(password), salt, cost);
    WipeStackBelow();
    std::string file(kSealedStoreMagic);
    file += static_cast<char>(kSealedStoreVersion);
    AppendUint32(file, cost.memory_kib);
    AppendUint32(file, cost.passes);
    file.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    file.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    const std::vector<unsigned char> sealed = Seal(key.bytes(), nonce, Bytes(plain), Bytes(file));
    WipeStackBelow();
    file.append(reinterpret_cast<const char*>(sealed.data()), sealed.size());
    return file;
}

std::optional<LockedBytes> OpenSealedStoreText(std::string_view file, std::string_view password,
                                               const std::filesystem::path& source) {
    if (!IsSealedStoreFile(file)) throw StoreError(source, "not a sealed store");
    if (file.size() < kSealedStoreHeaderSize + kSealTagSize)
        throw StoreError(source, "the sealed store is damaged: it is cut short");
    if (static_cast<unsigned char>(file[kVersionOffset]) != kSealedStoreVersion)
        throw StoreError(source, "the sealed store has a version that this Marrowvane does not know (a newer one wrote it, or it is damaged)");
    const Argon2idCost cost{ReadUint32(file, kCostOffset), ReadUint32(file, kCostOffset + 4)};
    if (!IsAcceptableArgon2idCost(cost))
        throw StoreError(source, "the sealed store is damaged: its key cost lies outside what this Marrowvane grants");
    const LockedBytes key =
        DeriveArgon2idKey(Bytes(password), ReadArray<kArgon2idSaltSize>(file, kSaltOffset), cost);
    WipeStackBelow();
    const std::string_view header = file.substr(0, kSealedStoreHeaderSize);
    std::optional<LockedBytes> plain = OpenSeal(key.bytes(), ReadArray<kSealNonceSize>(file, kNonceOffset),
                                                Bytes(file.substr(kSealedStoreHeaderSize)), Bytes(header));
    WipeStackBelow();
    return plain;
}

}  // namespace mv
