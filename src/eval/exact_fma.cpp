#include "eval/exact_fma.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "eval/ieee_double.hpp"

namespace argcalc {
namespace {

using u64 = std::uint64_t;

// An unsigned 128-bit integer as two 64-bit halves (no wider type exists on
// every target). The product of two significands takes up to 106 bits.
struct wide {
  u64 high;
  u64 low;
};

// Both operands of the sum are placed with their leading bit here: two bits
// of headroom for the carry, and at least 20 zero bits below the product's
// lowest bit (73 below the addend's).
constexpr int kLead = 125;

bool is_zero(wide x) {
  return (x.high | x.low) == 0;
}

int bit_length(wide x) {
  return x.high != 0 ? 128 - std::countl_zero(x.high) : 64 - std::countl_zero(x.low);
}

// x << n for 0 <= n < 128.
wide shift_left(wide x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {x.low << (n - 64), 0};
  return {x.high << n | x.low >> (64 - n), x.low << n};
}

// x >> n for 0 <= n < 128.
wide shift_right(wide x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {0, x.high >> (n - 64)};
  return {x.high >> n, x.low >> n | x.high << (64 - n)};
}

// True if any of the n lowest bits of x is set, 0 <= n <= 128.
bool any_below(wide x, int n) {
  if (n == 0) return false;
  if (n >= 128) return !is_zero(x);
  return !is_zero(shift_left(x, 128 - n));
}

// x >> n, with the lowest bit set if any bit shifted out was. The value then
// lies strictly between the same two multiples of 2 as the exact quotient,
// which is all the rounding, far above that bit, needs to know.
wide shift_right_sticky(wide x, int n) {
  if (n >= 128) return {0, is_zero(x) ? u64{0} : u64{1}};
  wide r = shift_right(x, n);
  if (any_below(x, n)) r.low |= 1;
  return r;
}

wide add(wide x, wide y) {
  u64 low = x.low + y.low;
  return {x.high + y.high + (low < x.low), low};
}

// x - y for x >= y.
wide subtract(wide x, wide y) {
  return {x.high - y.high - (x.low < y.low), x.low - y.low};
}

bool less(wide x, wide y) {
  return x.high != y.high ? x.high < y.high : x.low < y.low;
}

wide multiply(u64 a, u64 b) {
  const u64 mask = 0xFFFFFFFFu;
  u64 a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
  u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  u64 middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & mask)};
}

// A signed value magnitude x 2^exponent, the magnitude led at bit kLead.
struct term {
  wide magnitude;
  int exponent;
  bool negative;
};

term led(wide magnitude, int exponent, bool negative) {
  int shift = kLead + 1 - bit_length(magnitude);
  return {shift_left(magnitude, shift), exponent - shift, negative};
}

// A finite nonzero double: its integer significand times 2^exponent.
struct parts {
  u64 significand;
  int exponent;
  bool negative;
};

parts split(double v) {
  u64 bits = std::bit_cast<u64>(v);
  int biased = static_cast<int>(bits >> 52 & 0x7FF);
  u64 significand = bits & ((u64{1} << 52) - 1);
  if (biased != 0) significand |= u64{1} << 52;
  return {significand, biased != 0 ? biased - 1075 : -1074, (bits >> 63) != 0};
}

double with_sign(u64 magnitude_bits, bool negative) {
  return std::bit_cast<double>(magnitude_bits | (negative ? u64{1} << 63 : 0));
}

// The nearest double to t (nonzero), ties to even, subnormal or infinite as
// its size asks.
double rounded(term t) {
  constexpr u64 kInfinity = u64{0x7FF} << 52;
  int length = bit_length(t.magnitude);
  int top = t.exponent + length - 1;  // 2^top <= |t| < 2^(top+1)
  if (top > 1023) return with_sign(kInfinity, t.negative);
  // The exponent of the result's last bit: 53 bits, or fewer below 2^-1022.
  int last = top - 52 < -1074 ? -1074 : top - 52;
  int drop = last - t.exponent;
  u64 m;
  if (drop <= 0) {
    m = shift_left(t.magnitude, -drop).low;  // exact, fewer than 54 bits
  } else if (drop > length) {
    m = 0;  // below half the least subnormal
  } else {
    m = shift_right(t.magnitude, drop).low;
    bool half = (shift_right(t.magnitude, drop - 1).low & 1) != 0;
    if (half && (any_below(t.magnitude, drop - 1) || (m & 1) != 0)) ++m;
  }
  // A subnormal has biased exponent 0 and m < 2^52; a carry into bit 53 moves
  // to the next exponent by itself.
  u64 bits = (static_cast<u64>(last + 1074) << 52) + m;
  return with_sign(bits < kInfinity ? bits : kInfinity, t.negative);
}

}  // namespace

double exact_fma(double a, double b, double c) {
  // A product with a zero, an infinity or a NaN in it is exact, and one
  // rounding of the sum is all there is. A finite product beside an infinite
  // or NaN c leaves c.
  if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0) return a * b + c;
  if (!std::isfinite(c)) return c;

  parts x = split(a), y = split(b);
  term p = led(multiply(x.significand, y.significand), x.exponent + y.exponent,
               x.negative != y.negative);
  if (c == 0) return rounded(p);  // the sum is the product, sign and all
  parts z = split(c);
  term q = led({0, z.significand}, z.exponent, z.negative);

  // Both are led at the same bit, so the larger exponent is the larger
  // magnitude, or they are equal; the other is aligned below it.
  term big = p, small = q;
  if (q.exponent > p.exponent) {
    big = q;
    small = p;
  }
  small.magnitude = shift_right_sticky(small.magnitude, big.exponent - small.exponent);
  term sum{{}, big.exponent, big.negative};
  if (big.negative == small.negative) {
    sum.magnitude = add(big.magnitude, small.magnitude);
  } else if (less(big.magnitude, small.magnitude)) {
    sum.magnitude = subtract(small.magnitude, big.magnitude);
    sum.negative = small.negative;
  } else {
    sum.magnitude = subtract(big.magnitude, small.magnitude);
  }
  // An exact cancellation is +0 when rounding to nearest.
  if (is_zero(sum.magnitude)) return 0.0;
  return rounded(sum);
}

}  // namespace argcalc
