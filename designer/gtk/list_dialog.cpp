/*
 * Shows a toolkit-neutral list dialog in a GTK 3 window and drives it to its end. The constructor
 * builds the widgets and hands the view to the behaviour object, which from then on fills, enables
 * and closes it through the ListDialogView overrides. Button responses reach the behaviour through
 * the loop in Run, row events through the list box's signals. Close sets closed_, and that flag
 * ends the loop and silences the row signals. RunListDialog keeps a pointer to the running view so
 * that the test report can describe it.
 */
#include "designer/gtk/list_dialog.h"

#include <vector>

#include "designer/list_dialog.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/test_report.h"
#include "desktop/mnemonic_text.h"

namespace lumo {
namespace {

// The object data key under which ShowRows stores a row's index and RowIndex reads it back.
constexpr const char* kRowKey = "lumo-list-row";

class GtkListDialog final : public ListDialogView {
 public:
  GtkListDialog(GtkWindow* parent, ListDialog& dialog);
  ~GtkListDialog() override { gtk_widget_destroy(dialog_); }
  GtkListDialog(const GtkListDialog&) = delete;
  GtkListDialog& operator=(const GtkListDialog&) = delete;

  void Run();
  void ReportLines(std::string* out) const;

  // ListDialogView
  void ShowRows(const std::vector<std::string>& rows, int selected) override;
  void EnableButton(int index, bool enabled) override;
  void Close() override;

 private:
  static void OnRowSelected(GtkListBox*, GtkListBoxRow* row, gpointer self);
  static void OnRowActivated(GtkListBox*, GtkListBoxRow* row, gpointer self);

  ListDialog& behaviour_;
  GtkWidget* dialog_;
  GtkWidget* list_ = nullptr;
  std::vector<GtkWidget*> buttons_;
  // Set by Close and not cleared again, so a view serves one run.
  bool closed_ = false;
  int showing_ = 0;  // rows being put in: their selection is not the user's
};

// Gives -1 for no row, which is what row-selected passes when the selection is cleared.
int RowIndex(GtkListBoxRow* row) {
  return row == nullptr ? -1 : GPOINTER_TO_INT(g_object_get_data(G_OBJECT(row), kRowKey));
}

GtkListDialog::GtkListDialog(GtkWindow* parent, ListDialog& dialog) : behaviour_(dialog) {
  dialog_ = gtk_dialog_new();
  gtk_window_set_title(GTK_WINDOW(dialog_), dialog.Title().c_str());
  gtk_window_set_transient_for(GTK_WINDOW(dialog_), parent);
  gtk_window_set_modal(GTK_WINDOW(dialog_), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog_), TRUE);
  gtk_window_set_default_size(GTK_WINDOW(dialog_), kListDialogClient.width,
                              kListDialogClient.height);
  // Above the panel and the preview, which stay on top.
  gtk::StandOver(GTK_WINDOW(dialog_), parent);
  const std::vector<std::string> captions = dialog.Buttons();
  // Each button's response ID is its index: three captions give 0, 1 and 2. GTK's own responses
  // are negative, so Run can tell the two apart.
  for (std::size_t i = 0; i < captions.size(); ++i)
    buttons_.push_back(gtk_dialog_add_button(
        GTK_DIALOG(dialog_), UnderscoreMnemonics(captions[i]).c_str(), static_cast<gint>(i)));
  gtk_dialog_set_default_response(GTK_DIALOG(dialog_), 0);

  GtkWidget* box = gtk_dialog_get_content_area(GTK_DIALOG(dialog_));
  gtk_container_set_border_width(GTK_CONTAINER(box), 8);
  gtk_box_set_spacing(GTK_BOX(box), 4);
  GtkWidget* caption =
      gtk_label_new_with_mnemonic(UnderscoreMnemonics(dialog.ListCaption()).c_str());
  gtk_label_set_xalign(GTK_LABEL(caption), 0.0f);
  gtk_box_pack_start(GTK_BOX(box), caption, FALSE, FALSE, 0);
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  // A long row wraps inside the list's width.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                 GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_min_content_height(GTK_SCROLLED_WINDOW(scrolled), kListDialogList.height);
  list_ = gtk_list_box_new();
  gtk_list_box_set_selection_mode(GTK_LIST_BOX(list_), GTK_SELECTION_BROWSE);
  // A single click just selects; a double click or Enter activates the row.
  gtk_list_box_set_activate_on_single_click(GTK_LIST_BOX(list_), FALSE);
  gtk_container_add(GTK_CONTAINER(scrolled), list_);
  gtk_box_pack_start(GTK_BOX(box), scrolled, TRUE, TRUE, 0);
  gtk_label_set_mnemonic_widget(GTK_LABEL(caption), list_);
  g_signal_connect(list_, "row-selected", G_CALLBACK(&GtkListDialog::OnRowSelected), this);
  g_signal_connect(list_, "row-activated", G_CALLBACK(&GtkListDialog::OnRowActivated), this);
  gtk_widget_show_all(box);
  // Last of the building steps, because the behaviour may call back into ShowRows, EnableButton or
  // Close, which need list_, buttons_ and dialog_ in place.
  behaviour_.Opened(*this);
  gtk_widget_grab_focus(list_);
}

// Each pass waits for one response and passes it on; the dialog stays up until the behaviour calls
// Close. With three buttons, response 1 is button 1, while Escape gives a negative response and so
// becomes button 2. If Close came during the constructor, the loop is not entered.
void GtkListDialog::Run() {
  while (!closed_) {
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog_));
    // Close called from a row signal ends gtk_dialog_run with GTK_RESPONSE_NONE; without this
    // check that would count as a click on the last button.
    if (closed_) break;
    // Escape and the close box are the last button.
    const int last = static_cast<int>(buttons_.size()) - 1;
    behaviour_.OnButtonClicked(response >= 0 && response <= last ? response : last);
  }
}

