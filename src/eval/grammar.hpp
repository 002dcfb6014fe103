// The recursive-descent evaluator. Each routine is called with current_char
// on the first character of its construct, consumes exactly that construct,
// and returns its value; errors end the run and never return.
#pragma once

namespace argcalc {

double expression();  // a sum or difference of terms
double power();       // a factor, an optional "!", an optional "^" power
double factor();      // a bracketed expression, a literal or a name

// Kept out of line: factor's body stands in every level of bracket nesting,
// and inlined there, their locals would enlarge every level's stack frame.
[[gnu::noinline]] double number();       // a literal with optional fraction and exponent
[[gnu::noinline]] double named_value();  // a constant, or a function and its argument

// 2 x 3 x ... x floor(v) in increasing order, rounded after each product;
// 1 for every v below 2 and for NaN.
double factorial(double v);

}  // namespace argcalc
