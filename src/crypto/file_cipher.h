#pragma once
// The passphrase file cipher. An encrypted file is the 32-byte check block of
// the passphrase (check_block.h) followed by the body: the plain bytes
// encrypted with EncryptChained, the chain restarted before the first body
// byte. No header, no length, no padding: 32 + n bytes for n plain bytes.
//
// Either side of either operation may be a file or bytes in memory. Failures to open, create, read, write or
// close a file throw IoError naming the file. The input is opened before the
// output, so a missing input leaves the output untouched. The Blowfish object
// is wiped at the end of every operation, however it ends.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/secret_text.h"
#include "crypto/dcp_blowfish.h"
#include "crypto/scrub_file.h"

namespace mv {

// A plain side held in memory.
struct PlainBuffer {
    std::string_view bytes;
};

// An encrypted side held in memory.
struct EncryptedBuffer {
    std::string_view bytes;
};

class FileCipher {
public:
    // Outcome of the last CDecryptBtnClick: 0 when the check block matched and
    // the body was decrypted, 1 when it did not. Unchanged when a file error
    // comes before the output was created.
    int PassphraseMismatch = 0;

    // Writes the encrypted form of `source` to `destination` (created or truncated).
    void CEncryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                          const std::filesystem::path& destination);
    void CEncryptBtnClick(std::string_view passphrase, PlainBuffer source, const std::filesystem::path& destination);
    // All in memory: `encryptedDestination` is wiped, then receives the encrypted form.
    void CEncryptBtnClick(std::string_view passphrase, PlainBuffer source, std::string& encryptedDestination);

    // Creates or truncates `destination`; fills it with the decrypted body when
    // the passphrase's check block begins `source`. Otherwise (a different
    // check block, or a source under 32 bytes) it stays empty.
    void CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                          const std::filesystem::path& destination);
    // The same with the plain side in memory: `plainDestination` is wiped, then
    // receives the body; it stays empty on a mismatch.
    void CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                          std::string& plainDestination);
    // All in memory, as above.
    void CDecryptBtnClick(std::string_view passphrase, EncryptedBuffer source, std::string& plainDestination);
    // Into locked memory, for the plain form of the passphrase store.
    void CDecryptBtnClick(std::string_view passphrase, EncryptedBuffer source, SecretText& plainDestination);

private:
    TDCP_blowfish DCP_blowfish1;
};

}  // namespace mv
