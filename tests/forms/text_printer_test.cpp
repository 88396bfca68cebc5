// The text printing device's layout on a printer in memory: characters 10
// units wide and 12 high (so a line of text is 14 high), pages 200 wide
// (20 characters) and 100 high.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/headless/recording_printer.h"
#include "forms/text_printer.h"

namespace mv::forms {
namespace {

using Pages = std::vector<std::vector<DrawnText>>;

// The outer vector of pages holds one entry per page, the inner one the texts drawn there, each
// with its x, its y and the string.
struct LayoutCase {
    const char* name;
    std::vector<std::string> lines;
    Pages pages;
};

const LayoutCase kLayoutCases[] = {
    {"no lines, one empty page", {}, {{}}},
    {"a line wider than the page breaks at the last fitting character, inside a word",
     {"the quick brown foxes jump"},
     {{{0, 0, "the quick brown foxe"}, {0, 14, "s jump"}}}},
    // Here a character is as wide as its UTF-8 bytes: "ü" is 20 units.
    {"a line breaks between characters, never inside one",
     {"aüüüüüüüüüü"},
     {{{0, 0, "aüüüüüüüüü"}, {0, 14, "ü"}}}},
    {"a line without text advances by the character height only",
     {"a", "", "b"},
     {{{0, 0, "a"}, {0, 26, "b"}}}},
    {"a tab moves to the next multiple of eight average widths, also from a stop",
     {"a\tb", "abcdefgh\tx"},
     {{{0, 0, "a"}, {80, 0, "b"}, {0, 14, "abcdefgh"}, {160, 14, "x"}}}},
    {"text after tabs breaks where it passes the width; the fitting part ends exactly at it",
     {"\t\tabcde"},
     {{{160, 0, "abcd"}, {0, 14, "e"}}}},
    {"a form feed starts a new page",
     {"ab\fcd", "ef"},
     {{{0, 0, "ab"}}, {{0, 0, "cd"}, {0, 14, "ef"}}}},
    // After the sixth line the position, 84, passes 100 - 2 * 14.
    {"the line after a position below the page height minus two lines starts a page",
     {"1", "2", "3", "4", "5", "6", "7"},
     {{{0, 0, "1"}, {0, 14, "2"}, {0, 28, "3"}, {0, 42, "4"}, {0, 56, "5"}, {0, 70, "6"}}, {{0, 0, "7"}}}},
    {"a page break after the last line leaves no empty page",
     {"1", "2", "3", "4", "5", "6"},
     {{{0, 0, "1"}, {0, 14, "2"}, {0, 28, "3"}, {0, 42, "4"}, {0, 56, "5"}, {0, 70, "6"}}}},
};

TEST(TextPrinterTest, LaysLinesOutOnPages) {
    for (const LayoutCase& layout : kLayoutCases) {
        RecordingPrinter printer;
        {
            // The device refers to the job, so it is declared second and destroyed first; both are
            // gone before the pages are compared.
            const auto job = printer.StartJob("job", 10);
            TextPrinter device(*job);
            // One device takes all the lines, since the position on the page carries over from
            // each line to the next.
            for (const std::string& line : layout.lines) device.WriteLine(line);
        }
        EXPECT_EQ(printer.Jobs().at(0).pages, layout.pages) << layout.name;
    }
}

// With a width of 5 and characters of 10, nothing fits. Each line must still take one character,
// or the layout would never get past the first.
TEST(TextPrinterTest, CharacterWiderThanThePageIsDrawnAloneOnItsLine) {
    RecordingPrinter printer;
    printer.printableSize.width = 5;
    const auto job = printer.StartJob("job", 10);
    TextPrinter(*job).WriteLine("ab");
    EXPECT_EQ(printer.Jobs().at(0).pages, (Pages{{{0, 0, "a"}, {0, 14, "b"}}}));
}

}  // namespace
}  // namespace mv::forms
