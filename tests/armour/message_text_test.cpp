#include "armour/message_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/windows1252.h"

namespace mv {
namespace {

const std::string kMark = "\xEF\xBB\xBF";
// "ï»¿" in UTF-8: the mark's three bytes read as Windows-1252 characters.
const std::string kMarkSeenAsWindows1252 = "\xC3\xAF\xC2\xBB\xC2\xBF";
const std::string kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // "Привет"
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";            // "日本語"

void AppendUtf8(std::string& text, char32_t character) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        text += byte(character);
    } else if (character < 0x800) {
        text += {byte(0xC0 | character >> 6), byte(0x80 | (character & 0x3F))};
    } else if (character < 0x10000) {
        text += {byte(0xE0 | character >> 12), byte(0x80 | (character >> 6 & 0x3F)), byte(0x80 | (character & 0x3F))};
    } else {
        text += {byte(0xF0 | character >> 18), byte(0x80 | (character >> 12 & 0x3F)),
                 byte(0x80 | (character >> 6 & 0x3F)), byte(0x80 | (character & 0x3F))};
    }
}

struct EncodeCase {
    const char* name;
    LineList text;  // UTF-8
    bool allowUnicodeForm;
    TextEncodeOutcome outcome;
    TextForm form;
    LineList envelope;      // Encoded: the envelope's bytes
    std::size_t line = 0;   // otherwise: the line named
    std::string reason = {};
};

TEST(MessageText, EncodesEachTextInTheFormThatCarriesIt) {
    using enum TextEncodeOutcome;
    const EncodeCase cases[] = {
        {"fits", {"Dear Bob,", "the caf\xC3\xA9 costs 5 \xE2\x82\xAC."}, false, Encoded, TextForm::Windows1252,
         {"Dear Bob,", "the caf\xE9 costs 5 \x80."}},
        {"fits, Unicode allowed", {"caf\xC3\xA9"}, true, Encoded, TextForm::Windows1252, {"caf\xE9"}},
        {"does not fit", {kPrivet + ", Bob!", kJapanese + " \xC3\xA9 \xF0\x9F\x98\x80"}, true, Encoded,
         TextForm::Unicode, {kMark + kPrivet + ", Bob!", kJapanese + " \xC3\xA9 \xF0\x9F\x98\x80"}},
        {"does not fit, not allowed", {"caf\xC3\xA9", "\xE6\x97\xA5\xD0\x9F"}, false, NeedsUnicode,
         TextForm::Windows1252, {}, 2, "the character U+65E5 is not in Windows-1252"},
        {"does not fit after an empty first line", {"", "\xE6\x97\xA5"}, true, Encoded, TextForm::Unicode,
         {kMark, "\xE6\x97\xA5"}},
        {"begins with U+FEFF, a character of its own", {kMark + "hi"}, true, Encoded, TextForm::Unicode,
         {kMark + kMark + "hi"}},
        {"begins with the mark by chance in Windows-1252", {kMarkSeenAsWindows1252 + "Hello", "Bob"}, true,
         Encoded, TextForm::Unicode, {kMark + kMarkSeenAsWindows1252 + "Hello", "Bob"}},
        {"begins with the mark by chance, not allowed", {kMarkSeenAsWindows1252 + "Hello"}, false, NeedsUnicode,
         TextForm::Windows1252, {}, 1, "which a reader takes for the mark"},
        {"begins with the mark by chance, invalid UTF-8 after it", {kMarkSeenAsWindows1252 + "caf\xC3\xA9"}, false,
         Encoded, TextForm::Windows1252, {kMark + "caf\xE9"}},
        {"not UTF-8", {"ok", "bad \xFF"}, true, NotUtf8, TextForm::Windows1252, {}, 2, "not valid UTF-8"},
        {"not UTF-8 after a character outside Windows-1252", {"\xD0\x9F", "\xFF"}, true, NotUtf8,
         TextForm::Windows1252, {}, 2, "not valid UTF-8"},
        {"not UTF-8 after it, not allowed", {"\xD0\x9F", "\xFF"}, false, NeedsUnicode, TextForm::Windows1252, {}, 1,
         "U+041F"},
        {"empty text", {}, false, Encoded, TextForm::Windows1252, {}},
        {"one empty line", {""}, true, Encoded, TextForm::Windows1252, {""}},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EncodedMessageText encoded = EncodeMessageText(c.text, c.allowUnicodeForm);
        ASSERT_EQ(encoded.outcome, c.outcome) << encoded.reason;
        if (c.outcome != Encoded) {
            EXPECT_EQ(encoded.line, c.line);
            EXPECT_NE(encoded.reason.find(c.reason), std::string::npos) << encoded.reason;
            continue;
        }
        EXPECT_EQ(encoded.form, c.form);
        EXPECT_EQ(encoded.lines, c.envelope);
        const DecodedMessageText decoded = DecodeMessageText(encoded.lines);
        EXPECT_EQ(decoded.form, c.form);
        EXPECT_EQ(decoded.lines, c.text) << "the text comes back exactly";
    }
}

