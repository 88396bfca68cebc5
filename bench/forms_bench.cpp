// The two forms side by side, in one run: NAME/classic beside NAME/sealed.
//   form_guess            what one guess at a passphrase costs an attacker who
//                         holds a block, on one core: the classic check block
//                         against Argon2id at the defaults and one seal opened
//   form_trial_1000       Decrypt of a 19,500-byte message's block over 1,000
//                         passphrases, the fitting one last, sealed keys derived
//   form_encrypt_19500    Encrypt of 19,500 bytes (the sealed key derived)
//   form_decrypt_19500    Decrypt of that block with its one passphrase
//   form_derive_1000      every key of a table of 1,000 at the defaults, on
//                         every core (sealed only)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "armour/sealed_block.h"
#include "crypto/check_block.h"
#include "crypto/sealed_message.h"
#include "ops/operations.h"
#include "ops/sealed_form.h"
#include "ops/working_store.h"

namespace {

const std::string kPassphrase = "the mutual passphrase of the benchmark";

// 19,500 bytes of ASCII on 300 lines of 65, as a long letter would be.
mv::LineList LongestText() {
    mv::LineList lines;
    for (int i = 0; i < 300; ++i) lines.push_back(std::string(65, static_cast<char>('a' + i % 26)));
    return lines;
}

std::vector<mv::SecretText> TableWithFitLast(std::size_t rows) {
    std::vector<mv::SecretText> table;
    for (std::size_t i = 1; i < rows; ++i) table.push_back("a passphrase that does not fit, number " + std::to_string(i));
    table.push_back(kPassphrase);
    return table;
}

mv::LineList ClassicBlock() {
    mv::Operations operations(mv::WorkingMemory());
    operations.Encrypt(LongestText(), 0, false, {{"Bob"}, {kPassphrase}});
    return operations.ResultList();
}

mv::LineList SealedBlock() {
    const mv::LockedBytes key = mv::DeriveSealedKey(kPassphrase, mv::kDefaultArgon2idCost);
    return mv::EncryptSealed(LongestText(), key.bytes(), mv::kDefaultArgon2idCost, std::nullopt).block;
}

void GuessClassic(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(mv::CheckBlockFor("guess number " + std::to_string(i++)));
}

void GuessSealed(benchmark::State& state) {
    const mv::LineList block = SealedBlock();
    const auto bytes = mv::DecodeSealedArmour(mv::SealedArmourTexts(mv::JoinLines(block)).front());
    const auto parts = mv::ReadSealedParts(*bytes);
    int i = 0;
    for (auto _ : state) {
        const mv::LockedBytes key = mv::DeriveSealedKey("guess number " + std::to_string(i++), parts->header.cost);
        benchmark::DoNotOptimize(mv::OpenSealedMessage(*parts, key.bytes()));
    }
}

void TrialClassic(benchmark::State& state) {
    mv::Operations operations(mv::WorkingMemory());
    const mv::LineList block = ClassicBlock();
    const auto table = TableWithFitLast(1000);
    for (auto _ : state) {
        if (operations.Decrypt(block, table) != mv::DecryptOutcome::PlainText) state.SkipWithError("no fit");
    }
}

void TrialSealed(benchmark::State& state, std::size_t rows) {
    const std::string block = mv::JoinLines(SealedBlock());
    mv::SealedKeyTable keys(mv::CopyOf(TableWithFitLast(rows)));
    static_cast<void>(keys.Key(0, mv::kDefaultArgon2idCost));  // derived before, as the program does
    for (auto _ : state) {
        if (mv::TrySealedBlocks(block, keys).outcome != mv::SealedTrialOutcome::Opened) state.SkipWithError("no fit");
    }
}

void EncryptClassic(benchmark::State& state) {
    mv::Operations operations(mv::WorkingMemory());
    const mv::LineList text = LongestText();
    const mv::IdentificationLists lists{{"Bob"}, {kPassphrase}};
    for (auto _ : state) operations.Encrypt(text, 0, false, lists);
}

void EncryptSealedForm(benchmark::State& state) {
    const mv::LockedBytes key = mv::DeriveSealedKey(kPassphrase, mv::kDefaultArgon2idCost);
    const mv::LineList text = LongestText();
    for (auto _ : state) benchmark::DoNotOptimize(mv::EncryptSealed(text, key.bytes(), mv::kDefaultArgon2idCost, std::nullopt));
}

void DecryptClassic(benchmark::State& state) {
    mv::Operations operations(mv::WorkingMemory());
    const mv::LineList block = ClassicBlock();
    const std::vector<mv::SecretText> table = {kPassphrase};
    for (auto _ : state) {
        if (operations.Decrypt(block, table) != mv::DecryptOutcome::PlainText) state.SkipWithError("no fit");
    }
}

void DeriveTable(benchmark::State& state) {
    const auto table = TableWithFitLast(1000);
    for (auto _ : state) benchmark::DoNotOptimize(mv::DeriveSealedKeys(table, mv::kDefaultArgon2idCost));
}

BENCHMARK(GuessClassic)->Name("form_guess/classic")->Unit(benchmark::kMicrosecond);
BENCHMARK(GuessSealed)->Name("form_guess/sealed")->Unit(benchmark::kMillisecond);
BENCHMARK(TrialClassic)->Name("form_trial_1000/classic")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(TrialSealed, 1000, 1000)->Name("form_trial_1000/sealed")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EncryptClassic)->Name("form_encrypt_19500/classic")->Unit(benchmark::kMicrosecond);
BENCHMARK(EncryptSealedForm)->Name("form_encrypt_19500/sealed")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecryptClassic)->Name("form_decrypt_19500/classic")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TrialSealed, 1, 1)->Name("form_decrypt_19500/sealed")->Unit(benchmark::kMicrosecond);
BENCHMARK(DeriveTable)->Name("form_derive_1000/sealed")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
