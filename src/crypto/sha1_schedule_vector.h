#pragma once
// The SHA-1 compression with the message schedule computed in vector
// registers, four words of a block at a time, and the rounds on scalar
// registers reading K(t) + W(t) from memory. `Lanes` says how many blocks a
// vector holds, one per 128-bit half, and supplies the vector operations.
//
// Include only from a file that defines MV_SHA1_VECTOR_TARGET, the target
// attribute of its instruction set, and then calls only on processors that
// have it. Everything here stays local to that file.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "common/secure_wipe.h"
#include "crypto/sha1_rounds.h"

namespace mv {
namespace {

// The schedule of a group of Lanes::kBlocks blocks. K(t) + W(t) for rounds 4q
// to 4q + 3 of block i sits at words[q][4 * i] to words[q][4 * i + 3]; w[q]
// holds W(4q) to W(4q + 3) of every block, for the later steps.
template <class Lanes>
struct alignas(32) Sha1Schedule {
    std::uint32_t words[20][4 * Lanes::kBlocks];
    typename Lanes::Vector w[20];
};

// The first Lanes::kBlocks of the blockCount (> 0) blocks at `blocks`; when
// fewer are left, the last one stands in for the missing ones.
template <class Lanes>
struct Sha1Group {
    Sha1Group(const std::uint8_t* blocks, std::size_t blockCount)
        : size(blockCount < Lanes::kBlocks ? blockCount : Lanes::kBlocks) {
        for (std::size_t i = 0; i < Lanes::kBlocks; ++i) starts[i] = blocks + 64 * (i < size ? i : size - 1);
    }
    std::size_t size;
    const std::uint8_t* starts[Lanes::kBlocks];
};

// Step q (0 to 19) of a group's schedule: W(4q) to W(4q + 3) of every block.
// For t < 32, W(t) = rotl1(W(t-3) ^ W(t-8) ^ W(t-14) ^ W(t-16)), where the
// fourth word's W(t-3) is the first word just computed and is added
// afterwards; from t = 32 on, the equivalent W(t) = rotl2(W(t-6) ^ W(t-16) ^
// W(t-28) ^ W(t-32)) needs no word of its own step.
template <class Lanes>
[[gnu::always_inline]] MV_SHA1_VECTOR_TARGET inline void Sha1ScheduleStep(int q, const Sha1Group<Lanes>& group,
                                                                          Sha1Schedule<Lanes>& schedule) {
    using V = typename Lanes::Vector;
    const V* w = schedule.w;
    V next;
    if (q < 4) {
        next = Lanes::LoadBigEndianWords(group.starts, 16 * q);
    } else if (q < 8) {
        const V partial = Lanes::Xor(Lanes::Xor(w[q - 4], Lanes::MiddleWords(w[q - 4], w[q - 3])),
                                     Lanes::Xor(w[q - 2], Lanes::ShiftDownOneWord(w[q - 1])));
        const V rotated = Lanes::template RotateLeft<1>(partial);
        next = Lanes::Xor(rotated, Lanes::template RotateLeft<1>(Lanes::FirstWordToLast(rotated)));
    } else {
        next = Lanes::template RotateLeft<2>(Lanes::Xor(Lanes::Xor(Lanes::MiddleWords(w[q - 2], w[q - 1]), w[q - 4]),
                                                        Lanes::Xor(w[q - 7], w[q - 8])));
    }
    schedule.w[q] = next;
    Lanes::Store(Lanes::Add(next, Lanes::Broadcast(kSha1RoundConstants[q / 5])), schedule.words[q]);
}

// The 80 rounds of block i of a group on the chaining words. `afterFive(h)`
// runs after rounds 5h to 5h + 4.
template <class Lanes, class AfterFive>
[[gnu::always_inline]] MV_SHA1_VECTOR_TARGET inline void RunSha1Rounds(std::uint32_t chain[5],
                                                                       const Sha1Schedule<Lanes>& schedule,
                                                                       std::size_t i, const AfterFive& afterFive) {
#define MV_SHA1_SCHEDULED(t) schedule.words[(t) / 4][4 * i + (t) % 4]
    std::uint32_t a = chain[0], b = chain[1], c = chain[2], d = chain[3], e = chain[4];
    MV_SHA1_80_ROUNDS(MV_SHA1_SCHEDULED, afterFive)
    chain[0] += a;
    chain[1] += b;
    chain[2] += c;
    chain[3] += d;
    chain[4] += e;
#undef MV_SHA1_SCHEDULED
}

// The rounds of a whole group with the 20 steps of the next group's schedule
// spread among them: the steps do not depend on the rounds, so the processor
// runs the vector work beside the rounds' serial chain.
template <class Lanes, std::size_t... i>
[[gnu::always_inline]] MV_SHA1_VECTOR_TARGET inline void RunSha1RoundsScheduling(
    std::index_sequence<i...>, std::uint32_t chain[5], const Sha1Schedule<Lanes>& current,
    const Sha1Group<Lanes>& nextGroup, Sha1Schedule<Lanes>& next) {
    constexpr int kHooks = 16 * static_cast<int>(Lanes::kBlocks);
    (RunSha1Rounds<Lanes>(chain, current, i,
                          [&](int h) MV_SHA1_VECTOR_TARGET __attribute__((always_inline)) {
                              const int hook = 16 * static_cast<int>(i) + h;
#pragma GCC unroll 2
                              for (int q = 20 * hook / kHooks; q < 20 * (hook + 1) / kHooks; ++q) {
                                  Sha1ScheduleStep<Lanes>(q, nextGroup, next);
                              }
                          }),
     ...);
}

// The compression over blockCount blocks, Lanes::kBlocks at a time.
template <class Lanes>
MV_SHA1_VECTOR_TARGET inline void CompressScheduled(std::uint32_t chain[5], const std::uint8_t* blocks,
                                                    std::size_t blockCount) {
    if (blockCount == 0) return;
    Sha1Schedule<Lanes> schedules[2];
    std::size_t current = 0;
    Sha1Group<Lanes> group(blocks, blockCount);
    for (int q = 0; q < 20; ++q) Sha1ScheduleStep<Lanes>(q, group, schedules[current]);
    for (;;) {
        blocks += 64 * group.size;
        blockCount -= group.size;
        if (blockCount == 0) break;
        const Sha1Group<Lanes> next(blocks, blockCount);
        RunSha1RoundsScheduling<Lanes>(std::make_index_sequence<Lanes::kBlocks>{}, chain, schedules[current], next,
                                       schedules[1 - current]);
        group = next;
        current = 1 - current;
    }
    for (std::size_t i = 0; i < group.size; ++i) RunSha1Rounds<Lanes>(chain, schedules[current], i, [](int) MV_SHA1_VECTOR_TARGET {});
    // The schedules are derived from the message, a passphrase among others.
    SecureWipe(schedules, sizeof schedules);
}

}  // namespace
}  // namespace mv
