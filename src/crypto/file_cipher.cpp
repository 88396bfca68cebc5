#include "crypto/file_cipher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "common/file_io.h"
#include "common/secure_wipe.h"
#include "common/binary_file.h"
#include "crypto/check_block.h"

namespace mv {

namespace {

// The body is read, ciphered and written in pieces of this size; only the last
// is shorter, possibly empty.
constexpr std::size_t kPieceBytes = 8192;

// Fills `piece` with up to kPieceBytes plain bytes; fewer only at the end.
using ReadPlain = std::function<std::size_t(std::uint8_t* piece)>;
using WritePlain = std::function<void(const std::uint8_t* piece, std::size_t count)>;

// One operation's hold on the shared cipher: keys it, and wipes it, the check
// block and the piece buffer when the operation ends, however it ends.
class KeyedRun {
public:
    explicit KeyedRun(TDCP_blowfish& cipher) : cipher_(cipher) {}
    KeyedRun(const KeyedRun&) = delete;
    KeyedRun& operator=(const KeyedRun&) = delete;
    ~KeyedRun() {
        cipher_.Wipe();
        SecureWipe(checkBlock_.data(), checkBlock_.size());
        SecureWipe(piece_.data(), piece_.size());
    }

    const CheckBlock& KeyWith(std::string_view passphrase) {
        checkBlock_ = KeyWithPassphrase(cipher_, passphrase);
        return checkBlock_;
    }

    std::uint8_t* piece() { return piece_.data(); }

private:
    TDCP_blowfish& cipher_;
    CheckBlock checkBlock_{};
    std::array<std::uint8_t, kPieceBytes> piece_{};
};

void EncryptInto(TDCP_blowfish& cipher, std::string_view passphrase, const ReadPlain& readPlain,
                 BinaryFile& encrypted) {
    KeyedRun run(cipher);
    const CheckBlock& checkBlock = run.KeyWith(passphrase);
    encrypted.Write(checkBlock.data(), checkBlock.size());
    std::size_t count;
    do {
        count = readPlain(run.piece());
        cipher.EncryptChained(run.piece(), run.piece(), static_cast<std::uint32_t>(count));
        encrypted.Write(run.piece(), count);
    } while (count == kPieceBytes);
}

// True when the check block matched and the body was decrypted.
bool DecryptFrom(TDCP_blowfish& cipher, std::string_view passphrase, BinaryFile& encrypted,
                 const WritePlain& writePlain) {
    KeyedRun run(cipher);
    const CheckBlock& expected = run.KeyWith(passphrase);
    CheckBlock found;
    if (encrypted.ReadUpTo(found.data(), found.size()) != found.size() || found != expected) return false;
    std::size_t count;
    do {
        count = encrypted.ReadUpTo(run.piece(), kPieceBytes);
        cipher.DecryptChained(run.piece(), run.piece(), static_cast<std::uint32_t>(count));
        writePlain(run.piece(), count);
    } while (count == kPieceBytes);
    return true;
}

}  // namespace

void FileCipher::CEncryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  const std::filesystem::path& destination) {
    BinaryFile plain = BinaryFile::OpenForReading(source);
    BinaryFile encrypted = BinaryFile::Create(destination);
    EncryptInto(DCP_blowfish1, passphrase, [&](std::uint8_t* piece) { return plain.ReadUpTo(piece, kPieceBytes); },
                encrypted);
    encrypted.Close();
    plain.Close();
}

void FileCipher::CEncryptBtnClick(std::string_view passphrase, PlainBuffer source,
                                  const std::filesystem::path& destination) {
    BinaryFile encrypted = BinaryFile::Create(destination);
    std::string_view rest = source.bytes;
    const auto takePiece = [&](std::uint8_t* piece) {
        const std::size_t count = std::min(rest.size(), kPieceBytes);
        std::memcpy(piece, rest.data(), count);
        rest.remove_prefix(count);
        return count;
    };
    EncryptInto(DCP_blowfish1, passphrase, takePiece, encrypted);
    encrypted.Close();
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  const std::filesystem::path& destination) {
    BinaryFile encrypted = BinaryFile::OpenForReading(source);
    BinaryFile plain = BinaryFile::Create(destination);
    PassphraseMismatch = 0;
    const bool matched = DecryptFrom(DCP_blowfish1, passphrase, encrypted,
                                     [&](const std::uint8_t* piece, std::size_t count) { plain.Write(piece, count); });
    plain.Close();
    encrypted.Close();
    PassphraseMismatch = matched ? 0 : 1;
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  std::string& plainDestination) {
    BinaryFile encrypted = BinaryFile::OpenForReading(source);
    SecureWipe(plainDestination);
    // Room for the whole body at once: growing would leave copies of plain text behind.
    plainDestination.reserve(FileSizeOrZero(source));
    PassphraseMismatch = 0;
    const bool matched =
        DecryptFrom(DCP_blowfish1, passphrase, encrypted, [&](const std::uint8_t* piece, std::size_t count) {
            plainDestination.append(reinterpret_cast<const char*>(piece), count);
        });
    encrypted.Close();
    PassphraseMismatch = matched ? 0 : 1;
}

}  // namespace mv
