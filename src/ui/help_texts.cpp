#include "ui/help_texts.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/program_version.h"
#include "ops/operations.h"

namespace mv::ui::help_texts {

// Cuts the version into fields at the dots and pads each with zeros. For "3.7.0" the fields start
// at 0, 2 and 4 and become 003, 007 and 000 behind the V.
std::string VersionMark(std::string_view version) {
    constexpr int kFields = 3;
    constexpr std::size_t kDigits = 3;
    std::string mark = "V";
    std::size_t start = 0;
    for (int field = 0; field < kFields; ++field) {
        const std::size_t end = field + 1 < kFields ? version.find('.', start) : version.size();
        // Too few numbers end here: "3.7" has no dot after the 7.
        if (end == std::string_view::npos) throw std::invalid_argument("not a version of three numbers");
        // `start` is at most the size, since it follows a dot that was found; "3.7." gives an
        // empty last field, not an out-of-range error.
        const std::string_view number = version.substr(start, end - start);
        unsigned value = 0;
        // The value itself is not used; the conversion only proves that the field is all digits.
        // It accepts no blank or sign, and `rest` stops short of the end at a stray character, as
        // in "7a".
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The length limit also guards the padding below, where the subtraction is unsigned and
        // would wrap to a huge count for a field of four digits.
        if (number.empty() || number.size() > kDigits || error != std::errc{} || rest != number.data() + number.size())
            throw std::invalid_argument("not a version of three numbers");
        if (field > 0) mark += '.';
        mark += std::string(kDigits - number.size(), '0') + std::string(number);
        start = end + 1;
    }
    return mark;
}

// Throws if kProgramVersion is not three numbers; the help window calls this while it is built, so
// its construction would then fail.
std::string ProgramVersionLine() { return "Marrowvane " + VersionMark(kProgramVersion); }

std::string MakerLine() { return "by the Marrowvane developers"; }

std::string Decrypting() {
    return "To decrypt: click 'Decrypt', then the e-mail window that\r\n"
           "holds the encrypted message. Marrowvane tries the\r\n"
           "passphrase of every name in its list and shows the message\r\n"
           "in a window of its own, to print, save, copy or return to\r\n"
           "the e-mail window\u00B9. Quotes such as \"> \" or \"| \", new line\r\n"
           "ends and line widths that mail programs put in do no harm.\r\n"
           "A message damaged on its way is never shown: a warning\r\n"
           "says so.";
}

// Adjacent literals are joined first, so it is the std::string from to_string that makes each +
// work. The line with the limit gets wider with each digit of it, while the breaks stay put.
std::string Encrypting() {
    return "To encrypt: click the name of the person the message goes\r\n"
           "to, then the e-mail window that holds it. It is encrypted\r\n"
           "with your mutual passphrase and written back, or shown in\r\n"
           "Marrowvane's window when that window cannot take it, up\r\n"
           "to " +
           std::to_string(kMessageLimit) +
           " characters (line breaks not counted). 'Cancel'\r\n"
           "calls off an operation that waits for your click. With the\r\n"
           "plus (+) button up, the program quits after one operation.";
}

std::string Hotkeys() {
    return "Hotkeys, once checked under 'Control': choose a name with\r\n"
           "Tab and the arrow keys (Escape calls off an operation and\r\n"
           "keeps its name). In any program, select the part to\r\n"
           "encrypt, or nothing for the whole text, and press\r\n"
           "Ctrl+Alt+E; select a message and press Ctrl+Alt+D to\r\n"
           "decrypt it. Only the selection is replaced, and the\r\n"
           "program keeps running for the next press.";
}

std::string ReturnFootnote() { return "(\u00B9Only if the input e-mail window is capable of being rewritten.)"; }

std::string ControlWindow() {
    return "The 'Control' button of the main window opens the Parameters window. Its settings take\r\n"
           "effect at once; 'OK' keeps them for the next start, 'Cancel' puts back the kept ones.\r\n"
           "\r\n"
           "Add 'Identification' to message.  When checked, the name you click to encrypt a message\r\n"
           "is added to the message's title line, as in:\r\n"
           "          *** Begin Marrowvane Message ***    Bob\r\n"
           "\r\n"
           "AOL browser used exclusively.  When checked, a message that would be pasted back into\r\n"
           "a window registered with a tilde ~ is shown in Marrowvane's own window instead, from\r\n"
           "where you copy it to the clipboard. Marrowvane does so by itself while AOL is running.\r\n"
           "\r\n"
           "Hotkeys: Ctrl+Alt+E encrypts for the selected name, Ctrl+Alt+D decrypts.  When checked,\r\n"
           "the two keys work in every program (see Main Window); a program that already uses one\r\n"
           "of them keeps it, and Marrowvane says so. Leave it unchecked if you need those keys.\r\n"
           "\r\n"
           "Data capture delay time (seconds):  1 to 5. How long Marrowvane waits after your click\r\n"
           "for the clicked program to hand over its text (twice as long when it is copied by\r\n"
           "keystrokes). If no data is captured or recognised, increase it one second at a time.\r\n"
           "\r\n"
           "Lock after idle minutes (0: never):  with the password lock on, Marrowvane forgets\r\n"
           "the names and passphrases after so many minutes (1 to 120) until the password is given.\r\n"
           "\r\n"
           "'Identifications and Passphrases' opens the window where you set up the names of your\r\n"
           "correspondents, your mutual passphrases and the password (see Names/Passphrases Window).\r\n"
           "'Register A Non-Standard Window' opens the list of registered windows (see Register\r\n"
           "Window).";
}

// The limits 24, 7 and 448 are typed in, unlike the message limit in Encrypting, so they do not
// follow a change in the program.
std::string Identifications() {
    return "Identifications are the names of your correspondents, each standing for the mutual\r\n"
           "passphrase agreed with that person. An identification can be up to 24 characters, a\r\n"
           "passphrase 7 to 448 (32 or more are preferable); both hold only the characters of\r\n"
           "Windows-1252. Messages may hold any character: a text with others is sent as Unicode\r\n"
           "once you agree. The main window lists the identifications, never the passphrases.";
}

std::string EditingTheGrid() {
    return "To enter or change a line, click its cell once or twice and type. Right-click the grid\r\n"
           "to add a line ('Add additional line'), to delete the focused one ('Delete focused row')\r\n"
           "or to set its form, which the column 'Form' shows: 'classic', which every version reads,\r\n"
           "or 'sealed', which older versions cannot read but which holds against anyone who copies\r\n"
           "the message. A sealed message that a classic row opens switches that row to sealed, and\r\n"
           "Marrowvane says so once. 'OK' checks the lines and saves them: no name or passphrase\r\n"
           "may begin with a blank, and a passphrase may not hold single quote marks.\r\n"
           "The longer the passphrase, the better. A random-looking mix of characters is best,\r\n"
           "because it cannot be recognised as a passphrase, for example:\r\n"
           "     acceptable: correct pony saddle          better: rivets & 42 owls at noon on Pier 9\r\n"
           "     good: q7#Lm2!vZx9@Rk4+Tp8          best: 56 characters from ' Generate passphrase '";
}

std::string Password() {
    return "Password: click 'Additional', check 'Password protect:', type a password (click the\r\n"
           "field twice first) and 'OK': the main window and the setup window then ask for it.\r\n"
           "'Seal the store' also seals names and passphrases with it: a copy of the file tells\r\n"
           "nothing, but older versions cannot open it. Forget the password, and all is lost.";
}

std::string Registering() {
    return "Marrowvane reads and writes the text of standard text windows by itself. Many e-mail\r\n"
           "programs show their text in windows of their own kinds, which Marrowvane knows only\r\n"
           "once they are registered. When Marrowvane says that the text in the clicked object is\r\n"
           "not accessible, register that program's window:\r\n"
           "  1. Click 'Control' in the main window, then 'Register A Non-Standard Window'.\r\n"
           "  2. Click 'Find and Register Window...', then click the text area of the window to be\r\n"
           "      registered; it must be in view. If the clicked item looks peculiar, Marrowvane\r\n"
           "      asks first, and No cancels.\r\n"
           "  3. Click 'Save' to keep the new entry.";
}

// The tilde and the superscript two are characters the user types after a window's name.
// ControlWindow mentions the tilde too, so the two texts must agree.
std::string ChangingEntries() {
    return "To modify or delete an entry, left-click its name, then right-click the list and choose\r\n"
           "'Modify an item' or 'Delete an item'. Marrowvane reminds you when the entry is one of\r\n"
           "the six standard ones.\r\n"
           "\r\n"
           "If a registered writable window does not get its message replaced by the encrypted\r\n"
           "block, try placing a tilde ~ after the registered window name (with 'Modify an item'):\r\n"
           "Marrowvane then pastes the block over the window's selected text. A superscript two \u00B2\r\n"
           "after the name instead makes Marrowvane set the block as the window's whole text.";
}

std::string Warranty() {
    return "Marrowvane is provided \"as is\", without warranty of any kind, express or implied,\r\n"
           "including but not limited to the warranties of merchantability, fitness for a particular\r\n"
           "purpose and noninfringement. In no event shall the authors or copyright holders be liable\r\n"
           "for any claim, damages or other liability arising from, out of or in connection with it.";
}

std::string Licence() {
    return "Marrowvane is free software under the MIT licence: anyone may use, copy, modify, merge,\r\n"
           "publish, distribute, sublicense and sell copies of it, provided that the licence's\r\n"
           "copyright and permission notices are included in all copies or substantial portions of it.\r\n"
           "The full terms are in the file LICENSE.txt that comes with the program.";
}

// Shows the version as kProgramVersion has it, while the version panel uses the padded form; both
// come from one constant. Its ten lines run from 124 to 254 in the content panel, 17 above the
// version panel, so one more line fits.
std::string About() {
    return "Marrowvane encrypts and decrypts e-mail messages quickly, in the windows of the\r\n"
           "programs you already use, so that a message is unreadable to anyone without your\r\n"
           "mutual passphrase. It encrypts with Blowfish, a cipher of 64-bit blocks, keyed from the\r\n"
           "SHA-1 digest of the mutual passphrase; the message travels as printable text that any\r\n"
           "mail program carries.\r\n"
           "\r\n"
           "The use, import and export of encryption is restricted by law in some countries.\r\n"
           "Check the law where you live before you use Marrowvane.\r\n"
           "\r\n"
           "This is Marrowvane " +
           std::string(kProgramVersion) + ".";
}

}  // namespace mv::ui::help_texts
