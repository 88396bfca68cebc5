// mv_new_installation FOLDER: creates FOLDER if needed and writes the data
// files of a new installation into it; the build runs it for the program folder.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "common/io_error.h"
#include "store/new_installation.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mv_new_installation FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        mv::WriteNewInstallation(folder);
    } catch (const mv::IoError& error) {
        std::cerr << "mv_new_installation: " << error.what() << '\n';
        return 1;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "mv_new_installation: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
