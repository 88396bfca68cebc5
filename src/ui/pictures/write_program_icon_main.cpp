// mv_write_program_icon FILE: writes the program's icon file (32 and 16
// pixels) for the build to put into marrowvane.exe.

#include <exception>
#include <iostream>

#include "common/safe_write.h"
#include "ui/pictures/icon_file.h"
#include "ui/pictures/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mv_write_program_icon FILE\n";
        return 2;
    }
    try {
        const std::string bytes = mv::ui::IconFileBytes({mv::ui::ProgramIcon(), mv::ui::SmallProgramIcon()});
        mv::WriteFileSafely(argv[1], bytes);
    } catch (const std::exception& failure) {
        std::cerr << "mv_write_program_icon: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
