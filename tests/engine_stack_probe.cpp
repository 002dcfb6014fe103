// A WASI module that recurses as deep as its first argument says, keeping
// nothing in linear memory, and prints a number that depends on every level:
// the engine's own stack is what runs out. The launcher's check of that runs
// it (launcher_stack.cmake).
//   engine_stack_probe 10 -> 3051755

#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::noinline]] unsigned descend(unsigned depth) {
  if (depth == 0) return 0;
  return descend(depth - 1) * 5u + depth;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::printf("%u\n", descend(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10))));
  return 0;
}
