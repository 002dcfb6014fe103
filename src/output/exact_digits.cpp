#include "output/exact_digits.hpp"

#include <cmath>
#include <cstdint>

#include "eval/ieee_double.hpp"

namespace argcalc {
namespace {

// A whole double is below 2^1024 and a fraction needs at most 1126 bits
// (53 significant bits placed at 2^-1126 at the lowest), so 36 limbs of 32
// bits hold either.
constexpr int kMaxLimbs = 36;

struct big_number {
  std::uint32_t limb[kMaxLimbs];  // little-endian
  int used;                       // limbs in use, limb[used-1] may be 0
};

// Splits a positive finite double into m x 2^e with m a 53-bit integer.
void split(double v, std::uint64_t* m, int* e) {
  int exponent;
  double fraction = std::frexp(v, &exponent);  // v = fraction x 2^exponent
  *m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  *e = exponent - 53;
}

// Sets n to m x 2^shift, using `limbs` limbs (enough to hold it).
void set_shifted(big_number* n, std::uint64_t m, int shift, int limbs) {
  for (int i = 0; i < limbs; ++i) n->limb[i] = 0;
  n->used = limbs;
  int whole_limbs = shift / 32;
  int bits = shift % 32;
  // m < 2^53 and bits < 32, so m << bits is below 2^85: three limbs. The low
  // 32 bits of m shift into a 64-bit value, and the high 21 bits with what
  // carries out of it into another, so no type wider than 64 bits is needed.
  std::uint64_t low = (m & 0xFFFFFFFFu) << bits;           // below 2^63
  std::uint64_t high = ((m >> 32) << bits) + (low >> 32);  // below 2^53
  const std::uint32_t parts[3] = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high),
                                  static_cast<std::uint32_t>(high >> 32)};
  for (int i = 0; i < 3 && whole_limbs + i < limbs; ++i) n->limb[whole_limbs + i] = parts[i];
}

// n = n / divisor; returns the remainder.
std::uint32_t divide_small(big_number* n, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = n->used - 1; i >= 0; --i) {
    std::uint64_t current = (remainder << 32) | n->limb[i];
    n->limb[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  while (n->used > 0 && n->limb[n->used - 1] == 0) --n->used;
  return static_cast<std::uint32_t>(remainder);
}

// n = n x factor over a width of `width` limbs, of which the limbs from
// n->used on are zero; returns what overflows the width. Only the limbs in
// use are multiplied: a small fraction such as 2^-1074 starts in a few limbs
// at the bottom and grows by at most one limb per call.
std::uint32_t multiply_small(big_number* n, std::uint32_t factor, int width) {
  std::uint64_t carry = 0;
  for (int i = 0; i < n->used; ++i) {
    std::uint64_t product = static_cast<std::uint64_t>(n->limb[i]) * factor + carry;
    n->limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0 && n->used < width) {
    n->limb[n->used++] = static_cast<std::uint32_t>(carry);
    return 0;
  }
  return static_cast<std::uint32_t>(carry);
}

std::size_t write_uint64(std::uint64_t v, char* out) {
  char reversed[20];
  std::size_t n = 0;
  do {
    reversed[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  for (std::size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

}  // namespace

std::size_t whole_digits(double m, char* out) {
  if (m < 18446744073709551616.0) return write_uint64(static_cast<std::uint64_t>(m), out);

  std::uint64_t mantissa;
  int exponent;  // at least 12 here, since m >= 2^64
  split(m, &mantissa, &exponent);
  big_number n;
  set_shifted(&n, mantissa, exponent, (53 + exponent + 31) / 32);

  // Invariant: chunk[0..count) are the base-10^9 digits already divided off,
  // least significant first, and n holds what is left above them.
  std::uint32_t chunk[(kMaxWholeDigits + 8) / 9];
  int count = 0;
  while (n.used > 0) chunk[count++] = divide_small(&n, 1000000000u);

  std::size_t length = write_uint64(chunk[count - 1], out);
  for (int i = count - 2; i >= 0; --i) {
    std::uint32_t c = chunk[i];
    for (int d = 8; d >= 0; --d) {
      out[length + static_cast<std::size_t>(d)] = static_cast<char>('0' + c % 10);
      c /= 10;
    }
    length += 9;
  }
  return length;
}

std::size_t fraction_digits(double f, int places, char* out) {
  out[0] = '0';
  std::size_t length = 1;
  if (places > 0) out[length++] = '.';
  char* digits = out + length;
  bool round_up = false;

  if (f > 0.0) {
    // f = mantissa x 2^exponent with exponent <= -53. Scale it to the fixed
    // point n / 2^width with width a multiple of 32: then each digit is what
    // overflows the width when n is multiplied by ten.
    std::uint64_t mantissa;
    int exponent;
    split(f, &mantissa, &exponent);
    int width_limbs = (-exponent + 31) / 32;
    big_number n;
    set_shifted(&n, mantissa, width_limbs * 32 + exponent, width_limbs);
    while (n.used > 0 && n.limb[n.used - 1] == 0) --n.used;
    // Nine digits at a time while nine are left: 10^9 < 2^32, so what
    // overflows is the next nine digits as one number.
    int i = 0;
    for (; i + 9 <= places; i += 9) {
      std::uint32_t chunk = multiply_small(&n, 1000000000u, width_limbs);
      for (int d = 8; d >= 0; --d) {
        digits[i + d] = static_cast<char>('0' + chunk % 10);
        chunk /= 10;
      }
    }
    for (; i < places; ++i) {
      digits[i] = static_cast<char>('0' + multiply_small(&n, 10, width_limbs));
    }
    // What is left decides the rounding: n / 2^width >= 1/2 rounds up, so an
    // exact half goes up, not to the even digit.
    round_up = (n.limb[width_limbs - 1] >> 31) != 0;
  } else {
    for (int i = 0; i < places; ++i) digits[i] = '0';
  }
  length += static_cast<std::size_t>(places);

  if (round_up) {
    int i = places - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      out[0] = '1';  // every place was 9: the rounding reached a whole unit
    }
  }
  return length;
}

}  // namespace argcalc
