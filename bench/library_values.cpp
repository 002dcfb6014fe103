// Writes x, y and f(x) (or pow(x, y)) for a fixed pseudo-random sample of
// arguments of one function, as raw doubles, so that bench/library_ulps can
// compare two builds of it bit for bit. The sample is made with exact
// operations only, so every build draws the same arguments.
//   library_values sin 1000000 library out.bin   (the C library's sin)
//   library_values sin 1000000 argcalc out.bin   (what argcalc calls)
//   library_values cosh 1000000 library out.bin 1 4   (every |x| in [1, 4])

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "eval/math_library.hpp"
#include "eval/power_of_ten.hpp"

namespace {

// Every draw goes through this one state, so the sample depends on the order and number of draws;
// adding or reordering one changes every argument after it.
std::uint64_t state;

std::uint64_t next() {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

double unit() {
  // The top 53 bits fit a double exactly and the scaling only moves the exponent, so the result is
  // a multiple of 2^-53 from 0 up to 1 - 2^-53.
  return static_cast<double>(next() >> 11) * 0x1p-53;
}

double uniform(double a, double b) {
  return a + (b - a) * unit();
}

// Of uniform binary exponent between lo and hi, both positive.
double log_uniform(double lo, double hi) {
  int a, b;
  std::frexp(lo, &a);
  std::frexp(hi, &b);
  for (;;) {
    // For 100 to 1e6, frexp gives a = 7 and b = 20, so e is one of 14 exponents. The remainder is
    // taken unsigned, which keeps it from going negative.
    int e = a + static_cast<int>(next() % static_cast<std::uint64_t>(b - a + 1));
    double x = std::ldexp(0.5 + 0.5 * unit(), e);
    // The end exponents reach past the bounds: with lo = 100, e = 7 also yields values from 64 up,
    // and those are drawn again.
    if (x >= lo && x <= hi) return x;
  }
}

double either_sign(double x) {
  return next() & 1 ? -x : x;
}

// For a function of one argument y is 0, and it is still written out.
struct sample {
  double x, y;
};

// A quarter each of four ranges per function: ordinary arguments first.
sample draw(const std::string& f, int quarter) {
  if (f == "exp") return {quarter < 2 ? uniform(-20, 20) : uniform(-745, 709.7), 0};
  if (f == "sin" || f == "cos" || f == "tan") {
    double x = quarter == 0   ? uniform(-3.2, 3.2)
               : quarter == 1 ? uniform(-100, 100)
               : quarter == 2 ? either_sign(log_uniform(100, 1e6))
                           : either_sign(log_uniform(1e-10, 1e22));
    return {x, 0};
  }
  if (f == "ln" || f == "log" || f == "log10")
    return {quarter < 2 ? uniform(0.5, 2) : log_uniform(1e-307, 1e308), 0};
  if (f == "pow") {
    if (quarter == 0) return {log_uniform(1e-3, 1e3), uniform(-40, 40)};
    if (quarter == 1) return {uniform(0.5, 2), uniform(-600, 600)};
    if (quarter == 2) return {log_uniform(1e-300, 1e300), uniform(-1, 1)};
    return {log_uniform(1.5, 20), std::floor(uniform(-300, 300))};
  }
  if (f == "pow10") return {10, quarter < 2 ? std::floor(uniform(-400, 400)) : uniform(-323, 308)};
  if (f == "asin" || f == "acos" || f == "atanh")
    return {quarter < 2 ? uniform(-1, 1) : either_sign(1 - log_uniform(1e-16, 0.5)), 0};
  if (f == "atan") return {either_sign(log_uniform(1e-10, 1e20)), 0};
  if (f == "sinh") return {quarter < 2 ? uniform(-5, 5) : uniform(-710, 710), 0};
  if (f == "cosh") {
    // Ordinary arguments, the whole domain below 709 twice, once with every
    // binade alike, so that the small arguments get as many as the large; and
    // the last unit below overflow at 710.4758, where glibc's is the one
    // further off.
    double x = quarter == 0   ? uniform(-4, 4)
               : quarter == 1 ? either_sign(log_uniform(0x1p-30, 709))
               : quarter == 2 ? uniform(-709, 709)
                              : either_sign(uniform(709, 710.475));
    return {x, 0};
  }
  if (f == "tanh") return {quarter < 2 ? uniform(-1, 1) : uniform(-20, 20), 0};
  if (f == "asinh") return {quarter < 2 ? uniform(-2, 2) : either_sign(log_uniform(1e-10, 1e300)), 0};
  if (f == "acosh") return {quarter < 2 ? uniform(1, 3) : 1 + log_uniform(1e-15, 1e300), 0};
  std::exit(2);
}

double library(const std::string& f, sample s) {
  double x = s.x;
  if (f == "exp") return std::exp(x);
  if (f == "sin") return std::sin(x);
  if (f == "cos") return std::cos(x);
  if (f == "tan") return std::tan(x);
  if (f == "ln") return std::log(x);
  // Here log is the base-2 logarithm, while ln is the natural one.
  if (f == "log") return std::log(x) / std::log(2.0);
  if (f == "log10") return std::log10(x);
  if (f == "pow" || f == "pow10") return std::pow(x, s.y);
  if (f == "asin") return std::asin(x);
  if (f == "acos") return std::acos(x);
  if (f == "atan") return std::atan(x);
  if (f == "sinh") return std::sinh(x);
  if (f == "cosh") return std::cosh(x);
  if (f == "tanh") return std::tanh(x);
  if (f == "asinh") return std::asinh(x);
  if (f == "acosh") return std::acosh(x);
  // Only atanh gets this far, since draw has already refused names outside its list.
  return std::atanh(x);
}

double chosen(const std::string& f, sample s) {
  double x = s.x;
  if (f == "sin") return argcalc::math::sin(x);
  if (f == "cos") return argcalc::math::cos(x);
  if (f == "pow") return argcalc::math::pow(x, s.y);
  if (f == "pow10") return argcalc::power_of_ten(s.y);
  if (f == "asinh") return argcalc::math::asinh(x);
  if (f == "acosh") return argcalc::math::acosh(x);
  if (f == "atanh") return argcalc::math::atanh(x);
  // Functions not named above use the C library in both modes.
  return library(f, s);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) return 2;
  const std::string f = argv[1];
  long count = std::atol(argv[2]);
  bool own = std::strcmp(argv[3], "argcalc") == 0;
  // A range of |x| for a function of one argument, drawn from alone.
  bool ranged = argc == 7;
  if (ranged && (f == "pow" || f == "pow10")) return 2;
  double low = ranged ? std::strtod(argv[5], nullptr) : 0;
  double high = ranged ? std::strtod(argv[6], nullptr) : 0;
  state = 12345;
  for (char c : f) state = state * 131 + static_cast<unsigned char>(c);
  std::FILE* file = std::fopen(argv[4], "wb");
  if (file == nullptr) return 1;
  for (long i = 0; i < count; ++i) {
    sample s =
        ranged ? sample{either_sign(uniform(low, high)), 0} : draw(f, static_cast<int>(i % 4));
    double triple[3] = {s.x, s.y, own ? chosen(f, s) : library(f, s)};
    std::fwrite(triple, sizeof(double), 3, file);
  }
  return std::fclose(file) == 0 ? 0 : 1;
}
