// Standard output, buffered in a fixed block: a result line leaves in one
// write, a long report in as few as its size needs.
#pragma once

#include <cstddef>

namespace argcalc {

void put_char(char c);
void put_text(const char* text, std::size_t length);
void put_repeated(char c, std::size_t count);

// Writes out what is buffered and returns the exit status to end with:
// `status`, or 1 after a failed write, which it reports on standard error.
int finish_output(int status);

// Forgets what is buffered and any earlier write failure. For harnesses that
// run the program more than once in one process.
void reset_output();

}  // namespace argcalc
