// A program that only starts, linked as argcalc is and loading the same
// libraries, and prints how much of its stack its start took: the C
// run-time's, and for a dynamic program the loader's, which grows with the
// libraries and the system; none of it is argcalc's. The runs under a stack
// limit that the environment mostly fills leave argcalc that room and its
// own beside it.
//   start_only            (under a stack limit below 128 KiB)
//
// The kernel lays out the stack from its top down: the path, the
// environment's and the words' strings, a random distance, its own strings
// (the platform's name, 16 random bytes), then the pointers and the process's
// own use; the pages are new, so all of them were zero. What is printed is
// the distance from the top of the kernel's own strings down to the lowest
// byte that is no longer zero.

#include <sys/auxv.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::uintptr_t string_end(unsigned long type) {
  const auto* s = reinterpret_cast<const char*>(getauxval(type));
  return s == nullptr ? 0 : reinterpret_cast<std::uintptr_t>(s) + std::strlen(s) + 1;
}

}  // namespace

int main(int argc, char**) {
  // The path's string ends a pointer's width below the top, a page boundary.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t top = (string_end(AT_EXECFN) + page - 1) / page * page;
  const std::uintptr_t own_strings =
      std::max({static_cast<std::uintptr_t>(getauxval(AT_RANDOM)) + 16, string_end(AT_PLATFORM),
                string_end(AT_BASE_PLATFORM)});
  // Under a limit this low the kernel maps the whole of it at the start.
  rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur >= 128 * 1024) return 2;
  volatile unsigned char here = 0;
  const auto below_here = reinterpret_cast<std::uintptr_t>(&here);
  std::uintptr_t lowest = top - limit.rlim_cur;
  while (lowest < below_here && *reinterpret_cast<const volatile unsigned char*>(lowest) == 0) {
    ++lowest;
  }
  std::printf("%zu\n", static_cast<std::size_t>(own_strings - lowest));
  // A call into the math library, so that a dynamic program loads it, as
  // argcalc does. The remainder is below 2: the status is 0.
  volatile double count = argc;
  return std::fmod(count, 2.0) > 2.0;
}
