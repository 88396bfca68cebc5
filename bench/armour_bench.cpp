// The armour code beside OpenSSL's base64 block coder, on the escaped file of a
// maximum-size message. Both sides return a fresh output buffer per call.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "armour/armour_code.h"

namespace {

// 19,500 captured characters plus the envelope, encrypted and escaped.
constexpr std::size_t kMaxEscapedFileSize = 19700;

// The lambda runs once, on the first call, and the benchmarks make that call ahead of their timed
// loops. The fixed seed gives the same bytes in each run of a build, so figures from different
// runs stay comparable.
const std::string& MaxEscapedFile() {
    static const std::string file = [] {
        std::mt19937 generator(7);
        std::uniform_int_distribution<int> byte(1, 255);  // escaped data holds no zero byte
        std::string bytes(kMaxEscapedFileSize, '\0');
        for (char& b : bytes) b = static_cast<char>(byte(generator));
        return bytes;
    }();
    return file;
}

// OpenSSL takes unsigned char pointers; the overload pair keeps a const string read-only and lets
// an output string be written through.
const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void EncodeMarrowvane(benchmark::State& state) {
    const std::string& file = MaxEscapedFile();
    for (auto _ : state) benchmark::DoNotOptimize(mv::EncodeArmour(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void EncodeOpenssl(benchmark::State& state) {
    const std::string& file = MaxEscapedFile();
    for (auto _ : state) {
        // Rounds up to whole groups of three: 19,700 bytes give 6,567 groups, so 26,268 characters
        // plus the zero, 26,269 in all.
        std::string text((file.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock adds a terminating zero
        EVP_EncodeBlock(Bytes(text), Bytes(file), static_cast<int>(file.size()));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// The armour text is made before the loop, and the byte count is that of the characters read, not
// of the bytes decoded.
void DecodeMarrowvane(benchmark::State& state) {
    const std::string armourText = mv::EncodeArmour(MaxEscapedFile());
    for (auto _ : state) benchmark::DoNotOptimize(mv::DecodeArmour(armourText));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * armourText.size()));
}

void DecodeOpenssl(benchmark::State& state) {
    const std::string armourText = mv::EncodeArmour(MaxEscapedFile());
    for (auto _ : state) {
        // Each four characters become three bytes, padding positions included: 26,268 characters
        // fill 19,701 bytes, one more than the file has.
        std::string bytes(armourText.size() / 4 * 3, '\0');
        // A negative return means refusal, which must not pass for a fast result.
        if (EVP_DecodeBlock(Bytes(bytes), Bytes(armourText), static_cast<int>(armourText.size())) < 0) {
            state.SkipWithError("EVP_DecodeBlock rejected the armour text");
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * armourText.size()));
}

BENCHMARK(EncodeMarrowvane)->Name("armour_encode/marrowvane");
BENCHMARK(EncodeOpenssl)->Name("armour_encode/openssl");
BENCHMARK(DecodeMarrowvane)->Name("armour_decode/marrowvane");
BENCHMARK(DecodeOpenssl)->Name("armour_decode/openssl");

}  // namespace
