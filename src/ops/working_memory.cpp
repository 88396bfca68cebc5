/*
 * Keeps both sides as strings and hands the cipher buffers in place of paths. Armour escapes and
 * then encodes, Unarmour decodes and then unescapes, steps that the store on disk leaves to
 * UUencode and UUdecode.
 */
#include "armour/armour_code.h"
#include "common/secure_wipe.h"
#include "ops/working_store.h"

namespace mv {

namespace {

// Each side is wiped before it is replaced, so no old plain text lingers in
// freed memory.
class MemoryStore final : public WorkingStore {
public:
    MemoryStore() = default;
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;
    ~MemoryStore() override { Scrub(); }

    void WriteSource(std::string_view bytes) override { Replace(source_, std::string(bytes)); }
    std::string ReadSource() override { return source_; }
    std::string ReadEncrypted() override { return encrypted_; }

    void EncryptSource(FileCipher& cipher, std::string_view passphrase) override {
        cipher.CEncryptBtnClick(passphrase, PlainBuffer{source_}, encrypted_);
    }
    void DecryptEncrypted(FileCipher& cipher, std::string_view passphrase) override {
        cipher.CDecryptBtnClick(passphrase, EncryptedBuffer{encrypted_}, source_);
    }

    void Armour(std::string& armourBuffer) override {
        // The armour text is made from the escaped side, so the escape must come first.
        Replace(encrypted_, EscapeZeros(encrypted_));
        armourBuffer = EncodeArmour(encrypted_);
    }
    void Unarmour(std::string& armourBuffer) override {
        armourBuffer = DecodeArmour(source_);
        // The buffer keeps the still escaped bytes; only the cipher side is unescaped.
        Replace(encrypted_, UnescapeZeros(armourBuffer));
    }

    void Scrub() override {
        SecureWipe(encrypted_);
        SecureWipe(source_);
    }

private:
    // Taking bytes by value lets a caller build them from the side itself, as Armour does: they
    // exist before the wipe.
    static void Replace(std::string& side, std::string bytes) {
        SecureWipe(side);
        side = std::move(bytes);
    }

    std::string source_;
    std::string encrypted_;
};

}  // namespace

std::unique_ptr<WorkingStore> WorkingMemory() { return std::make_unique<MemoryStore>(); }

}  // namespace mv
