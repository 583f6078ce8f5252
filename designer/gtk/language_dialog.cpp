/*
 * Lets the user pick one of a menu's languages or ask for a new one, and hands the answer to the
 * Designer. RunLanguageDialog takes the choices from the Designer, shows them as rows and turns
 * the dialog's response into a LanguageChoice. The dialog changes nothing itself; the Designer
 * acts only after the window is gone. While it is open, open_dialog makes it available to the test
 * report.
 */
#include "designer/gtk/language_dialog.h"

#include <vector>

#include "designer/designer.h"
#include "designer/language_editing.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/test_report.h"
#include "desktop/mnemonic_text.h"

namespace lumo {
namespace {

// GTK's own responses are negative, so these positive ones cannot be mistaken for Close or the
// close box.
enum Response { kOpen = 1, kAdd = 2 };

class LanguageDialog {
 public:
  LanguageDialog(GtkWindow* parent, std::vector<MenuLanguageChoice> choices);
  ~LanguageDialog() { gtk_widget_destroy(dialog_); }
  LanguageDialog(const LanguageDialog&) = delete;
  LanguageDialog& operator=(const LanguageDialog&) = delete;

  LanguageChoice Run();
  void ReportLines(std::string* out) const;

 private:
  // Activating a row answers just as the Open button does. `dialog` here is the GTK widget, not
  // the LanguageDialog object.
  static void OnRowActivated(GtkListBox*, GtkListBoxRow*, gpointer dialog) {
    gtk_dialog_response(GTK_DIALOG(dialog), kOpen);
  }

  GtkWidget* dialog_;
  GtkWidget* list_ = nullptr;
  // Runs parallel to choices_: rows_[i] shows choices_[i]. Run and ReportLines both rely on the
  // list staying in that order.
  std::vector<GtkWidget*> rows_;
  std::vector<MenuLanguageChoice> choices_;
};

LanguageDialog::LanguageDialog(GtkWindow* parent, std::vector<MenuLanguageChoice> choices)
    : choices_(std::move(choices)) {
  dialog_ = gtk_dialog_new_with_buttons(
      kLanguageDialogTitle, parent,
      static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      UnderscoreMnemonics(kLanguageOpenCaption).c_str(), kOpen,
      UnderscoreMnemonics(kAddLanguageCaption).c_str(), kAdd,
      UnderscoreMnemonics(kLanguageCloseCaption).c_str(), GTK_RESPONSE_CLOSE, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_), kOpen);
  gtk_window_set_resizable(GTK_WINDOW(dialog_), FALSE);
  // Above the panel and the preview, which stay on top.
  gtk::StandOver(GTK_WINDOW(dialog_), parent);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(box), 10);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog_))), box);
  GtkWidget* caption =
      gtk_label_new_with_mnemonic(UnderscoreMnemonics(kLanguageListCaption).c_str());
  gtk_widget_set_halign(caption, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(box), caption, FALSE, FALSE, 0);
  list_ = gtk_list_box_new();
  gtk_list_box_set_selection_mode(GTK_LIST_BOX(list_), GTK_SELECTION_BROWSE);
  // One click only selects; it takes a double click or Enter to open a language.
  gtk_list_box_set_activate_on_single_click(GTK_LIST_BOX(list_), FALSE);
  g_signal_connect(list_, "row-activated", G_CALLBACK(&LanguageDialog::OnRowActivated), dialog_);
  gtk_label_set_mnemonic_widget(GTK_LABEL(caption), list_);
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_container_add(GTK_CONTAINER(frame), list_);
  gtk_widget_set_size_request(frame, 300, 120);
  gtk_box_pack_start(GTK_BOX(box), frame, TRUE, TRUE, 0);
  GtkWidget* selected = nullptr;
  for (const MenuLanguageChoice& choice : choices_) {
    GtkWidget* label = gtk_label_new(choice.text.c_str());
    gtk_widget_set_halign(label, GTK_ALIGN_START);
    gtk_widget_set_margin_start(label, 4);
    gtk_widget_set_margin_end(label, 4);
    gtk_list_box_insert(GTK_LIST_BOX(list_), label, -1);
    // The list box wraps a child that is not a row in a row of its own, so the label's parent is
    // the row to select and report.
    GtkWidget* row = gtk_widget_get_parent(label);
    rows_.push_back(row);
    if (choice.in_hand) selected = row;
  }
  gtk_widget_show_all(box);
  // With no language in hand the first row is selected, so that Open has something to act on; an
  // empty list leaves nothing selected.
  if (selected == nullptr && !rows_.empty()) selected = rows_.front();
  if (selected != nullptr) {
    gtk_list_box_select_row(GTK_LIST_BOX(list_), GTK_LIST_BOX_ROW(selected));
    gtk_widget_grab_focus(selected);
  }
}

