// The data folder on a machine shared with other users: every file the
// programs write there is their owner's alone, no link at any name they write
// is followed, and no stale copy of a data file outlives the next save.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "common/safe_write.h"
#include "ops/leftover_working_files.h"
#include "ops/operations.h"
#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// The usual umask, for the test's lifetime.
class UsualUmask {
public:
    // umask returns the mask it replaces, so the constructor can keep it for the destructor to put
    // back. Under 022 a plain create asking for 0666 gives 0644, so a file found at 0600 owes that
    // to the code under test and not to a strict umask in the test's environment.
    UsualUmask() : saved_(::umask(022)) {}
    ~UsualUmask() { ::umask(saved_); }

private:
    mode_t saved_;
};

// lstat reports on a link itself and not on its target. The mask drops the file type and keeps the
// permission bits. A path that can't be examined gives 0, which fails a comparison with 0600 or
// 0644.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool IsLink(const std::filesystem::path& path) { return std::filesystem::is_symlink(path); }

// Each helper goes through the same classes as the programs and builds them anew, so no state is
// carried from one write to the next except what lies in the folder.
class DataFolderTest : public ::testing::Test {
protected:
    // Every way the programs write into the data folder.
    void SaveStore() { PassphraseStore(dir.path(), "store key").SaveGrid(PassphraseTable()); }
    void SavePreferences() { Settings().ParmUpdate(dir.path()); }
    void SaveRegisteredWindows() { WriteInstalledRegisteredWindows(dir.path()); }
    // Row 0 is the only row of the lists below; false keeps its identification out of the start
    // line.
    void Encrypt() { Operations(WorkingFiles::In(dir.path())).Encrypt({"plain text"}, 0, false, lists); }
    void Scrub() { Operations(WorkingFiles::In(dir.path())).ScrubWorkingFiles(); }

    test::TempDir dir;
    // A second folder, so that link targets are neither counted nor removed when a test walks
    // through dir.
    test::TempDir elsewhere;
    const IdentificationLists lists{{"Bob"}, {"bob's passphrase"}};
};

TEST_F(DataFolderTest, EveryFileIsOwnerOnlyUnderTheUsualUmask) {
    const UsualUmask umask;
    // Files of an earlier version, readable by all, become owner-only when next written.
    for (const char* name : {"prefs.mvd", "source.mvd"}) {
        // Two of the names exist before the writes and the rest don't, so both replacing and
        // creating are covered. The chmod makes the starting mode 0644 whatever mode WriteFile
        // created the file with.
        WriteFile(dir / name, "old");
        ::chmod((dir / name).c_str(), 0644);
    }
    SaveStore();
    SavePreferences();
    SaveRegisteredWindows();
    Encrypt();
    // The mode is checked before the callback writes its first byte: at no moment may the new
    // content lie in a file that others can open. The target already exists from
    // SaveRegisteredWindows, so this save adds no name to the count below.
    ReplaceFileSafely(dir / "regwins.mvd", [](const std::filesystem::path& temporary) {
        EXPECT_EQ(ModeOf(temporary), 0600u) << "the temporary of a save";
        WriteFile(temporary, "Memo\r\n");
    });

    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path().filename();
        ++files;
    }
    // The exact count keeps the loop from passing on an empty folder, and a temporary left behind
    // by a save would make it seven.
    EXPECT_EQ(files, 6u) << "store, preferences, registered windows, lock and both working files";
}

TEST_F(DataFolderTest, NoLinkIsFollowedAtAnyNameTheProgramsWrite) {
    const auto victim = elsewhere / "victim";
    // Names that are written in more than one way appear once for each way, since encrypting and
    // scrubbing may treat a link differently.
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"sgnypt.mvd", [&] { SaveStore(); }},
        {"prefs.mvd", [&] { SavePreferences(); }},
        {"regwins.mvd", [&] { SaveRegisteredWindows(); }},
        {"marrowvane.lock", [&] { SaveStore(); }},
        {"sgnypt.mvd.tmp-1234", [&] { SaveStore(); }},  // named like a temporary
        {"source.mvd", [&] { Encrypt(); }},
        {"encrypted.mvd", [&] { Encrypt(); }},
        {"source.mvd", [&] { Scrub(); }},
        {"encrypted.mvd", [&] { Scrub(); }},
    };
    for (const auto& c : cases) {
        // The victim is written afresh for each case, so damage done in one case can't show up as
        // a failure of the next.
        WriteFile(victim, "precious");
        ::chmod(victim.c_str(), 0644);
        std::filesystem::create_symlink(victim, dir / c.name);
        // Two outcomes are accepted: the write succeeds without touching the link's target, or it
        // is refused with an IoError that names the file. An exception of another type fails the
        // test.
        try {
            c.write();
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
        }
        EXPECT_EQ(ReadFile(victim), "precious") << c.name;
        // The mode is checked as well as the content, because making a file owner-only by its path
        // would change the link's target without altering a byte.
        EXPECT_EQ(ModeOf(victim), 0644u) << c.name;
        // remove deletes a link and not its target. The folder must be empty again, or
        // create_symlink would fail when a later case uses the same name.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry);
    }
}

