/*
 * Edits a button style in a modal GTK dialog while the style itself stays with a
 * ButtonStyleEditor. Clicks and changes go from static signal handlers to the editor, and
 * ShowStyle writes the style it is handed back into the labels, swatches and controls.
 * RunButtonStyleDialog keeps the dialog on its stack and stays in Run until Close has been called.
 * The widgets have to exist before the editor, which receives the dialog as its view. While the
 * dialog runs, open_dialog lets ReportButtonStyleDialog describe it.
 */
#include "designer/gtk/button_style_dialog.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "designer/button_style_editing.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/test_report.h"
#include "desktop/mnemonic_text.h"

namespace lumo {
namespace {

// A caption with GTK's mark of its access key.
GtkWidget* NewMnemonicButton(const char* caption) {
  return gtk_button_new_with_mnemonic(UnderscoreMnemonics(caption).c_str());
}

// Splits 0xRRGGBB into GTK's 0 to 1 channels, fully opaque: 0x336699 gives 0.2, 0.4 and 0.6.
GdkRGBA RgbaOf(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
}

std::uint32_t RgbOf(const GdkRGBA& c) {
  auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255));
  };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

// The view the editor draws on. It holds widgets and two flags but no copy of the style: handlers
// that need the present values read them from editor_->shown().
class StyleDialog : public ButtonStyleDialogView {
 public:
  StyleDialog(GtkWindow* parent, Designer& designer, const SystemLook& system);
  ~StyleDialog() override { gtk_widget_destroy(dialog_); }
  StyleDialog(const StyleDialog&) = delete;
  StyleDialog& operator=(const StyleDialog&) = delete;

  void Run();
  void ReportLines(std::string* out) const;

  // ButtonStyleDialogView
  void ShowStyle(const StyleShown& shown) override;
  // Only sets the flag that Run tests between two rounds; the window itself goes with the
  // destructor.
  void Close() override { closed_ = true; }

 private:
  // GTK calls plain functions, so the handlers are static and get the dialog back through `self`,
  // the pointer given when the signal was connected.
  static void OnColourClicked(GtkButton* button, gpointer self);
  static void OnFontClicked(GtkButton*, gpointer self);
  static void OnRadiusChanged(GtkSpinButton* spin, gpointer self);
  static void OnTransparentClicked(GtkToggleButton*, gpointer self);
  static void OnSystemButtonsClicked(GtkButton*, gpointer self);
  static gboolean OnSwatchDraw(GtkWidget* swatch, cairo_t* cr, gpointer self);

  // Destroyed by the destructor, and the controls inside go with it; the other widget pointers are
  // not released separately.
  GtkWidget* dialog_;
  std::array<GtkWidget*, kStyleColourCount> colour_buttons_{};
  std::array<GtkWidget*, kStyleColourCount> swatches_{};
  std::array<GtkWidget*, kStyleColourCount> colour_labels_{};
  GtkWidget* font_ = nullptr;
  GtkWidget* system_buttons_ = nullptr;
  GtkWidget* font_label_ = nullptr;
  GtkWidget* radius_ = nullptr;
  GtkWidget* transparent_ = nullptr;
  GtkWidget* system_note_ = nullptr;
  // Empty until the constructor's last step. The destructor's body destroys the widgets while this
  // member still exists, so a signal sent during that still finds the editor.
  std::optional<ButtonStyleEditor> editor_;
  bool showing_ = false;  // the dialog setting its own controls
  bool closed_ = false;
};

