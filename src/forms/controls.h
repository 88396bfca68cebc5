#pragma once
// The controls of the program's windows. Each holds its state; the user's
// actions come in through the methods marked "user", from a peer or a test.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/secret_text.h"
#include "forms/control.h"

namespace mv::forms {

// A caption of one or more lines (separated by CR LF).
class Label : public Control {
public:
    using Control::Control;
    Alignment alignment = Alignment::Left;
    // Breaks the caption into lines at spaces to fit the label's width.
    bool wordWrap = false;
};

// A container with an optional bevel; its caption is centred.
class Panel : public Control {
public:
    using Control::Control;
    Bevel innerBevel = Bevel::None;
    Bevel outerBevel = Bevel::None;
};

// A flat button drawn by the program, with an optional glyph. A toggle button
// stays down after a click until the next click. The mouse never gives it the
// focus; a tab stop takes it from the Tab key, and Space or Enter clicks it.
class SpeedButton : public Control {
public:
    using Control::Control;
    Picture glyph;
    bool toggle = false;
    bool tabStop = false;
    bool IsTabStop() const override { return tabStop; }
    // The name that screen readers read for a button without a caption (a
    // glyph alone); never drawn. Set before the form is realized.
    std::string accessibleName;
    // The caption, or the accessible name where the caption is empty.
    const std::string& AccessibleName() const { return Caption().empty() ? accessibleName : Caption(); }
    // A coloured button: a line of this colour round it, and its face in the
    // pressed colour while the user holds it down.
    std::optional<Color> borderColor;
    std::optional<Color> pressedColor;
    bool Down() const { return down_; }
    void SetDown(bool down);
    // user: a toggle changes its state before OnClick runs.
    void Click() override;

private:
    bool down_ = false;
};

// A captioned push button with an optional glyph (OK, Cancel, ...); a click
// on a button with a modal result closes a modal form with it.
class BitBtn : public Control {
public:
    using Control::Control;
    Picture glyph;
    bool tabStop = true;
    bool IsTabStop() const override { return tabStop; }
    int modalResult = 0;
    void Click() override;
};

// A one-line text field. `maxLength` 0 means no limit; `passwordChar` 0
// shows the text, any other character masks each character with it.
class Edit : public Control {
public:
    using Control::Control;
    // The text may be the password: a SecretText, in locked memory.
    const SecretText& Text() const { return text_; }
    void SetText(SecretText text);
    std::size_t maxLength = 0;
    char passwordChar = 0;
    bool tabStop = true;
    bool IsTabStop() const override { return tabStop; }
    std::function<void()> OnChange;
    // Runs on the Enter key in the field, which the field then consumes;
    // without it Enter does what it does in the form.
    std::function<void()> OnEnter;
    // user: typing replaces the text, cut to the length limit; a text the
    // field refuses leaves the previous one.
    void Type(SecretText text);
    // user: the Enter key.
    void PressEnter() { RunEvent(OnEnter); }

protected:
    virtual bool Accepts(std::string_view) const { return true; }

private:
    SecretText text_;
};

// An edit field that takes digits only, up to `maxValue`, or nothing.
class NumberEdit : public Edit {
public:
    using Edit::Edit;
    int maxValue = 9;

protected:
    bool Accepts(std::string_view text) const override;
};

// A multi-line text: its lines, shown with CR LF between them.
class Memo : public Control {
public:
    using Control::Control;
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(std::vector<std::string> lines);
    // The lines with CR LF between them, as the field shows them.
    std::string Text() const;
    // backend: the field's text, split at every CR LF or LF; a break at the
    // end leaves an empty last line, where the caret then is.
    void SetText(std::string_view text);
    void Clear() { SetLines({}); }
    bool wordWrap = true;
    bool readOnly = false;
    bool IsTabStop() const override { return true; }

private:
    std::vector<std::string> lines_;
};

// A view of a plain text, as long as needed, with switchable word wrap. An
// editable view takes the user's changes into its text.
class RichView : public Control {
public:
    using Control::Control;
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    // The lines as the view shows them: where a backend shows the view, its
    // screen lines (with word wrap on, each wrapped line is one); elsewhere
    // the text split at its line breaks.
    std::vector<std::string> Lines() const;
    // backend: the view's screen lines.
    std::function<std::vector<std::string>()> screenLines;
    // Selects the whole text, visibly.
    void SelectAll();
    bool readOnly = true;
    // The user's undo of an edit (Ctrl+Z, the context menu), and a selection
    // that a drag extends by whole words, as a rich edit offers them. Set
    // before the form is realized.
    bool undo = true;
    bool wordSelection = true;
    std::function<void()> OnChange;
    // user: edits the text of an editable view; runs OnChange.
    void Edit(std::string text);
    // user: the undo command: the text before the last edit comes back (as an
    // edit, running OnChange) where undo is on; nothing happens where it is off.
    void Undo();

private:
    std::string text_;
    // What the last edit replaced, while it can be undone.
    std::optional<std::string> textBeforeEdit_;
    bool wordWrap_ = true;
};

class ListBox : public Control {
public:
    using Control::Control;
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    void Clear() { SetItems({}); }
    // -1: no selection.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int itemHeight = 13;
    bool tabStop = true;
    bool IsTabStop() const override { return tabStop; }
    // Runs when the keyboard moved the selection (the arrow keys, Home and
    // End, typing the start of an item); a click runs OnClick instead.
    std::function<void()> OnKeySelect;
    // user: selects `index` and runs OnClick; ignored when disabled.
    void ClickItem(int index);
    // user: the keyboard selects `index` and runs OnKeySelect; ignored when disabled.
    void SelectItemByKey(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class CheckBox : public Control {
public:
    using Control::Control;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool IsTabStop() const override { return true; }
    // user: switches the box and runs OnClick.
    void Click() override;

private:
    bool checked_ = false;
};

// A row of tabs; OnChange runs when the user selects a tab, not when the
// program does.
class TabStrip : public Control {
public:
    using Control::Control;
    std::vector<std::string> tabs;
    bool tabStop = true;
    bool IsTabStop() const override { return tabStop; }
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    std::function<void()> OnChange;
    // user
    void SelectTab(int index);

private:
    int tabIndex_ = 0;
};

// A grid of single-line text cells; the first `fixedRows` rows are headings.
// Cells are addressed (row, column), as in the passphrase table.
class StringGrid : public Control {
public:
    using Control::Control;
    std::size_t ColumnCount() const { return columns_; }
    std::size_t RowCount() const { return cells_.size(); }
    void SetSize(std::size_t columns, std::size_t rows);
    // The cells hold passphrases: SecretTexts, in locked memory.
    const SecretText& Cell(std::size_t row, std::size_t column) const;
    void SetCell(std::size_t row, std::size_t column, SecretText text);
    // Every cell at once, in one change rather than one per cell: `rows`,
    // each of `columns` cells (a shorter row is completed with empty cells).
    void SetCells(std::size_t columns, std::vector<std::vector<SecretText>> rows);
    std::size_t fixedRows = 1;
    int columnWidth = 64;
    // Widths of the first columns where they differ from columnWidth.
    std::vector<int> columnWidths;
    int rowHeight = 16;
    bool editing = true;
    // The columns from this one on are shown, never edited.
    std::size_t editableColumns = SIZE_MAX;
    // In the grid's logical pixels, columns side by side from 0.
    int ColumnLeft(std::size_t column) const;
    int ColumnWidth(std::size_t column) const;
    // Whether the user may type into the cell: a data cell of an editable
    // column while the grid is enabled and editing is on.
    bool CellEditable(std::size_t row, std::size_t column) const;
    bool IsTabStop() const override { return true; }
    // The focused cell, where the user works: never in a heading row while
    // there is another. It may be highlighted, or not.
    std::size_t Row() const { return row_; }
    std::size_t Column() const { return column_; }
    bool Highlighted() const { return highlighted_; }
    void ClearSelection();
    // After the user changed a cell's text.
    std::function<void(std::size_t row, std::size_t column)> OnEdited;
    // user: clicks a cell below the headings, which gets the focus and the highlight.
    void ClickCell(std::size_t row, std::size_t column);
    // user: types into a cell.
    void EditCell(std::size_t row, std::size_t column, SecretText text);

private:
    // Gives every row `columns` cells and keeps the focus within the grid.
    void Reshape(std::size_t columns);

    std::size_t columns_ = 0;
    std::vector<std::vector<SecretText>> cells_;  // cells_[row][column]
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    bool highlighted_ = false;
};

class Image : public Control {
public:
    using Control::Control;
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);

private:
    Picture picture_;
};

struct MenuItem {
    std::string caption;
    std::function<void()> onClick;
};

class PopupMenu {
public:
    std::vector<MenuItem> items;
    // user: runs the item's handler.
    void ChooseItem(std::size_t index) const;
};

}  // namespace mv::forms