TEST_F(DataFolderTest, APipeLinkedAtAWorkingFileNameReceivesNoPlainText) {
    const auto pipe = elsewhere / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader is open, as an eavesdropper's would be.
    const int reader = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    // This end stays open until after the read below, so bytes written by the child would still be
    // in the pipe once the child has ended.
    ASSERT_GE(reader, 0);
    std::filesystem::create_symlink(pipe, dir / "source.mvd");

    // In a child, so that an encryption that blocks on the pipe ends too.
    const int refused = 0;
    const int status = test::RunInChild([&] {
        // SIGALRM ends the child after five seconds by default, so a blocked write can't hang the
        // whole test run.
        alarm(5);
        try {
            Encrypt();
        } catch (const IoError&) {
            return refused;
        }
        return 1;
    });
    EXPECT_EQ(status, refused) << "the encryption was not refused";
    char received[64];
    // The descriptor is non-blocking, so reading an empty pipe returns -1 at once; a positive
    // count would mean that text got through.
    EXPECT_LE(::read(reader, received, sizeof received), 0) << "the pipe received the plain text";
    ::close(reader);
}

TEST_F(DataFolderTest, ASaveRemovesTheTemporariesThatKilledSavesLeft) {
    const auto victim = elsewhere / "victim";
    WriteFile(victim, "precious");
    WriteFile(dir / "sgnypt.mvd.tmp-123", "an old copy of the store");
    std::filesystem::create_symlink(victim, dir / "sgnypt.mvd.tmp-456");
    WriteFile(dir / "prefs.mvd.tmp-789", "an old copy of the preferences");
    WriteFile(dir / "sgnypt.mvd.bak", "the user's own file");

    SaveStore();
    EXPECT_FALSE(std::filesystem::exists(dir / "sgnypt.mvd.tmp-123"));
    // The link itself is asked about. exists would follow it and, if the victim had been deleted,
    // report a remaining link as gone.
    EXPECT_FALSE(IsLink(dir / "sgnypt.mvd.tmp-456"));
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.mvd.tmp-789")) << "another file's temporary waits for its save";
    // This name also begins with the store's file name but lacks the ".tmp-" part, so the clean-up
    // must not match on the beginning alone.
    EXPECT_TRUE(std::filesystem::exists(dir / "sgnypt.mvd.bak"));

    SavePreferences();
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.mvd.tmp-789"));
}

TEST_F(DataFolderTest, WorkingFilesLeftByAnInterruptedRunAreScrubbed) {
    const auto victim = elsewhere / "victim";
    WriteFile(victim, "precious");
    WriteFile(dir / "source.mvd", "the plain text of a killed run");
    std::filesystem::create_symlink(victim, dir / "encrypted.mvd");

    ScrubLeftoverWorkingFiles(WorkingFiles::In(dir.path()));
    // The leftover is emptied and not deleted.
    EXPECT_EQ(ReadFile(dir / "source.mvd"), "");
    EXPECT_TRUE(IsLink(dir / "encrypted.mvd")) << "left alone; every operation refuses it";
    EXPECT_EQ(ReadFile(victim), "precious");

    // Only the link goes, not the victim. The second scrub then meets a name with nothing behind
    // it and must not create a file there.
    std::filesystem::remove(dir / "encrypted.mvd");
    ScrubLeftoverWorkingFiles(WorkingFiles::In(dir.path()));
    EXPECT_FALSE(std::filesystem::exists(dir / "encrypted.mvd")) << "a missing working file stays missing";
}

}  // namespace
}  // namespace mv