StyleDialog::StyleDialog(GtkWindow* parent, Designer& designer, const SystemLook& system) {
  dialog_ = gtk_dialog_new_with_buttons(
      kStyleDialogTitle, parent,
      static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), "_Cancel",
      GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_OK, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_), GTK_RESPONSE_OK);
  gtk_window_set_resizable(GTK_WINDOW(dialog_), FALSE);
  // Above the panel and the preview, which stay on top.
  gtk::StandOver(GTK_WINDOW(dialog_), parent);
  GtkWidget* grid = gtk_grid_new();
  gtk_grid_set_row_spacing(GTK_GRID(grid), 6);
  gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
  gtk_container_set_border_width(GTK_CONTAINER(grid), 10);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog_))), grid);

  int row = 0;
  // The index i ties a colour's parts together: its texts, button, swatch and hex label here, its
  // place in StyleShown::colours and its StyleColour value. Their orders must agree, or a button
  // would change another colour than the one beside it.
  for (int i = 0; i < kStyleColourCount; ++i, ++row) {
    colour_buttons_[i] = NewMnemonicButton(kStyleColourTexts[i].caption);
    // The index travels in the pointer itself, with nothing allocated. Index 0 is stored as a null
    // pointer and reads back as 0.
    g_object_set_data(G_OBJECT(colour_buttons_[i]), "lumo-colour", GINT_TO_POINTER(i));
    g_signal_connect(colour_buttons_[i], "clicked", G_CALLBACK(&StyleDialog::OnColourClicked),
                     this);
    swatches_[i] = gtk_drawing_area_new();
    gtk_widget_set_size_request(swatches_[i], 40, 18);
    g_object_set_data(G_OBJECT(swatches_[i]), "lumo-colour", GINT_TO_POINTER(i));
    g_signal_connect(swatches_[i], "draw", G_CALLBACK(&StyleDialog::OnSwatchDraw), this);
    colour_labels_[i] = gtk_label_new("");
    gtk_widget_set_halign(colour_labels_[i], GTK_ALIGN_START);
    gtk_grid_attach(GTK_GRID(grid), colour_buttons_[i], 0, row, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), swatches_[i], 1, row, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), colour_labels_[i], 2, row, 1, 1);
  }
  GtkWidget* font = font_ = NewMnemonicButton(kStyleFontCaption);
  g_signal_connect(font, "clicked", G_CALLBACK(&StyleDialog::OnFontClicked), this);
  font_label_ = gtk_label_new("");
  gtk_widget_set_halign(font_label_, GTK_ALIGN_START);
  gtk_grid_attach(GTK_GRID(grid), font, 0, row, 1, 1);
  // `row` runs on from the colour rows and is raised by the last widget of each line, so that a
  // line added between two others moves the later ones down.
  gtk_grid_attach(GTK_GRID(grid), font_label_, 1, row++, 2, 1);

  GtkWidget* radius_label =
      gtk_label_new_with_mnemonic(UnderscoreMnemonics(kStyleRadiusCaption).c_str());
  gtk_widget_set_halign(radius_label, GTK_ALIGN_START);
  // The range keeps what the user can enter between kMinButtonRadius and kMaxButtonRadius, in
  // steps of 1.
  radius_ = gtk_spin_button_new_with_range(kMinButtonRadius, kMaxButtonRadius, 1);
  gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(radius_), TRUE);
  gtk_label_set_mnemonic_widget(GTK_LABEL(radius_label), radius_);
  g_signal_connect(radius_, "value-changed", G_CALLBACK(&StyleDialog::OnRadiusChanged), this);
  gtk_grid_attach(GTK_GRID(grid), radius_label, 0, row, 1, 1);
  gtk_grid_attach(GTK_GRID(grid), radius_, 1, row++, 2, 1);

  transparent_ =
      gtk_check_button_new_with_mnemonic(UnderscoreMnemonics(kStyleTransparentCaption).c_str());
  g_signal_connect(transparent_, "toggled", G_CALLBACK(&StyleDialog::OnTransparentClicked), this);
  gtk_grid_attach(GTK_GRID(grid), transparent_, 0, row++, 3, 1);

  system_note_ = gtk_label_new(kStyleSystemNote);
  gtk_widget_set_halign(system_note_, GTK_ALIGN_START);
  // Keeps the show_all below from revealing the note; it appears only when ShowStyle is given a
  // style with system_buttons set.
  gtk_widget_set_no_show_all(system_note_, TRUE);
  gtk_grid_attach(GTK_GRID(grid), system_note_, 0, row++, 3, 1);

  GtkWidget* system_buttons = system_buttons_ = NewMnemonicButton(kStyleSystemButtonsCaption);
  g_signal_connect(system_buttons, "clicked", G_CALLBACK(&StyleDialog::OnSystemButtonsClicked),
                   this);
  gtk_grid_attach(GTK_GRID(grid), system_buttons, 0, row++, 1, 1);

  for (int i = 0; i < kStyleColourCount; ++i) {
    // The swatch is a picture: its accessible name says which colour.
    AtkObject* accessible = gtk_widget_get_accessible(swatches_[i]);
    if (accessible != nullptr) atk_object_set_name(accessible, kStyleColourTexts[i].name);
  }
  gtk_widget_show_all(grid);
  // Last, because the editor may call ShowStyle as soon as it has the view, and that writes to the
  // controls made above. Until emplace returns, editor_ still counts as empty, which is why the
  // radius, transparency and drawing handlers test it.
  editor_.emplace(designer, *this, system);
}

