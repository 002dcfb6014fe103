#include "eval/exact_power_of_ten.hpp"

#include <cmath>
#include <cstdint>

namespace argcalc {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Past these the result is +inf or 0 whatever the rounding: 10^309 is above
// the largest double, 10^-324 below half the least subnormal.
constexpr int kMost = 309;
constexpr int kLeast = -324;

// Up to 10^22 a power of ten is a double exactly (5^22 < 2^53), and so the
// quotient 1 / 10^n is rounded once by the division itself.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactUpTo = 22;

// A whole number in 32-bit limbs, the lowest first: 5^324 < 2^753 and twice
// that fits in 24 limbs.
constexpr int kLimbs = 26;
struct big {
  u32 limb[kLimbs];
};

void multiply(big* x, u32 m) {
  u64 carry = 0;
  for (u32& l : x->limb) {
    u64 p = u64{l} * m + carry;
    l = static_cast<u32>(p);
    carry = p >> 32;
  }
}

// 5^n, in steps of 5^13, the largest power of five below 2^32.
big power_of_five(int n) {
  big x{};
  x.limb[0] = 1;
  for (; n >= 13; n -= 13) multiply(&x, 1220703125u);
  for (; n > 0; --n) multiply(&x, 5);
  return x;
}

int bit_length(const big& x) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    for (int b = 31; b >= 0; --b) {
      if (x.limb[i] >> b & 1) return i * 32 + b + 1;
    }
  }
  return 0;
}

bool bit(const big& x, int i) {
  return x.limb[i / 32] >> (i % 32) & 1;
}

bool any_bit_below(const big& x, int n) {
  for (int i = 0; i < n; ++i) {
    if (bit(x, i)) return true;
  }
  return false;
}

void double_it(big* x) {
  u32 carry = 0;
  for (u32& l : x->limb) {
    u32 next = l >> 31;
    l = l << 1 | carry;
    carry = next;
  }
}

bool at_least(const big& x, const big& y) {
  for (int i = kLimbs - 1; i >= 0; --i) {
    if (x.limb[i] != y.limb[i]) return x.limb[i] > y.limb[i];
  }
  return true;
}

void subtract(big* x, const big& y) {
  u64 borrow = 0;
  for (int i = 0; i < kLimbs; ++i) {
    u64 d = u64{x->limb[i]} - y.limb[i] - borrow;
    x->limb[i] = static_cast<u32>(d);
    borrow = d >> 63;
  }
}

// q x 2^e rounded to the nearest double, ties to even, where 2^62 <= q < 2^63
// and `inexact` tells that the exact value lies above q x 2^e by less than
// 2^e. The result's last bit is worth 2^u: 52 bits below the leading one, or
// the least subnormal's 2^-1074, so d >= 10 bits of q go.
double round_to_double(u64 q, bool inexact, int e) {
  int u = e + 62 - 52 < -1074 ? -1074 : e + 62 - 52;
  int d = u - e;
  if (d > 63) return 0.0;  // below a quarter of the least subnormal
  u64 m = q >> d;
  u64 rest = q & ((u64{1} << d) - 1);
  u64 half = u64{1} << (d - 1);
  if (rest > half || (rest == half && (inexact || (m & 1) != 0))) ++m;
  // m <= 2^53 and u >= -1074: the product is a double, or beyond the largest.
  return std::ldexp(static_cast<double>(m), u);
}

// 10^k = 5^k x 2^k: the leading 63 bits of 5^k, and whether any lies below.
double positive_power(int k) {
  big five = power_of_five(k);
  int length = bit_length(five);  // > 53, as k > 22
  u64 q = 0;
  for (int i = length - 1; i >= length - 63 && i >= 0; --i) q = q << 1 | bit(five, i);
  if (length < 63) q <<= 63 - length;
  int below = length - 63;
  return round_to_double(q, below > 0 && any_bit_below(five, below), below + k);
}

// 10^-n = 2^s / 5^n x 2^(-s-n), with s = L + 62 for 5^n of L bits, so that
// the quotient q = floor(2^s / 5^n) has 63 bits (5^n is no power of two, so
// 2^s / 5^n lies strictly between 2^62 and 2^63). Long division: the first L
// bits of 2^s leave the remainder 2^(L-1), below 5^n; each of the last 63
// bits gives one bit of q.
double negative_power(int n) {
  big five = power_of_five(n);
  int length = bit_length(five);
  big rest{};
  rest.limb[(length - 1) / 32] = u32{1} << ((length - 1) % 32);
  u64 q = 0;
  for (int i = 0; i < 63; ++i) {
    double_it(&rest);
    bool one = at_least(rest, five);
    if (one) subtract(&rest, five);
    q = q << 1 | static_cast<u64>(one);
  }
  return round_to_double(q, bit_length(rest) != 0, -(length + 62) - n);
}

}  // namespace

double exact_power_of_ten(int k) {
  if (k >= kMost) return HUGE_VAL;
  if (k <= kLeast) return 0.0;
  if (k >= 0 && k <= kExactUpTo) return kExactPowers[k];
  if (k < 0 && -k <= kExactUpTo) return 1.0 / kExactPowers[-k];
  return k > 0 ? positive_power(k) : negative_power(-k);
}

}  // namespace argcalc
