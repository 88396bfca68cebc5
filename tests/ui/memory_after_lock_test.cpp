// After the lock comes back, the program's memory holds none of the store's
// passphrases nor its password: a running program, read through
// /proc/PID/mem, before and after the tray menu's "Lock".

#include <gtest/gtest.h>

#include <unistd.h>

#include "common/secret_text.h"
#include "program_fixture.h"
#include "released_secret_watch.h"
#include "store/passphrase_generator.h"
#include "store/passphrase_store.h"
#include "support/child_process.h"
#include "support/process_memory.h"
#include "support/secret_encodings.h"

namespace mv::test {
namespace {

// Pieces this long of a secret are searched for, so that a released copy
// whose first 16 bytes the allocator took over is found all the same.
constexpr std::size_t kPiece = 12;

// The test holds the password only masked, so that the program's process,
// which starts as a copy of the test's, has no copy of its own but what it types.
std::string Masked(std::string text) {
    for (char& c : text) c = static_cast<char>(c ^ 0x5A);
    return text;
}

TEST(MemoryAfterLockTest, NoPassphraseNorThePasswordStaysInMemoryAfterTheLock) {
    ProgramFixture fixture;
    // Long enough to live on the heap, and no constant of the program's image.
    const std::string maskedPassword = Masked("open sesame " + std::to_string(getpid()) + " and more");
    // The passphrases are drawn in a process of their own, so that only the
    // program's loading of the store can bring them into the next one.
    ASSERT_EQ(RunInChild([&] {
                  PassphraseTable table;
                  table.SetCell(1, kIdentificationColumn, "alice");
                  table.SetCell(1, kPassphraseColumn, GeneratePassphrase());
                  table.SetCell(2, kIdentificationColumn, "bob");
                  table.SetCell(2, kPassphraseColumn, GeneratePassphrase());
                  table.lock = {true, Masked(maskedPassword), true};
                  PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).SaveGrid(table);
                  return 0;
              }),
              0);

    Channel channel;
    const pid_t program = StartChild([&] {
        channel.KeepProgramEnds();
        ui::TForm1& form = fixture.Start();
        form.umEdit2.Type(SecretText(Masked(maskedPassword)));
        form.umEdit2.PressEnter();
        Channel::Send(channel.toTest[1], form.ListBox1.Items().size() == 2 ? 'u' : '!');
        Channel::Receive(channel.toProgram[0]);
        form.RxTrayIcon1.menu.ChooseItem(0);  // Lock
        Channel::Send(channel.toTest[1], form.Panel3.Visible() ? 'l' : '!');
        Channel::Receive(channel.toProgram[0]);
        return 0;
    });
    channel.KeepTestEnds();
    if (Channel::Receive(channel.toTest[0]) != 'u') {
        KillChild(program);
        FAIL() << "the password did not open the store";
    }
    const std::string unlocked = WritableMemory(program);
    Channel::Send(channel.toProgram[1], 'l');
    EXPECT_EQ(Channel::Receive(channel.toTest[0]), 'l') << "the lock came back";
    const std::string locked = WritableMemory(program);
    Channel::Send(channel.toProgram[1], 'x');
    EXPECT_EQ(WaitForChild(program).status, 0);

    const std::string password = Masked(maskedPassword);
    PassphraseTable stored;
    ASSERT_TRUE(PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).LoadSealedGrid(stored, password));
    const std::vector<std::string> passphrases = {std::string(stored.Cell(1, kPassphraseColumn)),
                                                  std::string(stored.Cell(2, kPassphraseColumn))};
    EXPECT_NE(FindAnySecret(unlocked, passphrases), "") << "the search finds them while the store is open";
    EXPECT_NE(FindAnySecret(unlocked, {password}), "");
    EXPECT_EQ(FindAnySecretPiece(locked, passphrases, kPiece), "");
    EXPECT_EQ(FindAnySecretPiece(locked, {password}, kPiece), "");
}

// Whether a temporary copy survives in a later dump depends on how the
// allocator happens to reuse its block; a copy released unwiped is found here
// every time. High characters make the UTF-8 copies differ from the stored form.
TEST(MemoryAfterLockTest, NoPassphraseNorThePasswordIsReleasedUnwipedWhileTheStoreIsOpenedAndLocked) {
    ProgramFixture fixture;
    const std::string password = "open sesame, and more";
    const std::vector<std::string> passphrases = {"Zw\xF6lf Boxk\xE4" "mpfer jagen Viktor quer \xFC" "ber den gro\xDF" "en Deich",
                                                  "\xC6\xD8\xC5 \xE9t\xE9 \xE0 la plage, o\xF9 l'on ne go\xFBte pas 0123456789"};
    {
        PassphraseTable table;
        table.SetCell(1, kIdentificationColumn, "alice");
        table.SetCell(1, kPassphraseColumn, passphrases[0]);
        table.SetCell(2, kIdentificationColumn, "bob");
        table.SetCell(2, kPassphraseColumn, passphrases[1]);
        table.lock = {true, password, true};
        PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).SaveGrid(table);
    }
    std::vector<std::string> secrets = passphrases;
    secrets.push_back(password);
    WatchReleasedBlocksFor(SecretPieces(secrets, kPiece));
    ui::TForm1& form = fixture.Start();
    form.umEdit2.Type(password);
    form.umEdit2.PressEnter();
    const bool opened = form.ListBox1.Items().size() == 2;
    form.RxTrayIcon1.menu.ChooseItem(0);  // Lock
    const bool locked = form.Panel3.Visible();
    const std::string released = StopWatchingReleasedBlocks();
    ASSERT_TRUE(opened) << "the password opens the store";
    ASSERT_TRUE(locked) << "the lock came back";
    EXPECT_EQ(released, "");
}

}  // namespace
}  // namespace mv::test
