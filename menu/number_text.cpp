#include "menu/number_text.h"

#include <cmath>
#include <utility>

#include "menu/exact_decimal.h"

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

// A number's shape checked and taken apart: its sign, at most kKeptDigits
// significant digits (leading zeros dropped) and where the point stands, so
// that the value is 0.<digits> x 10^point. The work is proportional to the
// length of the line, and the conversion to those digits only.
struct Parsed {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

bool Parse(std::string_view text, Parsed* out) {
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
  out->negative = negative;
  out->digits = std::move(kept);
  long long at = point + exponent;
  if (at > kExponentLimit) at = kExponentLimit;
  if (at < -kExponentLimit) at = -kExponentLimit;
  out->point = at;
  return true;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  Parsed parsed;
  if (!Parse(text, &parsed)) return std::nullopt;
  const double v = NearestDouble(parsed.negative, parsed.digits, parsed.point);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace lumo
