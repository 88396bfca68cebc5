// The real marrowvane binary, run as separate processes on one data folder:
// runs at the same time, runs killed half way, and inputs far too large.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/exit_status.h"
#include "common/file_io.h"
#include "store/data_folder_lock.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::ChildEnd;

// This counts all mapped address space, not just memory in use, so it is a loose stop for a
// runaway run. The tight bound is the peak memory checked in the oversized-input test.
constexpr rlim_t kAddressSpaceLimit = 512 * 1024 * 1024;

// Starts the tool with `arguments` and the data folder; standard input from
// `input` (or nothing), standard output to `output` (or nowhere). TMPDIR
// points at `temporaryFolder`, so that any temporary file shows there.
class Tool {
public:
    Tool(const std::filesystem::path& dataFolder, const std::filesystem::path& temporaryFolder)
        : dataFolder_(dataFolder), temporaryFolder_(temporaryFolder) {}

    pid_t Start(std::vector<std::string> arguments, const std::filesystem::path& input = "/dev/null",
                const std::filesystem::path& output = "/dev/null") const {
        arguments.insert(arguments.begin(), MARROWVANE_TOOL);
        arguments.insert(arguments.end(), {"--data-dir", dataFolder_.string()});
        return test::StartChild([&] {
            // The same value a shell gives for a command it cannot find. It is returned when a
            // file does not open and when execv comes back, which it does only on failure.
            const int cannotRun = 127;
            const int in = open(input.c_str(), O_RDONLY);
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int nowhere = open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0 || nowhere < 0) return cannotRun;
            // Descriptors 0, 1 and 2 stay open across execv, so the tool finds its standard
            // streams there. Its messages go nowhere; the tests judge by status and files.
            dup2(in, 0);
            dup2(out, 1);
            dup2(nowhere, 2);
            setenv("TMPDIR", temporaryFolder_.c_str(), 1);
            // A run that would hold far too much fails instead of burdening the machine.
            const rlimit addressSpace{kAddressSpaceLimit, kAddressSpaceLimit};
            setrlimit(RLIMIT_AS, &addressSpace);
            std::vector<char*> argv;
            // argv borrows the strings' own buffers, so `arguments` must stay unchanged until
            // execv. The list has to end with a null pointer.
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            return cannotRun;
        });
    }

    ChildEnd Run(std::vector<std::string> arguments, const std::filesystem::path& input = "/dev/null",
                 const std::filesystem::path& output = "/dev/null") const {
        return test::WaitForChild(Start(std::move(arguments), input, output));
    }

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path temporaryFolder_;
};

class ToolProcessTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, std::string_view content) {
        WriteFile(inputs / name, content);
        return (inputs / name).string();
    }

    test::TempDir data;
    test::TempDir temporary;
    // Kept apart from the other two folders, so that plain text written by a test itself is not
    // taken for something the tool left behind.
    test::TempDir inputs;
    Tool tool{data.path(), temporary.path()};
};

// Every run that reports success did exactly its own job, and no row is lost.
// An ids add that waited for the lock too long says so and changes nothing.
TEST_F(ToolProcessTest, RunsAtTheSameTimeOnOneDataFolderEachDoExactlyTheirJob) {
    constexpr int kRuns = 50;
    std::vector<pid_t> encrypts, adds;
    // All 100 processes are started before the first wait, so that they can overlap. Each writer
    // has its own passphrase and a text of its own length (3000 to 3049 x's), so output mixed up
    // between runs cannot match.
    for (int i = 0; i < kRuns; ++i) {
        const std::string n = std::to_string(i);
        const auto key = Write("key" + n, "passphrase number " + n + "\n");
        const auto text = Write("text" + n, "the letter of writer " + n + "\n" + std::string(3000 + i, 'x') + "\n");
        encrypts.push_back(tool.Start({"encrypt", "--passphrase-file", key, text}, "/dev/null", inputs / ("block" + n)));
        adds.push_back(tool.Start({"ids", "add", "name" + n, "--passphrase-file", key}));
    }
    // Waiting in order of start keeps addStatus[i] the result of name i, whichever run ended
    // first.
    std::vector<int> addStatus;
    for (const pid_t child : encrypts) EXPECT_EQ(test::WaitForChild(child).status, 0);
    for (const pid_t child : adds) addStatus.push_back(test::WaitForChild(child).status);

    for (int i = 0; i < kRuns; ++i) {
        const std::string n = std::to_string(i);
        const auto decrypted = inputs / ("decrypted" + n);
        ASSERT_EQ(tool.Run({"decrypt", "--passphrase-file", (inputs / ("key" + n)).string()}, inputs / ("block" + n),
                           decrypted).status, 0) << i;
        EXPECT_EQ(ReadFile(decrypted), ReadFile(inputs / ("text" + n))) << i;
    }
    const auto listed = inputs / "ids";
    ASSERT_EQ(tool.Run({"ids"}, "/dev/null", listed).status, 0);
    const std::string names = ReadFile(listed);
    int added = 0;
    for (int i = 0; i < kRuns; ++i) {
        // The line feed is part of the search: without it name1 would also be found in name10.
        const bool listedName = names.find("name" + std::to_string(i) + "\n") != std::string::npos;
        if (addStatus[i] == 0) {
            ++added;
            EXPECT_TRUE(listedName) << "name" << i << " was lost";
        } else {
            EXPECT_EQ(addStatus[i], static_cast<int>(ExitStatus::DataFolderBusy)) << i;
            EXPECT_FALSE(listedName) << "name" << i << " was added by a run that reported failure";
        }
    }
    // Without this floor of 25, a tool that refused every add as busy would pass the loop above.
    EXPECT_GE(added, kRuns / 2) << "most runs get the lock within its wait";
}

