// The writer's form of a position, in a file of its own: a program that only
// reads menus (the player) links none of it.
#include <cmath>
#include <cstdint>

#include "menu/exact_decimal.h"
#include "menu/number_text.h"

namespace lumo {

// The seven significant digits printf's "%.7g" gives, without their trailing
// zeros, written as plain decimal text: the point moved among those digits,
// zeros between it and them, never an exponent.
std::string WriteSingle(float value) {
  if (!std::isfinite(value) || value == 0) return "0";
  const SevenDigits seven = FirstSevenDigits(std::fabs(value));
  char digit_text[8];
  int count = 7;
  for (std::uint32_t d = seven.digits, i = 7; i-- > 0; d /= 10)
    digit_text[i] = static_cast<char>('0' + d % 10);
  while (count > 1 && digit_text[count - 1] == '0') --count;
  const std::string_view digits(digit_text, static_cast<std::size_t>(count));
  std::string out;
  if (value < 0) out = "-";
  // The point stands after this many digits (at or below 0: in front of
  // them, with zeros between).
  const int point = seven.exponent + 1;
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

}  // namespace lumo
