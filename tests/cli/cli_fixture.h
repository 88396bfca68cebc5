#pragma once
// Runs the command-line tool in-process on a fresh data folder, with the
// streams and the terminal's answers under the test's control.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/exit_status.h"
#include "cli/text_rule.h"
#include "common/file_io.h"
#include "support/temp_dir.h"

namespace mv {

// A command that must fail with `status` and a one-line message holding `messagePart`.
struct FailureCase {
    std::vector<std::string> arguments;
    std::string input;
    ExitStatus status;
    std::string messagePart;
};

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    std::string WriteInFolder(const std::string& name, std::string_view content) {
        WriteFile(dir / name, content);
        return (dir / name).string();
    }

    CliResult Run(std::vector<std::string> arguments, const std::string& standardInput = "") {
        arguments.insert(arguments.end(), {"--data-dir", dataFolder.string()});
        std::istringstream in(standardInput);
        std::ostringstream out, err;
        Console console{in, out, err, terminal};
        const int status = RunCli(arguments, console, "/nonexistent-program-folder");
        return {status, out.str(), err.str()};
    }

    // Answers the hidden prompts in turn, as a user at a terminal would.
    void AnswerPrompts(std::vector<std::string> answers) {
        terminal = [answers = std::move(answers), next = std::size_t{0}](const std::string&) mutable {
            return next < answers.size() ? std::optional<SecretText>(answers[next++]) : std::nullopt;
        };
    }

    HiddenPrompt terminal;  // none: standard input is not a terminal

    // The expected output of lines written with "\n": each line ends as the
    // platform's text does.
    static std::string Output(std::string_view lines) {
        std::string text;
        for (char c : lines) {
            if (c == '\n') text += kNewline;
            else text += c;
        }
        return text;
    }

    static void ExpectFailure(const CliResult& result, const FailureCase& expected) {
        EXPECT_EQ(result.status, static_cast<int>(expected.status)) << result.err;
        EXPECT_NE(result.err.find(expected.messagePart), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
        EXPECT_EQ(result.out, "");
    }

    // encrypt and decrypt work in memory: no working file appears.
    void ExpectNoWorkingFiles() {
        for (const char* name : {"source.mvd", "encrypted.mvd"}) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dataFolder / name))) << name;
        }
    }

    test::TempDir dir;
    std::filesystem::path dataFolder = dir.path();
};

}  // namespace mv
