// The input box with real keystrokes: Enter is OK, Escape is Cancel, and
// typing replaces the selected default text.
#include <string>

#include "desktop/probe_client.h"
#include "driver/driver.h"

E2E_CASE(input_box_keys) {
  struct Row {
    const char* name;
    const char* typed;  // put into the edit box first; nullptr: leave it
    WORD key;           // then this key
    const char* result;
  } rows[] = {
      {"Enter is OK", "typed text", VK_RETURN, "[typed text]"},
      {"Escape is Cancel", "typed text", VK_ESCAPE, "[]"},
      {"a key replaces the selected default, Enter ends", nullptr, 'X', "[x]"},
  };
  for (const auto& row : rows) {
    e2e::Scope scope(row.name);
    e2e::Process p;
    REQUIRE(probe::Start(p, "input \"Button Text\" \"Old caption\""));
    HWND box = e2e::WaitInputBox(p.pid());
    REQUIRE(box != nullptr);
    // Keys go to the foreground window: wait until the box has the focus.
    CHECK(e2e::WaitFor([&] { return GetForegroundWindow() == box; }));
    if (row.typed) e2e::TypeInInputBox(box, row.typed);
    e2e::PressKey(row.key);
    if (row.key != VK_RETURN && row.key != VK_ESCAPE) {
      CHECK(e2e::WaitFor([&] { return e2e::ReadInputBox(box).text == "x"; }));
      e2e::PressKey(VK_RETURN);
    }
    CHECK_EQ(std::string(row.result), probe::Finish(p));
  }
}
