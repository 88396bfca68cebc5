// Print jobs through GTK's print operation. The text printer lays out its
// pages before the operation starts, so a job records what is drawn on each
// page, measured in units of 1/600 inch as on a printer, and the operation
// draws the pages from that record.
#include <gtk/gtkunixprint.h>
#include <pango/pangocairo.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/gtk3/common_dialogs.h"

namespace mv::forms {
namespace {

constexpr double kUnitsPerInch = 600;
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

class GtkPrintJob final : public PrintJob {
public:
    GtkPrintJob(std::string_view title, int pointSize, GtkPrintSettings* settings, GtkPageSetup* pageSetup,
                std::string file)
        : title_(title), settings_(settings), pageSetup_(pageSetup), file_(std::move(file)) {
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
    ~GtkPrintJob() override {
        cairo_destroy(measuring_);
        cairo_surface_destroy(surface_);
        pango_font_description_free(font_);
    }

    int TextWidth(std::string_view text) const override { return Extent(text).width; }
    int TextHeight(std::string_view text) const override { return Extent(text).height; }
    int CharacterHeight() const override { return characterHeight_; }
    int AverageCharacterWidth() const override { return averageWidth_; }
    PageSize PrintableSize() const override {
        return {static_cast<int>(gtk_page_setup_get_page_width(pageSetup_, GTK_UNIT_INCH) * kUnitsPerInch),
                static_cast<int>(gtk_page_setup_get_page_height(pageSetup_, GTK_UNIT_INCH) * kUnitsPerInch)};
    }
    void DrawText(int left, int top, std::string_view text) override {
        pages_.back().push_back({left, top, std::string(text)});
    }
    void NewPage() override { pages_.emplace_back(); }

    void Finish() override {
        GtkPrintOperation* operation = gtk_print_operation_new();
        gtk_print_operation_set_job_name(operation, title_.c_str());
        gtk_print_operation_set_n_pages(operation, static_cast<int>(pages_.size()));
        gtk_print_operation_set_default_page_setup(operation, pageSetup_);
        if (settings_ != nullptr) gtk_print_operation_set_print_settings(operation, settings_);
        if (!file_.empty()) gtk_print_operation_set_export_filename(operation, file_.c_str());
        g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPage), this);
        GError* error = nullptr;
        const GtkPrintOperationAction action =
            file_.empty() ? GTK_PRINT_OPERATION_ACTION_PRINT : GTK_PRINT_OPERATION_ACTION_EXPORT;
        const GtkPrintOperationResult result = gtk_print_operation_run(operation, action, nullptr, &error);
        g_object_unref(operation);
        if (result == GTK_PRINT_OPERATION_RESULT_ERROR) {
            const std::string reason = error != nullptr ? error->message : "unknown error";
            if (error != nullptr) g_error_free(error);
            throw PrintOutputError("The printer did not take the job: " + reason);
        }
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

    static void DrawPage(GtkPrintOperation*, GtkPrintContext* context, int page, GtkPrintJob* job) {
        cairo_t* cairo = gtk_print_context_get_cairo_context(context);
        cairo_scale(cairo, gtk_print_context_get_dpi_x(context) / kUnitsPerInch,
                    gtk_print_context_get_dpi_y(context) / kUnitsPerInch);
        cairo_set_source_rgb(cairo, 0, 0, 0);
        for (const DrawnText& drawn : job->pages_[static_cast<std::size_t>(page)]) {
            PangoLayout* layout = UnitLayout(cairo, job->font_, drawn.text);
            cairo_move_to(cairo, drawn.left, drawn.top);
            pango_cairo_show_layout(cairo, layout);
            g_object_unref(layout);
        }
    }

    std::string title_;
    GtkPrintSettings* settings_;
    GtkPageSetup* pageSetup_;
    std::string file_;
    PangoFontDescription* font_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* measuring_ = nullptr;
    int characterHeight_ = 0;
    int averageWidth_ = 0;
    std::vector<std::vector<DrawnText>> pages_;
};

}  // namespace

PrinterChoice::PrinterChoice() : pageSetup_(gtk_page_setup_new()) {}

PrinterChoice::~PrinterChoice() {
    if (settings_ != nullptr) g_object_unref(settings_);
    g_object_unref(pageSetup_);
}

bool PrinterChoice::RunPrintDialog(GtkWindow* owner) {
    GtkWidget* dialog = gtk_print_unix_dialog_new("Print Setup", owner);
    auto* unixDialog = GTK_PRINT_UNIX_DIALOG(dialog);
    if (settings_ != nullptr) gtk_print_unix_dialog_set_settings(unixDialog, settings_);
    gtk_print_unix_dialog_set_page_setup(unixDialog, pageSetup_);
    gtk_print_unix_dialog_set_embed_page_setup(unixDialog, TRUE);
    const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
    if (ok) {
        if (settings_ != nullptr) g_object_unref(settings_);
        settings_ = gtk_print_unix_dialog_get_settings(unixDialog);
        g_object_unref(pageSetup_);
        pageSetup_ = GTK_PAGE_SETUP(g_object_ref(gtk_print_unix_dialog_get_page_setup(unixDialog)));
        file_.clear();
    }
    gtk_widget_destroy(dialog);
    return ok;
}

void PrinterChoice::PrintToFile(std::string path) { file_ = std::move(path); }

std::unique_ptr<PrintJob> PrinterChoice::StartJob(std::string_view title, int pointSize) {
    return std::make_unique<GtkPrintJob>(title, pointSize, settings_, pageSetup_, file_);
}

}  // namespace mv::forms
