// Print jobs on a printer of GTK's print backends. The text printer lays out
// its pages before the job is sent, so a job records what is drawn on each
// page, measured in units of 1/600 inch as on a printer, and draws the pages
// on the printer's surface when it finishes.
//
// The job goes to the GtkPrinter itself (gtk_print_job_*), not through
// GtkPrintOperation: without its dialog, the operation looks the printer up
// by name and skips the virtual ones ("Print to File" among them: it writes
// nothing and reports no failure), and with the CUPS backend but no server it
// waits for the backend's list without end (measured with GTK 3.24.38).
#include <gtk/gtkunixprint.h>
#include <pango/pangocairo.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/gtk3/common_dialogs.h"
#include "forms/gtk3/printer_search.h"

namespace mv::forms {
namespace {

constexpr double kUnitsPerInch = 600;
constexpr double kPointsPerInch = 72;  // the unit of the backends' surfaces
// The face that printed text is set in: one that every Linux desktop has.
constexpr const char* kPrintingFace = "Sans";

struct DrawnText {
    int left;
    int top;
    std::string text;
};

// Layouts measured the same way on the measuring surface and on the page:
// unhinted metrics at the units' resolution.
PangoLayout* UnitLayout(cairo_t* cairo, const PangoFontDescription* font, std::string_view text) {
    PangoContext* context = pango_cairo_create_context(cairo);
    pango_cairo_context_set_resolution(context, kUnitsPerInch);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

// The surface is the sheet upright, in points: turns it so that the page's
// top-left corner, in the page setup's orientation, is the origin.
void TurnToPage(cairo_t* cairo, GtkPageSetup* pageSetup) {
    GtkPaperSize* paper = gtk_page_setup_get_paper_size(pageSetup);
    const double width = gtk_paper_size_get_width(paper, GTK_UNIT_POINTS);
    const double height = gtk_paper_size_get_height(paper, GTK_UNIT_POINTS);
    cairo_matrix_t turn;
    switch (gtk_page_setup_get_orientation(pageSetup)) {
        case GTK_PAGE_ORIENTATION_LANDSCAPE: cairo_matrix_init(&turn, 0, -1, 1, 0, 0, height); break;
        case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT: cairo_matrix_init(&turn, -1, 0, 0, -1, width, height); break;
        case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE: cairo_matrix_init(&turn, 0, 1, -1, 0, width, 0); break;
        case GTK_PAGE_ORIENTATION_PORTRAIT: cairo_matrix_init_identity(&turn); break;
    }
    cairo_transform(cairo, &turn);
}

class PrinterJob final : public PrintJob {
public:
    // Holds its own references to the three.
    PrinterJob(std::string_view title, int pointSize, GtkPrinter* printer, GtkPrintSettings* settings,
                GtkPageSetup* pageSetup)
        : title_(title),
          printer_(GTK_PRINTER(g_object_ref(printer))),
          settings_(settings != nullptr ? GTK_PRINT_SETTINGS(g_object_ref(settings)) : gtk_print_settings_new()),
          pageSetup_(GTK_PAGE_SETUP(g_object_ref(pageSetup))) {
        font_ = pango_font_description_new();
        pango_font_description_set_family(font_, kPrintingFace);
        pango_font_description_set_size(font_, pointSize * PANGO_SCALE);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        measuring_ = cairo_create(surface_);
        PangoLayout* layout = UnitLayout(measuring_, font_, "");
        PangoFontMetrics* metrics =
            pango_context_get_metrics(pango_layout_get_context(layout), font_, nullptr);
        characterHeight_ = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics));
        averageWidth_ = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
        pango_font_metrics_unref(metrics);
        g_object_unref(layout);
        pages_.emplace_back();
    }
    ~PrinterJob() override {
        cairo_destroy(measuring_);
        cairo_surface_destroy(surface_);
        pango_font_description_free(font_);
        g_object_unref(pageSetup_);
        g_object_unref(settings_);
        g_object_unref(printer_);
    }

    int TextWidth(std::string_view text) const override { return Extent(text).width; }
    int TextHeight(std::string_view text) const override { return Extent(text).height; }
    int CharacterHeight() const override { return characterHeight_; }
    int AverageCharacterWidth() const override { return averageWidth_; }
    // The page less its margins, in the page setup's orientation.
    PageSize PrintableSize() const override {
        return {static_cast<int>(gtk_page_setup_get_page_width(pageSetup_, GTK_UNIT_INCH) * kUnitsPerInch),
                static_cast<int>(gtk_page_setup_get_page_height(pageSetup_, GTK_UNIT_INCH) * kUnitsPerInch)};
    }
    void DrawText(int left, int top, std::string_view text) override {
        pages_.back().push_back({left, top, std::string(text)});
    }
    void NewPage() override { pages_.emplace_back(); }

