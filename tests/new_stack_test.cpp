// The evaluation's own stack: the task runs on it to its end, and a task that
// goes deeper than the stack faults at the guard page below it instead of
// writing into whatever memory lies there (on WASI, the module's one stack,
// below its data).

#include "input/new_stack.hpp"

#include <gtest/gtest.h>
#ifdef __linux__
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#endif

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kStackSize = 256 * 1024;

struct probe {
  bool ran = false;
  std::uintptr_t local = 0;  // the address of a local of the task
};

void note(void* p) {
  auto* result = static_cast<probe*>(p);
  int local = 0;
  result->ran = true;
  result->local = reinterpret_cast<std::uintptr_t>(&local);
}

TEST(NewStack, RunsTheTaskOnItToItsEnd) {
  probe result;
  ASSERT_TRUE(argcalc::run_on_new_stack(kStackSize, note, &result));
  EXPECT_TRUE(result.ran);
  int here = 0;
  std::uintptr_t distance = result.local > reinterpret_cast<std::uintptr_t>(&here)
                                ? result.local - reinterpret_cast<std::uintptr_t>(&here)
                                : reinterpret_cast<std::uintptr_t>(&here) - result.local;
#ifdef __wasi__
  // WASI has the one stack: the task runs on it, just below the caller.
  EXPECT_LT(distance, kStackSize) << "the task ran on another stack";
#else
  EXPECT_GT(distance, kStackSize) << "the task ran on the caller's stack";
#endif
}

TEST(NewStack, NoSizeZeroStack) {
  probe result;
  EXPECT_FALSE(argcalc::run_on_new_stack(0, note, &result));
  EXPECT_FALSE(result.ran);
  EXPECT_FALSE(argcalc::main_stack_holds(0));
}

#ifndef _WIN32
// Sizes that no stack can have, or whose guard page would overflow the
// address: refused, and the task is not run.
TEST(NewStack, RefusesSizesBeyondTheAddressSpace) {
  constexpr std::size_t kMost = static_cast<std::size_t>(-1);
  for (std::size_t size : {kMost, kMost - 4095}) {
    probe result;
    EXPECT_FALSE(argcalc::run_on_new_stack(size, note, &result)) << size;
    EXPECT_FALSE(result.ran) << size;
  }
}
#endif

#ifdef _WIN64
// More than the 128 TiB of addresses a Windows program has: no thread can be
// made, which is reported, and the task is not run. (The system rounds a
// size up to its granularity, so that one within 64 KiB of the largest value
// would wrap around to a small stack: no such size is asked of it.)
TEST(NewStack, RefusesSizesBeyondTheAddressSpace) {
  for (std::size_t size : {std::size_t{1} << 47, std::size_t{1} << 63}) {
    probe result;
    EXPECT_FALSE(argcalc::run_on_new_stack(size, note, &result)) << size;
    EXPECT_FALSE(result.ran) << size;
  }
}
#endif

#ifdef __wasi__
int static_data = 1;

// The module's stack lies below its data, from address 0 up: running past
// its end traps instead of overwriting the data.
TEST(NewStack, TheStackLiesBelowTheData) {
  volatile char here = 0;
  EXPECT_LT(reinterpret_cast<std::uintptr_t>(&here),
            reinterpret_cast<std::uintptr_t>(&static_data));
}

// What is left of it, down to address 0, and no more.
TEST(NewStack, HoldsWhatIsLeftOfTheStack) {
  volatile char here = 0;
  auto left = reinterpret_cast<std::uintptr_t>(&here);
  EXPECT_TRUE(argcalc::main_stack_holds(left / 2));
  EXPECT_FALSE(argcalc::main_stack_holds(left + 1));
  probe result;
  EXPECT_FALSE(argcalc::run_on_new_stack(left + 1, note, &result));
  EXPECT_FALSE(result.ran);
}
#endif

#ifdef __linux__
struct mapping {
  std::uintptr_t start, end;
  std::string permissions;
};

// The mapping of /proc/self/maps that holds `address`, and the one just below.
void mappings_around(std::uintptr_t address, mapping* holding, mapping* below) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  mapping previous{0, 0, ""};
  while (std::getline(maps, line)) {
    unsigned long long start, end;
    char permissions[5] = {};
    if (std::sscanf(line.c_str(), "%llx-%llx %4s", &start, &end, permissions) != 3) continue;
    mapping m{static_cast<std::uintptr_t>(start), static_cast<std::uintptr_t>(end), permissions};
    if (m.start <= address && address < m.end) {
      *holding = m;
      *below = previous;
      return;
    }
    previous = m;
  }
}

struct guard_probe {
  mapping holding{0, 0, ""};
  mapping below{0, 0, ""};
};

