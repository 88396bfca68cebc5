#include "store/passphrase_store.h"

#include <cstdlib>
#include <utility>

#include "common/file_io.h"
#include "common/safe_write.h"
#include "common/secret_text.h"
#include "store/data_folder_lock.h"
#include "store/grid_text.h"
#include "store/sealed_store.h"
#include "store/store_error.h"

namespace mv {

std::string StoreKeyFromEnvironment() {
    const char* value = std::getenv(kStoreKeyVariable);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(kDefaultStoreKey);
}

PassphraseStore::PassphraseStore(std::filesystem::path dataFolder, SecretText storeKey, Argon2idCost sealCost)
    : file_(std::move(dataFolder) / kPassphraseStoreFileName), storeKey_(std::move(storeKey)), sealCost_(sealCost) {}

bool PassphraseStore::IsSealed() const { return IsSealedStoreFile(ReadFile(file_)); }

PassphraseTable PassphraseStore::ParsedClassic(std::string_view file) {
    SecretText plain;
    cipher_.CDecryptBtnClick(storeKey_, EncryptedBuffer{file}, plain);
    // On a mismatch the cipher gives nothing to read: stop before line 1.
    if (cipher_.PassphraseMismatch != 0)
        throw StoreError(file_, "the store cannot be read with this store key (wrong store key or damaged file)");
    return ParseGridText(plain, file_);
}

void PassphraseStore::LoadGrid(PassphraseTable& table) {
    const std::string file = ReadFile(file_);
    if (IsSealedStoreFile(file)) throw StoreError(file_, "the store is sealed under its password");
    // Parsed whole into a table of its own first, so that a refused text
    // leaves nothing behind in `table`.
    PassphraseTable loaded = ParsedClassic(file);
    table.Swap(loaded);
}

bool PassphraseStore::LoadSealedGrid(PassphraseTable& table, std::string_view password) {
    const std::string file = ReadFile(file_);
    if (!IsSealedStoreFile(file)) {
        PassphraseTable loaded = ParsedClassic(file);
        table.Swap(loaded);
        return true;
    }
    const std::optional<LockedBytes> plain = OpenSealedStoreText(file, password, file_);
    if (!plain) return false;
    PassphraseTable loaded =
        ParseGridText({reinterpret_cast<const char*>(plain->data()), plain->size()}, file_);
    loaded.lock.sealed = true;
    table.Swap(loaded);
    return true;
}

void PassphraseStore::SaveGrid(const PassphraseTable& table) {
    const SecretText plain = FormatGridText(table);
    const bool sealed = SealsStore(table.lock);
    // Sealed before the lock is taken: the key costs a moment of its own.
    const std::string sealedFile = sealed ? SealStoreText(plain, table.lock.password, sealCost_) : std::string();
    const DataFolderLock lock(file_.parent_path());
    if (sealed) {
        WriteFileSafely(file_, sealedFile);
        return;
    }
    ReplaceFileSafely(file_, [&](const std::filesystem::path& temporary) {
        cipher_.CEncryptBtnClick(storeKey_, PlainBuffer{plain}, temporary);
    });
}

}  // namespace mv
