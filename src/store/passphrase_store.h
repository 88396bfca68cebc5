#pragma once
// The passphrase store: the passphrase table and its password lock, kept in
// one file, sgnypt.mvd in the data folder, in one of two forms: classic,
// encrypted by the file cipher under the store key; or sealed under the
// password (sealed_store.h), when the lock is on and sealing chosen. Its plain
// form (grid_text.h) exists only in memory and is wiped when a load or a save
// ends, however it ends.
//
// The store key is a setting: every copy of the program that is to read the
// same store must use the same key. Its default is kDefaultStoreKey; the
// environment variable MARROWVANE_STORE_KEY replaces it.

#include <filesystem>
#include <string>
#include <string_view>

#include "crypto/argon2id_key.h"
#include "crypto/file_cipher.h"
#include "store/passphrase_table.h"

namespace mv {

inline constexpr std::string_view kPassphraseStoreFileName = "sgnypt.mvd";
inline constexpr std::string_view kDefaultStoreKey = "Kq8!vRz&3Lp=Tm+Xe?";
inline constexpr const char* kStoreKeyVariable = "MARROWVANE_STORE_KEY";

// The store key from MARROWVANE_STORE_KEY, or kDefaultStoreKey when that is
// unset or empty.
std::string StoreKeyFromEnvironment();

class PassphraseStore {
public:
    // `sealCost` is the Argon2id cost of the saves that seal.
    PassphraseStore(std::filesystem::path dataFolder, SecretText storeKey,
                    Argon2idCost sealCost = kDefaultArgon2idCost);
    PassphraseStore(const PassphraseStore&) = delete;
    PassphraseStore& operator=(const PassphraseStore&) = delete;

    const std::filesystem::path& FilePath() const { return file_; }

    // Whether the file is sealed; read from its first bytes. Throws IoError
    // when it cannot be read (a missing store among them).
    bool IsSealed() const;

    // Replaces `table` (cells, counts, headings and lock) with the store's
    // content. Reads the file and never writes it. On any failure `table` is
    // left exactly as it was: IoError when the file cannot be read (a missing
    // store among them); StoreError when the file does not open with the store
    // key (a wrong key, or a damaged or empty file), is sealed (it then needs
    // LoadSealedGrid), or its content breaks the format of grid_text.h.
    void LoadGrid(PassphraseTable& table);

    // LoadGrid for a sealed store, opened with `password` (Windows-1252):
    // false, with `table` untouched, when the seal does not open, which a
    // wrong password and a changed byte cause alike. A classic store loads as
    // LoadGrid does and the password is not asked. Throws as LoadGrid does,
    // StoreError also for damage that a sealed file's header shows
    // (OpenSealedStoreText).
    bool LoadSealedGrid(PassphraseTable& table, std::string_view password);

    // Writes `table` and its lock to the store, sealed under the password when
    // table.lock has both passwordProtect and sealed, else classic, replacing the file safely
    // (common/safe_write.h) under the data folder's lock (data_folder_lock.h):
    // on failure the old file stays whole and IoError is thrown, or
    // DataFolderBusy when another Marrowvane holds the lock. Throws std::invalid_argument, writing nothing, for a table that
    // the store cannot keep (see FormatGridText in grid_text.h).
    void SaveGrid(const PassphraseTable& table);

private:
    std::filesystem::path file_;
    PassphraseTable ParsedClassic(std::string_view file);

    SecretText storeKey_;
    Argon2idCost sealCost_;
    FileCipher cipher_;
};

}  // namespace mv
