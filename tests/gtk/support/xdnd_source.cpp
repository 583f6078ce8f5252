/*
 * Plays the source's half of an XDND drop, sending a target window the protocol's messages
 * directly, with no pointer movement. The exchange runs enter, position, wait for status, drop,
 * wait for finished, and a refusal ends it with a leave message instead of the drop. Both waits go
 * through one event loop that also answers requests for the URI list, because the target fetches
 * the data through the X selection while the source is waiting. The selection belongs to a tiny
 * unmapped window that must exist until the last wait is over.
 */
#include "tests/gtk/support/xdnd_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include "tests/gtk/support/gtk_e2e.h"

namespace gtk_e2e {
namespace {

// The highest protocol version offered; a target that announces a lower one gets its own.
constexpr long kVersion = 5;

struct Atoms {
  Atom aware, selection, enter, position, status, drop, finished, leave, copy, uri_list;
  explicit Atoms(Display* d)
      : aware(XInternAtom(d, "XdndAware", False)),
        selection(XInternAtom(d, "XdndSelection", False)),
        enter(XInternAtom(d, "XdndEnter", False)),
        position(XInternAtom(d, "XdndPosition", False)),
        status(XInternAtom(d, "XdndStatus", False)),
        drop(XInternAtom(d, "XdndDrop", False)),
        finished(XInternAtom(d, "XdndFinished", False)),
        leave(XInternAtom(d, "XdndLeave", False)),
        copy(XInternAtom(d, "XdndActionCopy", False)),
        uri_list(XInternAtom(d, "text/uri-list", False)) {}
};

// With an empty event mask the X server delivers the event to the client that created the target
// window. The flush pushes it out at once instead of leaving it in Xlib's output buffer.
void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.display = d;
  e.xclient.window = target;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = l0;
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &e);
  XFlush(d);
}

// Serves requests for the selection's content until `done` says so or
// the time is up.
bool Serve(Display* d, const Atoms& a, const std::string& uri_list,
           const std::function<bool(const XEvent&)>& done) {
  // Each call gets its own full time limit, so a drop that waits twice can take up to 120 seconds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == SelectionRequest && e.xselectionrequest.selection == a.selection) {
        const XSelectionRequestEvent& req = e.xselectionrequest;
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.display = d;
        reply.xselection.requestor = req.requestor;
        reply.xselection.selection = req.selection;
        reply.xselection.target = req.target;
        reply.xselection.time = req.time;
        // None tells the requestor that the conversion was refused, and it stays so for every
        // target type but the URI list.
        reply.xselection.property = None;
        if (req.target == a.uri_list) {
          // Older requestors may name no property; by X convention the target atom then serves as
          // the property name.
          const Atom property = req.property != None ? req.property : req.target;
          XChangeProperty(d, req.requestor, property, a.uri_list, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(uri_list.data()),
                          static_cast<int>(uri_list.size()));
          reply.xselection.property = property;
        }
        XSendEvent(d, req.requestor, False, NoEventMask, &reply);
        XFlush(d);
      } else if (done(e)) {
        return true;
      }
    }
    struct timespec pause = {0, 5 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  return false;
}

}  // namespace

bool DropUriList(const std::string& display, unsigned long target, int root_x, int root_y,
                 const std::string& uri_list, std::string* problem) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) {
    *problem = "cannot open display " + display;
    return false;
  }
  const Atoms a(d);
  bool ok = false;
  Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* value = nullptr;
  // A window without the property still yields Success, but with a count of 0, so the count has to
  // be tested too.
  if (XGetWindowProperty(d, target, a.aware, 0, 1, False, XA_ATOM, &type, &format, &count, &after,
                         &value) != Success ||
      count != 1) {
    *problem = "the window takes no drops (no XdndAware)";
  } else {
    // Xlib hands back 32-bit property items as longs, whatever the size of a long.
    const long version = std::min(kVersion, *reinterpret_cast<long*>(value));
    // Ownership comes before the first message, so that a target asking for the data early finds
    // an owner.
    XSetSelectionOwner(d, a.selection, source, CurrentTime);
    Send(d, target, a.enter, static_cast<long>(source), version << 24,
         static_cast<long>(a.uri_list), 0, 0);
    // The point is packed with x in the high 16 bits and y in the low: (300, 200) becomes
    // 0x012C00C8.
    Send(d, target, a.position, static_cast<long>(source), 0, (root_x << 16) | (root_y & 0xFFFF),
         CurrentTime, static_cast<long>(a.copy));
    bool accepted = false;
    const bool status = Serve(d, a, uri_list, [&](const XEvent& e) {
      if (e.type != ClientMessage || e.xclient.message_type != a.status) return false;
      accepted = (e.xclient.data.l[1] & 1) != 0;
      return true;
    });
    if (!status) {
      *problem = "no XdndStatus came";
    } else if (!accepted) {
      *problem = "the window refused the drop at that point";
      // No drop will follow, so this lets the target end its drag state.
      Send(d, target, a.leave, static_cast<long>(source), 0, 0, 0, 0);
    } else {
      Send(d, target, a.drop, static_cast<long>(source), 0, CurrentTime, 0, 0);
      ok = Serve(d, a, uri_list, [&](const XEvent& e) {
        return e.type == ClientMessage && e.xclient.message_type == a.finished;
      });
      if (!ok) *problem = "no XdndFinished came";
    }
  }
  if (value != nullptr) XFree(value);
  XDestroyWindow(d, source);
  XCloseDisplay(d);
  return ok;
}

std::string FileUri(const std::string& path) {
  std::string uri = "file://";
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri;
}

}  // namespace gtk_e2e
