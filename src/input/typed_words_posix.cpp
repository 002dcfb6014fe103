/*
 * Hands main's own count and word pointers straight back, copying nothing.
 */
#include "input/typed_words.hpp"

namespace argcalc {

argument_words typed_words(int argc, char** argv) {
  return {argc, argv};
}

}  // namespace argcalc
