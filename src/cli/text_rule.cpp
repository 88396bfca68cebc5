#include "cli/text_rule.h"

#include <istream>
#include <iterator>

#include "cli/command_failure.h"
#include "cli/windows1252.h"
#include "common/file_io.h"
#include "common/secure_wipe.h"

namespace mv {

TextRule::TextRule(bool raw) : converts_(kPlatformConvertsText && !raw) {}

std::string TextRule::FromOutside(std::string_view bytes, const std::string& what) const {
    if (!converts_) return std::string(bytes);
    try {
        return Utf8ToWindows1252(bytes);
    } catch (const TextConversionError& error) {
        throw CommandFailure(ExitStatus::UnreadableInput, what + ", " + error.what());
    }
}

std::string TextRule::ToOutside(std::string_view text) const {
    return converts_ ? Windows1252ToUtf8(text) : std::string(text);
}

std::string ReadInput(const std::optional<std::filesystem::path>& file, std::istream& in) {
    if (!file) {
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw CommandFailure(ExitStatus::UnreadableInput, "cannot read standard input");
        return bytes;
    }
    try {
        return ReadFile(*file);
    } catch (const IoError& error) {
        throw CommandFailure(ExitStatus::UnreadableInput, error.what());
    }
}

std::string ReadSecretFile(const std::filesystem::path& file, const TextRule& rule, const std::string& what) {
    std::string bytes;
    try {
        bytes = ReadFile(file);
    } catch (const IoError& error) {
        throw CommandFailure(ExitStatus::UnreadableInput, error.what());
    }
    std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    SecureWipe(bytes);
    std::string secret;
    try {
        secret = rule.FromOutside(firstLine, what + " " + file.string());
    } catch (...) {
        SecureWipe(firstLine);
        throw;
    }
    SecureWipe(firstLine);
    if (secret.empty()) {
        throw CommandFailure(ExitStatus::UnreadableInput, what + " " + file.string() + " holds nothing on its first line");
    }
    return secret;
}

}  // namespace mv
