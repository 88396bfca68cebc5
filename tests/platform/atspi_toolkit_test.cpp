#include "platform/linux/atspi_toolkit.h"

#include <gtest/gtest.h>

namespace mv::atspi {
namespace {

// What Chromium reported for a user's selections of this text of 10 code
// points, three of them emoji: all of it, then the last three characters.
constexpr std::string_view kText = "a\xF0\x9F\x99\x82\xF0\x9F\x99\x82" "b\nc\xF0\x9F\x99\x82" "d\ne";

TEST(SelectionByteIndexTest, ChromiumsSelectionOffsetsArePlacedWhereItsUserSelected) {
    const ToolkitQuirks chromium = QuirksOf("Chromium");
    struct Case {
        std::size_t start, end;
        std::string_view selected;
    };
    for (const Case& c : {Case{0, 7, kText}, Case{5, 7, "d\ne"}, Case{0, 0, ""}}) {
        const std::size_t start = SelectionByteIndex(kText, c.start, chromium);
        EXPECT_EQ(kText.substr(start, SelectionByteIndex(kText, c.end, chromium) - start), c.selected)
            << c.start << ".." << c.end;
    }
}

TEST(SelectionByteIndexTest, OtherToolkitsSelectionOffsetsAreTheirOwnUnits) {
    EXPECT_EQ(SelectionByteIndex(kText, 7, QuirksOf("GTK")), kText.find('d'));
    EXPECT_EQ(SelectionByteIndex(kText, 7, QuirksOf("Gecko")), kText.find('d'));
    EXPECT_EQ(SelectionByteIndex(kText, 7, QuirksOf("Qt")), kText.find('c'));
}

}  // namespace
}  // namespace mv::atspi
