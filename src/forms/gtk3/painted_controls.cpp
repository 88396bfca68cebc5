// The controls that we paint ourselves: panels, labels, speed buttons, images.
#include "forms/gtk3/exact_fixed.h"
#include "forms/gtk3/painted_peer.h"
#include "forms/gtk3/peer_kinds.h"

namespace mv::forms {
namespace {

Color TextColor(const Control& control) { return control.Enabled() ? control.GetFont().color : kGrayText; }

// A child area with a window of its own, so that the title panel of a
// borderless form gets the press that starts a drag.
class PanelPeer final : public PaintedPeer {
public:
    explicit PanelPeer(Panel& panel) : PaintedPeer(panel), panel_(panel) {
        GtkWidget* area = ExactFixedNew();
        gtk_widget_set_has_window(area, TRUE);
        AdoptPainted(area);
    }
    GtkFixed* ChildArea() const override { return GTK_FIXED(widget_); }

private:
    void ApplyCaption() override {
        NameForScreenReaders(panel_.Caption());
        Repaint();
    }

    void Paint(cairo_t* cairo, const Area& client) override {
        FillArea(cairo, client, panel_.GetColor());
        DrawBevel(cairo, client, panel_.outerBevel);
        const Area inner{client.left + 1, client.top + 1, client.width - 2, client.height - 2};
        DrawBevel(cairo, inner, panel_.innerBevel);
        DrawText(cairo, inner, panel_.Caption(), panel_.GetFont(), TextColor(panel_),
                 {Alignment::Centre, true, false});
    }

    Panel& panel_;
};

// A caption on the background of whatever holds it.
class LabelPeer final : public PaintedPeer {
public:
    explicit LabelPeer(Label& label) : PaintedPeer(label), label_(label) { AdoptPainted(gtk_drawing_area_new()); }

private:
    void ApplyCaption() override {
        NameForScreenReaders(label_.Caption());
        Repaint();
    }

    void Paint(cairo_t* cairo, const Area& client) override {
        FillArea(cairo, client, label_.Parent()->GetColor());
        DrawText(cairo, client, label_.Caption(), label_.GetFont(), TextColor(label_),
                 {label_.alignment, false, label_.wordWrap});
    }

    Label& label_;
};

// Flat: a thin raised border while the pointer is over it, sunken while
// pressed or while a toggle is down; a coloured button keeps its coloured
// line and changes its face instead. The mouse never gives it the focus; a
// tab stop takes it from the Tab key, shows it by a dotted rectangle, and
// clicks on Enter, or on Space as the key comes up. Screen readers read it
// as a button named by its accessible name.
class SpeedButtonPeer final : public PaintedPeer {
public:
    explicit SpeedButtonPeer(SpeedButton& button) : PaintedPeer(button), button_(button) {
        GtkWidget* area = gtk_drawing_area_new();
        gtk_widget_set_can_focus(area, button.tabStop);
        gtk_widget_add_events(area, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
        g_signal_connect(area, "key-press-event", G_CALLBACK(KeyPressed), this);
        g_signal_connect(area, "key-release-event", G_CALLBACK(KeyReleased), this);
        g_signal_connect_swapped(area, "focus-out-event", G_CALLBACK(ForgetSpace), this);
        AtkObject* accessible = gtk_widget_get_accessible(area);
        atk_object_set_role(accessible, ATK_ROLE_PUSH_BUTTON);
        AdoptPainted(area);
    }

private:
    void ApplyState() override { Repaint(); }
    void ApplyCaption() override {
        atk_object_set_name(gtk_widget_get_accessible(widget_), button_.AccessibleName().c_str());
        Repaint();
    }

    static gboolean KeyPressed(GtkWidget*, GdkEventKey* event, SpeedButtonPeer* peer) {
        if (event->keyval == GDK_KEY_space) {
            peer->spacePressed_ = true;
            peer->Repaint();
            return TRUE;
        }
        if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter) {
            peer->button_.Click();
            return TRUE;
        }
        return FALSE;
    }

    static gboolean KeyReleased(GtkWidget*, GdkEventKey* event, SpeedButtonPeer* peer) {
        if (event->keyval != GDK_KEY_space || !peer->spacePressed_) return FALSE;
        peer->spacePressed_ = false;
        peer->Repaint();
        peer->button_.Click();
        return TRUE;
    }

    static gboolean ForgetSpace(SpeedButtonPeer* peer) {
        peer->spacePressed_ = false;
        peer->Repaint();
        return FALSE;
    }

    void Paint(cairo_t* cairo, const Area& client) override {
        const bool sunken = (Pressed() && Hovered()) || spacePressed_ || (button_.toggle && button_.Down());
        const Color& face = sunken && button_.pressedColor ? *button_.pressedColor : button_.GetColor();
        FillArea(cairo, client, face);
        Area content = client;
        if (button_.borderColor) {
            FrameArea(cairo, client, *button_.borderColor);
        } else if (sunken) {
            DrawBevel(cairo, client, Bevel::Lowered);
            content.left += 1;
            content.top += 1;
        } else if (Hovered() && button_.Enabled()) {
            DrawBevel(cairo, client, Bevel::Raised);
        }
        DrawGlyphAndCaption(cairo, content, button_.glyph, button_.Caption(), button_.GetFont(), TextColor(button_));
        if (gtk_widget_has_focus(widget_)) {
            const double dash = 1;
            cairo_set_dash(cairo, &dash, 1, 0);
            FrameArea(cairo, {client.left + 2, client.top + 2, client.width - 4, client.height - 4}, kBlack);
            cairo_set_dash(cairo, nullptr, 0, 0);
        }
    }

    SpeedButton& button_;
    bool spacePressed_ = false;
};

// The picture; its transparent pixels show the parent's colour.
class ImagePeer final : public PaintedPeer {
public:
    explicit ImagePeer(Image& image) : PaintedPeer(image), image_(image) { AdoptPainted(gtk_drawing_area_new()); }

private:
    void ApplyContent() override { Repaint(); }

    void Paint(cairo_t* cairo, const Area& client) override {
        FillArea(cairo, client, image_.Parent()->GetColor());
        DrawPicture(cairo, 0, 0, image_.GetPicture());
    }

    Image& image_;
};

}  // namespace

std::unique_ptr<WidgetPeer> MakePanelPeer(Panel& panel) { return std::make_unique<PanelPeer>(panel); }
std::unique_ptr<WidgetPeer> MakeLabelPeer(Label& label) { return std::make_unique<LabelPeer>(label); }
std::unique_ptr<WidgetPeer> MakeSpeedButtonPeer(SpeedButton& button) {
    return std::make_unique<SpeedButtonPeer>(button);
}
std::unique_ptr<WidgetPeer> MakeImagePeer(Image& image) { return std::make_unique<ImagePeer>(image); }

}  // namespace mv::forms
