#include "menu/exact_decimal.h"

#include <cstring>

namespace lumo {
namespace {

// An unsigned integer of up to kLimbs 32-bit limbs, least significant first:
// enough for 40 decimal digits times 10^308, or times 2^1075 (the smallest
// denormal), and for 10^365.
constexpr int kLimbs = 64;

struct Big {
  std::uint32_t limb[kLimbs] = {};
  int size = 0;  // limbs in use; limb[size - 1] != 0 unless size == 0

  void Trim() {
    while (size > 0 && limb[size - 1] == 0) --size;
  }
  void MulSmall(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      carry += std::uint64_t{limb[i]} * m;
      limb[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limb[size++] = static_cast<std::uint32_t>(carry);
  }
  void AddSmall(std::uint32_t a) {
    std::uint64_t carry = a;
    for (int i = 0; i < size && carry != 0; ++i) {
      carry += limb[i];
      limb[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limb[size++] = static_cast<std::uint32_t>(carry);
  }
  void MulPow10(int n) {
    for (; n >= 9; n -= 9) MulSmall(1000000000u);
    static constexpr std::uint32_t kSmall[9] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    if (n > 0) MulSmall(kSmall[n]);
  }
  void ShiftLeft(int bits) {
    if (size == 0 || bits == 0) return;
    const int whole = bits / 32, part = bits % 32;
    limb[size + whole] = 0;
    for (int i = size - 1; i >= 0; --i) {
      const std::uint64_t v = std::uint64_t{limb[i]} << part;
      limb[i + whole + 1] |= static_cast<std::uint32_t>(v >> 32);
      limb[i + whole] = static_cast<std::uint32_t>(v);
    }
    for (int i = 0; i < whole; ++i) limb[i] = 0;
    size += whole + 1;
    Trim();
  }
  void ShiftRightOne() {
    for (int i = 0; i < size; ++i) {
      limb[i] >>= 1;
      if (i + 1 < size) limb[i] |= limb[i + 1] << 31;
    }
    Trim();
  }
  int BitLength() const {
    if (size == 0) return 0;
    int bits = 32 * (size - 1);
    for (std::uint32_t top = limb[size - 1]; top != 0; top >>= 1) ++bits;
    return bits;
  }
};

int Compare(const Big& a, const Big& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (int i = a.size - 1; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  return 0;
}

// a -= b, where a >= b.
void Subtract(Big& a, const Big& b) {
  std::int64_t borrow = 0;
  for (int i = 0; i < a.size; ++i) {
    std::int64_t v = std::int64_t{a.limb[i]} - (i < b.size ? b.limb[i] : 0) - borrow;
    borrow = v < 0;
    a.limb[i] = static_cast<std::uint32_t>(v + (borrow << 32));
  }
  a.Trim();
}

// floor(a / b), known to be below 2^bits (bits <= 63); a keeps the remainder.
std::uint64_t Divide(Big& a, const Big& b, int bits) {
  Big step = b;
  step.ShiftLeft(bits - 1);
  std::uint64_t q = 0;
  for (int i = bits - 1; i >= 0; --i) {
    if (Compare(a, step) >= 0) {
      Subtract(a, step);
      q |= std::uint64_t{1} << i;
    }
    step.ShiftRightOne();
  }
  return q;
}

// num / den rounded to the nearest integer, ties to even; the quotient is
// below 2^(bits - 1).
std::uint64_t DivideRounded(Big& num, const Big& den, int bits) {
  num.ShiftLeft(1);  // one more bit: the half
  const std::uint64_t twice = Divide(num, den, bits);
  std::uint64_t q = twice >> 1;
  if ((twice & 1) != 0 && (num.size != 0 || (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

double NearestDouble(bool negative, std::string_view digits, long long point) {
  std::uint64_t bits = 0;
  // Above 10^309 no double; below 10^-325 less than half the smallest
  // denormal.
  if (digits.empty() || point < -324) {
    bits = 0;
  } else if (point > 309) {
    bits = std::uint64_t{0x7ff} << 52;
  } else {
    // value = num / den, with num = D x 10^q or den = 10^-q.
    Big num, den;
    for (char c : digits) {
      num.MulSmall(10);
      if (num.size == 0) num.size = 1;
      num.AddSmall(static_cast<std::uint32_t>(c - '0'));
      num.Trim();
    }
    den.limb[0] = 1;
    den.size = 1;
    const int q = static_cast<int>(point) - static_cast<int>(digits.size());
    if (q >= 0)
      num.MulPow10(q);
    else
      den.MulPow10(-q);
    // 2^b <= value < 2^(b+1).
    int b = num.BitLength() - den.BitLength();
    {
      Big n = num, d = den;
      if (b >= 0)
        d.ShiftLeft(b);
      else
        n.ShiftLeft(-b);
      if (Compare(n, d) < 0) --b;
    }
    if (b > 1023) {
      bits = std::uint64_t{0x7ff} << 52;
    } else {
      // The unit of the last of 53 bits; denormals have fewer.
      const int unit = (b < -1022 ? -1022 : b) - 52;
      if (unit < 0)
        num.ShiftLeft(-unit);
      else
        den.ShiftLeft(unit);
      std::uint64_t m = DivideRounded(num, den, 55);
      int field = unit + 52 + 1023;
      if (m >> 53 != 0) {  // rounded up to the next power of two
        m >>= 1;
        ++field;
      }
      if (m >> 52 == 0)
        bits = m;  // a denormal (or zero)
      else if (field >= 0x7ff)
        bits = std::uint64_t{0x7ff} << 52;
      else
        bits = (std::uint64_t(field) << 52) | (m & ((std::uint64_t{1} << 52) - 1));
    }
  }
  if (negative) bits |= std::uint64_t{1} << 63;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

SevenDigits FirstSevenDigits(float value) {
  std::uint32_t pattern;
  std::memcpy(&pattern, &value, sizeof pattern);
  const int field = static_cast<int>(pattern >> 23) & 0xff;
  std::uint32_t m = pattern & 0x7fffff;
  if (field != 0) m |= 0x800000;
  const int e = (field == 0 ? 1 : field) - 127 - 23;  // value = m x 2^e
  Big num, den;
  num.limb[0] = m;
  num.size = 1;
  den.limb[0] = 1;
  den.size = 1;
  if (e >= 0)
    num.ShiftLeft(e);
  else
    den.ShiftLeft(-e);
  // 10^k <= value < 10^(k+1): log10(2) is a little above 0.30103, so the
  // estimate from the binary exponent is k or k - 1.
  const int b = num.BitLength() - den.BitLength();  // 2^(b-1) < value < 2^(b+1)
  int k = (b - 1) * 30103;
  k = (k >= 0 ? k : k - 99999) / 100000;
  {
    Big n = num, d = den;
    if (k + 1 >= 0)
      d.MulPow10(k + 1);
    else
      n.MulPow10(-(k + 1));
    if (Compare(n, d) >= 0) ++k;
  }
  // digits = value / 10^(k - 6), in [10^6, 10^7] once rounded.
  if (k - 6 >= 0)
    den.MulPow10(k - 6);
  else
    num.MulPow10(6 - k);
  SevenDigits out;
  out.digits = static_cast<std::uint32_t>(DivideRounded(num, den, 26));
  out.exponent = k;
  if (out.digits == 10000000) {
    out.digits = 1000000;
    ++out.exponent;
  }
  return out;
}

}  // namespace lumo
