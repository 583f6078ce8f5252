/*
 * Builds GTK message and input boxes, runs each one modally and turns GTK's response into the
 * caller's answer. ShowMessage and AskText take the same path: create the widgets hidden, let
 * PlaceOver choose an owner and set the stacking, let Run show the box and wait, then destroy it.
 * PlaceOver has to come before Run, since the owner search looks at visible windows and would
 * otherwise find the new box itself. The list of open boxes and the on-top mark kept on windows
 * are the state that nested boxes share.
 */
#include "desktop/gtk/gtk_dialogs.h"

namespace lumo::gtk {
namespace {

// The mark is the presence of non-null object data under this key; the value itself carries no
// meaning.
constexpr const char* kOnTopKey = "lumo-always-on-top";

GtkMessageType TypeOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kStop:
      return GTK_MESSAGE_ERROR;
    case MessageIcon::kExclamation:
      return GTK_MESSAGE_WARNING;
    case MessageIcon::kQuestion:
      return GTK_MESSAGE_QUESTION;
    case MessageIcon::kInformation:
      return GTK_MESSAGE_INFO;
    case MessageIcon::kNone:
      break;
  }
  return GTK_MESSAGE_OTHER;
}

const char* TypeName(GtkMessageType type) {
  switch (type) {
    case GTK_MESSAGE_ERROR:
      return "error";
    case GTK_MESSAGE_WARNING:
      return "warning";
    case GTK_MESSAGE_QUESTION:
      return "question";
    case GTK_MESSAGE_INFO:
      return "info";
    default:
      return "other";
  }
}

// The program's window a box belongs to when it names no main window: the
// innermost box already open, else its visible main window; of several (the
// designer's panel and preview), the one that stays on top, so that the box
// stays above it.
GtkWindow* AnyOwner() {
  GtkWindow* owner = nullptr;
  // Lower than the lowest rank, so the first visible toplevel is taken even when it is neither
  // modal nor marked.
  int owner_rank = -1;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next) {
    GtkWindow* window = GTK_WINDOW(w->data);
    if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
    // Menus and tooltips are popup windows that GTK can list among its toplevels; they are passed
    // over as owners.
    if (gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL) continue;
    const int rank = gtk_window_get_modal(window)                                ? 2
                     : g_object_get_data(G_OBJECT(window), kOnTopKey) != nullptr ? 1
                                                                                 : 0;
    // Among modal windows the last in the list wins, among the others the first of the highest
    // rank. Ranks 0, 1, 1 pick the second window; 0, 2, 2 pick the third.
    if (rank > owner_rank || (rank == 2 && owner_rank == 2)) {
      owner = window;
      owner_rank = rank;
    }
  }
  // Frees the list only; the windows in it still belong to GTK.
  g_list_free(windows);
  return owner;
}

// A modal window of the program that is shown: a box or a dialog open now.
bool AModalWindowIsShown() {
  bool shown = false;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next)
    if (gtk_widget_get_visible(GTK_WIDGET(w->data)) && gtk_window_get_modal(GTK_WINDOW(w->data)))
      shown = true;
  g_list_free(windows);
  return shown;
}

}  // namespace

GtkWindow* GtkDialogs::Owner() const {
  // With a modal window up, the main window takes no input, so the box has to go over that modal
  // window, which AnyOwner ranks highest.
  if (main_window_ != nullptr && gtk_widget_get_visible(GTK_WIDGET(main_window_)) &&
      !AModalWindowIsShown())
    return main_window_;
  return AnyOwner();
}

void GtkDialogs::PlaceOver(GtkWidget* dialog) const {
  GtkWindow* window = GTK_WINDOW(dialog);
  GtkWindow* owner = Owner();
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  StandOver(window, owner);
  if (owner != nullptr) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
  } else {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
}

