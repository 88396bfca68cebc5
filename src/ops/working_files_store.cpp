/*
 * Runs the working steps on disk: the store holds only the two paths, and each step finds its
 * input in the file where the one before left it. Encrypting goes through WriteSource,
 * EncryptSource and Armour; decrypting through WriteSource, Unarmour and DecryptEncrypted, whose
 * result ReadSource returns.
 */
#include <exception>

#include "armour/armour_code.h"
#include "common/file_io.h"
#include "crypto/scrub_file.h"
#include "ops/working_store.h"

namespace mv {

namespace {

class FilesStore final : public WorkingStore {
public:
    explicit FilesStore(WorkingFiles files) : files_(std::move(files)) {}

    void WriteSource(std::string_view bytes) override { WriteFile(files_.source, bytes); }
    std::string ReadSource() override { return ReadFile(files_.source); }
    std::string ReadEncrypted() override { return ReadFile(files_.encrypted); }

    void EncryptSource(FileCipher& cipher, std::string_view passphrase) override {
        cipher.CEncryptBtnClick(passphrase, files_.source, files_.encrypted);
    }
    void DecryptEncrypted(FileCipher& cipher, std::string_view passphrase) override {
        // The paths swap places against EncryptSource, so the decrypted text replaces the armoured
        // body in source.
        cipher.CDecryptBtnClick(passphrase, files_.encrypted, files_.source);
    }

    void Armour(std::string& armourBuffer) override { UUencode(files_.encrypted, armourBuffer); }
    void Unarmour(std::string& armourBuffer) override { UUdecode(files_.source, files_.encrypted, armourBuffer); }

    // Each file is scrubbed even when the other fails: the plain text must not stay.
    void Scrub() override {
        std::exception_ptr failure;
        for (const std::filesystem::path* file : {&files_.encrypted, &files_.source}) {
            try {
                ScrubFile(*file);
            } catch (const IoError&) {
                // The first failure wins: when both files fail, the caller hears of encrypted.
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

private:
    WorkingFiles files_;
};

}  // namespace

std::unique_ptr<WorkingStore> WorkingFilesStore(WorkingFiles files) {
    return std::make_unique<FilesStore>(std::move(files));
}

}  // namespace mv
