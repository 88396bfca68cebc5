// The cipher core beside OpenSSL, each figure a pair NAME/marrowvane and
// NAME/openssl measured in the same run, and beside libgcrypt (NAME/libgcrypt)
// for SHA-1 and the chained operations. CBC is the reference for the chained
// operations: on whole blocks our chaining is CBC. Compare real_time:
// the passphrase trial runs on several threads.

#include <benchmark/benchmark.h>
#include <openssl/blowfish.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "crypto/check_block.h"
#include "crypto/dcp_blowfish.h"
#include "crypto/dcp_sha1.h"
#include "libgcrypt_reference.h"
#include "openssl_keying.h"

namespace mv {
namespace {

constexpr std::size_t kHashBytes = 64 * 1024;
// 16,384 bytes are 2,048 whole Blowfish blocks, so no tail is left over and the CBC references,
// which need whole blocks here, do the same amount of work.
constexpr std::size_t kChainedBytes = 16 * 1024;

// 32 bytes, passed as 256 (bits) to SetKey and as 32 (bytes) to BF_set_key.
const std::array<std::uint8_t, 32> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

std::vector<std::uint8_t> Filler(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // 131 is odd, so the values run through all 256 bytes before they repeat: 7, 138, 13 and so
    // on, the sum being cut to its low eight bits.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes;
}

// Each lambda has a type of its own, hence the two template parameters. The shared name prefix is
// what lets the two figures be matched up in the output.
template <class Marrowvane, class OpenSsl>
void RegisterPair(const std::string& name, Marrowvane marrowvane, OpenSsl openSsl) {
    benchmark::RegisterBenchmark((name + "/marrowvane").c_str(), marrowvane);
    benchmark::RegisterBenchmark((name + "/openssl").c_str(), openSsl);
}

template <class Libgcrypt>
void RegisterLibgcrypt(const std::string& name, Libgcrypt libgcrypt) {
    benchmark::RegisterBenchmark((name + "/libgcrypt").c_str(), libgcrypt);
}

void Sha1Pair() {
    RegisterPair(
        "sha1_64k",
        [](benchmark::State& state) {
            const auto data = Filler(kHashBytes);
            std::uint8_t digest[20];
            for (auto _ : state) {
                // A new hash object per pass keeps each digest independent, as the one-shot
                // EVP_Digest call on the other side does.
                TDCP_sha1 hash;
                hash.Start();
                hash.Add(data.data(), kHashBytes);
                hash.Finish(digest);
                benchmark::DoNotOptimize(digest);
            }
            state.SetBytesProcessed(state.iterations() * kHashBytes);
        },
        [](benchmark::State& state) {
            const auto data = Filler(kHashBytes);
            std::uint8_t digest[20];
            for (auto _ : state) {
                EVP_Digest(data.data(), kHashBytes, digest, nullptr, EVP_sha1(), nullptr);
                benchmark::DoNotOptimize(digest);
            }
            state.SetBytesProcessed(state.iterations() * kHashBytes);
        });
    RegisterLibgcrypt("sha1_64k", [](benchmark::State& state) {
        // The library has to be started before its first hash; doing it here keeps the start-up
        // out of the timed loop.
        bench::StartLibgcrypt();
        const auto data = Filler(kHashBytes);
        std::uint8_t digest[20];
        for (auto _ : state) {
            bench::LibgcryptSha1(data, digest);
            benchmark::DoNotOptimize(digest);
        }
        state.SetBytesProcessed(state.iterations() * kHashBytes);
    });
}

// Keys per timed batch of the key schedule pair.
constexpr std::size_t kKeysPerBatch = 16;

// Stopping and restarting the timer costs time itself, so it is done once per 16 keys rather than
// once per key. The item count is 16 per pass, which makes the reported rate one of single keys.
void KeySchedulePair() {
    RegisterPair(
        "blowfish_key_schedule",
        [](benchmark::State& state) {
            // SetKey on unkeyed ciphers, as every file operation keys the shared
            // cipher that the previous one wiped. The wipes that unkey them again
            // run outside the timing: OpenSSL's side has no wipe either.
            auto ciphers = std::make_unique<std::array<TDCP_blowfish, kKeysPerBatch>>();
            for (auto _ : state) {
                for (TDCP_blowfish& cipher : *ciphers) cipher.SetKey(kKey.data(), 256, nullptr);
                benchmark::ClobberMemory();
                // Without the wipe the next pass would key ciphers that still hold a key, a
                // different case from the one measured.
                state.PauseTiming();
                for (TDCP_blowfish& cipher : *ciphers) cipher.Wipe();
                state.ResumeTiming();
            }
            state.SetItemsProcessed(state.iterations() * kKeysPerBatch);
        },
        [](benchmark::State& state) {
            std::array<BF_KEY, kKeysPerBatch> keys;
            for (auto _ : state) {
                for (BF_KEY& key : keys) BF_set_key(&key, 32, kKey.data());
                benchmark::ClobberMemory();
            }
            state.SetItemsProcessed(state.iterations() * kKeysPerBatch);
        });
}

// The lambdas capture by value because they run after this function has returned. The buffer is
// ciphered in place and not refilled, so each pass works on the output of the pass before; the
// amount of data stays the same.
void ChainedPair(const std::string& name, bool encrypt) {
    RegisterPair(
        name,
        [encrypt](benchmark::State& state) {
            auto data = Filler(kChainedBytes);
            TDCP_blowfish cipher;
            cipher.SetKey(kKey.data(), 256, nullptr);
            for (auto _ : state) {
                cipher.RestartChain();
                if (encrypt) {
                    cipher.EncryptChained(data.data(), data.data(), kChainedBytes);
                } else {
                    cipher.DecryptChained(data.data(), data.data(), kChainedBytes);
                }
                benchmark::ClobberMemory();
            }
            state.SetBytesProcessed(state.iterations() * kChainedBytes);
        },
        [encrypt](benchmark::State& state) {
            auto data = Filler(kChainedBytes);
            BF_KEY key;
            BF_set_key(&key, 32, kKey.data());
            for (auto _ : state) {
                // BF_cbc_encrypt writes the last cipher block back into iv, so a fresh zero vector
                // per pass is what restarts the chain.
                unsigned char iv[8] = {};
                BF_cbc_encrypt(data.data(), data.data(), kChainedBytes, &key, iv, encrypt ? BF_ENCRYPT : BF_DECRYPT);
                benchmark::ClobberMemory();
            }
            state.SetBytesProcessed(state.iterations() * kChainedBytes);
        });
    RegisterLibgcrypt(name, [encrypt](benchmark::State& state) {
        auto data = Filler(kChainedBytes);
        bench::LibgcryptBlowfishCbc cipher(kKey);
        // One const vector serves all passes, since each call sets it anew in the handle.
        const std::uint8_t iv[8] = {};
        for (auto _ : state) {
            if (encrypt) {
                cipher.Encrypt(data, iv);
            } else {
                cipher.Decrypt(data, iv);
            }
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(state.iterations() * kChainedBytes);
    });
}

// The check block of every passphrase one after another, with OpenSSL: what
// trying the stored passphrases costs without lockstep keying and threads.
std::size_t OpenSslFirstFit(const std::vector<SecretText>& passphrases, const CheckBlock& expected) {
    for (std::size_t i = 0; i < passphrases.size(); ++i) {
        const bench::OpenSslKey k = bench::OpenSslKeyFor(passphrases[i]);
        if (std::memcmp(k.check, expected.data(), sizeof k.check) == 0) return i;
    }
    return passphrases.size();
}

void TrialKeyingPair(std::size_t count) {
    // The fitting passphrase stands last: every one is tried.
    const auto trial = [count](auto findFirstFit) {
        return [count, findFirstFit](benchmark::State& state) {
            std::vector<SecretText> passphrases;
            for (std::size_t i = 0; i < count; ++i) passphrases.push_back("passphrase number " + std::to_string(i));
            const CheckBlock expected = CheckBlockFor(passphrases.back());
            for (auto _ : state) {
                auto fit = findFirstFit(passphrases, expected);
                benchmark::DoNotOptimize(fit);
            }
            state.SetItemsProcessed(state.iterations() * count);
        };
    };
    RegisterPair("trial_keying/" + std::to_string(count),
                 trial([](const std::vector<SecretText>& passphrases, const CheckBlock& expected) {
                     return FindFittingPassphrase(passphrases, expected);
                 }),
                 trial(OpenSslFirstFit));
}

// The initialiser runs at program start, which puts these benchmarks in the library's list before
// main runs it.
const bool registered = [] {
    Sha1Pair();
    KeySchedulePair();
    ChainedPair("blowfish_encrypt_chained_16k", true);
    ChainedPair("blowfish_decrypt_chained_16k", false);
    TrialKeyingPair(100);
    TrialKeyingPair(1000);
    return true;
}();

}  // namespace
}  // namespace mv
