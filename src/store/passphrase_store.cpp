#include "store/passphrase_store.h"

#include <cstdlib>
#include <utility>

#include "common/safe_write.h"
#include "store/data_folder_lock.h"
#include "common/secure_wipe.h"
#include "store/grid_text.h"
#include "common/secret_text.h"
#include "store/store_error.h"

namespace mv {

std::string StoreKeyFromEnvironment() {
    const char* value = std::getenv(kStoreKeyVariable);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(kDefaultStoreKey);
}

PassphraseStore::PassphraseStore(std::filesystem::path dataFolder, std::string storeKey)
    : file_(std::move(dataFolder) / kPassphraseStoreFileName), storeKey_(std::move(storeKey)) {}

PassphraseStore::~PassphraseStore() { SecureWipe(storeKey_); }

void PassphraseStore::LoadGrid(PassphraseTable& table) {
    SecretText plain;
    cipher_.CDecryptBtnClick(storeKey_, file_, plain.text);
    // On a mismatch the cipher gives nothing to read: stop before line 1.
    if (cipher_.PassphraseMismatch != 0)
        throw StoreError(file_, "the store cannot be read with this store key (wrong store key or damaged file)");
    // Parsed whole into a table of its own first, so that a refused text
    // leaves nothing behind in `table`.
    PassphraseTable loaded = ParseGridText(plain.text, file_);
    table.Swap(loaded);
}

void PassphraseStore::SaveGrid(const PassphraseTable& table) {
    SecretText plain;
    plain.text = FormatGridText(table);
    const DataFolderLock lock(file_.parent_path());
    ReplaceFileSafely(file_, [&](const std::filesystem::path& temporary) {
        cipher_.CEncryptBtnClick(storeKey_, PlainBuffer{plain.text}, temporary);
    });
}

}  // namespace mv