void StyleDialog::Run() {
  // A response does not end the dialog by itself: it is passed to the editor, and the dialog runs
  // again unless Close was called meanwhile.
  while (!closed_) {
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog_));
    if (response == GTK_RESPONSE_OK)
      editor_->OnOkClicked();
    else
      editor_->OnCancelClicked();  // Cancel, Escape, the close box
  }
}

void StyleDialog::ShowStyle(const StyleShown& shown) {
  // Setting the spin button or the check box sends the same signals as the user's own change. With
  // the flag up their handlers return at once, so showing a style is not taken for an edit.
  showing_ = true;
  for (std::size_t i = 0; i < kStyleColourCount; ++i) {
    gtk_label_set_text(GTK_LABEL(colour_labels_[i]), HexOf(shown.colours[i]).c_str());
    // The swatch keeps no colour of its own; OnSwatchDraw asks the editor for it when GTK
    // repaints.
    gtk_widget_queue_draw(swatches_[i]);
  }
  gtk_label_set_text(GTK_LABEL(font_label_), FontSummary(shown.font).c_str());
  // Written only when the number differs, so a radius the user has just set in the control is not
  // set a second time.
  if (gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(radius_)) != shown.radius)
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(radius_), shown.radius);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(transparent_), shown.transparent);
  gtk_widget_set_visible(system_note_, shown.system_buttons);
  showing_ = false;
}

void StyleDialog::OnColourClicked(GtkButton* button, gpointer self) {
  auto* view = static_cast<StyleDialog*>(self);
  const int i = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "lumo-colour"));
  const auto which = static_cast<StyleColour>(i);
  GtkWidget* chooser = gtk_color_chooser_dialog_new(TextsOf(which).name, GTK_WINDOW(view->dialog_));
  // A style colour is 0xRRGGBB without alpha, so the chooser offers none.
  gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(chooser), FALSE);
  const GdkRGBA now = RgbaOf(view->editor_->shown().colour(which));
  gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(chooser), &now);
  if (gtk_dialog_run(GTK_DIALOG(chooser)) == GTK_RESPONSE_OK) {
    GdkRGBA chosen;
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(chooser), &chosen);
    // The chooser is gone before the editor hears of the colour; on any other response the editor
    // is not told at all.
    gtk_widget_destroy(chooser);
    view->editor_->OnColourChosen(which, RgbOf(chosen));
    return;
  }
  gtk_widget_destroy(chooser);
}

void StyleDialog::OnFontClicked(GtkButton*, gpointer self) {
  auto* view = static_cast<StyleDialog*>(self);
  const StyleFont& now = view->editor_->shown().font;
  GtkWidget* chooser =
      gtk_font_chooser_dialog_new(kStyleFontDialogTitle, GTK_WINDOW(view->dialog_));
  PangoFontDescription* start = pango_font_description_new();
  pango_font_description_set_family(start, now.family.c_str());
  // Pango counts sizes in 1/PANGO_SCALE of a point, with PANGO_SCALE 1024: 10 points are 10240.
  pango_font_description_set_size(start, now.points * PANGO_SCALE);
  pango_font_description_set_weight(start, now.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  gtk_font_chooser_set_font_desc(GTK_FONT_CHOOSER(chooser), start);
  pango_font_description_free(start);
  // Filled only on OK, so that the chooser can be destroyed on one path for both outcomes before
  // the editor is called.
  std::optional<StyleFont> chosen;
  if (gtk_dialog_run(GTK_DIALOG(chooser)) == GTK_RESPONSE_OK) {
    if (PangoFontDescription* d = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(chooser))) {
      const char* family = pango_font_description_get_family(d);
      int size = pango_font_description_get_size(d);
      // An absolute size is in device units: at 96 dpi, 4/3 pixels a point.
      if (pango_font_description_get_size_is_absolute(d)) size = size * 3 / 4;
      // Adding half a unit rounds to whole points: 10.5 points are 10752, and (10752 + 512) / 1024
      // = 11. The weight is reduced to bold or not, with semibold and heavier counting as bold.
      // `family` belongs to `d`, so the description is freed only after this.
      chosen = StyleFont{family != nullptr ? family : "", (size + PANGO_SCALE / 2) / PANGO_SCALE,
                         pango_font_description_get_weight(d) >= PANGO_WEIGHT_SEMIBOLD};
      pango_font_description_free(d);
    }
  }
  gtk_widget_destroy(chooser);
  if (chosen) view->editor_->OnFontChosen(*chosen);
}

