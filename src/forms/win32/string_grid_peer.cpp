// The string grid: cells of the model's column widths and row height, the
// heading rows shaded and always at the top, the other rows scrolling
// vertically. A click on an editable cell opens an edit field over it: Enter
// or leaving it commits the text through EditCell, Escape drops it.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "common/secure_wipe.h"
#include "forms/win32/dpi.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/painted_peer.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

class StringGridPeer final : public PaintedPeer {
public:
    explicit StringGridPeer(StringGrid& grid) : PaintedPeer(grid), grid_(grid) {
        // The members are initialised before this body runs, so a WM_SIZE sent during creation can
        // already use them.
        CreatePaintedChild(L"TStringGrid", WS_VSCROLL | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE);
        UpdateScrollBar();
    }
    // The edit field's subclass holds a bare pointer to this peer, so the field must go first; its
    // text is dropped.
    ~StringGridPeer() override { CloseEditor(false); }

private:
    struct CellPlace {
        std::size_t column;
        std::size_t row;
    };

    // Capped at the row count, so that RowCount() - FixedRows() cannot wrap below zero when the
    // grid has fewer rows than headings.
    std::size_t FixedRows() const { return std::min(grid_.fixedRows, grid_.RowCount()); }
    // Counts whole rows only: a client 200 logical pixels high with one heading row and rows of 24
    // leaves 176, and 176 / 24 gives 7. The result is at least 1, so that a page step is never
    // zero in a tiny window.
    int VisibleScrollingRows() const {
        RECT client{};
        GetClientRect(window_, &client);
        const int free = Scale().ToLogical(client.bottom) - static_cast<int>(FixedRows()) * grid_.rowHeight;
        return std::max(1, free / std::max(grid_.rowHeight, 1));
    }

    // The model row shown at visible position `line` (0 is the top).
    std::size_t RowAt(std::size_t line) const { return line < FixedRows() ? line : line + firstRow_; }
    // In device pixels.
    RECT CellRect(std::size_t column, std::size_t line) const {
        return ChildRect({grid_.ColumnLeft(column), static_cast<int>(line) * grid_.rowHeight,
                          grid_.ColumnWidth(column), grid_.rowHeight},
                         Scale());
    }

    void ApplyCaption() override {}
    void ApplySelection() override { Repaint(); }
    void ApplyContent() override {
        UpdateScrollBar();
        Repaint();
    }

