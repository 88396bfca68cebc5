#include "crypto/file_cipher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "common/secret_text.h"
#include "common/secure_wipe.h"
#include "common/binary_file.h"
#include "crypto/check_block.h"

namespace mv {

namespace {

// The body is read, ciphered and written in pieces of this size; only the last
// is shorter, possibly empty.
constexpr std::size_t kPieceBytes = 8192;

// Fills `data` with up to `size` bytes; fewer only at the end.
using ReadBytes = std::function<std::size_t(std::uint8_t* data, std::size_t size)>;
using WriteBytes = std::function<void(const std::uint8_t* data, std::size_t size)>;

ReadBytes ReaderOf(BinaryFile& file) {
    return [&file](std::uint8_t* data, std::size_t size) { return file.ReadUpTo(data, size); };
}
WriteBytes WriterOf(BinaryFile& file) {
    return [&file](const std::uint8_t* data, std::size_t size) { file.Write(data, size); };
}
// Reads from the front of `rest`, which shrinks as it is read.
ReadBytes ReaderOf(std::string_view& rest) {
    return [&rest](std::uint8_t* data, std::size_t size) {
        const std::size_t count = std::min(rest.size(), size);
        std::memcpy(data, rest.data(), count);
        rest.remove_prefix(count);
        return count;
    };
}
WriteBytes WriterOf(std::string& bytes) {
    return [&bytes](const std::uint8_t* data, std::size_t size) {
        bytes.append(reinterpret_cast<const char*>(data), size);
    };
}

WriteBytes WriterOf(SecretText& bytes) {
    return [&bytes](const std::uint8_t* data, std::size_t size) {
        bytes.Append({reinterpret_cast<const char*>(data), size});
    };
}

// Wipes `destination` and makes room for `size` bytes at once: growing would
// leave copies of the old bytes behind.
void PrepareBuffer(std::string& destination, std::size_t size) {
    SecureWipe(destination);
    destination.reserve(size);
}
void PrepareBuffer(SecretText& destination, std::size_t size) {
    destination.Clear();
    destination.Reserve(size);
}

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

void EncryptInto(TDCP_blowfish& cipher, std::string_view passphrase, const ReadBytes& readPlain,
                 const WriteBytes& writeEncrypted) {
    KeyedRun run(cipher);
    const CheckBlock& checkBlock = run.KeyWith(passphrase);
    writeEncrypted(checkBlock.data(), checkBlock.size());
    std::size_t count;
    do {
        count = readPlain(run.piece(), kPieceBytes);
        cipher.EncryptChained(run.piece(), run.piece(), static_cast<std::uint32_t>(count));
        writeEncrypted(run.piece(), count);
    } while (count == kPieceBytes);
}

// True when the check block matched and the body was decrypted.
bool DecryptFrom(TDCP_blowfish& cipher, std::string_view passphrase, const ReadBytes& readEncrypted,
                 const WriteBytes& writePlain) {
    KeyedRun run(cipher);
    const CheckBlock& expected = run.KeyWith(passphrase);
    CheckBlock found;
    if (readEncrypted(found.data(), found.size()) != found.size() || found != expected) return false;
    std::size_t count;
    do {
        count = readEncrypted(run.piece(), kPieceBytes);
        cipher.DecryptChained(run.piece(), run.piece(), static_cast<std::uint32_t>(count));
        writePlain(run.piece(), count);
    } while (count == kPieceBytes);
    return true;
}

// PassphraseMismatch of a decryption from memory into `plain`.
template <typename Text>
int DecryptBufferInto(TDCP_blowfish& cipher, std::string_view passphrase, EncryptedBuffer source, Text& plain) {
    PrepareBuffer(plain, source.bytes.size());
    return DecryptFrom(cipher, passphrase, ReaderOf(source.bytes), WriterOf(plain)) ? 0 : 1;
}

}  // namespace

void FileCipher::CEncryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  const std::filesystem::path& destination) {
    BinaryFile plain = BinaryFile::OpenForReading(source);
    BinaryFile encrypted = BinaryFile::Create(destination);
    EncryptInto(DCP_blowfish1, passphrase, ReaderOf(plain), WriterOf(encrypted));
    encrypted.Close();
    plain.Close();
}

void FileCipher::CEncryptBtnClick(std::string_view passphrase, PlainBuffer source,
                                  const std::filesystem::path& destination) {
    BinaryFile encrypted = BinaryFile::Create(destination);
    EncryptInto(DCP_blowfish1, passphrase, ReaderOf(source.bytes), WriterOf(encrypted));
    encrypted.Close();
}

void FileCipher::CEncryptBtnClick(std::string_view passphrase, PlainBuffer source, std::string& encryptedDestination) {
    PrepareBuffer(encryptedDestination, std::tuple_size_v<CheckBlock> + source.bytes.size());
    EncryptInto(DCP_blowfish1, passphrase, ReaderOf(source.bytes), WriterOf(encryptedDestination));
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  const std::filesystem::path& destination) {
    BinaryFile encrypted = BinaryFile::OpenForReading(source);
    BinaryFile plain = BinaryFile::Create(destination);
    PassphraseMismatch = 0;
    const bool matched = DecryptFrom(DCP_blowfish1, passphrase, ReaderOf(encrypted), WriterOf(plain));
    plain.Close();
    encrypted.Close();
    PassphraseMismatch = matched ? 0 : 1;
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, const std::filesystem::path& source,
                                  std::string& plainDestination) {
    BinaryFile encrypted = BinaryFile::OpenForReading(source);
    PrepareBuffer(plainDestination, encrypted.Size());
    PassphraseMismatch = 0;
    const bool matched = DecryptFrom(DCP_blowfish1, passphrase, ReaderOf(encrypted), WriterOf(plainDestination));
    encrypted.Close();
    PassphraseMismatch = matched ? 0 : 1;
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, EncryptedBuffer source, std::string& plainDestination) {
    PassphraseMismatch = 0;
    PassphraseMismatch = DecryptBufferInto(DCP_blowfish1, passphrase, source, plainDestination);
}

void FileCipher::CDecryptBtnClick(std::string_view passphrase, EncryptedBuffer source, SecretText& plainDestination) {
    PassphraseMismatch = 0;
    PassphraseMismatch = DecryptBufferInto(DCP_blowfish1, passphrase, source, plainDestination);
}

}  // namespace mv
