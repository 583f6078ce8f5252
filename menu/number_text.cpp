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

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  std::string clean;
  if (!Normalise(text, &clean)) return std::nullopt;
  double v = std::strtod(clean.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace lumo