    void Finish() override {
        GtkPrintJob* job = gtk_print_job_new(title_.c_str(), printer_, settings_, pageSetup_);
        GError* error = nullptr;
        cairo_surface_t* sheet = gtk_print_job_get_surface(job, &error);
        if (sheet == nullptr) {
            g_object_unref(job);
            throw PrintOutputError(Reason("The printer has no page to draw on: ", error));
        }
        cairo_t* cairo = cairo_create(sheet);
        for (const std::vector<DrawnText>& page : pages_) {
            DrawPage(cairo, page);
            cairo_show_page(cairo);
        }
        cairo_destroy(cairo);
        cairo_surface_finish(sheet);  // writes the spool file that the job sends
        struct Sending {
            bool done = false;
            std::string failure;
        } sending;
        gtk_print_job_send(
            job,
            [](GtkPrintJob*, gpointer data, const GError* failure) {
                auto* state = static_cast<Sending*>(data);
                if (failure != nullptr) state->failure = failure->message;
                state->done = true;
            },
            &sending, nullptr);
        while (!sending.done) g_main_context_iteration(nullptr, TRUE);
        g_object_unref(job);
        if (!sending.failure.empty()) throw PrintOutputError("The printer did not take the job: " + sending.failure);
    }

private:
    struct Size {
        int width;
        int height;
    };
    Size Extent(std::string_view text) const {
        PangoLayout* layout = UnitLayout(measuring_, font_, text);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        g_object_unref(layout);
        return {width, height};
    }

    static std::string Reason(const std::string& what, GError* error) {
        const std::string reason = what + (error != nullptr ? error->message : "unknown error");
        if (error != nullptr) g_error_free(error);
        return reason;
    }

    // Output starts at the top-left corner of the printable area.
    void DrawPage(cairo_t* cairo, const std::vector<DrawnText>& page) const {
        cairo_save(cairo);
        TurnToPage(cairo, pageSetup_);
        cairo_translate(cairo, gtk_page_setup_get_left_margin(pageSetup_, GTK_UNIT_POINTS),
                        gtk_page_setup_get_top_margin(pageSetup_, GTK_UNIT_POINTS));
        cairo_scale(cairo, kPointsPerInch / kUnitsPerInch, kPointsPerInch / kUnitsPerInch);
        cairo_set_source_rgb(cairo, 0, 0, 0);
        for (const DrawnText& drawn : page) {
            PangoLayout* layout = UnitLayout(cairo, font_, drawn.text);
            cairo_move_to(cairo, drawn.left, drawn.top);
            pango_cairo_show_layout(cairo, layout);
            g_object_unref(layout);
        }
        cairo_restore(cairo);
    }

    std::string title_;
    GtkPrinter* printer_;
    GtkPrintSettings* settings_;
    GtkPageSetup* pageSetup_;
    PangoFontDescription* font_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* measuring_ = nullptr;
    int characterHeight_ = 0;
    int averageWidth_ = 0;
    std::vector<std::vector<DrawnText>> pages_;
};

}  // namespace

PrinterChoice::PrinterChoice() : pageSetup_(gtk_page_setup_new()) {}

PrinterChoice::~PrinterChoice() { Forget(); g_object_unref(pageSetup_); }

void PrinterChoice::Forget() {
    if (printer_ != nullptr) g_object_unref(printer_);
    if (settings_ != nullptr) g_object_unref(settings_);
    printer_ = nullptr;
    settings_ = nullptr;
}

bool PrinterChoice::RunPrintDialog(GtkWindow* owner) {
    GtkWidget* dialog = gtk_print_unix_dialog_new("Print Setup", owner);
    auto* unixDialog = GTK_PRINT_UNIX_DIALOG(dialog);
    if (settings_ != nullptr) gtk_print_unix_dialog_set_settings(unixDialog, settings_);
    gtk_print_unix_dialog_set_page_setup(unixDialog, pageSetup_);
    gtk_print_unix_dialog_set_embed_page_setup(unixDialog, TRUE);
    const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK &&
                    gtk_print_unix_dialog_get_selected_printer(unixDialog) != nullptr;
    if (ok) {
        Forget();
        printer_ = GTK_PRINTER(g_object_ref(gtk_print_unix_dialog_get_selected_printer(unixDialog)));
        settings_ = gtk_print_unix_dialog_get_settings(unixDialog);
        g_object_unref(pageSetup_);
        pageSetup_ = GTK_PAGE_SETUP(g_object_ref(gtk_print_unix_dialog_get_page_setup(unixDialog)));
    }
    gtk_widget_destroy(dialog);
    return ok;
}

void PrinterChoice::PrintToFile(const std::string& path) {
    GtkPrinter* printer = FindFilePrinter();
    if (printer == nullptr) throw std::runtime_error("GTK's printing to a file is not installed.");
    Forget();
    printer_ = printer;
    settings_ = gtk_print_settings_new();
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings_, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    gtk_print_settings_set(settings_, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
}

std::unique_ptr<PrintJob> PrinterChoice::StartJob(std::string_view title, int pointSize) {
    if (printer_ != nullptr) return std::make_unique<PrinterJob>(title, pointSize, printer_, settings_, pageSetup_);
    // Until the user chooses one, the desktop's default printer, as it is now.
    GtkPrinter* printer = FindDefaultPrinter();
    if (printer == nullptr)
        throw std::runtime_error("There is no default printer to print on: choose a printer in the print dialog.");
    auto job = std::make_unique<PrinterJob>(title, pointSize, printer, nullptr, pageSetup_);
    g_object_unref(printer);
    return job;
}

}  // namespace mv::forms
