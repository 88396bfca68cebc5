#include "common/windows1252.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(Windows1252, ConvertsTheCharactersOfTheCodePage) {
    const struct {
        std::string_view utf8;
        std::string_view windows1252;
    } cases[] = {
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"caf\xC3\xA9", "caf\xE9"},              // é
        {"\xE2\x82\xAC 5", "\x80 5"},            // € sits in the 0x80 range
        {"\xC5\xB8\xE2\x84\xA2", "\x9F\x99"},    // Ÿ ™
        {"\xC2\xB9\xC2\xB2", "\xB9\xB2"},        // ¹ ²
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},        // undefined bytes stand for their control characters
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8);
        EXPECT_TRUE(FitsWindows1252(c.utf8)) << c.utf8;
        EXPECT_TRUE(IsValidUtf8(c.utf8)) << c.utf8;
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

// The conversion, the fit check and the validity check agree on every case.
TEST(Windows1252, RefusesInputNamingTheLine) {
    const struct {
        std::string_view utf8;
        std::size_t line;
        std::string_view reason;
    } cases[] = {
        {"ok\n\xFF", 2, "not valid UTF-8"},
        {"a\r\nb\rc\nd \xC3", 4, "not valid UTF-8"},         // truncated sequence; CR LF, CR and LF each count once
        {"\xC0\xAF", 1, "not valid UTF-8"},                   // overlong "/"
        {"\xED\xA0\x80", 1, "not valid UTF-8"},               // surrogate
        {"one\ntwo \xE4\xB8\xAD", 2, "U+4E2D is not in Windows-1252"},
        {"\xF0\x9F\x98\x80", 1, "U+1F600 is not in Windows-1252"},
        {"\xEF\xBB\xBFtext", 1, "U+FEFF is not in Windows-1252"},  // a byte order mark is a character too
        {"\xD0\x9F \xE4\xB8\xAD", 1, "U+041F is not in Windows-1252"},  // the first misfit is named
    };
    for (const auto& c : cases) {
        const std::optional<Windows1252Misfit> misfit = FindWindows1252Misfit(c.utf8);
        ASSERT_TRUE(misfit.has_value()) << c.utf8;
        EXPECT_EQ(misfit->line, c.line) << c.utf8;
        EXPECT_TRUE(misfit->Reason().ends_with(c.reason)) << misfit->Reason();
        EXPECT_FALSE(FitsWindows1252(c.utf8)) << c.utf8;
        EXPECT_EQ(IsValidUtf8(c.utf8), c.reason != "not valid UTF-8") << c.utf8;
        try {
            Utf8ToWindows1252(c.utf8);
            ADD_FAILURE() << "accepted " << c.utf8;
        } catch (const TextConversionError& error) {
            EXPECT_EQ(error.line(), c.line) << c.utf8;
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mv
