#pragma once
// How text crosses between the outside and the format's bytes: on Linux the
// outside speaks UTF-8 and the tool converts, to Windows-1252 or, for a message
// text that needs it, to the Unicode form (armour/message_text.h), unless --raw
// asks for the bytes as they are; Windows programs already speak the code page.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "common/secret_text.h"

namespace mv {

#ifdef _WIN32
inline constexpr bool kPlatformConvertsText = false;
inline constexpr std::string_view kNewline = "\r\n";
#else
inline constexpr bool kPlatformConvertsText = true;
inline constexpr std::string_view kNewline = "\n";
#endif

// The largest input that encrypt and decrypt read, in bytes: fifty times the
// longest block. Checked while reading, so that a larger one is never held.
inline constexpr std::size_t kInputLimit = 1024 * 1024;
// The most lines an input may have: blank lines cannot blow a block up.
inline constexpr std::size_t kInputLineLimit = 20000;
// The longest first line, in bytes, of a file or of standard input that holds
// a secret: a passphrase of 448 characters takes at most 1344 bytes of UTF-8.
inline constexpr std::size_t kSecretLineLimit = 4096;

class TextRule {
public:
    explicit TextRule(bool raw);

    // A value of the command line (an identification). Throws
    // CommandFailure(UnreadableInput) naming `what` and the first character
    // that Windows-1252 lacks.
    std::string FromOutside(std::string_view bytes, const std::string& what) const;
    // The same for a secret: the error names `what` but nothing of the secret.
    SecretText SecretFromOutside(std::string_view bytes, const std::string& what) const;
    std::string ToOutside(std::string_view text) const;

    // The text to encrypt, as the envelope's lines: in the Windows-1252 form
    // when it fits, else in the Unicode form when `allowUnicodeForm`. Throws
    // CommandFailure(UnreadableInput) naming the line: for a text that needs
    // the Unicode form, the message says that --unicode encrypts it.
    LineList MessageFromOutside(std::string_view bytes, bool allowUnicodeForm) const;
    // A text that holds a block, to decrypt, as lines. The block is ASCII and
    // nothing else is read, so the text around it may be in any encoding: a
    // text in UTF-8 that Windows-1252 holds is converted to it, any other text
    // is taken as it is.
    LineList BlockFromOutside(std::string_view bytes) const;
    // A decrypted message text (the envelope's lines), each line followed by
    // the platform's line end: either form as UTF-8, or the bytes as they are
    // (the Unicode form's mark included) when the rule does not convert.
    void WriteMessage(std::ostream& out, const LineList& envelopeLines) const;

    // Each line in the outside's form, followed by the platform's line end.
    void WriteLines(std::ostream& out, const auto& lines) const {
        for (const auto& line : lines) out << ToOutside(line) << kNewline;
    }

private:
    bool converts_;
};

// The bytes of the file, or of `in` when no file is given. Throws
// CommandFailure: TooLong beyond kInputLimit bytes, UnreadableInput when it
// cannot be read.
std::string ReadInput(const std::optional<std::filesystem::path>& file, std::istream& in);

// The first line of a file that holds a secret (a passphrase, a store key, a
// password), without its line break, converted by `rule`; at most
// kSecretLineLimit bytes are read, and wiped from memory. Throws
// CommandFailure(UnreadableInput), also for an empty or overlong first line.
SecretText ReadSecretFile(const std::filesystem::path& file, const TextRule& rule, const std::string& what);

// The first line of `in` (a secret), unconverted, read up to kSecretLineLimit
// bytes. Throws CommandFailure(UnreadableInput) for a longer line.
SecretText ReadSecretLine(std::istream& in, const std::string& what);

}  // namespace mv
