#include "ui/save_target.h"

#include <algorithm>
#include <cctype>

namespace mv::ui {
namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kTextExtension = ".txt";

// Windows compares file names, and so extensions, without regard to case.
bool IsTextExtension(std::string_view extension) {
    return std::ranges::equal(extension, kTextExtension, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view FileNamePart(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

SaveTarget ChooseSaveTarget(const std::string& chosen, const std::function<bool(const std::string&)>& exists) {
    const std::string withExtension = chosen + std::string(kTextExtension);
    SaveTarget target;
    target.replacesFile = exists(chosen) || exists(withExtension);
    const std::string_view fileName = FileNamePart(chosen);
    const std::size_t dot = fileName.find('.');
    if (dot == std::string_view::npos) {
        target.file = withExtension;
    } else if (IsTextExtension(fileName.substr(dot))) {
        target.file = chosen;
    }
    return target;
}

std::string FolderPart(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(0, separator + 1));
}

}  // namespace mv::ui