void GtkListDialog::Close() {
  // Set before the response is sent, so that Run finds it when gtk_dialog_run returns.
  closed_ = true;
  // Ends gtk_dialog_run when the close comes from the list's own signals.
  gtk_dialog_response(GTK_DIALOG(dialog_), GTK_RESPONSE_NONE);
}

void GtkListDialog::ShowRows(const std::vector<std::string>& rows, int selected) {
  // Removing the selected row and selecting another both raise row-selected; while the count is
  // above zero OnRowSelected drops them.
  ++showing_;
  GList* children = gtk_container_get_children(GTK_CONTAINER(list_));
  // The list of children is a copy, so destroying rows does not disturb the walk; g_list_free then
  // frees the list alone.
  for (GList* c = children; c != nullptr; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
  g_list_free(children);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GtkWidget* label = gtk_label_new(rows[i].c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
    // Keeps a long text from asking for its full width; the label takes the list's width and wraps
    // there.
    gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
    gtk_widget_set_margin_start(label, 4);
    gtk_widget_set_margin_end(label, 4);
    GtkWidget* row = gtk_list_box_row_new();
    gtk_container_add(GTK_CONTAINER(row), label);
    g_object_set_data(G_OBJECT(row), kRowKey, GINT_TO_POINTER(static_cast<int>(i)));
    gtk_list_box_insert(GTK_LIST_BOX(list_), row, -1);
    gtk_widget_show_all(row);
  }
  // A negative index or one past the end gives no row, and selecting a null row clears the
  // selection.
  GtkListBoxRow* chosen =
      selected >= 0 ? gtk_list_box_get_row_at_index(GTK_LIST_BOX(list_), selected) : nullptr;
  gtk_list_box_select_row(GTK_LIST_BOX(list_), chosen);
  if (chosen != nullptr) gtk_widget_grab_focus(GTK_WIDGET(chosen));
  --showing_;
}

void GtkListDialog::EnableButton(int index, bool enabled) {
  // An index without a button is ignored.
  if (index >= 0 && index < static_cast<int>(buttons_.size()))
    gtk_widget_set_sensitive(buttons_[static_cast<std::size_t>(index)], enabled);
}

void GtkListDialog::OnRowSelected(GtkListBox*, GtkListBoxRow* row, gpointer self) {
  auto* view = static_cast<GtkListDialog*>(self);
  if (view->showing_ == 0 && !view->closed_) view->behaviour_.OnRowSelected(RowIndex(row));
}

void GtkListDialog::OnRowActivated(GtkListBox*, GtkListBoxRow* row, gpointer self) {
  auto* view = static_cast<GtkListDialog*>(self);
  if (!view->closed_) view->behaviour_.OnRowChosen(RowIndex(row));
}

void GtkListDialog::ReportLines(std::string* out) const {
  *out += gtk::WindowLine("list_dialog", dialog_)
              .Add("title", gtk_window_get_title(GTK_WINDOW(dialog_)))
              .Add("owner", gtk::OwnerXid(dialog_))
              .text() +
          "\n";
  GtkListBoxRow* selected = gtk_list_box_get_selected_row(GTK_LIST_BOX(list_));
  for (int i = 0;; ++i) {
    GtkListBoxRow* row = gtk_list_box_get_row_at_index(GTK_LIST_BOX(list_), i);
    if (row == nullptr) break;
    const GdkRectangle r = gtk::RootRect(GTK_WIDGET(row));
    // ShowRows gives every row a label as its direct child, and this reading depends on it.
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(row));
    *out += gtk::ReportLine("list_row")
                .Add("index", i)
                .Add("text", gtk_label_get_text(GTK_LABEL(label)))
                .Add("selected", row == selected ? 1 : 0)
                .Add("root_x", r.x)
                .Add("root_y", r.y)
                .Add("width", r.width)
                .Add("height", r.height)
                .text() +
            "\n";
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const GdkRectangle r = gtk::RootRect(buttons_[i]);
    *out += gtk::ReportLine("list_button")
                .Add("index", static_cast<int>(i))
                .Add("text", gtk_button_get_label(GTK_BUTTON(buttons_[i])))
                .Add("sensitive", gtk_widget_get_sensitive(buttons_[i]) ? 1 : 0)
                .Add("root_x", r.x)
                .Add("root_y", r.y)
                .Add("width", r.width)
                .Add("height", r.height)
                .text() +
            "\n";
  }
}

// The dialog open now, for the test report; one at a time, as it is modal.
const GtkListDialog* open_dialog = nullptr;

}  // namespace

// The view lives on this stack frame. The pointer is set back before the view is destroyed, so the
// report does not reach a dead dialog, and a dialog run from within another gives the outer one
// back.
void RunListDialog(GtkWindow* parent, ListDialog& dialog) {
  GtkListDialog view(parent, dialog);
  const GtkListDialog* before = open_dialog;
  open_dialog = &view;
  view.Run();
  open_dialog = before;
}

void ReportListDialog(std::string* out) {
  if (open_dialog != nullptr) open_dialog->ReportLines(out);
}

}  // namespace lumo
