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

// Far more significant digits than a double holds: the digits after these
// cannot change the value that any field keeps.
constexpr std::size_t kKeptDigits = 40;
// Beyond this a decimal exponent means an infinity or a zero either way.
constexpr long long kExponentLimit = 100000;

// Checks the shape of the number and rewrites it as "[-]d.ddde<exp>" with at
// most kKeptDigits significant digits, so that strtod (which knows only the
// C locale's point) reads it in time proportional to those digits, whatever
// the length of the line: some C libraries take quadratic time over a
// megabyte of digits.
bool Normalise(std::string_view text, std::string* out) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::size_t i = b;
  bool negative = false;
  if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string kept;     // significant digits, leading zeros dropped
  long long point = 0;  // where the point stands after the kept digits
  bool any_digit = false;
  auto take = [&](char c, bool in_fraction) {
    any_digit = true;
    if (kept.empty() && c == '0') {
      if (in_fraction) --point;  // a leading zero of the fraction
      return;
    }
    if (kept.size() < kKeptDigits) {
      kept += c;
      if (!in_fraction) ++point;
    } else if (!in_fraction) {
      ++point;  // a dropped digit of the whole part still counts
    }
  };
  while (i < e && IsDigit(text[i])) take(text[i++], false);
  if (i < e && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (i < e && IsDigit(text[i])) take(text[i++], true);
  }
  if (!any_digit) return false;
  long long exponent = 0;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    std::size_t exp_digits = 0;
    while (i < e && IsDigit(text[i])) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
      ++i, ++exp_digits;
    }
    if (exp_digits == 0) return false;
    if (exponent_negative) exponent = -exponent;
  }
  if (i != e) return false;
  if (kept.empty()) {
    *out = negative ? "-0" : "0";
    return true;
  }
  // The value is 0.<kept> x 10^(point + exponent); written as d.ddd x 10^n.
  long long scale = point + exponent - 1;
  if (scale > kExponentLimit) scale = kExponentLimit;
  if (scale < -kExponentLimit) scale = -kExponentLimit;
  out->clear();
  if (negative) *out += '-';
  *out += kept[0];
  if (kept.size() > 1) {
    *out += '.';
    out->append(kept, 1, std::string::npos);
  }
  *out += 'e';
  *out += std::to_string(scale);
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
