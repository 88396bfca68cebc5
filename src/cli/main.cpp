#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/program_folder.h"
#include "cli/terminal_prompt.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes pass unchanged; the tool writes its own CR LF line ends.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    mv::Console console{std::cin, std::cout, std::cerr, mv::PromptHiddenOnTerminal};
    return mv::RunCli(arguments, console, mv::ProgramFolder());
}
