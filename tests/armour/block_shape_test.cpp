// Finding a block by its shape, whatever a re-wrapping program left between
// the words of its lines, and reading its armour with pagers' marks away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "armour/armour_candidates.h"
#include "armour/block_shape.h"

namespace mv {
namespace {

struct Found {
    std::string versionNumber;
    std::string armour;  // the first armour reading
    bool operator==(const Found&) const = default;
};

std::vector<Found> FindIn(const std::string& text) {
    std::vector<Found> found;
    for (const BlockRegion& region : FindBlockRegions(text)) {
        found.push_back({region.versionNumber, ArmourCandidates(text, region).front()});
    }
    return found;
}

TEST(BlockShapeTest, FindsBlocksByTheShapeOfTheirLinesWhateverStandsBetweenTheWords) {
    const std::string end = "*** End Marrowvane Message ***\r\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<Found> found;
    } cases[] = {
        {"as written", "*** Begin Marrowvane Message ***\r\n        V 003.007.000\r\nABCD\r\nEFGH\r\n" + end,
         {{"003.007.000", "ABCDEFGH"}}},
        {"another version, named", "*** Begin Marrowvane Message ***    Bob\r\n        V 004.000.000\r\nAB/+\r\n" + end,
         {{"004.000.000", "AB/+"}}},
        {"filled: split and joined with neighbours",
         "Hi, *** Begin\nMarrowvane Message *** V\n003.007.000 ABCD\nEFGH *** End Marrowvane\nMessage *** Bye",
         {{"003.007.000", "ABCDEFGH"}}},
        {"quote marks at either end of the lines",
         "> *** Begin Marrowvane >\n> Message *** V 003.007.000 >\n| > AB CD |\n> *** End  Marrowvane Message *** >",
         {{"003.007.000", "ABCD"}}},
        {"no-break spaces", "***\xA0" "Begin Marrowvane Message ***\n\xC2\xA0V\xC2\xA0" "003.007.000\nABCD\n" + end,
         {{"003.007.000", "ABCD"}}},
        {"words broken by a pager, with and without its mark",
         "*** Begin Marrowv\n+ane Message ***\nV 003.0+\n07.000\nABCD\n*** End Marr\nowvane Message ***",
         {{"003.007.000", "ABCD"}}},
        {"a pager's marks between the words",
         "*** Begin\n+Marrowvane Message ***+\nV\n+003.007.000\nABCD\n*** End Marrowvane+\nMessage ***",
         {{"003.007.000", "ABCD"}}},
        {"two blocks, in order",
         "*** Begin Marrowvane Message ***\nV 003.007.000\nAAAA\n" + end +
             "*** Begin Marrowvane Message ***\nV 004.000.000\nBBBB\n" + end,
         {{"003.007.000", "AAAA"}, {"004.000.000", "BBBB"}}},
        {"a begin line quoted alone before the block",
         "> *** Begin Marrowvane Message ***\n*** Begin Marrowvane Message ***\nV 003.007.000\nABCD\n" + end,
         {{"003.007.000", "ABCD"}}},
        {"a word that is not the begin line's", "*** Begin Marrowvane Messages ***\nV 003.007.000\nABCD\n" + end, {}},
        {"words run together", "*** BeginMarrowvane Message ***\nV 003.007.000\nABCD\n" + end, {}},
        {"a version of another shape", "*** Begin Marrowvane Message ***\nV 03.007.000\nABCD\n" + end, {}},
        {"a version number with a fourth digit",
         "*** Begin Marrowvane Message ***\nV 003.007.0001\nABCD\n" + end, {}},
        {"a V inside a word", "*** Begin Marrowvane Message ***\nXV 003.007.000\nABCD\n" + end, {}},
        {"no end line", "*** Begin Marrowvane Message ***\nV 003.007.000\nABCD\n*** End Marrowvane ***\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(FindIn(c.text), c.found) << c.what;
}

// A 70-character armour line wrapped by a pager at 60 columns, beside an
// armour line that itself begins, or ends, with "+".
TEST(BlockShapeTest, APagersMarksGoAndTheArmoursOwnPlusSignsStay) {
    const std::string line1 = std::string(59, 'A') + "+" + std::string(10, 'B');  // ends its screen row with "+"
    const std::string line2 = "+" + std::string(69, 'C');                          // begins with "+"
    const std::string armour = line1 + line2 + "+DD+";
    const auto block = [](const std::string& rows) {
        return "*** Begin Marrowvane Message ***\n        V 003.007.000\n" + rows + "*** End Marrowvane Message ***\n";
    };
    const struct {
        const char* what;
        std::string rows;
    } cases[] = {
        {"as written", line1 + "\n" + line2 + "\n+DD+\n"},
        {"marks starting continuations",
         line1.substr(0, 60) + "\n+" + line1.substr(60) + "\n" + line2.substr(0, 60) + "\n+" + line2.substr(60) +
             "\n+DD+\n"},
        {"marks ending wrapped lines",
         line1.substr(0, 59) + "+\n" + line1.substr(59) + "\n" + line2.substr(0, 59) + "+\n" + line2.substr(59) +
             "\n+DD+\n"},
        {"marks ending wrapped lines, a row as long ending in the armour's own + and blanks",
         line1.substr(0, 59) + "+\n" + line1.substr(59) + "\n" + line2.substr(0, 59) + "+\n" + line2.substr(59) +
             "\n+DD+" + std::string(56, ' ') + "\n"},
        {"quoted, marks starting continuations",
         "> " + line1.substr(0, 58) + "\n+" + line1.substr(58) + "\n> " + line2.substr(0, 58) + "\n+" +
             line2.substr(58) + "\n> +DD+\n"},
    };
    for (const auto& c : cases) {
        const std::string text = block(c.rows);
        const std::vector<BlockRegion> regions = FindBlockRegions(text);
        ASSERT_EQ(regions.size(), 1u) << c.what;
        const std::vector<std::string> candidates = ArmourCandidates(text, regions.front());
        EXPECT_LE(candidates.size(), kMaxArmourCandidates) << c.what;
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), armour), candidates.end()) << c.what;
    }
}

}  // namespace
}  // namespace mv
