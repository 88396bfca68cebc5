/*
 * Checks how a message block is written and found again. BreakLines frames armour text with a
 * begin line, a version line and an end line; HoldsBlock recognises a block in captured text and
 * ReadBlockBody extracts its body. The body usually still carries the end line and what followed
 * it, which the decoder drops later, so many expected values here end in kEnd. The last tests join
 * writer, reader and decoder to show that the escaped bytes survive.
 */
#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "support/random_bytes.h"

namespace mv {
namespace {

const std::string kEnd(kEndLine);

// The third character of both envelope markers has to be a real backslash, which a badly escaped
// literal would lose. The trailer marker is made of armour characters alone, so the alphabet
// cannot tell it from armour text.
TEST(MessageBlock, LiteralTexts) {
    EXPECT_EQ(kStartMarker.size(), 16u);
    EXPECT_EQ(kStartMarker.substr(2, 1), "\\");
    EXPECT_EQ(kEndMarker.size(), 19u);
    EXPECT_EQ(kEndMarker.substr(2, 1), "\\");
    EXPECT_EQ(kBeginLineText.size(), 32u);
    EXPECT_EQ(kEndLine.size(), 30u);
    EXPECT_EQ(kTwoSpaceEndLine.size(), 31u);
    EXPECT_EQ(kTrailerMarker.size(), 7u);
    EXPECT_EQ(kTrailerMarker.find_first_not_of(kArmourAlphabet), std::string_view::npos);
}

TEST(BreakLines, CutsTheArmourTextIntoLinesOf70) {
    const struct {
        std::size_t armourLength;
        std::vector<std::size_t> armourLineLengths;
    } cases[] = {{4, {4}}, {68, {68}}, {140, {70, 70}}, {144, {70, 70, 4}}};
    for (const auto& c : cases) {
        // Three bytes give four characters: a length of 144 takes 108 bytes, and its text breaks
        // into lines of 70, 70 and 4.
        const std::string armour = EncodeArmour(test::RandomNonZeroBytes(c.armourLength / 4 * 3));
        const LineList block = BreakLines(armour, std::nullopt);

        // The 3 are the begin, version and end lines, which is why the armour text starts at
        // block[2].
        ASSERT_EQ(block.size(), c.armourLineLengths.size() + 3) << c.armourLength;
        EXPECT_EQ(block.front(), kBeginLineText);
        EXPECT_EQ(block[1], "        V 003.007.000");
        EXPECT_EQ(block.back(), kEndLine);
        std::string joined;
        for (std::size_t line = 0; line < c.armourLineLengths.size(); ++line) {
            EXPECT_EQ(block[line + 2].size(), c.armourLineLengths[line]) << c.armourLength;
            joined += block[line + 2];
        }
        EXPECT_EQ(joined, armour);
    }
}

TEST(BreakLines, BeginLineNamesTheIdentification) {
    const std::string longIdentification(60, 'x');
    const struct {
        std::optional<std::string_view> identification;
        std::string beginLine;
    } cases[] = {
        {std::nullopt, "*** Begin Marrowvane Message ***"},
        {"Bob", "*** Begin Marrowvane Message ***    Bob"},
        {longIdentification, "*** Begin Marrowvane Message ***    " + std::string(56, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakLines("QUJD", c.identification).front(), c.beginLine);
    // The begin line's 32 characters, four spaces and the name: 32 + 4 + 3 = 39, and 32 + 4 + 56 =
    // 92 for a name cut at 56.
    EXPECT_EQ(BreakLines("QUJD", "Bob").front().size(), 39u);
    EXPECT_EQ(BreakLines("QUJD", longIdentification).front().size(), 92u);
}

// The captured text of a window holding `before`, the block and `after`.
std::string CapturedBlock(std::string_view armour, std::optional<std::string_view> identification,
                          std::string_view before = "", std::string_view after = "") {
    return std::string(before) + JoinLines(BreakLines(armour, identification)) + std::string(after);
}

// The last two cases place ".000" ahead of the version line. A reader cutting at the first one it
// met would leave part of the header in the body.
TEST(BlockReader, TakesTheArmourTextFromAmongOtherText) {
    const std::string armour = EncodeArmour(test::RandomNonZeroBytes(200));
    const struct {
        std::string_view before;
        std::optional<std::string_view> identification;
        std::string_view after;
        std::string bodyTail;  // after the armour text
    } cases[] = {
        {"", std::nullopt, "", kEnd},
        {"Hi Bob,\r\n\r\n", "Alice", "\r\nRegards\r\n", kEnd + "Regards"},
        // A version mark in text quoted above the block, or in the identification.
        {"> Total 1.000 EUR\r\n", std::nullopt, "", kEnd},
        {"", "Acct.000", "", kEnd},
    };
    for (const auto& c : cases) {
        const std::string captured = CapturedBlock(armour, c.identification, c.before, c.after);
        EXPECT_TRUE(HoldsBlock(captured));
        EXPECT_EQ(ReadBlockBody(captured), armour + c.bodyTail) << c.before << c.after;
    }
}

// "V 1.000" is enough and "V 1.007" is not, so a block is known by the ".000", not by the full
// version text. Both functions have to agree on every case.
TEST(BlockReader, NeedsBeginLineEndLineAndVersionMark) {
    const std::string begin(kBeginLineText);
    const struct {
        std::string captured;
        bool holdsBlock;
    } cases[] = {
        {begin + "\r\nV 1.000\r\nQUJD\r\n" + kEnd + "\r\n", true},
        {begin + "\r\nV 1.000\r\nQUJD\r\n", false},
        {"V 1.000\r\nQUJD\r\n" + kEnd + "\r\n", false},
        {begin + "\r\nV 1.007\r\nQUJD\r\n" + kEnd + "\r\n", false},
        // The reader knows the two-space end line, but recognition asks for the other one.
        {begin + "\r\nV 1.000\r\nQUJD\r\n" + std::string(kTwoSpaceEndLine) + "\r\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoldsBlock(c.captured), c.holdsBlock) << c.captured;
        EXPECT_EQ(ReadBlockBody(c.captured).has_value(), c.holdsBlock) << c.captured;
    }
}

// With no mark after the begin line, the cut falls on the earlier one, so the begin line itself
// stays in the body.
TEST(BlockReader, VersionMarkOnlyBeforeTheBlockStillCuts) {
    const std::string captured = "Total 1.000\r\n" + std::string(kBeginLineText) + "\r\nQUJD\r\n" + kEnd + "\r\n";
    EXPECT_EQ(ReadBlockBody(captured), std::string(kBeginLineText) + "QUJD" + kEnd);
}

TEST(BlockReader, TwoSpaceEndLineCutsAtMost50000Characters) {
    const std::string armour = EncodeArmour(test::RandomNonZeroBytes(200));
    LineList block = BreakLines(armour, std::nullopt);
    block.back() = kTwoSpaceEndLine;
    // The ordinary end line in this quote is what gets the text recognised as a block. In the
    // first check it lies within the 50000 characters and is cut with the rest.
    const std::string quote = "\r\n> " + kEnd + "\r\n";
    EXPECT_EQ(ReadBlockBody(JoinLines(block) + quote), armour);

    // 50000 characters from the two-space end line on are cut; what lies beyond stays.
    const std::string filler(50000 - kTwoSpaceEndLine.size() - 2, 'x');
    // The cut covers 31 characters of end line, 2 of its line break and 49967 of filler, exactly
    // 50000. The line break counts, so cutting comes before line breaks are removed.
    EXPECT_EQ(ReadBlockBody(JoinLines(block) + filler + "QUJD" + quote), armour + "QUJD> " + kEnd);
}

// Taking the inner pair out of "\r\r\n\n" brings the outer two characters together as a new pair,
// so a single pass would not do. A lone "\r" or "\n", or the two in reverse order, stays.
TEST(BlockReader, RemovesLineBreakPairsUntilNoneIsLeft) {
    const std::string head = std::string(kBeginLineText) + "\r\n        V 003.007.000\r\n";
    const std::string captured = head + "QU\r\r\n\nJD\r\nAB\rCD\nEF\n\rGH\r\n" + kEnd + "\r\n";
    EXPECT_EQ(ReadBlockBody(captured), "QUJDAB\rCD\nEF\n\rGH" + kEnd);
}

// The cut needs a "C" exactly two places before the first marker. In the second case "C.", the 7
// characters of the marker and 3000 of "y" make 3009; 3000 go, so 9 "y" and the end line remain.
// In the first case the end line falls within the 3000 and goes too.
TEST(BlockReader, TrailerMarkerCutsFromTheCTwoPlacesBefore) {
    const std::string head = std::string(kBeginLineText) + "\r\n        V 003.007.000\r\n";
    const std::string marker(kTrailerMarker);
    const struct {
        std::string body, readBody;
    } cases[] = {
        {"QUJDC." + marker + " trailer", "QUJD"},
        {"QUJDC." + marker + std::string(3000, 'y'), "QUJD" + std::string(9, 'y') + kEnd},  // at most 3000
        {"QUJDX." + marker, "QUJDX." + marker + kEnd},
        {"QUJD.C" + marker, "QUJD.C" + marker + kEnd},
        {"." + marker, "." + marker + kEnd},  // no character two places before
        {"QUJD " + marker + "C." + marker, "QUJD " + marker + "C." + marker + kEnd},  // only the first counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBlockBody(head + c.body + "\r\n" + kEnd + "\r\n"), c.readBody) << c.body;
    }
}

// The whole road of an escaped file: block writer, captured text, block reader,
// source.mvd as lines, decoder.
std::string ThroughTheBlock(const std::string& escaped) {
    const std::string captured = CapturedBlock(EncodeArmour(escaped), "Bob", "Hello\r\n", "\r\nRegards\r\n");
    const std::optional<std::string> body = ReadBlockBody(captured);
    // If no block is found, the substitute text makes the comparison fail instead of an empty
    // optional being read.
    return body ? DecodeArmour(JoinLines(SplitLines(*body))) : "no block";
}

TEST(BlockRoundTrip, GivesTheEscapedFileBack) {
    // A maximum-size message, armour text ending exactly at a piece boundary,
    // and small files.
    for (const std::size_t size : {1, 2, 3, 200, 15360, 19700}) {
        // At 15360 bytes the armour text fills one piece of 20480 characters, so the end line
        // opens the next piece. Its first group, "*** ", decodes to zero bytes and cuts that piece
        // to nothing.
        const std::string escaped = test::RandomNonZeroBytes(size, static_cast<unsigned>(size));
        EXPECT_EQ(ThroughTheBlock(escaped), escaped) << size;
    }
}

TEST(BlockRoundTrip, EndLineReachingIntoTheNextPieceAddsTrailingBytes) {
    // 20476 characters of armour text: the end line's first group closes the
    // piece, and the rest of the end line is decoded in the next piece.
    const std::string escaped = test::RandomNonZeroBytes(15357);
    const std::string decoded = ThroughTheBlock(escaped);
    EXPECT_GT(decoded.size(), escaped.size());
    // Extra bytes may only follow the escaped data, which has to stand unchanged at the front.
    EXPECT_EQ(decoded.substr(0, escaped.size()), escaped);
}

}  // namespace
}  // namespace mv
