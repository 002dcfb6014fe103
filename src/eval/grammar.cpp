#include "eval/grammar.hpp"

#include <cmath>

#include "eval/chars.hpp"
#include "input/cursor.hpp"
#include "input/syntax_error.hpp"

namespace argcalc {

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

namespace {

// The part of a power after its factor: an optional "!", then an optional
// "^" and a power. Forced inline into term, so that a bracket nested in a
// term costs the stack frames of factor, expression and term only, not a
// fourth one for power: deep nesting is bounded by stack, per level.
[[gnu::always_inline]] inline double power_rest(double v) {
  if (current_char == '!') {
    next_char();
    v = factorial(v);
  }
  if (current_char == '^') {
    next_char();
    double r = power();
    v = std::pow(v, r);
  }
  return v;
}

}  // namespace

// power -> factor ['!'] ['^' power]
// The recursion makes "^" right-associative; only one "!" is taken.
double power() {
  return power_rest(factor());
}

// term -> power { ('*' | '/' | '%') power }
// Each power is read as power() would read it, with power_rest inlined.
double term() {
  double v = power_rest(factor());
  for (;;) {
    unsigned char op = current_char;
    if (op != '*' && op != '/' && op != '%') return v;
    next_char();
    double r = power_rest(factor());
    if (op == '*') {
      v = v * r;
    } else if (op == '/') {
      v = v / r;
    } else {
      v = std::fmod(v, r);
    }
  }
}

// factor -> ('(' | '[') expression (')' | ']') | number | named_value
// Either closing bracket closes either opening one.
double factor() {
  unsigned char c = current_char;
  if (c == '(' || c == '[') {
    next_char();
    double v = expression();
    if (current_char != ')' && current_char != ']') syntax_error();
    next_char();
    return v;
  }
  if (is_digit(c) || c == '.') return number();
  if (is_lower(c)) return named_value();
  syntax_error();
}

double factorial(double v) {
  // Stopping once the product is infinite changes no result, and it ends the
  // loop for operands of 2^53 and more, where k + 1.0 == k would never reach v.
  double p = 1.0;
  for (double k = 2.0; k <= v && p < INFINITY; k = k + 1.0) p = p * k;
  return p;
}

}  // namespace argcalc