// What other writers, older versions among them, may have put in an envelope.
TEST(MessageText, DecodesTheMarkedValidUtf8AsUnicodeAndAnythingElseAsWindows1252) {
    const struct {
        const char* name;
        LineList envelope;
        TextForm form;
        LineList text;
    } cases[] = {
        {"Windows-1252", {"caf\xE9", "\x80 5"}, TextForm::Windows1252, {"caf\xC3\xA9", "\xE2\x82\xAC 5"}},
        {"Unicode", {kMark + "\xD0\x9F", "", "\xE6\x97\xA5"}, TextForm::Unicode, {"\xD0\x9F", "", "\xE6\x97\xA5"}},
        {"the mark alone", {kMark}, TextForm::Unicode, {""}},
        {"the mark by chance, invalid UTF-8 after it", {kMark + "caf\xE9"}, TextForm::Windows1252,
         {kMarkSeenAsWindows1252 + "caf\xC3\xA9"}},
        {"invalid UTF-8 on a later line", {kMark + "ok", "caf\xE9"}, TextForm::Windows1252,
         {kMarkSeenAsWindows1252 + "ok", "caf\xC3\xA9"}},
        {"the mark not first", {"x" + kMark + "\xD0\x9F"}, TextForm::Windows1252,
         {"x" + kMarkSeenAsWindows1252 + "\xC3\x90\xC5\xB8"}},
        {"the mark on the second line", {"", kMark}, TextForm::Windows1252, {"", kMarkSeenAsWindows1252}},
        {"empty text", {}, TextForm::Windows1252, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedMessageText decoded = DecodeMessageText(c.envelope);
        EXPECT_EQ(decoded.form, c.form);
        EXPECT_EQ(decoded.lines, c.text);
    }
}

// Random texts over Windows-1252 characters, Cyrillic, CJK and emoji, some
// beginning with "ï»¿": with the Unicode form allowed every text comes back
// exactly, and one that fits (and does not read as the Unicode form) is its
// Windows-1252 bytes.
TEST(MessageText, EveryTextComesBackAndEveryFittingOneIsItsWindows1252Bytes) {
    const std::u32string alphabets[] = {U"aZ 09.,\u00E9\u20AC\u0178\u00FF", U"\u041F\u0440\u0438\u0432\u0435\u0442",
                                        U"\u65E5\u672C\u8A9E", U"\U0001F600\U0001F44D"};
    std::mt19937 random(17);
    for (int round = 0; round < 400; ++round) {
        const bool beyondWindows1252 = round % 2 == 1;
        LineList text(1 + random() % 4);
        for (std::string& line : text) {
            for (std::size_t length = random() % 12; length > 0; --length) {
                const std::u32string& alphabet = alphabets[beyondWindows1252 ? random() % 4 : 0];
                AppendUtf8(line, alphabet[random() % alphabet.size()]);
            }
        }
        const bool markByChance = round % 5 == 0;
        if (markByChance) text.front().insert(0, kMarkSeenAsWindows1252);
        SCOPED_TRACE("round " + std::to_string(round));

        const EncodedMessageText encoded = EncodeMessageText(text, true);
        ASSERT_EQ(encoded.outcome, TextEncodeOutcome::Encoded);
        EXPECT_EQ(DecodeMessageText(encoded.lines).lines, text);
        const bool fits = std::all_of(text.begin(), text.end(), FitsWindows1252);
        if (!fits) {
            EXPECT_EQ(encoded.form, TextForm::Unicode);
        } else if (!markByChance) {
            EXPECT_EQ(encoded.form, TextForm::Windows1252);
            for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(encoded.lines[i], Utf8ToWindows1252(text[i]));
        }
    }
}

}  // namespace
}  // namespace mv
