#pragma once
// Where an operation keeps its working data between its steps: the plain side
// ("source": the enveloped text, or the armoured body and then the decrypted
// text) and the cipher side ("encrypted"). Two kinds hold the same bytes at
// every step: the working files in the data folder, which the desktop program
// uses, and memory, which the command-line tool uses so that nothing of a plain
// text reaches the disk.

#include <memory>
#include <string>
#include <string_view>

#include "crypto/file_cipher.h"
#include "ops/working_files.h"

namespace mv {

class WorkingStore {
public:
    virtual ~WorkingStore() = default;

    // Replaces the plain side with `bytes`.
    virtual void WriteSource(std::string_view bytes) = 0;
    virtual std::string ReadSource() = 0;
    virtual std::string ReadEncrypted() = 0;

    // CEncryptBtnClick: the plain side, encrypted under `passphrase`, replaces the cipher side.
    virtual void EncryptSource(FileCipher& cipher, std::string_view passphrase) = 0;
    // CDecryptBtnClick: the cipher side decrypted under `passphrase` replaces
    // the plain side; `cipher.PassphraseMismatch` tells whether it fitted.
    virtual void DecryptEncrypted(FileCipher& cipher, std::string_view passphrase) = 0;

    // UUencode: the cipher side is rewritten in its escaped form and
    // `armourBuffer` receives its armour text.
    virtual void Armour(std::string& armourBuffer) = 0;
    // UUdecode: `armourBuffer` receives the decoded armour text of the plain
    // side, and the cipher side becomes those bytes unescaped.
    virtual void Unarmour(std::string& armourBuffer) = 0;

    // Leaves both sides empty, their old bytes overwritten.
    virtual void Scrub() = 0;
};

// The working files: every step reads and writes them as they are specified.
// Every failure throws IoError naming the file.
std::unique_ptr<WorkingStore> WorkingFilesStore(WorkingFiles files);

// Memory only, wiped when scrubbed or destroyed. Never throws IoError.
std::unique_ptr<WorkingStore> WorkingMemory();

}  // namespace mv