TEST_F(ToolProcessTest, ARunKilledAtAnyPointLeavesNoPlainTextOnDisk) {
    const std::string marker = "PLAIN-TEXT-MARKER";
    // Each line is 32 bytes and the marker 17, so any 48 bytes in a row hold a whole marker and
    // even a small fragment on disk is found. The loop stops at 594 lines, 19008 bytes.
    std::string text;
    while (text.size() < 19000) text += marker + " of the letter\n";
    const auto key = Write("key", "a mutual passphrase\n");
    const auto plain = Write("plain", text);
    const auto block = inputs / "block";
    ASSERT_EQ(tool.Run({"encrypt", "--passphrase-file", key, plain}, "/dev/null", block).status, 0);
    ASSERT_EQ(tool.Run({"ids", "add", "Bob", "--passphrase-file", key}).status, 0);

    std::mt19937 random(12345);
    for (int run = 0; run < 30; ++run) {
        // Even runs encrypt and odd ones decrypt. Standard output goes to /dev/null, so a marker
        // found later can only come from a file the tool wrote itself.
        const pid_t child = run % 2 == 0 ? tool.Start({"encrypt", "--to", "Bob"}, plain)
                                         : tool.Start({"decrypt"}, block);
        // The delay is 0 to 19999 microseconds. The fixed seed repeats the delays, but where each
        // kill lands still depends on the machine, and a run may be over already.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        test::KillChild(child);
    }
    for (const auto* folder : {&data, &temporary}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder->path())) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(ReadFile(entry.path()).find(marker), std::string::npos) << entry.path();
        }
    }
}

TEST_F(ToolProcessTest, ABusyDataFolderIsReportedAndNothingChanges) {
    const auto key = Write("key", "a mutual passphrase\n");
    ASSERT_EQ(tool.Run({"ids", "add", "Alice", "--passphrase-file", key}).status, 0);
    const std::string before = ReadFile(data / "sgnypt.mvd");
    {
        // The test process holds the lock for this block alone, so the tool, a separate process,
        // has to give up. The file is read again after the release.
        const DataFolderLock held(data.path());
        EXPECT_EQ(tool.Run({"ids", "add", "Bob", "--passphrase-file", key}).status,
                  static_cast<int>(ExitStatus::DataFolderBusy));
    }
    EXPECT_EQ(ReadFile(data / "sgnypt.mvd"), before);
}

// Each oversized input is refused after reading at most its limit, so the run
// stays small whatever it is given.
TEST_F(ToolProcessTest, OversizedInputsAreRefusedEarlyInBoundedMemory) {
    // 32768 KiB is far below the 200 MB and 1 GB inputs, so a run that held one of them whole
    // would miss the goal. The ten million line breaks fit as bytes, but not as one string object
    // per line.
    constexpr long kMemoryGoalKiB = 32 * 1024;
    const auto key = Write("key", "a mutual passphrase\n");
    // Sparse files: large to the tool, nothing on the disk.
    const auto sparse = [&](const std::string& name, std::uintmax_t size) {
        WriteFile(inputs / name, "");
        std::filesystem::resize_file(inputs / name, size);
        return (inputs / name).string();
    };
    const auto lineBreaks = Write("line-breaks", std::string(10'000'000, '\n'));
    // The last case swaps the roles: the passphrase file is huge and the input small, so its
    // different status shows which of the two was refused.
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        ExitStatus status;
    } cases[] = {
        {{"encrypt", "--passphrase-file", key}, lineBreaks, ExitStatus::TooLong},
        {{"encrypt", "--passphrase-file", key}, sparse("zeros", 1'000'000'000), ExitStatus::TooLong},
        {{"decrypt", "--passphrase-file", key}, sparse("zeros", 1'000'000'000), ExitStatus::TooLong},
        {{"encrypt", "--passphrase-file", sparse("huge-key", 200'000'000)}, key, ExitStatus::UnreadableInput},
    };
    for (const auto& c : cases) {
        const ChildEnd finished = tool.Run(c.arguments, c.input);
        EXPECT_EQ(finished.status, static_cast<int>(c.status)) << c.arguments[0] << " " << c.input;
        EXPECT_LT(finished.peakKiB, kMemoryGoalKiB) << c.arguments[0] << " " << c.input;
    }
}

}  // namespace
}  // namespace mv
