// The controls that we paint ourselves: panels, labels, speed buttons, images.
#include "forms/win32/dpi.h"
#include "forms/win32/drawing.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/painted_peer.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

COLORREF TextColor(const Control& control) {
    return control.Enabled() ? ColorRef(control.GetFont().color) : GetSysColor(COLOR_GRAYTEXT);
}

// The caption drawn with DrawText in the control's font and text colour. A
// centred caption wider than its area starts at the left edge instead, so that
// its beginning shows whatever the font's widths.
void DrawCaption(HDC dc, const Control& control, RECT area, UINT format) {
    const std::wstring caption = Widen(control.Caption());
    const HGDIOBJ previousFont = SelectObject(dc, FontHandle(control.GetFont(), DeviceContextScale(dc)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    if ((format & DT_CENTER) && extent.cx > area.right - area.left) format &= ~UINT{DT_CENTER};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor(control));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, format | DT_NOPREFIX);
    SelectObject(dc, previousFont);
}

// Children's notifications pass through a panel as through a form.
class PanelPeer final : public PaintedPeer {
public:
    explicit PanelPeer(Panel& panel) : PaintedPeer(panel), panel_(panel) {
        CreatePaintedChild(L"TPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
    }

private:
    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, BrushHandle(panel_.GetColor()));
        RECT area = client;
        if (panel_.outerBevel != Bevel::None)
            DrawEdge(dc, &area, panel_.outerBevel == Bevel::Raised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER,
                     BF_RECT | BF_ADJUST);
        if (panel_.innerBevel != Bevel::None)
            DrawEdge(dc, &area, panel_.innerBevel == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENINNER,
                     BF_RECT | BF_ADJUST);
        DrawCaption(dc, panel_, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    Panel& panel_;
};

// A caption on the background of whatever holds it.
class LabelPeer final : public PaintedPeer {
public:
    explicit LabelPeer(Label& label) : PaintedPeer(label), label_(label) { CreatePaintedChild(L"TLabel", 0); }

private:
    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, BrushHandle(label_.Parent()->GetColor()));
        DrawCaption(dc, label_, client,
                    (label_.alignment == Alignment::Centre ? DT_CENTER : DT_LEFT) | DT_TOP |
                        (label_.wordWrap ? DT_WORDBREAK : 0));
    }

    Label& label_;
};

// Flat: a thin raised border while the pointer is over it, sunken while
// pressed or while a toggle is down; a coloured button keeps its coloured
// line and changes its face instead. The mouse never gives it the focus; a
// tab stop takes it from the Tab key, shows it by a dotted rectangle, and
// clicks on Enter, or on Space as the key comes up. Its window text is its
// accessible name, which screen readers read.
class SpeedButtonPeer final : public PaintedPeer {
public:
    explicit SpeedButtonPeer(SpeedButton& button) : PaintedPeer(button), button_(button) {
        CreatePaintedChild(L"TSpeedButton", 0);
    }

private:
    void ApplyState() override { Repaint(); }

    void ApplyCaption() override {
        SetWindowTextUtf8(window_, button_.AccessibleName());
        Repaint();
    }

    LRESULT WindowProc(UINT message, WPARAM first, LPARAM second) override {
        switch (message) {
            case WM_GETDLGCODE: {
                // Enter would press the form's default button: the dialog
                // navigation lets it through to the focused button only when asked.
                const auto* keys = reinterpret_cast<const MSG*>(second);
                const bool enter = keys != nullptr && keys->message == WM_KEYDOWN && keys->wParam == VK_RETURN;
                return DLGC_BUTTON | (enter ? DLGC_WANTMESSAGE : 0);
            }
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
                spacePressed_ = false;
                Repaint();
                break;
            case WM_KEYDOWN:
                if (first == VK_SPACE) {
                    spacePressed_ = true;
                    Repaint();
                    return 0;
                }
                if (first == VK_RETURN) {
                    if (!(second & kKeyWasDown)) button_.Click();
                    return 0;
                }
                break;
            case WM_KEYUP:
                if (first == VK_SPACE && spacePressed_) {
                    spacePressed_ = false;
                    Repaint();
                    button_.Click();
                    return 0;
                }
                break;
            default: break;
        }
        return PaintedPeer::WindowProc(message, first, second);
    }

    void Paint(HDC dc, const RECT& client) override {
        const bool sunken =
            (Pressed() && PointerInside()) || spacePressed_ || (button_.toggle && button_.Down());
        const Color& face = sunken && button_.pressedColor ? *button_.pressedColor : button_.GetColor();
        const COLORREF background = ColorRef(face);
        FillRect(dc, &client, BrushHandle(face));
        RECT content = client;
        if (button_.borderColor) {
            FrameRect(dc, &client, BrushHandle(*button_.borderColor));
        } else if (sunken) {
            DrawEdge(dc, &content, BDR_SUNKENOUTER, BF_RECT);
            OffsetRect(&content, 1, 1);
        } else if (Hovered() && button_.Enabled()) {
            DrawEdge(dc, &content, BDR_RAISEDINNER, BF_RECT);
        }
        DrawGlyphAndCaption(dc, content, button_.glyph, button_.Caption(), button_.GetFont(), TextColor(button_),
                            background);
        if (GetFocus() == window_) {
            RECT focus = client;
            const int inset = Scale().ToDevice(2);
            InflateRect(&focus, -inset, -inset);
            DrawFocusRect(dc, &focus);
        }
    }

    // Bit 30 of a key message: the key was down before (a repeat).
    static constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

    SpeedButton& button_;
    bool spacePressed_ = false;
};

// The picture; its transparent pixels show the parent's colour.
class ImagePeer final : public PaintedPeer {
public:
    explicit ImagePeer(Image& image) : PaintedPeer(image), image_(image) { CreatePaintedChild(L"TImage", 0); }

private:
    void ApplyContent() override { Repaint(); }

    void Paint(HDC dc, const RECT& client) override {
        const Color& background = image_.Parent()->GetColor();
        FillRect(dc, &client, BrushHandle(background));
        DrawPicture(dc, 0, 0, image_.GetPicture(), ColorRef(background));
    }

    Image& image_;
};

}  // namespace

std::unique_ptr<WindowPeer> MakePanelPeer(Panel& panel) { return std::make_unique<PanelPeer>(panel); }
std::unique_ptr<WindowPeer> MakeLabelPeer(Label& label) { return std::make_unique<LabelPeer>(label); }
std::unique_ptr<WindowPeer> MakeSpeedButtonPeer(SpeedButton& button) {
    return std::make_unique<SpeedButtonPeer>(button);
}
std::unique_ptr<WindowPeer> MakeImagePeer(Image& image) { return std::make_unique<ImagePeer>(image); }

}  // namespace mv::forms
