// The tolerant reader never crashes and never accepts what the check block
// refuses. Two kinds of input, chosen by the first byte:
// - even: the rest is captured text, decrypted as it is;
// - odd: the rest holds a mangling (quote, width, blanks, indentation, line
//   ends, then a paragraph fill or a pager's wrap with its marks), a message
//   and optional damage (position and byte pairs). The
//   message's block, mangled, must decrypt to what the block as written gives;
//   damaged, it may fail, but never with a check block that does not fit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "crypto/check_block.h"
#include "fuzz_data_folder.h"
#include "ops/operations.h"
#include "ops/sealed_keys.h"
#include "support/mail_mangling.h"

namespace {

const mv::SecretText kTable[] = {"not this one", "", "mutual passphrase"};
const mv::IdentificationLists kLists{{"Bob"}, {kTable[2]}};

// Reads the input from the front, one piece at a time; empty when used up.
struct Input {
    std::string_view rest;
    std::uint8_t Byte() {
        if (rest.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return byte;
    }
    std::string_view Piece(std::size_t size) {
        const std::string_view piece = rest.substr(0, size);
        rest.remove_prefix(piece.size());
        return piece;
    }
};

template <std::size_t N>
std::string Pick(const char* const (&choices)[N], std::uint8_t byte) {
    return choices[byte % N];
}

void CheckAcceptedCheckBlock(mv::Operations& operations) {
    const std::string encrypted = mv::ReadFile(mv::WorkingFiles::In(mv::fuzz::DataFolder()).encrypted);
    bool fits = false;
    for (const mv::SecretText& passphrase : kTable) {
        const mv::CheckBlock expected = mv::CheckBlockFor(passphrase);
        fits |= encrypted.size() >= expected.size() && std::memcmp(encrypted.data(), expected.data(), expected.size()) == 0;
    }
    if (!fits || operations.PassphraseMismatch() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mv::Operations operations(mv::WorkingFiles::In(mv::fuzz::DataFolder()));
    // No sealed keys: a block may ask for up to 1 GiB of Argon2id. The sealed
    // reader is fuzzed with a cheap key in sealed_reader_fuzz.
    static mv::SealedKeyTable noSealedKeys{mv::SecretList{}};
    Input input{{reinterpret_cast<const char*>(data), size}};

    if (input.Byte() % 2 == 0) {
        if (operations.Decrypt(mv::SplitLines(input.rest), kTable, &noSealedKeys) == mv::DecryptOutcome::PlainText) {
            CheckAcceptedCheckBlock(operations);
        }
        return 0;
    }

    static const char* const kQuotes[] = {"", "> ", ">> ", "> > ", "| ", ">", "|"};
    static const char* const kBlanks[] = {"", " ", "  ", "\t", " \t"};
    static const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
    mv::test::Mangling mangling{.name = "fuzzed"};
    mangling.quote = Pick(kQuotes, input.Byte());
    mangling.width = 8 + input.Byte() % 113;
    mangling.leadingBlanks = Pick(kBlanks, input.Byte());
    mangling.trailingBlanks = Pick(kBlanks, input.Byte());
    mangling.indentation = Pick(kBlanks, input.Byte());
    mangling.lineEnds = {Pick(kLineEnds, input.Byte()), Pick(kLineEnds, input.Byte())};
    const std::uint8_t reWrap = input.Byte();
    const std::size_t reWrapWidth = 8 + input.Byte() % 113;
    const mv::LineList message = mv::SplitLines(input.Piece(input.Byte() * 8));

    if (operations.Encrypt(message, 0, false, kLists) != mv::EncryptOutcome::Block) return 0;
    const mv::LineList block = operations.ResultList();
    if (operations.Decrypt(block, kTable, &noSealedKeys) != mv::DecryptOutcome::PlainText) std::abort();
    const mv::LineList asWritten = operations.ResultList();

    std::string mangled = mv::test::Mangle(block, mangling);
    switch (reWrap % 4) {
        case 1: mangled = mv::test::FillParagraph(mangled, reWrapWidth, mangling.quote); break;
        case 2: mangled = mv::test::MarkWraps(mangled, reWrapWidth, mv::test::WrapMark::StartOfContinuation); break;
        case 3: mangled = mv::test::MarkWraps(mangled, reWrapWidth, mv::test::WrapMark::EndOfWrappedLine); break;
        default: break;
    }
    const bool damaged = !input.rest.empty();
    while (input.rest.size() >= 3) {
        const std::size_t position = (input.Byte() << 8 | input.Byte()) % mangled.size();
        mangled[position] = static_cast<char>(input.Byte());
    }

    const mv::DecryptOutcome outcome = operations.Decrypt(mv::SplitLines(mangled), kTable, &noSealedKeys);
    if (outcome == mv::DecryptOutcome::PlainText) CheckAcceptedCheckBlock(operations);
    if (outcome == mv::DecryptOutcome::DamagedMessage && !operations.ResultList().empty()) std::abort();
    // A pager's wrap cannot always be told from the armour's own "+" (see
    // armour_candidates.h): such a block may be refused, but never misread.
    const bool paged = reWrap % 4 >= 2;
    if (!damaged && outcome == mv::DecryptOutcome::PlainText && operations.ResultList() != asWritten) std::abort();
    if (!damaged && !paged && outcome != mv::DecryptOutcome::PlainText) std::abort();
    return 0;
}
