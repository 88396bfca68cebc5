#pragma once
// The base of the ciphers and of the block ciphers. A cipher is unkeyed after
// construction and after Wipe; SetKey keys it.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mv {

// SetKey with a size that fails the size check: "Invalid key size".
class EDCP_cipher : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A block or chaining operation on an unkeyed cipher: "Cipher not initialized".
class EDCP_blockcipher : public EDCP_cipher {
public:
    using EDCP_cipher::EDCP_cipher;
};

class TDCP_cipher {
public:
    TDCP_cipher() = default;
    TDCP_cipher(const TDCP_cipher&) = delete;
    TDCP_cipher& operator=(const TDCP_cipher&) = delete;
    // Derived classes wipe their state in their own destructor when keyed.
    virtual ~TDCP_cipher() = default;

    virtual int Id() const { return -1; }
    virtual std::string Algorithm() const { return ""; }
    virtual int MaxKeySize() const { return -1; }  // in bits

    // Keys the cipher from the first sizeBits / 8 bytes of `key`; a keyed cipher
    // is wiped first. The size must be above 0, a multiple of 4 and at most
    // MaxKeySize(); otherwise throws EDCP_cipher "Invalid key size" and the
    // cipher stays unkeyed. `iv`: the initialisation vector (one block), or
    // nullptr for the encryption of the all-zero block under the key.
    virtual void SetKey(const void* key, std::uint32_t sizeBits, const void* iv) = 0;
    // Destroys the key material; the cipher is unkeyed afterwards.
    virtual void Wipe() { keyed_ = false; }
    // Puts the chain back at the initialisation vector without re-keying.
    // Throws EDCP_blockcipher when unkeyed.
    virtual void RestartChain() = 0;

    bool Keyed() const { return keyed_; }

protected:
    // The first steps of SetKey: wipe if keyed, check the size, set the keyed flag.
    void BeginKeying(std::uint32_t sizeBits);

private:
    bool keyed_ = false;
};

// The chaining modes a block cipher can name. The chained operations of the
// 64-bit block ciphers always use their own chaining; CipherMode is a record.
enum TDCP_ciphermode { cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR };

class TDCP_blockcipher : public TDCP_cipher {
public:
    TDCP_ciphermode CipherMode = cmCBC;

    virtual int BlockSize() const { return -1; }  // in bits

    // One block from `in` to `out`; the same place is allowed.
    // Throw EDCP_blockcipher when unkeyed.
    virtual void EncryptBlock(const void* in, void* out) = 0;
    virtual void DecryptBlock(const void* in, void* out) = 0;

    // Exactly count bytes from `in` to `out`, continuing the chain; the same
    // place is allowed. Throw EDCP_blockcipher when unkeyed.
    virtual void EncryptChained(const void* in, void* out, std::uint32_t count) = 0;
    virtual void DecryptChained(const void* in, void* out, std::uint32_t count) = 0;

protected:
    // The cipher's key schedule from sizeBits / 8 key bytes; called by SetKey
    // after the size check.
    virtual void ExpandKey(const void* key, std::uint32_t sizeBits) = 0;
    // Throws EDCP_blockcipher "Cipher not initialized" unless keyed.
    void RequireKeyed() const {
        if (!Keyed()) ThrowNotInitialized();
    }

private:
    [[noreturn]] static void ThrowNotInitialized();
};

}  // namespace mv
