/*
 * Gathers what the program's windows and boxes show into one text and puts it in the file named by
 * the environment. A request arrives through the main loop as SIGUSR1, arms a one-time paint
 * handler on each window that can paint, and the last of those paints triggers the write. The text
 * runs from a report line through the program's own lines and the open boxes to a closing end
 * line. Start has to come first, since it stores the sources of those lines and registers the
 * signal.
 */
#include "desktop/gtk/test_report.h"

#include <gdk/gdkx.h>
#include <glib-unix.h>

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace lumo::gtk {
namespace {

// The backslash is doubled too, so that decoding stays unambiguous: a real tab becomes \t, while a
// backslash followed by the letter t becomes \\t.
std::string Escaped(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The box's line comes first and its buttons' lines follow directly. A button's line doesn't name
// its box, so a reader matches them by this order.
void AddBox(const OpenBox& box, std::string* out) {
  ReportLine line = WindowLine("box", box.dialog);
  line.Add("kind", box.kind).Add("title", box.title).Add("text", box.text).Add("type", box.type);
  line.Add("owner", OwnerXid(box.dialog));
  if (box.entry != nullptr) line.Add("entry", gtk_entry_get_text(GTK_ENTRY(box.entry)));
  if (GTK_IS_MESSAGE_DIALOG(box.dialog)) {
    // These come from the GTK dialog itself, beside the values recorded in the box. g_object_get
    // hands out a copy of the text, which is freed below.
    gint type = 0;
    gchar* shown = nullptr;
    g_object_get(box.dialog, "message-type", &type, "text", &shown, nullptr);
    line.Add("gtk_type", type).Add("shown", shown != nullptr ? shown : "");
    g_free(shown);
  }
  *out += line.text() + "\n";
  const int responses[] = {GTK_RESPONSE_OK, GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL};
  for (int response : responses) {
    // Null for a response this dialog has no button for, so only existing buttons get a line.
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box.dialog), response);
    if (button == nullptr) continue;
    const GdkRectangle r = RootRect(button);
    ReportLine b("box_button");
    b.Add("response", response)
        .Add("label", gtk_button_get_label(GTK_BUTTON(button))
                          ? gtk_button_get_label(GTK_BUTTON(button))
                          : "")
        .Add("x", r.x)
        .Add("y", r.y)
        .Add("width", r.width)
        .Add("height", r.height);
    *out += b.text() + "\n";
  }
}

// GLib dispatches this from the main loop, not inside the signal handler, so GTK calls are allowed
// here. G_SOURCE_CONTINUE keeps the source for the next request.
gboolean OnReportAsked(gpointer data) {
  static_cast<TestReport*>(data)->WriteAfterNextFrame();
  return G_SOURCE_CONTINUE;
}

void OnAfterPaint(GdkFrameClock*, gpointer data) {
  auto* awaited = static_cast<TestReport::Awaited*>(data);
  awaited->report->FramePainted(awaited);
}

}  // namespace

ReportLine& ReportLine::Add(const std::string& key, const std::string& value) {
  text_ += "\t" + key + "=" + Escaped(value);
  return *this;
}

ReportLine& ReportLine::Add(const std::string& key, long long value) {
  return Add(key, std::to_string(value));
}

// Adds the widget's offset in its toplevel to the toplevel's origin: an origin of (100, 50) and an
// offset of (20, 30) give (120, 80). Before the toplevel is realized the position stays (0, 0).
GdkRectangle RootRect(GtkWidget* widget) {
  GdkRectangle r{0, 0, gtk_widget_get_allocated_width(widget),
                 gtk_widget_get_allocated_height(widget)};
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  GdkWindow* window = gtk_widget_get_window(top);
  if (window == nullptr) return r;
  int x = 0;
  int y = 0;
  gdk_window_get_origin(window, &x, &y);
  int in_top_x = 0;
  int in_top_y = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &in_top_x, &in_top_y);
  r.x = x + in_top_x;
  r.y = y + in_top_y;
  return r;
}

long long OwnerXid(GtkWidget* window) {
  GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(window));
  GdkWindow* gdk = owner != nullptr ? gtk_widget_get_window(GTK_WIDGET(owner)) : nullptr;
  // GDK_WINDOW_XID is valid only for windows of the X11 backend, hence the check.
  return gdk != nullptr && GDK_IS_X11_WINDOW(gdk) ? static_cast<long long>(GDK_WINDOW_XID(gdk)) : 0;
}

