// Feeds arbitrary text to the readers of the data files: the plain grid text
// of the passphrase store, the preferences and the registered windows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "store/grid_text.h"
#include "store/settings.h"
#include "store/store_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    try {
        // A text the reader accepts is the text the writer would write, but
        // for the flag: any character other than "1" reads as off, written "0".
        const mv::PassphraseTable table = mv::ParseGridText(text, "fuzz");
        std::string expected(text);
        if (expected[0] != '1') expected[0] = '0';
        if (mv::FormatGridText(table) != expected) __builtin_trap();
    } catch (const mv::StoreError&) {
    }

    try {
        mv::Settings settings;
        settings.ApplyPreferencesText(text, "fuzz");
        if (settings.DelaySeconds() < 1 || settings.DelaySeconds() > 5) __builtin_trap();
    } catch (const mv::StoreError&) {
    }

    // The registered windows are the file's lines.
    if (mv::JoinLines(mv::SplitLines(mv::JoinLines(mv::SplitLines(text)))) != mv::JoinLines(mv::SplitLines(text))) {
        __builtin_trap();
    }
    return 0;
}
