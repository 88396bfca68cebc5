#include "store/registered_windows.h"

#include "common/file_io.h"
#include "common/line_list.h"
#include "common/safe_write.h"
#include "store/data_folder_lock.h"

namespace mv {

std::string_view StandardEntryNote(std::string_view entry) {
    for (const StandardEntry& standard : kStandardEntries)
        if (standard.entry == entry) return standard.note;
    return {};
}

void RegisteredWindows::Load(const std::filesystem::path& dataFolder) {
    entries = SplitLines(ReadFile(dataFolder / kRegisteredWindowsFileName));
}

void RegisteredWindows::Save(const std::filesystem::path& dataFolder) const {
    const DataFolderLock lock(dataFolder);
    WriteFileSafely(dataFolder / kRegisteredWindowsFileName, JoinLines(entries));
}

void WriteInstalledRegisteredWindows(const std::filesystem::path& dataFolder) {
    RegisteredWindows installed;
    for (const StandardEntry& standard : kStandardEntries) installed.entries.emplace_back(standard.entry);
    installed.Save(dataFolder);
}

}  // namespace mv