void StyleDialog::OnRadiusChanged(GtkSpinButton* spin, gpointer self) {
  auto* view = static_cast<StyleDialog*>(self);
  // Passes on only the user's changes: not those ShowStyle makes, nor any that come before the
  // editor exists.
  if (view->showing_ || !view->editor_) return;
  view->editor_->OnRadiusChanged(gtk_spin_button_get_value_as_int(spin));
}

void StyleDialog::OnTransparentClicked(GtkToggleButton*, gpointer self) {
  auto* view = static_cast<StyleDialog*>(self);
  if (view->showing_ || !view->editor_) return;
  // The new state is not passed along, unlike the radius; the editor is told only that the box was
  // clicked.
  view->editor_->OnTransparentClicked();
}

void StyleDialog::OnSystemButtonsClicked(GtkButton*, gpointer self) {
  static_cast<StyleDialog*>(self)->editor_->OnSystemButtonsClicked();
}

gboolean StyleDialog::OnSwatchDraw(GtkWidget* swatch, cairo_t* cr, gpointer self) {
  auto* view = static_cast<StyleDialog*>(self);
  // Without an editor there is no colour to paint yet, so GTK's own drawing goes on.
  if (!view->editor_) return FALSE;
  const int i = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(swatch), "lumo-colour"));
  const GdkRGBA c = RgbaOf(view->editor_->shown().colours[i]);
  const int w = gtk_widget_get_allocated_width(swatch);
  const int h = gtk_widget_get_allocated_height(swatch);
  // A black rectangle with the colour laid one pixel inside it leaves a thin border: at 40 x 18
  // the colour covers 38 x 16. The border keeps a swatch visible when its colour matches the
  // dialog's background.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  gdk_cairo_set_source_rgba(cr, &c);
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  cairo_fill(cr);
  return TRUE;
}

void StyleDialog::ReportLines(std::string* out) const {
  *out +=
      gtk::WindowLine("style_dialog", dialog_).Add("owner", gtk::OwnerXid(dialog_)).text() + "\n";
  // Writes one line for a control: its rectangle relative to the root window, and `shows`, its
  // value as text.
  auto control = [out](const char* name, GtkWidget* w, const std::string& shows) {
    const GdkRectangle r = gtk::RootRect(w);
    *out += gtk::ReportLine("style_control")
                .Add("name", name)
                .Add("root_x", r.x)
                .Add("root_y", r.y)
                .Add("width", r.width)
                .Add("height", r.height)
                .Add("shows", shows)
                .text() +
            "\n";
  };
  // The rectangle is that of the button to click, while the text comes from the hex label beside
  // it.
  for (std::size_t i = 0; i < kStyleColourCount; ++i)
    control(kStyleColourTexts[i].role, colour_buttons_[i],
            gtk_label_get_text(GTK_LABEL(colour_labels_[i])));
  control("font", font_, gtk_label_get_text(GTK_LABEL(font_label_)));
  control("radius", radius_,
          std::to_string(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(radius_))));
  control("transparent", transparent_,
          gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(transparent_)) ? "1" : "0");
  // The button has no state of its own, so the note's visibility stands for it.
  control("system", system_buttons_, gtk_widget_get_visible(system_note_) ? "1" : "0");
  // The dialog made these two buttons itself, so they are looked up by their responses.
  control("ok", gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog_), GTK_RESPONSE_OK), "");
  control("cancel", gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog_), GTK_RESPONSE_CANCEL),
          "");
}

// The dialog open now, for the test report; the front end's own, one at a
// time since the dialog is modal.
const StyleDialog* open_dialog = nullptr;

}  // namespace

void RunButtonStyleDialog(GtkWindow* parent, Designer& designer, const SystemLook& system) {
  StyleDialog dialog(parent, designer, system);
  // Points at a local object, so it must be cleared before this function returns. Run spins the
  // main loop, and a report asked for during that time finds the dialog here.
  open_dialog = &dialog;
  dialog.Run();
  open_dialog = nullptr;
}

void ReportButtonStyleDialog(std::string* out) {
  if (open_dialog != nullptr) open_dialog->ReportLines(out);
}

}  // namespace lumo
