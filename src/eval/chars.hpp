// Character classes of the expression language. Locale-free on purpose: a
// byte above 0x7F is never a letter or digit here.
#pragma once

namespace argcalc {

constexpr bool is_digit(unsigned char c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_lower(unsigned char c) {
  return c >= 'a' && c <= 'z';
}

// The characters on which factor reads an operand.
constexpr bool starts_operand(unsigned char c) {
  return c == '(' || c == '[' || c == '.' || is_digit(c) || is_lower(c);
}

}  // namespace argcalc