// Runs once and returns a default LanguageChoice for everything but Add and a valid Open.
LanguageChoice LanguageDialog::Run() {
  const gint response = gtk_dialog_run(GTK_DIALOG(dialog_));
  if (response == kAdd) return {LanguageChoice::Kind::kAdd, ""};
  if (response != kOpen) return {};  // Close, Escape, the close box
  GtkListBoxRow* row = gtk_list_box_get_selected_row(GTK_LIST_BOX(list_));
  const int index = row != nullptr ? gtk_list_box_row_get_index(row) : -1;
  // No selected row gives -1 and ends here too. Otherwise the row's index picks the choice: the
  // third row has index 2 and returns choices_[2].name.
  if (index < 0 || static_cast<std::size_t>(index) >= choices_.size()) return {};
  return {LanguageChoice::Kind::kOpen, choices_[static_cast<std::size_t>(index)].name};
}

void LanguageDialog::ReportLines(std::string* out) const {
  *out += gtk::WindowLine("language_dialog", dialog_).Add("owner", gtk::OwnerXid(dialog_)).text() +
          "\n";
  // Starts a line with the widget's rectangle and returns it unfinished, so that rows and buttons
  // can each add their own fields.
  auto line = [](const char* kind, GtkWidget* w) {
    const GdkRectangle r = gtk::RootRect(w);
    return gtk::ReportLine(kind)
        .Add("root_x", r.x)
        .Add("root_y", r.y)
        .Add("width", r.width)
        .Add("height", r.height);
  };
  for (std::size_t i = 0; i < rows_.size(); ++i)
    *out += line("language_entry", rows_[i])
                .Add("index", static_cast<long long>(i))
                .Add("text", choices_[i].text)
                .Add("selected", gtk_list_box_row_is_selected(GTK_LIST_BOX_ROW(rows_[i])) ? 1 : 0)
                .text() +
            "\n";
  // The buttons were made by the dialog and are not kept as members; their responses serve to find
  // them.
  const struct {
    const char* name;
    gint response;
  } buttons[] = {{"open", kOpen}, {"add", kAdd}, {"close", GTK_RESPONSE_CLOSE}};
  for (const auto& b : buttons)
    *out += line("language_control",
                 gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog_), b.response))
                .Add("name", b.name)
                .text() +
            "\n";
}

// The dialog open now, for the test report; one at a time, since it is
// modal.
const LanguageDialog* open_dialog = nullptr;

}  // namespace

void RunLanguageDialog(GtkWindow* parent, Designer& designer) {
  // Declared outside the block so that it outlives the dialog. At the closing brace the window is
  // destroyed, and only then does the Designer act on the choice, so anything it opens does not
  // stand over this dialog.
  LanguageChoice choice;
  {
    LanguageDialog dialog(parent, designer.LanguageChoices());
    open_dialog = &dialog;
    choice = dialog.Run();
    open_dialog = nullptr;
  }
  // Called after a plain close as well, with the default choice.
  designer.OnLanguageChosen(choice);
}

void ReportLanguageDialog(std::string* out) {
  if (open_dialog != nullptr) open_dialog->ReportLines(out);
}

}  // namespace lumo
