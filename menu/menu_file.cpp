/*
 * Turns a menu into the text of its file and back, and tests whether a link names another menu
 * file. Lines carry no labels, so a value is known only by its position: the writer and the reader
 * go through the same header fields in the same order, and a step moved in one has to move in the
 * other.
 */
#include "menu/menu_file.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "menu/number_text.h"
#include "menu/text_lines.h"

namespace lumo {
namespace {

void Line(std::string* out, const std::string& text) {
  out->append(text);
  out->append("\r\n");
}

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::string WriteMenuText(const MenuDefinition& menu) {
  std::string out;
  Line(&out, menu.Logo);
  Line(&out, std::to_string(menu.DisplayPos));
  Line(&out, std::to_string(menu.ButtonGap));
  Line(&out, std::to_string(menu.ButtonWide));
  Line(&out, std::to_string(menu.ButtonHigh));
  Line(&out, WriteSingle(menu.BTop));
  Line(&out, WriteSingle(menu.BLeft));
  Line(&out, menu.AlignVal ? std::to_string(*menu.AlignVal) : std::string());
  Line(&out, std::to_string(menu.ExitIt));
  Line(&out, menu.Reserved1);
  Line(&out, menu.Reserved2);
  for (const auto& b : menu.Buttons) {
    Line(&out, b.Caption);
    Line(&out, b.Link);
  }
  // The first empty line stands where the next caption would, which ends the list in ReadMenuText.
  Line(&out, "");
  Line(&out, "");
  return out;
}

MenuDefinition ReadMenuText(std::string_view text) {
  MenuDefinition m;
  LineReader in(text);
  auto whole = [&](int* field) {
    // The line is consumed even when it holds no number, so the fields after it still read their
    // own lines.
    if (auto v = ReadWholeNumber(in.Next())) *field = *v;
  };
  // A number past the single range would turn into an infinity, which no
  // writer can put back: it counts as no number.
  auto single = [&](float* field) {
    auto v = ReadNumber(in.Next());
    // The range is tested on the wider value before narrowing: 1e39 leaves the field at its
    // default.
    if (v && std::fabs(*v) <= std::numeric_limits<float>::max()) *field = static_cast<float>(*v);
  };
  m.Logo = in.Next();
  whole(&m.DisplayPos);
  whole(&m.ButtonGap);
  whole(&m.ButtonWide);
  whole(&m.ButtonHigh);
  single(&m.BTop);
  single(&m.BLeft);
  std::string align = in.Next();
  if (auto v = ReadWholeNumber(align)) m.AlignVal = *v;
  whole(&m.ExitIt);
  m.Reserved1 = in.Next();
  m.Reserved2 = in.Next();
  while (!in.AtEnd()) {
    MenuButton b;
    b.Caption = in.Next();
    // Only an empty caption ends the list; a button with an empty link is kept.
    if (b.Caption.empty()) break;
    b.Link = in.Next();
    m.Buttons.push_back(std::move(b));
  }
  return m;
}

bool IsChainedMenuLink(std::string_view link) {
  return link.size() >= 4 && EqualsIgnoreCase(link.substr(0, 4), "lumo") && link.size() >= 3 &&
         EqualsIgnoreCase(link.substr(link.size() - 3), "ini");
}

}  // namespace lumo
