// Exact conversions between decimal digits and binary floating point, done
// in integer arithmetic of our own so that every platform gives the same
// numbers (and no C library's number formatting is linked for them).
#pragma once

#include <cstdint>
#include <string_view>

namespace lumo {

// The value 0.d1d2d3... x 10^point (digits: '1'-'9' first, at most 40)
// rounded to the nearest double, ties to even; an infinity when it is
// beyond the largest double. digits empty: zero.
double NearestDouble(bool negative, std::string_view digits, long long point);

// A positive finite float's first seven significant digits, rounded to the
// nearest (ties to even) from its exact binary value: value is about
// digits x 10^(exponent - 6), digits in [1000000, 9999999].
struct SevenDigits {
  std::uint32_t digits = 0;
  int exponent = 0;
};
SevenDigits FirstSevenDigits(float value);

}  // namespace lumo
