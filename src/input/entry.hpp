#pragma once

namespace argcalc {

// Evaluates the expression in words 1 .. count-1 and writes its result line,
// or a report, to the output buffer. Returns the exit status when it returns
// at all: the reports end the run from inside.
int run(int count, char* const* words);

}  // namespace argcalc
