#include "store/grid_text.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "store/store_error.h"

namespace mv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Reads the CR LF ended lines of a text as views into it: the text holds
// secrets, so no line is copied anywhere but into the table.
class LineReader {
public:
    LineReader(std::string_view text, const std::filesystem::path& source) : rest_(text), source_(source) {}

    std::string_view Next(std::size_t lineNumber) {
        const std::size_t end = rest_.find(kLineEnd);
        if (end == std::string_view::npos) {
            Refuse(rest_.empty() ? "it ends before line " + std::to_string(lineNumber)
                                 : "line " + std::to_string(lineNumber) + " is not ended by CR LF");
        }
        const std::string_view line = rest_.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos)
            Refuse("line " + std::to_string(lineNumber) + " holds a stray line break");
        rest_.remove_prefix(end + kLineEnd.size());
        return line;
    }

    void ExpectEnd() const {
        if (!rest_.empty()) Refuse("it goes on after the last cell");
    }

    [[noreturn]] void Refuse(const std::string& reason) const {
        throw StoreError(source_, "the store's content is damaged: " + reason);
    }

private:
    std::string_view rest_;
    const std::filesystem::path& source_;
};

// A count written in plain decimal digits, from `low` to `high`.
std::optional<std::size_t> ReadCount(std::string_view line, std::size_t low, std::size_t high) {
    // from_chars takes no sign, blank or fraction for an unsigned number.
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size() || value < low || value > high) return std::nullopt;
    return value;
}

// The room `line` takes in the text, line end included.
std::size_t LineSize(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("a cell or the password holds a line break, which the store cannot keep");
    return line.size() + kLineEnd.size();
}

void AppendLine(SecretText& text, std::string_view line) {
    text.Append(line);
    text.Append(kLineEnd);
}

}  // namespace

SecretText FormatGridText(const PassphraseTable& table) {
    // A text the load would refuse must never replace a good store.
    if (table.ColumnCount() > kMaxGridColumns || table.RowCount() > kMaxGridRows)
        throw std::invalid_argument("the table has more rows or columns than the store holds");
    const std::string columnCount = std::to_string(table.ColumnCount());
    const std::string rowCount = std::to_string(table.RowCount());

    // Sized and checked before a byte is written, so that the text is built
    // in one block and never half built.
    std::size_t size = 1 + LineSize(table.lock.password) + LineSize(columnCount) + LineSize(rowCount);
    for (std::size_t column = 0; column < table.ColumnCount(); ++column)
        for (std::size_t row = 0; row < table.RowCount(); ++row) size += LineSize(table.Cell(row, column));

    SecretText text;
    text.Reserve(size);
    text.Append(table.lock.passwordProtect ? '1' : '0');
    AppendLine(text, table.lock.password);
    AppendLine(text, columnCount);
    AppendLine(text, rowCount);
    for (std::size_t column = 0; column < table.ColumnCount(); ++column)
        for (std::size_t row = 0; row < table.RowCount(); ++row) AppendLine(text, table.Cell(row, column));
    return text;
}

PassphraseTable ParseGridText(std::string_view text, const std::filesystem::path& source) {
    LineReader lines(text, source);
    const std::string_view lockLine = lines.Next(1);
    if (lockLine.empty()) lines.Refuse("line 1 (the password-protect flag) is empty");

    const auto columnCount = ReadCount(lines.Next(2), 2, kMaxGridColumns);
    if (!columnCount)
        lines.Refuse("line 2 (the column count) is not a whole number from 2 to " + std::to_string(kMaxGridColumns));
    const auto rowCount = ReadCount(lines.Next(3), 1, kMaxGridRows);
    if (!rowCount)
        lines.Refuse("line 3 (the row count) is not a whole number from 1 to " + std::to_string(kMaxGridRows));

    PassphraseTable table(*columnCount, *rowCount);
    // Any first character but "1" leaves the lock off.
    table.lock.passwordProtect = lockLine.front() == '1';
    table.lock.password.Assign(lockLine.substr(1));
    std::size_t lineNumber = 4;
    for (std::size_t column = 0; column < *columnCount; ++column)
        for (std::size_t row = 0; row < *rowCount; ++row)
            table.SetCell(row, column, SecretText(lines.Next(lineNumber++)));
    lines.ExpectEnd();
    return table;
}

}  // namespace mv
