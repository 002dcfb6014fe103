#include "eval/functions.hpp"

#include <cmath>
#include <cstring>

#include "eval/ieee_double.hpp"
#include "eval/math_library.hpp"

namespace argcalc {
namespace {

struct named_function {
  const char* name;
  unary_function apply;
};

// Searched in this order; the first equal name decides.
constexpr named_function kFunctions[] = {
    {"abs", [](double x) { return std::fabs(x); }},
    {"fabs", [](double x) { return std::fabs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return math::sin(x); }},
    {"cos", [](double x) { return math::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"asin", [](double x) { return std::asin(x); }},
    {"acos", [](double x) { return std::acos(x); }},
    {"atan", [](double x) { return std::atan(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"asinh", [](double x) { return math::asinh(x); }},
    {"acosh", [](double x) { return math::acosh(x); }},
    {"atanh", [](double x) { return math::atanh(x); }},
    {"ln", [](double x) { return math::log(x); }},
    // Base 2, as the quotient of two rounded natural logarithms: powers of two
    // come out exact, other values may differ from log2 in the last bit.
    {"log", [](double x) { return math::log(x) / math::log(2.0); }},
};

}  // namespace

unary_function find_function(const char* name) {
  for (const named_function& f : kFunctions) {
    if (std::strcmp(f.name, name) == 0) return f.apply;
  }
  return nullptr;
}

}  // namespace argcalc
