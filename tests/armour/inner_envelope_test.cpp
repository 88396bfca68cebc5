#include <gtest/gtest.h>

#include "armour/message_block.h"

namespace mv {
namespace {

const std::string kStart(kStartMarker);
const std::string kEndMarkers = std::string(kEndMarker) + std::string(kEndMarker) + std::string(kEndMarker);

TEST(InnerEnvelope, WrapsTheLinesBetweenStartAndTripleEndMarker) {
    EXPECT_EQ(WrapInEnvelope({"Dear Bob,", ""}), (LineList{kStart, "Dear Bob,", "", kEndMarkers}));
    EXPECT_EQ(WrapInEnvelope({}), (LineList{kStart, kEndMarkers}));
}

TEST(InnerEnvelope, CutGivesTheLinesBackWhateverTrails) {
    const LineList messages[] = {{}, {""}, {"Dear Bob,", "", std::string(5000, 'x'), "  indented ", "Alice"}};
    // Decryption may leave garbage behind the envelope, of any length.
    const std::string trails[] = {"", "\x93\x01 garbage \r", std::string(60000, '#')};
    for (const LineList& lines : messages) {
        for (const std::string& trail : trails) {
            EXPECT_EQ(CutEnvelope(JoinLines(WrapInEnvelope(lines)) + trail), JoinLines(lines));
        }
    }
}

TEST(InnerEnvelope, CutsAtTheMarkersOnly) {
    const struct {
        std::string decrypted, message;
    } cases[] = {
        // A message holding the end marker, or the whole end line, comes back whole.
        {kStart + "\r\nabc\r\nx" + std::string(kEndMarker) + "y\r\nz\r\n" + kEndMarkers + "\r\n",
         "abc\r\nx" + std::string(kEndMarker) + "y\r\nz\r\n"},
        {kStart + "\r\n" + kEndMarkers + "\r\nz\r\n" + kEndMarkers + "\r\n#" + std::string(kEndMarker),
         kEndMarkers + "\r\nz\r\n"},
        // Without the end line, the first end marker cuts.
        {kStart + "\r\nab" + std::string(kEndMarker) + "c\r\n" + std::string(kEndMarker), "ab\r\n"},
        {"abc\r\nd\r\n" + kEndMarkers + "\r\n", "abc\r\nd\r\n"},  // no start marker: nothing cut at the front
        {"abc\r\n" + kStart + "\r\nd\r\n", "d\r\n"},              // no end marker: nothing cut at the back
        {kStart + "\na\rb\r\n" + kEndMarkers, "a\r\nb\r\n"},       // any line break counts
    };
    for (const auto& c : cases) EXPECT_EQ(CutEnvelope(c.decrypted), c.message) << c.decrypted;
}

}  // namespace
}  // namespace mv
