#include "menu/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumo {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the shape of the number and copies it with "." as the separator,
// so strtod (which knows only the C locale's point) reads it.
bool Normalise(std::string_view text, std::string* out) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < e && IsDigit(text[i])) ++i, ++digits;
  if (i < e && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (i < e && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < e && IsDigit(text[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  if (i != e) return false;
  out->assign(text.substr(b, e - b));
  for (char& c : *out)
    if (c == ',') c = '.';
  return true;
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

std::optional<double> ReadNumber(std::string_view text) {
  std::string clean;
  if (!Normalise(text, &clean)) return std::nullopt;
  double v = std::strtod(clean.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string WriteSingle(float value) {
  if (!std::isfinite(value) || value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  if (!std::strchr(buf, 'e')) return buf;
  return PlainDecimal(buf);
}

}  // namespace lumo
