// The two ways the harness runs the program on an input's argument words.
// Each returns the status the program ends with before its output is written
// out, and leaves that output in the output buffer for finish_output.
#pragma once

namespace argcalc_fuzz {

// argcalc::run on the calling thread and its stack: the fast way, with no
// thread and no mapping of its own.
int run_directly(int count, char** words);

// What main does before finish_output (typed_words, then run_with_stack),
// under a stack limit so low that run_with_stack gives every input a stack
// and a thread of its own, as it does for the deepest nesting.
int run_as_main(int count, char** words);

}  // namespace argcalc_fuzz
