/*
 * Holds splitting, counting and joining to one rule: a break ends a line, so text after the last
 * break is a further line only if it is not empty.
 */
#include "common/line_list.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(LineList, SplitsAtEveryKindOfBreak) {
    const struct {
        std::string_view text;
        LineList lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR are two breaks
        {"a\r\n\r\n", {"a", ""}},
        {"\n\n", {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
        EXPECT_EQ(CountLines(c.text), c.lines.size()) << c.text;
    }
}

TEST(LineList, JoinEndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(JoinLines({""}), "\r\n");
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    // The closing CR LF adds no fourth, empty line, so the list comes back unchanged.
    EXPECT_EQ(SplitLines(JoinLines({"x", "", "y z"})), (LineList{"x", "", "y z"}));
}

}  // namespace
}  // namespace mv
