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
        // What the reader accepts, the writer writes so that it reads back the
        // same. (The writer's text may differ from the input: counts like "01",
        // and flags other than "1", which read as off and are written "0".)
        const mv::SecretText written = mv::FormatGridText(mv::ParseGridText(text, "fuzz"));
        if (mv::FormatGridText(mv::ParseGridText(written, "fuzz")) != written) __builtin_trap();
    } catch (const mv::StoreError&) {
    }

    try {
        mv::Settings settings;
        // Whatever the damage, the settings stay usable and the user is told of it.
        const mv::PreferencesDamage damage = settings.ApplyPreferencesText(text, "fuzz");
        if (settings.DelaySeconds() < 1 || settings.DelaySeconds() > 5) __builtin_trap();
        if (damage.Found() && damage.Report().find(damage.faults.front()) == std::string::npos) __builtin_trap();
    } catch (const mv::StoreError&) {
    }

    // The registered windows are the file's lines.
    if (mv::JoinLines(mv::SplitLines(mv::JoinLines(mv::SplitLines(text)))) != mv::JoinLines(mv::SplitLines(text))) {
        __builtin_trap();
    }
    return 0;
}
