/*
 * Judges one run's output by its exit status, and returns an empty string when it is well formed
 * or else the reason it is not. Status 0 must come with a result line, and status 1 with either of
 * two reports, tried in turn; any other status is wrong in itself. The checks share no state and
 * work on views of the caller's text. Each test relies on the ones before it, which establish the
 * lengths and characters that later indexing needs, so their order matters.
 */
#include "output_invariants.hpp"

#include <algorithm>

#include "eval/functions.hpp"

namespace argcalc_fuzz {
namespace {

constexpr auto npos = std::string_view::npos;

// True for an empty view as well, so callers test for emptiness themselves.
bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool all_lower(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string check_result_line(std::string_view out) {
  if (out.empty() || out.back() != '\n') return "the result line does not end in a newline";
  const std::string_view text = out.substr(0, out.size() - 1);
  if (text.find('\n') != npos) return "the result is more than one line";
  if (text == "+inf" || text == "-inf" || text == "NaN") return "";
  // Only the bare form needs a test: "-0.0" fails below for its trailing zero.
  if (text == "-0") return "a zero written with a sign";

  std::string_view digits = text;
  // Only one sign is removed; a second one stays in the whole part and fails the digit test.
  if (digits.starts_with('-')) digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  if (whole.empty() || !all_digits(whole)) return "the result is not a fixed-point number";
  if (whole.size() > 1 && whole.front() == '0') return "a leading zero";
  // The largest finite double has 309 integer digits.
  if (whole.size() > 309) return "more integer digits than a double has";
  // Whole numbers stop here, so the limit of 15 significant digits applies only to results with a
  // fraction.
  if (point == npos) return "";

  const std::string_view fraction = digits.substr(point + 1);
  if (fraction.empty() || !all_digits(fraction)) return "a point without fraction digits";
  if (fraction.back() == '0') return "a trailing zero in the fraction";
  const std::string all = std::string(whole) + std::string(fraction);
  // Leading zeros do not count: "0.00123" gives "000123", 6 characters less 3 zeros, so 3 digits.
  // The search always finds a digit, because the fraction does not end in 0.
  if (all.size() - all.find_first_not_of('0') > 15) return "more than 15 significant digits";
  return "";
}

std::string check_syntax_report(std::string_view echo, std::string_view out) {
  // The echo is matched by its length, not by looking for the first newline, since the input may
  // itself contain newlines.
  if (!out.starts_with(echo) || out.substr(echo.size(), 1) != "\n") return "no echo line";
  const std::string_view caret = out.substr(echo.size() + 1);
  const std::size_t spaces = caret.find_first_not_of(' ');
  if (spaces == npos) return "no caret line";
  const std::string_view words = caret.substr(spaces);
  std::size_t column;
  if (words == "^--- syntax error\n") {
    column = spaces;
    if (column > 16) return "the short caret form past column 16";
  } else if (words == "syntax error ---^\n") {
    // The caret is the 17th character of this form, so one leading space puts it at column 17,
    // counted from 0, just past the short form's last column.
    column = spaces + 16;
    if (column < 17) return "the long caret form before column 17";
  } else {
    return "no caret line";
  }
  // The caret stands under a byte of the echo, never a space, or one past
  // its end when the input ran out.
  if (column > echo.size()) return "the caret past the end of the input";
  if (column < echo.size() && echo[column] == ' ') return "the caret under a space";
  return "";
}

std::string check_unknown_name_report(std::string_view echo, std::string_view out) {
  constexpr std::string_view suffix = "': unknown function\n";
  // The suffix starts with a quote too, so without the size test the suffix alone would pass as a
  // report, and the name's length below would wrap around.
  if (!out.starts_with('\'') || !out.ends_with(suffix) || out.size() < 1 + suffix.size()) {
    return "no unknown-name report";
  }
  const std::string name(out.substr(1, out.size() - 1 - suffix.size()));
  if (name.empty() || name.size() > 19 || !all_lower(name)) {
    return "the name is not 1 to 19 lower-case letters";
  }
  if (name == "pi" || name == "e" || argcalc::find_function(name.c_str()) != nullptr) {
    return "a known name reported as unknown";
  }
  // Spaces vanish between the letters of a name, word boundaries too.
  std::string read(echo);
  // For the input "fo o(1)" the name reported is "foo", which is found only once the space is
  // gone.
  std::erase(read, ' ');
  if (read.find(name) == std::string::npos) return "the name is not in the input";
  return "";
}

}  // namespace

std::string check_output(std::string_view echo, int status, std::string_view out) {
  if (status == 0) return check_result_line(out);
  if (status != 1) return "exit status " + std::to_string(status);
  const std::string syntax = check_syntax_report(echo, out);
  if (syntax.empty()) return "";
  const std::string unknown = check_unknown_name_report(echo, out);
  if (unknown.empty()) return "";
  // Neither form matched, so both reasons are given: the output does not tell which report was
  // meant.
  return "neither report: " + syntax + "; " + unknown;
}

}  // namespace argcalc_fuzz
