// Menus for the Linux player's end-to-end tests, written as the designer
// writes them (tests/support/test_menus.h).
#pragma once

#include <ostream>
#include <string>

#include "menu/menu_writer.h"
#include "tests/gtk/support/gtk_e2e.h"
#include "tests/support/test_menus.h"

namespace gtk_e2e {

using lumo::test_menus::Menu;

inline void WriteMenu(const MenuFolder& f, const std::string& name, const lumo::MenuDefinition& m) {
  f.Write(name, lumo::WriteMenuText(m));
}

// The rectangle of a report's button, for comparisons.
struct Rect {
  int x, y, width, height;
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};
inline Rect RectOf(const ReportLine& button) {
  return {button.Int("x"), button.Int("y"), button.Int("width"), button.Int("height")};
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

}  // namespace gtk_e2e
