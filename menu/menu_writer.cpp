/*
 * Builds the text of a menu file in memory, one line per field, in the fixed order by which
 * readers find the header values.
 */
#include "menu/menu_writer.h"

#include "menu/number_text.h"

namespace lumo {
namespace {

void Line(std::string* out, const std::string& text) {
  out->append(text);
  out->append("\r\n");
}

}  // namespace

std::string WriteMenuText(const MenuDefinition& menu) {
  std::string out;
  Line(&out, menu.picture);
  Line(&out, std::to_string(menu.position_code));
  Line(&out, std::to_string(menu.button_gap));
  Line(&out, std::to_string(menu.button_width));
  Line(&out, std::to_string(menu.button_height));
  Line(&out, WriteSingle(menu.first_top));
  Line(&out, WriteSingle(menu.first_left));
  Line(&out, menu.orientation ? std::to_string(*menu.orientation) : std::string());
  Line(&out, std::to_string(menu.exit_after_launch));
  Line(&out, menu.reserved1);
  Line(&out, menu.reserved2);
  for (const auto& b : menu.buttons) {
    Line(&out, b.caption);
    Line(&out, b.link);
  }
  Line(&out, "");
  Line(&out, "");
  return out;
}

}  // namespace lumo
