#include "menu/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace lumo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

std::optional<int> ToInt(double v) {
  // Every int is exact in a double, so these bounds are exact too.
  if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  std::string clean;
  if (!Normalise(text, &clean)) return std::nullopt;
  double v = std::strtod(clean.c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> ReadWholeNumber(std::string_view text) {
  auto v = ReadNumber(text);
  if (!v) return std::nullopt;
  return ToInt(std::floor(*v));
}

std::optional<int> ReadRoundedNumber(std::string_view text) {
  auto v = ReadNumber(text);
  if (!v) return std::nullopt;
  return ToInt(std::nearbyint(*v));  // the default rounding mode: half to even
}

std::string WriteSingle(float value) {
  if (!std::isfinite(value) || value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  if (!std::strchr(buf, 'e')) return buf;
  // Keep the plain decimal form that readers expect, still with seven
  // significant digits.
  double rounded = std::strtod(buf, nullptr);
  if (std::fabs(rounded) >= 1) {
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.45f", rounded);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

}  // namespace lumo
