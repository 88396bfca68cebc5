#include "cli/text_rule.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

#include "armour/message_text.h"
#include "cli/command_failure.h"
#include "common/binary_file.h"
#include "common/io_error.h"
#include "common/secret_text.h"
#include "common/secure_wipe.h"
#include "common/windows1252.h"

namespace mv {

namespace {

// Many editors start a UTF-8 file with a byte order mark; it is no part of the text.
std::string_view WithoutByteOrderMark(std::string_view utf8) {
    if (utf8.starts_with(kUtf8ByteOrderMark)) utf8.remove_prefix(kUtf8ByteOrderMark.size());
    return utf8;
}

CommandFailure UnreadableInputLine(std::size_t line, const std::string& reason) {
    return CommandFailure(ExitStatus::UnreadableInput, "input, line " + std::to_string(line) + ": " + reason);
}

}  // namespace

TextRule::TextRule(bool raw) : converts_(kPlatformConvertsText && !raw) {}

std::string TextRule::FromOutside(std::string_view bytes, const std::string& what) const {
    if (!converts_) return std::string(bytes);
    const std::string_view utf8 = WithoutByteOrderMark(bytes);
    if (const std::optional<Windows1252Misfit> misfit = FindWindows1252Misfit(utf8)) {
        throw CommandFailure(ExitStatus::UnreadableInput, what + ": " + misfit->Reason());
    }
    return Utf8ToWindows1252(utf8);
}

std::string TextRule::ToOutside(std::string_view text) const {
    return converts_ ? Windows1252ToUtf8(text) : std::string(text);
}

LineList TextRule::MessageFromOutside(std::string_view bytes, bool allowUnicodeForm) const {
    if (!converts_) return SplitLines(bytes);
    // The mark goes before the split, or it would count as part of the first line.
    EncodedMessageText encoded = EncodeMessageText(SplitLines(WithoutByteOrderMark(bytes)), allowUnicodeForm);
    if (encoded.outcome == TextEncodeOutcome::Encoded) return std::move(encoded.lines);
    if (encoded.outcome == TextEncodeOutcome::NeedsUnicode) encoded.reason += " (--unicode encrypts it as Unicode)";
    throw UnreadableInputLine(encoded.line, encoded.reason);
}

LineList TextRule::BlockFromOutside(std::string_view bytes) const {
    if (!converts_) return SplitLines(bytes);
    LineList lines = SplitLines(WithoutByteOrderMark(bytes));
    // Text in any other encoding (Latin-1, Windows-1252, binary mail) stays
    // as it is: only the block's ASCII is read.
    if (std::all_of(lines.begin(), lines.end(), FitsWindows1252)) {
        for (std::string& line : lines) line = Utf8ToWindows1252(line);
    }
    return lines;
}

void TextRule::WriteMessage(std::ostream& out, const LineList& envelopeLines) const {
    const LineList text = converts_ ? DecodeMessageText(envelopeLines).lines : envelopeLines;
    for (const std::string& line : text) out << line << kNewline;
}

SecretText TextRule::SecretFromOutside(std::string_view bytes, const std::string& what) const {
    if (!converts_) return SecretText(bytes);
    const std::string_view utf8 = WithoutByteOrderMark(bytes);
    // Unlike FromOutside, the message names no character: it would be one of the secret.
    if (!FitsWindows1252(utf8)) {
        throw CommandFailure(ExitStatus::UnreadableInput,
                             what + " is not valid UTF-8 or holds a character that Windows-1252 lacks");
    }
    return SecretText(Utf8ToWindows1252(utf8));
}

namespace {

// Reads up to `limit` bytes of the file into `into`; their count. Throws
// CommandFailure(UnreadableInput).
std::size_t ReadBytesUpTo(const std::filesystem::path& file, char* into, std::size_t limit) {
    try {
        BinaryFile opened = BinaryFile::OpenInput(file);
        const std::size_t count = opened.ReadUpTo(into, limit);
        opened.Close();
        return count;
    } catch (const IoError& error) {
        throw CommandFailure(ExitStatus::UnreadableInput, error.what());
    }
}

std::string ReadFileUpTo(const std::filesystem::path& file, std::size_t limit) {
    std::string bytes(limit, '\0');
    try {
        bytes.resize(ReadBytesUpTo(file, bytes.data(), limit));
    } catch (const CommandFailure&) {
        SecureWipe(bytes);
        throw;
    }
    return bytes;
}

SecretText ReadSecretFileUpTo(const std::filesystem::path& file, std::size_t limit) {
    SecretText bytes;
    bytes.Resize(limit);
    bytes.Resize(ReadBytesUpTo(file, bytes.data(), limit));
    return bytes;
}

// Up to `limit` bytes of standard input. Throws CommandFailure(UnreadableInput).
std::string ReadStreamUpTo(std::istream& in, std::size_t limit) {
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A stream shorter than the limit sets the end and fail bits, which is the normal case here;
    // the bad bit alone marks a real read error.
    if (in.bad()) throw CommandFailure(ExitStatus::UnreadableInput, "cannot read standard input");
    return bytes;
}

// The first line of `bytes`, which hold at most kSecretLineLimit + 1 bytes.
SecretText FirstSecretLine(std::string_view bytes, const std::string& what) {
    const std::size_t end = bytes.find_first_of("\r\n");
    const bool overlong = end == std::string_view::npos ? bytes.size() > kSecretLineLimit : end > kSecretLineLimit;
    SecretText firstLine = overlong ? SecretText() : SecretText(bytes.substr(0, end));
    if (overlong) {
        throw CommandFailure(ExitStatus::UnreadableInput,
                             what + ": the first line is longer than " + std::to_string(kSecretLineLimit) + " bytes");
    }
    return firstLine;
}

}  // namespace

std::string ReadInput(const std::optional<std::filesystem::path>& file, std::istream& in) {
    // The extra byte tells a full input from an oversized one: 1048576 bytes pass, and a read that
    // returns 1048577 is TooLong.
    std::string bytes = file ? ReadFileUpTo(*file, kInputLimit + 1) : ReadStreamUpTo(in, kInputLimit + 1);
    if (bytes.size() > kInputLimit) {
        throw CommandFailure(ExitStatus::TooLong,
                             "the input is larger than " + std::to_string(kInputLimit) + " bytes");
    }
    return bytes;
}

SecretText ReadSecretFile(const std::filesystem::path& file, const TextRule& rule, const std::string& what) {
    const std::string named = what + " " + file.string();
    const SecretText firstLine = FirstSecretLine(ReadSecretFileUpTo(file, kSecretLineLimit + 1), named);
    SecretText secret = rule.SecretFromOutside(firstLine, named);
    if (secret.empty()) throw CommandFailure(ExitStatus::UnreadableInput, named + " holds nothing on its first line");
    return secret;
}

SecretText ReadSecretLine(std::istream& in, const std::string& what) {
    SecretText bytes;
    bytes.Reserve(kSecretLineLimit + 1);
    for (char c; bytes.size() <= kSecretLineLimit && in.get(c) && c != '\n';) bytes.Append(c);
    if (in.bad()) throw CommandFailure(ExitStatus::UnreadableInput, "cannot read standard input");
    return FirstSecretLine(bytes, what);
}

}  // namespace mv
