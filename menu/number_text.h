// Number text of the menu file: reading a numeric line and writing positions.
// Readers take numbers through MenuText (menu_text.h), which reads each
// numeric line once.
//
// Reading accepts an optional sign, digits with an optional fraction ("." or
// "," as the separator, so a file written under either number setting reads
// the same), an optional exponent, and blanks around the number. Anything
// else, or a value that no field can hold, is "no number": the caller then
// applies its own rule for that line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The value of a line that holds exactly one number; nullopt when it holds
// none, or a value that is not finite.
std::optional<double> ReadNumber(std::string_view text);

// Decimal text of a single-precision number: at most seven significant
// digits, a minus sign when negative, a point and a fraction only when the
// value is not whole: 40, 66.66666, -2.5, 0.
std::string WriteSingle(float value);

}  // namespace lumo
