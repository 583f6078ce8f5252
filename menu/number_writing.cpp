// The writer's form of a position, in a file of its own: a program that only
// reads menus (the player) links none of printf's floating-point code.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "menu/number_text.h"

namespace lumo {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Rewrites printf's exponent form ("-1.234568e+07", "1e-05") as plain
// decimal text by moving the point among the digits printf chose, so the
// seven significant digits stay exactly those and no others appear (going
// through a double again would print its binary tail: 1e30 is not exact).
std::string PlainDecimal(const char* exponent_form) {
  std::string_view s = exponent_form;
  std::string out;
  if (!s.empty() && s.front() == '-') {
    out = "-";
    s.remove_prefix(1);
  }
  std::size_t e = s.find('e');
  int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  std::string digits;
  for (char c : s.substr(0, e))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The point stands after this many digits (at or below 0: in front of
  // them, with zeros between).
  int point = exponent + 1;
  int count = static_cast<int>(digits.size());
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (point >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

}  // namespace

std::string WriteSingle(float value) {
  if (!std::isfinite(value) || value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  if (!std::strchr(buf, 'e')) return buf;
  return PlainDecimal(buf);
}

}  // namespace lumo