    void UpdateScrollBar() {
        const std::size_t scrolling = grid_.RowCount() - FixedRows();
        const std::size_t page = static_cast<std::size_t>(VisibleScrollingRows());
        // Keeps the last page full when rows are removed: with 19 scrolling rows and a page of 5,
        // firstRow_ is at most 14. The bar stops at the same place, as its highest position is
        // maximum - page + 1, here 18 - 5 + 1.
        firstRow_ = std::min(firstRow_, scrolling > page ? scrolling - page : 0);
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, static_cast<int>(scrolling) - 1,
                        static_cast<UINT>(page), static_cast<int>(firstRow_), 0};
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
    }

    void ScrollTo(int first) {
        // The edit field lies at fixed pixels and would end up over another row, so its text is
        // committed before the rows move.
        CloseEditor(true);
        const int scrolling = static_cast<int>(grid_.RowCount() - FixedRows());
        firstRow_ = static_cast<std::size_t>(std::clamp(first, 0, std::max(0, scrolling - VisibleScrollingRows())));
        UpdateScrollBar();
        Repaint();
    }

    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, BrushHandle(grid_.GetColor()));
        const HGDIOBJ previousFont = SelectObject(dc, ControlFont());
        const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(DC_PEN));
        SetDCPenColor(dc, GetSysColor(COLOR_BTNSHADOW));
        SetBkMode(dc, TRANSPARENT);
        for (std::size_t line = 0; RowAt(line) < grid_.RowCount(); ++line) {
            const std::size_t row = RowAt(line);
            for (std::size_t column = 0; column < grid_.ColumnCount(); ++column) {
                RECT cell = CellRect(column, line);
                if (cell.top >= client.bottom) break;
                const bool highlighted = grid_.Highlighted() && row == grid_.Row() && column == grid_.Column();
                if (row < FixedRows()) FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
                if (highlighted) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorRef(grid_.GetFont().color));
                MoveToEx(dc, cell.right - 1, cell.top, nullptr);
                LineTo(dc, cell.right - 1, cell.bottom - 1);
                LineTo(dc, cell.left - 1, cell.bottom - 1);
                std::wstring text = Widen(grid_.Cell(row, column));
                cell.left += Scale().ToDevice(2);
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
                SecureWipe(text);
            }
            if (CellRect(0, line).bottom >= client.bottom) break;
        }
        SelectObject(dc, previousPen);
        SelectObject(dc, previousFont);
    }

    // The cell at the point of the client area, the same cells as Paint draws.
    std::optional<CellPlace> CellAt(POINT point) const {
        for (std::size_t line = 0; RowAt(line) < grid_.RowCount(); ++line) {
            for (std::size_t column = 0; column < grid_.ColumnCount(); ++column) {
                const RECT cell = CellRect(column, line);
                if (PtInRect(&cell, point)) return CellPlace{column, RowAt(line)};
            }
        }
        return std::nullopt;
    }

    void OpenEditor(CellPlace place) {
        CloseEditor(true);
        const RECT cell = CellRect(place.column, place.row < FixedRows() ? place.row : place.row - firstRow_);
        std::wstring text = Widen(grid_.Cell(place.row, place.column));
        editor_ = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, cell.left,
                                  cell.top, cell.right - cell.left - 1, cell.bottom - cell.top - 1, window_, nullptr,
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
        SecureWipe(text);
        editing_ = place;
        SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
        SetWindowSubclass(editor_, EditorProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
        SetFocus(editor_);
        SendMessageW(editor_, EM_SETSEL, 0, -1);
    }

    // Closes the cell's edit field; with `commit`, its text goes to the model.
    void CloseEditor(bool commit) {
        if (editor_ == nullptr) return;
        const HWND editor = std::exchange(editor_, nullptr);  // destroying it takes the focus: no second close
        SecretText text(WindowText(editor));
        DestroyWindow(editor);
        if (commit) grid_.EditCell(editing_.row, editing_.column, std::move(text));
    }

    static LRESULT CALLBACK EditorProcedure(HWND editor, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                            DWORD_PTR data) {
        auto* peer = reinterpret_cast<StringGridPeer*>(data);
        switch (message) {
            // Keeps Enter and Escape from the dialog navigation, so that they reach WM_KEYDOWN
            // below.
            case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
            case WM_KEYDOWN:
                if (first == VK_RETURN || first == VK_ESCAPE) {
                    // This destroys the window whose message is being handled, hence the return
                    // without DefSubclassProc.
                    peer->CloseEditor(first == VK_RETURN);
                    return 0;
                }
                break;
            case WM_CHAR:
                if (first == L'\r' || first == L'\x1b') return 0;  // no beep
                break;
            case WM_KILLFOCUS: {
                // The control handles the message first, as CloseEditor destroys its window.
                const LRESULT result = DefSubclassProc(editor, message, first, second);
                peer->CloseEditor(true);
                return result;
            }
            case WM_NCDESTROY: RemoveWindowSubclass(editor, EditorProcedure, 0); break;
            default: break;
        }
        return DefSubclassProc(editor, message, first, second);
    }

    LRESULT WindowProc(UINT message, WPARAM first, LPARAM second) override {
        switch (message) {
            case WM_LBUTTONDOWN: {
                const auto place = CellAt({static_cast<short>(LOWORD(second)), static_cast<short>(HIWORD(second))});
                if (place) grid_.ClickCell(place->row, place->column);
                if (place && grid_.CellEditable(place->row, place->column)) {
                    OpenEditor(*place);
                    return 0;
                }
                SetFocus(window_);
                break;
            }
            case WM_VSCROLL: {
                const int shown = static_cast<int>(firstRow_);
                switch (LOWORD(first)) {
                    case SB_LINEUP: ScrollTo(shown - 1); break;
                    case SB_LINEDOWN: ScrollTo(shown + 1); break;
                    case SB_PAGEUP: ScrollTo(shown - VisibleScrollingRows()); break;
                    case SB_PAGEDOWN: ScrollTo(shown + VisibleScrollingRows()); break;
                    case SB_THUMBTRACK:
                    case SB_THUMBPOSITION: ScrollTo(HIWORD(first)); break;
                    default: break;
                }
                return 0;
            }
            case WM_MOUSEWHEEL:
                ScrollTo(static_cast<int>(firstRow_) - GET_WHEEL_DELTA_WPARAM(first) / WHEEL_DELTA * 3);
                return 0;
            case WM_SIZE: UpdateScrollBar(); break;
            default: break;
        }
        return PaintedPeer::WindowProc(message, first, second);
    }

    StringGrid& grid_;
    // Counted from below the heading rows: 0 shows the first row after them.
    std::size_t firstRow_ = 0;  // the first scrolling row shown
    // Null unless a cell is being edited; editing_ has a meaning only while this is set.
    HWND editor_ = nullptr;
    CellPlace editing_{};
};

}  // namespace

std::unique_ptr<WindowPeer> MakeStringGridPeer(StringGrid& grid) { return std::make_unique<StringGridPeer>(grid); }

}  // namespace mv::forms
