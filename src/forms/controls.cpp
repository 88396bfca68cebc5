#include "forms/controls.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "common/line_list.h"
#include "common/secure_wipe.h"
#include "forms/form.h"

namespace mv::forms {
namespace {

// Fields, lists and grids show passphrases and the password: what they drop is wiped.
void WipeAll(std::vector<std::string>& texts) {
    for (std::string& text : texts) SecureWipe(text);
}

}  // namespace

void SpeedButton::SetDown(bool down) {
    if (down == down_) return;
    down_ = down;
    Changed(Change::State);
}

void SpeedButton::Click() {
    if (!Enabled()) return;
    if (toggle) SetDown(!down_);
    Control::Click();
}

void BitBtn::Click() {
    if (!Enabled()) return;
    Control::Click();
    // Set after the click's own work, so the button's result replaces one that a click handler
    // set; outside a modal showing it has no effect.
    if (modalResult != 0 && OwnerForm().IsModal()) OwnerForm().SetModalResult(modalResult);
}

void Edit::SetText(SecretText text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed(Change::Content);
    RunEvent(OnChange);
}

void Edit::Type(SecretText text) {
    if (!Enabled()) return;
    if (maxLength != 0 && text.size() > maxLength) text.Resize(maxLength);
    if (Accepts(text)) SetText(std::move(text));
}

bool NumberEdit::Accepts(std::string_view text) const {
    if (text.empty()) return true;
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && value <= maxValue;
}

void Memo::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    Changed(Change::Content);
}

std::string Memo::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines_[i];
    return text;
}

void Memo::SetText(std::string_view text) {
    std::vector<std::string> lines;
    if (!text.empty()) {
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
            const bool crlf = end > start && text[end - 1] == '\r';
            lines.emplace_back(text.substr(start, end - start - (crlf ? 1 : 0)));
        }
        lines.emplace_back(text.substr(start));
    }
    SetLines(std::move(lines));
}

// A text set by the program cannot be undone, as after the set-text message.
void RichView::SetText(std::string text) {
    text_ = std::move(text);
    textBeforeEdit_.reset();
    Changed(Change::Content);
}

void RichView::SelectAll() { Changed(Change::Selection); }

void RichView::Edit(std::string text) {
    // One step is kept: after the edits x, xy and xyz, Undo brings back xy and a second Undo does
    // nothing. Changed is not called, as the new text comes from the view itself.
    if (undo) textBeforeEdit_ = std::exchange(text_, std::move(text));
    else text_ = std::move(text);
    RunEvent(OnChange);
}

void RichView::Undo() {
    if (readOnly || !textBeforeEdit_) return;
    text_ = *std::exchange(textBeforeEdit_, std::nullopt);
    Changed(Change::Content);
    RunEvent(OnChange);
}

void RichView::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    Changed(Change::State);
}

std::vector<std::string> RichView::Lines() const { return screenLines ? screenLines() : SplitLines(text_); }

void ListBox::SetItems(std::vector<std::string> items) {
    WipeAll(items_);
    items_ = std::move(items);
    itemIndex_ = -1;
    Changed(Change::Content);
}

void ListBox::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Changed(Change::Selection);
}

void ListBox::ClickItem(int index) {
    if (!Enabled()) return;
    SetItemIndex(index);
    Control::Click();
}

void ListBox::SelectItemByKey(int index) {
    if (!Enabled()) return;
    SetItemIndex(index);
    RunEvent(OnKeySelect);
}

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Changed(Change::State);
}

void CheckBox::Click() {
    if (!Enabled()) return;
    SetChecked(!checked_);
    Control::Click();
}

void TabStrip::SetTabIndex(int index) {
    if (index == tabIndex_) return;
    tabIndex_ = index;
    Changed(Change::Selection);
}

void TabStrip::SelectTab(int index) {
    if (!Enabled()) return;
    SetTabIndex(index);
    RunEvent(OnChange);
}

void StringGrid::SetSize(std::size_t columns, std::size_t rows) {
    cells_.resize(rows);
    Reshape(columns);
}

void StringGrid::SetCells(std::size_t columns, std::vector<std::vector<SecretText>> rows) {
    cells_ = std::move(rows);
    Reshape(columns);
}

void StringGrid::Reshape(std::size_t columns) {
    columns_ = columns;
    for (auto& row : cells_) row.resize(columns);
    const std::size_t rows = cells_.size();
    const std::size_t firstDataRow = rows > fixedRows ? fixedRows : 0;
    // The lower bound must not exceed the upper one, as std::clamp requires: with fixedRows 1,
    // three rows give 1 to 2, while a lone heading row gives 0 to 0.
    row_ = std::clamp(row_, firstDataRow, rows == 0 ? 0 : rows - 1);
    column_ = columns == 0 ? 0 : std::min(column_, columns - 1);
    Changed(Change::Content);
}

void StringGrid::ClearSelection() {
    highlighted_ = false;
    Changed(Change::Selection);
}

void StringGrid::ClickCell(std::size_t row, std::size_t column) {
    if (!Enabled() || row < fixedRows || row >= RowCount() || column >= columns_) return;
    row_ = row;
    column_ = column;
    highlighted_ = true;
    Changed(Change::Selection);
}

const SecretText& StringGrid::Cell(std::size_t row, std::size_t column) const {
    if (column >= columns_) throw std::out_of_range("grid column");
    return cells_.at(row).at(column);
}

void StringGrid::SetCell(std::size_t row, std::size_t column, SecretText text) {
    if (column >= columns_) throw std::out_of_range("grid column");
    cells_.at(row).at(column) = std::move(text);
    Changed(Change::Content);
}

int StringGrid::ColumnWidth(std::size_t column) const {
    return column < columnWidths.size() ? columnWidths[column] : columnWidth;
}

int StringGrid::ColumnLeft(std::size_t column) const {
    int left = 0;
    for (std::size_t before = 0; before < column; ++before) left += ColumnWidth(before);
    return left;
}

bool StringGrid::CellEditable(std::size_t row, std::size_t column) const {
    return Enabled() && editing && row >= fixedRows && row < RowCount() && column < std::min(columns_, editableColumns);
}

void StringGrid::EditCell(std::size_t row, std::size_t column, SecretText text) {
    if (!CellEditable(row, column)) return;
    SetCell(row, column, std::move(text));
    if (OnEdited) RunEvent([&] { OnEdited(row, column); });
}

void Image::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    Changed(Change::Content);
}

void PopupMenu::ChooseItem(std::size_t index) const {
    const MenuItem& item = items.at(index);
    if (item.onClick) item.onClick();
}

}  // namespace mv::forms
