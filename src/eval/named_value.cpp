#include <cstring>

#include "eval/chars.hpp"
#include "eval/functions.hpp"
#include "eval/grammar.hpp"
#include "eval/unknown_name.hpp"
#include "input/cursor.hpp"
#include "input/syntax_error.hpp"

namespace argcalc {
namespace {

constexpr int kMaxNameLength = 19;

}  // namespace

// named_value -> letter {letter} [factor]
//
// The name is read greedily, at most 19 letters; further letters stay in the
// input and begin the argument. Spaces and word boundaries are invisible, so
// "sin pi" is the one name "sinpi". The argument is read before the lookup,
// so an error inside it is the one reported. The buffer is per call because
// the argument may hold names of its own.
double named_value() {
  char name[kMaxNameLength + 1];
  int length = 0;
  do {
    name[length++] = static_cast<char>(current_char);
    next_char();
  } while (length < kMaxNameLength && is_lower(current_char));
  name[length] = '\0';

  if (std::strcmp(name, "pi") == 0) return kPi;
  if (std::strcmp(name, "e") == 0) return kE;

  if (!starts_operand(current_char)) {
    // No argument follows: a known function is missing it, which is a syntax
    // error here; an unknown name is reported as such.
    if (find_function(name) != nullptr) syntax_error();
    unknown_name(name);
  }
  double x = factor();
  unary_function f = find_function(name);
  if (f == nullptr) unknown_name(name);
  return f(x);
}

}  // namespace argcalc
