// Reading a text whole by its length, against windows that answer the
// length question truly, late, too low, or never enough.
#include "platform/whole_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv {
namespace {

// A window's answers: the lengths it gives, one a question (the last again
// once they run out), and the text it holds at each get-text message.
struct WindowAnswers {
    const char* what;
    std::vector<std::size_t> lengths;
    std::vector<std::size_t> textSizes;
    std::optional<std::size_t> whole;  // the count of the read that takes it whole
};

class ReadWholeTextTest : public testing::TestWithParam<WindowAnswers> {};

TEST_P(ReadWholeTextTest, TakesTheTextOnlyWhenAReadHadRoomForAllOfIt) {
    const WindowAnswers& window = GetParam();
    std::size_t questions = 0;
    std::size_t reads = 0;
    const auto askLength = [&] { return window.lengths[std::min(questions++, window.lengths.size() - 1)]; };
    // As the get-text message copies: what fits beside the terminating NUL.
    const auto read = [&](std::size_t capacity) {
        const std::size_t size = window.textSizes[std::min(reads++, window.textSizes.size() - 1)];
        return std::min(size, capacity - 1);
    };
    EXPECT_EQ(ReadWholeText(askLength, read), window.whole);
    EXPECT_LE(reads, 30u) << "bounded";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReadWholeTextTest,
    testing::Values(WindowAnswers{"Honest", {51098}, {51098}, 51098},
                    WindowAnswers{"Empty", {0}, {0}, 0},
                    WindowAnswers{"GrowsBetweenQuestionAndRead", {100, 150}, {150}, 150},
                    WindowAnswers{"AnswersZeroForItsText", {0}, {70000}, 70000},
                    WindowAnswers{"SaysMoreThanItHolds", {500}, {20}, 20},
                    WindowAnswers{"NeverFitsAnyBuffer", {10}, {kLongestWindowText + 1}, std::nullopt},
                    WindowAnswers{"LongerThanTheLongestTaken", {kLongestWindowText + 5}, {kLongestWindowText + 5},
                                  std::nullopt}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace mv
