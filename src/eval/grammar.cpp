#include "eval/grammar.hpp"

#include <cmath>

#include "eval/chars.hpp"
#include "eval/ieee_double.hpp"
#include "eval/math_library.hpp"
#include "input/cursor.hpp"
#include "input/syntax_error.hpp"

namespace argcalc {

// The bodies of factor, power and term are forced inline into the routine
// that reads them, so that one level of bracket nesting is one stack frame
// of expression (the term, the power and the factor in it share it) and one
// operand of a long sum is one call. factor and power stay routines of their
// own for their other callers: the literal's exponent, a function's argument,
// the right side of "^".
namespace {

// factor -> ('(' | '[') expression (')' | ']') | number | named_value
// Either closing bracket closes either opening one.
[[gnu::always_inline]] inline double read_factor() {
  unsigned char c = current_char;
  if (is_digit(c) || c == '.') return number();
  if (c == '(' || c == '[') {
    next_char();
    double v = expression();
    if (current_char != ')' && current_char != ']') syntax_error();
    next_char();
    return v;
  }
  if (is_lower(c)) return named_value();
  syntax_error();
}

// power -> factor ['!'] ['^' power], given the factor's value.
// The recursion makes "^" right-associative; only one "!" is taken.
[[gnu::always_inline]] inline double read_power_after(double v) {
  if (current_char == '!') {
    next_char();
    v = factorial(v);
  }
  if (current_char == '^') {
    next_char();
    double r = power();
    v = math::pow(v, r);
  }
  return v;
}

// term -> power { ('*' | '/' | '%') power }
[[gnu::always_inline]] inline double term() {
  double v = read_power_after(read_factor());
  for (;;) {
    unsigned char op = current_char;
    if (op != '*' && op != '/' && op != '%') return v;
    next_char();
    double r = read_power_after(read_factor());
    if (op == '*') {
      v = v * r;
    } else if (op == '/') {
      v = v / r;
    } else {
      v = std::fmod(v, r);
    }
  }
}

}  // namespace

// expression -> ['+' | '-'] term { ('+' | '-') term }
// A sign at the very start has 0 as its left operand, so "-5" is -5 and
// "(-5)" is -5; a missing operand anywhere else is a syntax error in factor.
double expression() {
  double v = 0.0;
  if (current_char != '+' && current_char != '-') v = term();
  for (;;) {
    if (current_char == '+') {
      next_char();
      v = v + term();
    } else if (current_char == '-') {
      next_char();
      v = v - term();
    } else {
      return v;
    }
  }
}

double power() {
  return read_power_after(read_factor());
}
double factor() {
  return read_factor();
}

double factorial(double v) {
  // Stopping once the product is infinite changes no result, and it ends the
  // loop for operands of 2^53 and more, where k + 1.0 == k would never reach v.
  double p = 1.0;
  for (double k = 2.0; k <= v && p < INFINITY; k = k + 1.0) p = p * k;
  return p;
}

}  // namespace argcalc