std::string WithLineFeeds(const std::string& text) {
  std::string out;
  // The result is never longer than the input: "a\r\nb\rc" (6 characters) becomes "a\nb\nc" (5).
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

void MarkAlwaysOnTop(GtkWindow* window, bool on_top) {
  // Null data clears the key, so an unmarked window reads the same as one never marked. The
  // stacking itself is not changed here.
  g_object_set_data(G_OBJECT(window), kOnTopKey, on_top ? GINT_TO_POINTER(1) : nullptr);
}

void StandOver(GtkWindow* dialog, GtkWindow* owner) {
  if (owner == nullptr) return;
  gtk_window_set_transient_for(dialog, owner);
  // A box under a window that stays on top could not be answered.
  if (g_object_get_data(G_OBJECT(owner), kOnTopKey) != nullptr) {
    gtk_window_set_keep_above(dialog, TRUE);
    // The mark is handed on, so that a further box opened over this one is kept above it as well.
    MarkAlwaysOnTop(dialog, true);
  }
}

int GtkDialogs::Run(GtkWidget* dialog, OpenBox box) {
  box.dialog = dialog;
  // Listed before the nested main loop starts, so handlers running in it see this box in
  // open_boxes(). Nested runs return in reverse order, so the last entry is this box again at
  // pop_back.
  open_.push_back(box);
  gtk_widget_show_all(dialog);
  gtk_window_present(GTK_WINDOW(dialog));
  const int response = gtk_dialog_run(GTK_DIALOG(dialog));
  open_.pop_back();
  return response;
}

MessageAnswer GtkDialogs::ShowMessage(const std::string& text, MessageIcon icon,
                                      MessageButtons buttons, const std::string& title) {
  const GtkMessageType type = TypeOf(icon);
  const bool yes_no = buttons == MessageButtons::kYesNo;
  // The text goes in as an argument of "%s", so a percent sign in it is shown as written. The
  // parent is null because PlaceOver sets the owner.
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type,
                                             yes_no ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s",
                                             WithLineFeeds(text).c_str());
  const std::string shown_title = title.empty() ? program_name_ : title;
  gtk_window_set_title(GTK_WINDOW(dialog), shown_title.c_str());
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
  PlaceOver(dialog);
  const int response = Run(dialog, {nullptr, "message", shown_title, text, TypeName(type)});
  gtk_widget_destroy(dialog);
  // The OK button also lands in the default case, where a box without Yes and No gives kOk. A
  // yes/no box closed with Escape gives kNo.
  switch (response) {
    case GTK_RESPONSE_YES:
      return MessageAnswer::kYes;
    case GTK_RESPONSE_NO:
      return MessageAnswer::kNo;
    default:
      // Closed otherwise (Escape, the window's close).
      return yes_no ? MessageAnswer::kNo : MessageAnswer::kOk;
  }
}

std::string GtkDialogs::AskText(const std::string& prompt, const std::string& title,
                                const std::string& default_text) {
  const std::string shown_title = title.empty() ? program_name_ : title;
  GtkWidget* dialog =
      gtk_dialog_new_with_buttons(shown_title.c_str(), nullptr, GTK_DIALOG_MODAL, "_Cancel",
                                  GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_OK, nullptr);
  GtkWidget* area = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  gtk_container_set_border_width(GTK_CONTAINER(area), 8);
  gtk_box_set_spacing(GTK_BOX(area), 8);
  GtkWidget* label = gtk_label_new(WithLineFeeds(prompt).c_str());
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), default_text.c_str());
  // Enter is OK; Escape is Cancel (the dialog's own close).
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_box_pack_start(GTK_BOX(area), label, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(area), entry, FALSE, FALSE, 0);
  gtk_widget_set_size_request(entry, 320, -1);
  PlaceOver(dialog);
  gtk_widget_grab_focus(entry);
  const int response = Run(dialog, {nullptr, "input", shown_title, prompt, "", entry});
  // The entry owns the text it returns, so it is copied before the dialog is destroyed. Cancelling
  // and confirming an empty field both give an empty string.
  std::string answer = response == GTK_RESPONSE_OK ? gtk_entry_get_text(GTK_ENTRY(entry)) : "";
  gtk_widget_destroy(dialog);
  return answer;
}

}  // namespace lumo::gtk