void look_below(void* p) {
  auto* result = static_cast<guard_probe*>(p);
  int local = 0;
  mappings_around(reinterpret_cast<std::uintptr_t>(&local), &result->holding, &result->below);
}

TEST(NewStack, HasAnInaccessibleGuardPageBelow) {
#ifdef ARGCALC_TESTS_EMULATED
  GTEST_SKIP() << "qemu's /proc/self/maps leaves out a guest's inaccessible pages";
#endif
  guard_probe result;
  ASSERT_TRUE(argcalc::run_on_new_stack(kStackSize, look_below, &result));
  ASSERT_NE(result.holding.end, 0u) << "the stack is in no mapping";
  EXPECT_EQ(result.holding.permissions.substr(0, 2), "rw");
  EXPECT_EQ(result.below.end, result.holding.start) << "nothing lies right below the stack";
  EXPECT_EQ(result.below.permissions.substr(0, 3), "---");
}

// The VmFlags of the mapping of /proc/self/smaps that holds `address`, each
// between spaces; empty if the file gives none.
std::string mapping_flags(std::uintptr_t address) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool holding = false;
  while (std::getline(smaps, line)) {
    unsigned long long start, end;
    if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2) {
      holding = start <= address && address < end;
    } else if (holding && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return "";
}

void look_at_flags(void* flags) {
  int local = 0;
  *static_cast<std::string*>(flags) = mapping_flags(reinterpret_cast<std::uintptr_t>(&local));
}

// The pages of the stack that a short input never touches take no swap or
// commit charge ("nr"), where the system can leave it out: it charges every
// page when vm.overcommit_memory is 2.
TEST(NewStack, ReservesNoSwapForItsPages) {
#ifdef ARGCALC_TESTS_EMULATED
  GTEST_SKIP() << "qemu's /proc/self/smaps describes its own mappings";
#endif
  std::ifstream overcommit("/proc/sys/vm/overcommit_memory");
  int mode = -1;
  if (overcommit >> mode && mode == 2) GTEST_SKIP() << "every page is charged here";
  std::string flags;
  ASSERT_TRUE(argcalc::run_on_new_stack(kStackSize, look_at_flags, &flags));
  if (flags.empty()) GTEST_SKIP() << "/proc/self/smaps gives no VmFlags here";
  EXPECT_NE(flags.find(" nr "), std::string::npos) << "VmFlags:" << flags;
}

// The VmFlags of a mapping made here with MAP_STACK or without.
std::string flags_of_a_mapping(int flags) {
  constexpr std::size_t kSize = 64 * 1024;
  void* p =
      mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | flags, -1, 0);
  if (p == MAP_FAILED) return "";
  std::string found = mapping_flags(reinterpret_cast<std::uintptr_t>(p));
  munmap(p, kSize);
  return found;
}

// Marked as a stack. Linux shows the mark only as what it implies from 6.7
// on, no huge pages ("nh"), where it gives them at all: seen on a mapping
// made here with the mark and not on one without, it is on the stack too.
TEST(NewStack, IsMarkedAsAStack) {
#ifdef ARGCALC_TESTS_EMULATED
  GTEST_SKIP() << "qemu's /proc/self/smaps describes its own mappings";
#endif
  if (flags_of_a_mapping(MAP_STACK).find(" nh ") == std::string::npos ||
      flags_of_a_mapping(0).find(" nh ") != std::string::npos) {
    GTEST_SKIP() << "this system's /proc/self/smaps does not show MAP_STACK";
  }
  std::string flags;
  ASSERT_TRUE(argcalc::run_on_new_stack(kStackSize, look_at_flags, &flags));
  EXPECT_NE(flags.find(" nh "), std::string::npos) << "VmFlags:" << flags;
}

// Half a KiB a call: far more calls than the stack holds.
[[gnu::noinline]] int descend(std::int64_t depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth == std::int64_t{1} << 40) return 0;
  return descend(depth + 1) + frame[0];
}

void descend_forever(void*) {
  descend(0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// AddressSanitizer catches the fault itself and ends with its own status.
bool faulted(int status) {
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGSEGV;
  return kSanitized && WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST(NewStackDeathTest, RunningPastTheEndFaults) {
#if defined(ARGCALC_TESTS_EMULATED) && (defined(__i386__) || defined(__aarch64__))
  // qemu-i386 and qemu-aarch64 spin on that fault in a death test's forked
  // child, at full speed and for ever, where a plain run of the same
  // overflow ends by SIGSEGV.
  GTEST_SKIP() << "qemu hangs on a fault in a death test's child";
#endif
  EXPECT_EXIT(argcalc::run_on_new_stack(kStackSize, descend_forever, nullptr), faulted, "");
}
#endif

}  // namespace
