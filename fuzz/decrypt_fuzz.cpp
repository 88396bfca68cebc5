// Feeds arbitrary captured text to the whole decryption: the block reader,
// the armour decoder, the check-block trial and the envelope cut.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "common/line_list.h"
#include "ops/operations.h"

namespace {

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("mv-decrypt-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(DataFolder()); });
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mv::Operations operations(mv::WorkingFiles::In(DataFolder()));
    // The first passphrase is the one the seed blocks were made with.
    static const std::string table[] = {"mutual passphrase", "", "another one"};

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    operations.Decrypt(mv::SplitLines(text), table);
    return 0;
}
