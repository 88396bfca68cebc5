#include "cli/terminal_prompt.h"

#include <iostream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace mv {

namespace {

// Turns the terminal's echo off for its lifetime.
class EchoOff {
public:
#ifdef _WIN32
    EchoOff() : console_(GetStdHandle(STD_INPUT_HANDLE)) {
        GetConsoleMode(console_, &saved_);
        SetConsoleMode(console_, saved_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    }
    ~EchoOff() { SetConsoleMode(console_, saved_); }

private:
    HANDLE console_;
    DWORD saved_ = 0;
#else
    EchoOff() {
        tcgetattr(STDIN_FILENO, &saved_);
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff() { tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_); }

private:
    termios saved_{};
#endif
};

bool StandardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

std::optional<SecretText> PromptHiddenOnTerminal(const std::string& prompt) {
    if (!StandardInputIsTerminal()) return std::nullopt;
    std::cerr << prompt << std::flush;
    // A character at a time straight into locked memory: a growing string
    // would leave copies of the secret behind.
    SecretText line;
    {
        EchoOff echoOff;
        for (char c; std::cin.get(c) && c != '\n';) line.Append(c);
    }
    std::cerr << '\n';
    return line;
}

}  // namespace mv