ReportLine WindowLine(const std::string& kind, GtkWidget* window) {
  ReportLine line(kind);
  GdkWindow* gdk = gtk_widget_get_window(window);
  long long xid = 0;
  int x = 0;
  int y = 0;
  if (gdk != nullptr && GDK_IS_X11_WINDOW(gdk)) xid = static_cast<long long>(GDK_WINDOW_XID(gdk));
  if (gdk != nullptr) gdk_window_get_origin(gdk, &x, &y);
  line.Add("xid", xid)
      .Add("visible", gtk_widget_get_visible(window) ? 1 : 0)
      .Add("x", x)
      .Add("y", y)
      .Add("width", gtk_widget_get_allocated_width(window))
      .Add("height", gtk_widget_get_allocated_height(window))
      .Add("scale", gtk_widget_get_scale_factor(window));
  return line;
}

TestReport::TestReport() {
  // An empty value leaves the report disabled, just as an unset variable does.
  if (const char* path = g_getenv("LUMO_TEST_REPORT")) path_ = path;
}

void TestReport::Start(std::function<void(std::string*)> program_lines, const GtkDialogs* dialogs,
                       GtkWidget* window) {
  Start(std::move(program_lines), dialogs, std::vector<GtkWidget*>{window});
}

void TestReport::Start(std::function<void(std::string*)> program_lines, const GtkDialogs* dialogs,
                       std::vector<GtkWidget*> windows) {
  if (!enabled()) return;
  program_lines_ = std::move(program_lines);
  dialogs_ = dialogs;
  for (GtkWidget* window : windows) AddWindow(window);
  // Registered before the first report is written: a test that has seen that report may signal at
  // once, and SIGUSR1 unhandled would end the process. The source keeps `this`, so the object must
  // outlive the main loop.
  g_unix_signal_add(SIGUSR1, &OnReportAsked, this);
  Write();
}

void TestReport::AddWindow(GtkWidget* window) {
  if (!enabled() || window == nullptr) return;
  windows_.push_back({this, window, nullptr, 0});
  // GTK may destroy the window at any time; the weak pointer then sets this field to null and the
  // entry stays, skipped from then on.
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&windows_.back().window));
}

void TestReport::WriteAfterNextFrame() {
  // Asked again before the frames came (a window may have been hidden
  // meanwhile): wait for the windows shown now.
  StopAwaiting();
  for (Awaited& w : windows_) {
    // A minimised window paints no frames.
    GdkWindow* gdk = w.window != nullptr ? gtk_widget_get_window(w.window) : nullptr;
    const bool painting = gdk != nullptr && gtk_widget_get_mapped(w.window) &&
                          (gdk_window_get_state(gdk) &
                           (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_WITHDRAWN)) == 0;
    GdkFrameClock* clock = painting ? gtk_widget_get_frame_clock(w.window) : nullptr;
    if (clock == nullptr) continue;
    w.clock = clock;
    w.after_paint = g_signal_connect(clock, "after-paint", G_CALLBACK(&OnAfterPaint), &w);
    ++frames_awaited_;
    // An idle window would paint nothing, so a redraw is queued and the clock is asked to run
    // through to its after-paint phase.
    gtk_widget_queue_draw(w.window);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
  }
  if (frames_awaited_ == 0) Write();
}

void TestReport::FramePainted(Awaited* awaited) {
  // frames_awaited_ counts the entries whose after_paint is not 0. Clearing the id along with the
  // count keeps one window from being counted twice: with two windows shown, only the second one's
  // paint writes.
  if (awaited->after_paint == 0) return;
  g_signal_handler_disconnect(awaited->clock, awaited->after_paint);
  awaited->after_paint = 0;
  if (--frames_awaited_ == 0) Write();
}

void TestReport::StopAwaiting() {
  for (Awaited& w : windows_) {
    if (w.after_paint != 0) g_signal_handler_disconnect(w.clock, w.after_paint);
    w.after_paint = 0;
  }
  frames_awaited_ = 0;
}

void TestReport::Write() {
  if (!enabled()) return;
  // A direct write also cancels a pending one, so that the frames still to come don't produce a
  // second report.
  StopAwaiting();
  // The serial grows by one with each report, which lets a reader tell a new report from the
  // previous one.
  std::string text =
      ReportLine("report").Add("serial", serial_++).Add("pid", getpid()).text() + "\n";
  if (program_lines_) program_lines_(&text);
  if (dialogs_ != nullptr)
    for (const OpenBox& box : dialogs_->open_boxes()) AddBox(box, &text);
  text += "end\n";
  // Whole or not at all: the test may read it at any moment.
  const std::string temp = path_ + ".part";
  if (FILE* f = std::fopen(temp.c_str(), "wb")) {
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The rename replaces the old report in one step. After a short write or a failed close, which
    // can report a late flush error, the old report stays in place.
    if (std::fclose(f) == 0 && ok) std::rename(temp.c_str(), path_.c_str());
  }
}

}  // namespace lumo::gtk
