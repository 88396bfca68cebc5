/*
 * Checks which data folder the tool picks and how the default one is created. The first test
 * passes a map in place of the real environment, so it can try any mix of variables without
 * touching the process. The second runs the tool itself without --data-dir, which means that it
 * must set the real environment and the umask, and put them back before it asserts anything.
 */
#include "cli/data_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "common/file_io.h"
#include "support/environment.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace mv {
namespace {

using Environment = std::map<std::string, std::string>;

// Calls ChooseDataFolder with a lookup that behaves like getenv: null for a missing name,
// otherwise a pointer into the map, valid as long as the caller's map lives. The last argument is
// the program's folder, which Windows uses as the default.
DataFolderChoice Choose(const std::optional<std::filesystem::path>& option, const Environment& environment) {
    return ChooseDataFolder(
        option,
        [&](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        },
        "/opt/marrowvane");
}

TEST(DataFolderChoice, TheCommandLineThenTheSettingThenThePlatformsDefault) {
    // All three variables are set, so each result below shows which source wins and not merely
    // which one is present.
    const Environment everything = {{"MARROWVANE_DATA_DIR", "/chosen"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}};
    EXPECT_EQ(Choose("/given", everything).folder, "/given");
    EXPECT_FALSE(Choose("/given", everything).isDefault);
    EXPECT_EQ(Choose(std::nullopt, everything).folder, "/chosen");
    EXPECT_FALSE(Choose(std::nullopt, everything).isDefault);
#ifdef _WIN32
    EXPECT_EQ(Choose(std::nullopt, {{"HOME", "/home/u"}}).folder, "/opt/marrowvane") << "beside the program";
#else
    const struct {
        Environment environment;
        std::filesystem::path folder;
    } defaults[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/marrowvane"},
        {{{"MARROWVANE_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/marrowvane"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/marrowvane"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/marrowvane"},
    };
    // An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over as well; both
    // lead on to the next source, as HOME does in the last two rows.
    for (const auto& c : defaults) {
        const DataFolderChoice choice = Choose(std::nullopt, c.environment);
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_TRUE(choice.isDefault);
    }
    // Without any variable there is no folder to fall back on, so the choice must throw.
    EXPECT_ANY_THROW(Choose(std::nullopt, {}));
#endif
}

#ifndef _WIN32
TEST(DataFolderChoice, IdsAddStartsTheDefaultFolderForItsOwnerOnly) {
    test::TempDir dir;
    WriteFile(dir / "key", "a mutual passphrase\n");
    // This setting would take precedence over XDG_DATA_HOME and lead the command away from the
    // temporary folder.
    test::UnsetEnvironment(kDataFolderVariable);
    test::SetEnvironment("XDG_DATA_HOME", (dir / "xdg").c_str());
    // Under umask 022 a folder made with mode 0777 would end up as 0755, so the 0700 expected
    // below must come from the tool and not from a strict umask of the person running the test.
    const mode_t savedUmask = ::umask(022);

    std::istringstream in;
    std::ostringstream out, err;
    // There is no terminal and the input is empty, so the passphrase can come only from the key
    // file.
    Console console{in, out, err, nullptr};
    const std::vector<std::string> arguments = {"ids", "add", "Bob", "--passphrase-file", (dir / "key").string()};
    const int status = RunCli(arguments, console, "/nonexistent-program-folder");
    ::umask(savedUmask);
    test::UnsetEnvironment("XDG_DATA_HOME");

    // The umask and the variable are already restored here, so a failing assertion cannot leave
    // them changed for later tests.
    ASSERT_EQ(status, 0) << err.str();
    struct stat folder {};
    ASSERT_EQ(::stat((dir / "xdg" / "marrowvane").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "marrowvane" / "sgnypt.mvd"));
}
#endif

}  // namespace
}  // namespace mv
