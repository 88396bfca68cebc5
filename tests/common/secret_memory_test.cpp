// A secret that a SecretText dropped (moved from, grown out of, assigned
// over, shrunk, cleared, destroyed) is nowhere in the process's memory, while
// one it still holds is found: the memory of a child process, read through
// /proc/PID/mem.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/secret_list.h"
#include "common/secret_text.h"
#include "support/child_process.h"
#include "support/process_memory.h"
#include "support/secret_encodings.h"

namespace mv::test {
namespace {

// The test keeps the secrets only masked, so that the child, a copy of the
// test's process, holds them in plain only where its SecretTexts put them.
std::string Masked(std::string text) {
    for (char& c : text) c = static_cast<char>(c ^ 0x3C);
    return text;
}

// One character at a time, so that no plain copy is made on the way in.
SecretText Unmasked(const std::string& masked) {
    SecretText secret;
    for (const char c : masked) secret.Append(static_cast<char>(c ^ 0x3C));
    return secret;
}

TEST(SecretMemoryTest, NoDroppedSecretStaysReadableAndAHeldOneIsFound) {
    const std::string pid = std::to_string(getpid());
    // One per way of dropping a block; the last is held to the end.
    const std::vector<std::string> masked = {
        Masked("moved from " + pid + " then destroyed"), Masked("grown out of " + pid + " by appending"),
        Masked("assigned over " + pid + " by another"),  Masked("cleared " + pid + " by Clear"),
        Masked("in a list " + pid + " that was replaced"), Masked("still held " + pid + " at the end")};

    Channel channel;
    const pid_t child = StartChild([&] {
        channel.KeepProgramEnds();
        SecretText moved = Unmasked(masked[0]);
        { const SecretText taken = std::move(moved); }
        SecretText grown = Unmasked(masked[1]);
        for (int i = 0; i < 200; ++i) grown.Append("-");  // moves through several block sizes
        SecretText assigned = Unmasked(masked[2]);
        assigned = SecretText("something else altogether");
        SecretText cleared = Unmasked(masked[3]);
        cleared.Clear();
        SecretList list;
        list.values.push_back(Unmasked(masked[4]));
        list = SecretList{"a new list"};
        const SecretText held = Unmasked(masked[5]);
        // `grown` still holds its first bytes: only the text it grew out of must go.
        grown.Resize(0);
        Channel::Send(channel.toTest[1], 'r');
        Channel::Receive(channel.toProgram[0]);
        return held.empty() ? 1 : 0;
    });
    channel.KeepTestEnds();
    ASSERT_EQ(Channel::Receive(channel.toTest[0]), 'r');
    const std::string memory = WritableMemory(child);
    Channel::Send(channel.toProgram[1], 'x');
    EXPECT_EQ(WaitForChild(child).status, 0);

    for (std::size_t i = 0; i + 1 < masked.size(); ++i) EXPECT_EQ(FindAnySecret(memory, {Masked(masked[i])}), "") << i;
    EXPECT_NE(FindAnySecret(memory, {Masked(masked.back())}), "") << "the search finds a secret still held";
}

}  // namespace
}  // namespace mv::test
