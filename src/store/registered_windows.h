#pragma once
// The registered windows: window class names (or parts of them), each with
// optional marks that tell the capture how to take and return the text, kept
// in regwins.mvd in the data folder, one entry per line ended by CR LF, in
// list order, in Windows-1252. In memory the entries are UTF-8; "¹" is the
// mark superscript one and "²" superscript two.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

inline constexpr std::string_view kRegisteredWindowsFileName = "regwins.mvd";

struct StandardEntry {
    std::string_view entry;
    std::string_view note;  // shown before the entry is modified or deleted
};

// The six standard entries with their notes, in the order they are compared.
inline constexpr std::array<StandardEntry, 6> kStandardEntries = {{
    {"Memo", "Note: Memo is a standard component name and should not be modified!"},
    {"RichEdit", "Note: RichEdit is a standard component name and should not be modified!"},
    {"Edit", "Note: Edit is the name used for a Netscape email window\r\n          and should not be modified!"},
    {"Afx:400000:3028",
     "Note: Afx:400000:3028 is the name used for a Netscape email window\r\n          and should not be modified!"},
    {"Internet Explorer\u00B9",
     "Note: Internet Explorer\u00B9 is the name used for an IE and AOL email window\r\n"
     "          and should not be modified!"},
    {"RICHCNTL\u00B2",
     "Note: RICHCNTL\u00B2 is the name used for an AOL email window\r\n          and should not be modified!"},
}};

// The note of the standard entry that `entry` equals exactly (marks included,
// case-sensitive); empty for any other entry.
std::string_view StandardEntryNote(std::string_view entry);

class RegisteredWindows {
public:
    // Replaces the list with regwins.mvd in `dataFolder`. Throws IoError when
    // the file cannot be read; the list then stays as it was.
    void Load(const std::filesystem::path& dataFolder);
    // Writes the list to regwins.mvd in `dataFolder`, replacing the file
    // safely (common/safe_write.h) under the data folder's lock
    // (data_folder_lock.h). Throws IoError or DataFolderBusy; the old file then
    // stays whole. Throws TextConversionError, before writing, for an entry
    // with a character that Windows-1252 lacks (see FindMisfitEntry).
    void Save(const std::filesystem::path& dataFolder) const;

    // In list order; an entry may be empty and the same entry may appear twice.
    std::vector<std::string> entries;
};

// The position of the first entry that regwins.mvd cannot hold, for the
// dialog to refuse before it saves; none when every entry fits.
std::optional<std::size_t> FindMisfitEntry(const std::vector<std::string>& entries);

// The text widgets of other programs on the Linux desktop, by the class names
// that the accessibility bus gives them ("toolkit:role"): GTK 3's text views
// and entries (mousepad, Claws Mail's composer), Qt's (featherpad), Firefox's
// text areas and editable divs, Thunderbird's composer, Chromium's text areas
// and editable divs. Each is read over the bus, so each takes the get-text
// route; where a program takes an edit and changes nothing, the platform
// pastes the block instead, and the write-back reads it back all the same.
inline constexpr std::array<std::string_view, 5> kLinuxDesktopEntries = {
    "GTK:text", "Qt:text", "Gecko:entry", "Gecko:document web", "Chromium:entry"};

// Which program a new installation's list is for.
enum class InstalledDesktop { Windows, Linux };

// Creates regwins.mvd in `dataFolder` as installed, holding the six standard
// entries in order, and for the Linux desktop its own entries after them,
// replacing any file there. Throws IoError.
void WriteInstalledRegisteredWindows(const std::filesystem::path& dataFolder,
                                     InstalledDesktop desktop = InstalledDesktop::Windows);

}  // namespace mv
