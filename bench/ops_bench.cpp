// Whole operations: Encrypt of a 19,500-character text, and Decrypt of its
// block by trial over 1, 100 and 1,000 passphrases with the fitting one last.
// The reference does the same work, working files included, with OpenSSL's
// SHA-1, Blowfish and base64, keying the passphrases one after another.
#include <benchmark/benchmark.h>
#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "armour/message_block.h"
#include "openssl_keying.h"
#include "ops/operations.h"
#include "support/mail_mangling.h"

namespace {

namespace fs = std::filesystem;

// ---- The reference pipeline, on OpenSSL ------------------------------------

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spill(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, destroyed at the end of the statement, so the bytes are in the
    // file before a following Slurp opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Whole blocks in CBC; a tail XORed with E(C).
std::string Chained(const mv::bench::OpenSslKey& k, std::string data, int direction) {
    unsigned char chain[8];
    std::memcpy(chain, k.iv, 8);
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    // For 45 bytes, whole is 40 and the last five are the tail; under eight bytes it is all tail
    // and chain is still the initialisation vector.
    const std::size_t whole = data.size() / 8 * 8;
    BF_cbc_encrypt(bytes, bytes, static_cast<long>(whole), &k.key, chain, direction);
    // chain now holds the last ciphertext block in either direction. The tail is XORed with its
    // encryption both ways, so this step uses BF_ENCRYPT even when decrypting.
    BF_ecb_encrypt(chain, chain, &k.key, BF_ENCRYPT);
    for (std::size_t i = whole; i < data.size(); ++i) bytes[i] ^= chain[i - whole];
    return data;
}

std::string Escape(const std::string& file) {
    std::string escaped;
    // One zero byte grows to three, so "a", zero, "b" becomes five bytes. The result holds no
    // zero, which lets ReferenceDecrypt treat the first zero it decodes as the end of the data.
    for (char c : file) escaped += c == 0 ? std::string("\x07\x08\x07") : std::string(1, c);
    return escaped;
}

std::string Unescape(const std::string& escaped) {
    std::string file;
    for (std::size_t i = 0; i < escaped.size();) {
        // compare looks at no more than the bytes that are left, so a mark cut short at the end
        // does not match and is copied as it stands.
        if (escaped.compare(i, 3, "\x07\x08\x07") == 0) {
            file += '\0';
            i += 3;
        } else {
            file += escaped[i++];
        }
    }
    return file;
}

// The data passes through the folder between stages: the envelope is read back before ciphering,
// and the ciphered bytes before escaping. The 32-byte check block goes in front of the chained
// text, so that decryption can test a passphrase without deciphering the message.
std::string ReferenceEncrypt(const fs::path& folder, const mv::LineList& text, const std::string& passphrase) {
    std::string envelope = std::string(mv::kStartMarker) + "\r\n";
    for (const auto& line : text) envelope += line + "\r\n";
    envelope += std::string(mv::kEndMarker) + std::string(mv::kEndMarker) + std::string(mv::kEndMarker) + "\r\n";
    Spill(folder / "source.mvd", envelope);

    const mv::bench::OpenSslKey k = mv::bench::OpenSslKeyFor(passphrase);
    Spill(folder / "encrypted.mvd", std::string(reinterpret_cast<const char*>(k.check), 32) +
                                        Chained(k, Slurp(folder / "source.mvd"), BF_ENCRYPT));
    const std::string escaped = Escape(Slurp(folder / "encrypted.mvd"));
    Spill(folder / "encrypted.mvd", escaped);

    std::string armour(4 * ((escaped.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(armour.data()),
                                       reinterpret_cast<const unsigned char*>(escaped.data()), static_cast<int>(escaped.size()));
    // EVP_EncodeBlock returns the length without its terminating zero, which this resize drops.
    armour.resize(static_cast<std::size_t>(length));
    // An 'A' stands for six zero bits, so former padding decodes to zero bytes: "M" encodes to
    // "TQ==", becomes "TQAA" and decodes to 4D 00 00.
    for (char& c : armour) c = c == '=' ? 'A' : c;

    std::string block = std::string(mv::kBeginLineText) + "\r\n        " + std::string(mv::kVersion) + "\r\n";
    for (std::size_t at = 0; at < armour.size(); at += 70) block += armour.substr(at, 70) + "\r\n";
    return block + std::string(mv::kEndLine) + "\r\n";
}

std::string ReferenceDecrypt(const fs::path& folder, const std::string& block, const std::vector<mv::SecretText>& table) {
    const std::size_t version = block.find(mv::kVersionMark);
    const std::size_t end = block.find(mv::kEndLine);
    std::string armour;
    for (char c : block.substr(version + 6, end - version - 6)) {
        if (c != '\r' && c != '\n') armour += c;
    }
    Spill(folder / "source.mvd", armour + "\r\n");
    armour = Slurp(folder / "source.mvd");
    armour.resize(armour.size() - 2);

    std::string decoded(armour.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()), reinterpret_cast<const unsigned char*>(armour.data()),
                    static_cast<int>(armour.size()));
    decoded.resize(decoded.find('\0') == std::string::npos ? decoded.size() : decoded.find('\0'));
    Spill(folder / "encrypted.mvd", Unescape(decoded));

    const std::string encrypted = Slurp(folder / "encrypted.mvd");
    for (const auto& passphrase : table) {
        const mv::bench::OpenSslKey k = mv::bench::OpenSslKeyFor(passphrase);
        if (std::memcmp(k.check, encrypted.data(), 32) != 0) continue;
        Spill(folder / "source.mvd", Chained(k, encrypted.substr(32), BF_DECRYPT));
        const std::string plain = Slurp(folder / "source.mvd");
        const std::size_t start = plain.find(mv::kStartMarker) + mv::kStartMarker.size() + 2;
        return plain.substr(start, plain.find(mv::kEndMarker) - start);
    }
    return {};
}

// ---- The benchmarks --------------------------------------------------------

// In memory where the system offers it, so that the figures show the work of
// the operations rather than the disk's.
class BenchFolder {
public:
    // The process number in the name keeps runs at the same time apart.
    BenchFolder() : path_((fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / ("mv-ops-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~BenchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// 19,500 characters of printable text in lines of 70.
mv::LineList LongestText() {
    std::mt19937 random(7);
    mv::LineList lines;
    for (std::size_t left = mv::kMessageLimit; left > 0;) {
        // The last line takes what is left: 19,500 characters make 278 lines of 70 and one of 40.
        // Line ends are not counted.
        std::string line(std::min<std::size_t>(left, 70), ' ');
        // 95 characters, from the blank (32) to the tilde (126).
        for (char& c : line) c = static_cast<char>(' ' + random() % 95);
        left -= line.size();
        lines.push_back(std::move(line));
    }
    return lines;
}

const std::string kPassphrase = "the mutual passphrase of the benchmark";

// `rows` passphrases, the fitting one last.
std::vector<mv::SecretText> TableWithFitLast(std::size_t rows) {
    std::vector<mv::SecretText> table;
    for (std::size_t i = 1; i < rows; ++i) table.push_back("a passphrase that does not fit, number " + std::to_string(i));
    table.push_back(kPassphrase);
    return table;
}

void EncryptOurs(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the operations that use its files.
    BenchFolder folder;
    mv::Operations operations(mv::WorkingFiles::In(folder.path()));
    const mv::LineList text = LongestText();
    const mv::IdentificationLists lists{{"Bob"}, {kPassphrase}};
    for (auto _ : state) operations.Encrypt(text, 0, false, lists);
}

void EncryptOpenSsl(benchmark::State& state) {
    BenchFolder folder;
    const mv::LineList text = LongestText();
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceEncrypt(folder.path(), text, kPassphrase));
}

void DecryptOurs(benchmark::State& state, std::size_t rows) {
    BenchFolder folder;
    mv::Operations operations(mv::WorkingFiles::In(folder.path()));
    operations.Encrypt(LongestText(), 0, false, {{"Bob"}, {kPassphrase}});
    // Made once outside the timing and kept in a variable of its own, so each pass decrypts the
    // same block.
    const mv::LineList block = operations.ResultList();
    const auto table = TableWithFitLast(rows);
    for (auto _ : state) {
        if (operations.Decrypt(block, table) != mv::DecryptOutcome::PlainText) state.SkipWithError("no fit");
    }
}

void DecryptOpenSsl(benchmark::State& state, std::size_t rows) {
    BenchFolder folder;
    // The block comes from Operations, not from ReferenceEncrypt, so both decryption benchmarks
    // start from blocks made the same way.
    mv::Operations operations(mv::WorkingFiles::In(folder.path()));
    operations.Encrypt(LongestText(), 0, false, {{"Bob"}, {kPassphrase}});
    const std::string block = mv::JoinLines(operations.ResultList());
    const auto table = TableWithFitLast(rows);
    for (auto _ : state) {
        if (ReferenceDecrypt(folder.path(), block, table).empty()) state.SkipWithError("no fit");
    }
}

// The tolerant reader at the message limit: the block as written, the same
// block copied from a pager's screen of 60 columns with its "+" marks (read as
// it stands first, then again with the marks away), and that copy with one
// screen row lost, which no reading makes whole, so that every reading is
// tried: the most work the reader does for one block.
void ReadOurs(benchmark::State& state, const std::string& how, std::size_t rows) {
    BenchFolder folder;
    mv::Operations operations(mv::WorkingFiles::In(folder.path()));
    operations.Encrypt(LongestText(), 0, false, {{"Bob"}, {kPassphrase}});
    std::string text = mv::JoinLines(operations.ResultList());
    if (how != "as_written") text = mv::test::MarkWraps(text, 60, mv::test::WrapMark::StartOfContinuation);
    if (how == "damaged_paged") {
        // One screen row lost, past the check block.
        const std::size_t row = text.find("\r\n+", 2000);
        text.erase(row, text.find("\r\n", row + 2) - row);
    }
    const mv::LineList captured = mv::SplitLines(text);
    const auto table = TableWithFitLast(rows);
    const mv::DecryptOutcome expected =
        how == "damaged_paged" ? mv::DecryptOutcome::DamagedMessage : mv::DecryptOutcome::PlainText;
    for (auto _ : state) {
        if (operations.Decrypt(captured, table) != expected) state.SkipWithError("unexpected outcome");
    }
}

const bool kReadRegistered = [] {
    for (const char* how : {"as_written", "paged", "damaged_paged"}) {
        for (const std::size_t rows : {1, 1000}) {
            const std::string name = "tolerant_read_19500/" + std::string(how) + "/" + std::to_string(rows);
            benchmark::RegisterBenchmark(name.c_str(), ReadOurs, how, rows)->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

BENCHMARK(EncryptOurs)->Name("encrypt_19500/marrowvane")->Unit(benchmark::kMicrosecond);
BENCHMARK(EncryptOpenSsl)->Name("encrypt_19500/openssl")->Unit(benchmark::kMicrosecond);
// Named decrypt_trial_ROWS/marrowvane and decrypt_trial_ROWS/openssl.
const bool kDecryptRegistered = [] {
    for (const std::size_t rows : {1, 100, 1000}) {
        const std::string name = "decrypt_trial_" + std::to_string(rows);
        // The extra argument is handed on to the function as its second parameter.
        benchmark::RegisterBenchmark((name + "/marrowvane").c_str(), DecryptOurs, rows)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/openssl").c_str(), DecryptOpenSsl, rows)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
