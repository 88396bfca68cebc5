#pragma once
// How text crosses between the outside and the format's Windows-1252 bytes:
// on Linux the outside speaks UTF-8 and the tool converts, unless --raw asks
// for the bytes as they are; Windows programs already speak the code page.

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

class TextRule {
public:
    explicit TextRule(bool raw);

    // Throws CommandFailure(UnreadableInput) naming `what` and the line.
    std::string FromOutside(std::string_view bytes, const std::string& what) const;
    std::string ToOutside(std::string_view text) const;

    // Each line in the outside's form, followed by the platform's line end.
    void WriteLines(std::ostream& out, const auto& lines) const {
        for (const auto& line : lines) out << ToOutside(line) << kNewline;
    }

private:
    bool converts_;
};

// The bytes of the file, or of `in` when no file is given. Throws
// CommandFailure(UnreadableInput).
std::string ReadInput(const std::optional<std::filesystem::path>& file, std::istream& in);

// The first line of a file that holds a secret (a passphrase, a store key, a
// password), without its line break, converted by `rule`; the file's bytes are
// wiped from memory. Throws CommandFailure(UnreadableInput), also for an
// empty first line.
std::string ReadSecretFile(const std::filesystem::path& file, const TextRule& rule, const std::string& what);

}  // namespace mv
