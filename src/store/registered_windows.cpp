#include "store/registered_windows.h"

#include "common/file_io.h"
#include "common/line_list.h"
#include "common/safe_write.h"
#include "common/windows1252.h"
#include "store/data_folder_lock.h"

namespace mv {

std::string_view StandardEntryNote(std::string_view entry) {
    for (const StandardEntry& standard : kStandardEntries)
        if (standard.entry == entry) return standard.note;
    return {};
}

void RegisteredWindows::Load(const std::filesystem::path& dataFolder) {
    LineList read = SplitLines(ReadFile(dataFolder / kRegisteredWindowsFileName));
    for (std::string& entry : read) entry = Windows1252ToUtf8(entry);
    entries = std::move(read);
}

void RegisteredWindows::Save(const std::filesystem::path& dataFolder) const {
    LineList written;
    for (const std::string& entry : entries) written.push_back(Utf8ToWindows1252(entry));
    // Taken after the conversion and held until the function returns, so it covers the whole
    // write.
    const DataFolderLock lock(dataFolder);
    WriteFileSafely(dataFolder / kRegisteredWindowsFileName, JoinLines(written));
}

// Positions count from 0: for "Memo" followed by an entry in Cyrillic letters the result is 1.
std::optional<std::size_t> FindMisfitEntry(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!FitsWindows1252(entries[i])) return i;
    return std::nullopt;
}

void WriteInstalledRegisteredWindows(const std::filesystem::path& dataFolder, InstalledDesktop desktop) {
    RegisteredWindows installed;
    for (const StandardEntry& standard : kStandardEntries) installed.entries.emplace_back(standard.entry);
    if (desktop == InstalledDesktop::Linux)
        for (std::string_view entry : kLinuxDesktopEntries) installed.entries.emplace_back(entry);
    installed.Save(dataFolder);
}

}  // namespace mv
