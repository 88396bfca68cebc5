#pragma once
// How text crosses between the outside and the format's Windows-1252 bytes:
// on Linux the outside speaks UTF-8 and the tool converts, unless --raw asks
// for the bytes as they are; Windows programs already speak the code page.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

    // Throws CommandFailure(UnreadableInput) naming `what` and the line.
    std::string FromOutside(std::string_view bytes, const std::string& what) const;
    // The same for a secret: the error names `what` but nothing of the secret.
    std::string SecretFromOutside(std::string_view bytes, const std::string& what) const;
    std::string ToOutside(std::string_view text) const;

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
std::string ReadSecretFile(const std::filesystem::path& file, const TextRule& rule, const std::string& what);

// The first line of `in` (a secret), unconverted, read up to kSecretLineLimit
// bytes. Throws CommandFailure(UnreadableInput) for a longer line.
std::string ReadSecretLine(std::istream& in, const std::string& what);

}  // namespace mv
