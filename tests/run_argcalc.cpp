#include "run_argcalc.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "argcalc_under_test.hpp"

namespace {

// A slow reader takes this much at a time and pauses between reads.
constexpr size_t kSlowReadBytes = 1000;
constexpr long kSlowPauseNanoseconds = 200000;

void pause_briefly() {
  timespec pause{0, kSlowPauseNanoseconds};
  nanosleep(&pause, nullptr);
}

// Reads both outputs to their ends. With a deadline, the process group `group`
// is killed when it passes, and the outputs are read on to their ends.
void read_both(int out_fd, int err_fd, bool slow, std::string* out, std::string* err,
               const std::optional<timespec>& deadline, pid_t group) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {out, err};
  int open_count = 2;
  bool killed = false;
  char buffer[65536];
  while (open_count > 0) {
    int timeout = -1;
    if (deadline && !killed) {
      timespec now;
      clock_gettime(CLOCK_MONOTONIC, &now);
      long long left = (deadline->tv_sec - now.tv_sec) * 1000LL +
                       (deadline->tv_nsec - now.tv_nsec) / 1000000;
      timeout = static_cast<int>(std::max(left, 0LL));
    }
    int ready = poll(fds, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    if (ready == 0) {
      kill(-group, SIGKILL);
      killed = true;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      size_t want = slow && i == 0 ? kSlowReadBytes : sizeof buffer;
      ssize_t n = read(fds[i].fd, buffer, want);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
        if (slow && i == 0) pause_briefly();
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

// Makes `fd` a file that refuses every write: a memory file sealed against
// writes. False if the system has no such files.
bool refuse_writes(int fd) {
  int sealed = memfd_create("argcalc-output", MFD_ALLOW_SEALING);
  if (sealed < 0 || fcntl(sealed, F_ADD_SEALS, F_SEAL_WRITE) != 0) return false;
  return dup2(sealed, fd) == fd;
}

// What fills a pipe before the program starts.
constexpr char kFiller = '#';

// Writes to the non-blocking `fd` until it takes no more; returns the count.
size_t fill(int fd) {
  const std::string block(4096, kFiller);
  size_t filled = 0;
  for (;;) {
    ssize_t n = write(fd, block.data(), block.size());
    if (n > 0) {
      filled += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return filled;
    } else if (n < 0 && errno != EINTR) {
      throw std::runtime_error("cannot fill the pipe");
    }
  }
}

void set_limit(int resource, const std::optional<rlim_t>& value) {
  if (!value) return;
  rlimit limit{*value, *value};
  if (setrlimit(resource, &limit) != 0) _exit(125);
}

// The length of the UTF-8 character that starts at word[i], or 0 if none
// does: a lead byte with the continuation bytes it asks for, no overlong
// form, no surrogate, nothing above U+10FFFF.
size_t utf8_character_at(const std::string& word, size_t i) {
  auto byte = [&](size_t k) { return k < word.size() ? static_cast<unsigned char>(word[k]) : 0u; };
  unsigned b = byte(i);
  if (b < 0x80) return 1;
  size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  unsigned low = 0x80, high = 0xBF;  // of the second byte
  if (b == 0xE0) low = 0xA0;
  if (b == 0xED) high = 0x9F;
  if (b == 0xF0) low = 0x90;
  if (b == 0xF4) high = 0x8F;
  if (b < 0xC2 || b > 0xF4 || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// The word to start the program with so that it receives `word`. A Windows
// program gets its command line as UTF-16: Wine converts the UTF-8 words it is
// started with (the tests give it the C.UTF-8 locale), and argcalc turns each
// word back into UTF-8, so a word arrives as it is sent if it is UTF-8. Under
// node a WASI module gets the words node decoded as UTF-8, encoded again.
// Bytes that are no UTF-8 text would arrive as other characters: a table must
// send them inside whole UTF-8 characters there, and a word that does not is
// a fault of the table.
const std::string& as_sent(const std::string& word) {
  if (!kOnlyUtf8Words) return word;
  for (size_t i = 0; i < word.size();) {
    size_t length = utf8_character_at(word, i);
    if (length == 0) throw std::invalid_argument("a word for this program that is not UTF-8");
    i += length;
  }
  return word;
}

// The argument vector that starts the executable `path` of the target with
// `words` after it: behind `tool` (a program and its options, or nothing) and
// through the emulator, if the target needs one. `program` is what to exec.
struct Command {
  std::vector<std::string> sent;
  std::vector<char*> argv;
  const char* program;
};

Command command_for(const char* path, const std::vector<std::string>& words,
                    const std::vector<std::string>& tool) {
  Command c;
  for (const std::string& w : words) c.sent.push_back(as_sent(w));
  for (const std::string& w : tool) c.argv.push_back(const_cast<char*>(w.c_str()));
  for (const char* const* e = kEmulator; *e != nullptr; ++e) {
    c.argv.push_back(const_cast<char*>(*e));
  }
  bool direct = c.argv.empty();
  c.argv.push_back(const_cast<char*>(direct ? "argcalc" : path));
  for (const std::string& w : c.sent) c.argv.push_back(const_cast<char*>(w.c_str()));
  c.argv.push_back(nullptr);
  c.program = direct ? path : c.argv[0];
  return c;
}

// Readies the pipe of standard output for `output`, before the program starts;
// returns how many bytes of kFiller it now holds.
size_t prepare_output_pipe(int out_pipe[2], Output output) {
  if (output == Output::slow_nonblocking_pipe || output == Output::full_nonblocking_pipe) {
    if (fcntl(out_pipe[1], F_SETPIPE_SZ, 4096) < 0 ||
        fcntl(out_pipe[1], F_SETFL, fcntl(out_pipe[1], F_GETFL) | O_NONBLOCK) < 0)
      throw std::runtime_error("cannot make a small non-blocking pipe");
  }
  if (output == Output::closed_pipe_sigpipe_ignored) {
    // Gone before the program starts: no write of it can succeed.
    close(out_pipe[0]);
    out_pipe[0] = -1;
  }
  return output == Output::full_nonblocking_pipe ? fill(out_pipe[1]) : 0;
}

// The whole environment of RunOptions::environment with the emulator's
// entries, for execvpe; empty if the program keeps this process's.
std::vector<char*> environment_for(const RunOptions& options) {
  std::vector<char*> envp;
  if (!options.environment) return envp;
  for (const std::string& e : *options.environment) envp.push_back(const_cast<char*>(e.c_str()));
  for (const char* const* e = kEmulatorEnvironment; *e != nullptr; ++e) {
    envp.push_back(const_cast<char*>(*e));
  }
  envp.push_back(nullptr);
  return envp;
}

std::optional<timespec> deadline_after(const std::optional<unsigned>& seconds) {
  if (!seconds) return std::nullopt;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return timespec{now.tv_sec + static_cast<time_t>(*seconds), now.tv_nsec};
}

// In the child: standard output as RunOptions::output asks, standard error
// to its pipe, and no other end of the pipes left open.
void redirect_outputs(const RunOptions& options, const int out_pipe[2], const int err_pipe[2]) {
  const Output output = options.output;
  if (output == Output::file) {
    int fd = open(options.output_path, O_WRONLY);
    if (fd < 0) _exit(126);
    dup2(fd, STDOUT_FILENO);
  } else if (output == Output::write_sealed) {
    if (!refuse_writes(STDOUT_FILENO)) _exit(126);
  } else {
    dup2(out_pipe[1], STDOUT_FILENO);
  }
  dup2(err_pipe[1], STDERR_FILENO);
  if (out_pipe[0] >= 0) close(out_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[0]);
  close(err_pipe[1]);
  if (output == Output::closed) close(STDOUT_FILENO);
}

// In the child: sets up what RunOptions asks and execs the command; if exec
// fails, writes why on standard error and exits with status 127.
[[noreturn]] void start_child(const Command& command, const std::vector<char*>& envp,
                              const RunOptions& options, bool own_group, const int out_pipe[2],
                              const int err_pipe[2]) {
  // A group of its own, so that a tool and what it runs are stopped alike.
  if (own_group) setpgid(0, 0);
  set_limit(RLIMIT_STACK, options.stack_limit);
  set_limit(RLIMIT_AS, options.address_space_limit);
  set_limit(RLIMIT_CPU, options.cpu_seconds_limit);
  if (options.output == Output::closed_pipe_sigpipe_ignored) signal(SIGPIPE, SIG_IGN);
  for (const char* const* e = kEmulatorEnvironment; *e != nullptr; ++e) {
    putenv(const_cast<char*>(*e));
  }
  redirect_outputs(options, out_pipe, err_pipe);
  if (options.environment) {
    execvpe(command.program, command.argv.data(), envp.data());
  } else {
    execvp(command.program, command.argv.data());
  }
  const char* reason = strerror(errno);
  if (write(STDERR_FILENO, reason, strlen(reason)) < 0) _exit(127);
  _exit(127);
}

void sleep_seconds(unsigned seconds) {
  timespec delay{static_cast<time_t>(seconds), 0};
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
}

// Waits for `pid` to end: its exit status, or 128 + the signal that ended it.
int status_of(pid_t pid) {
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// Takes the `filled` bytes of kFiller that were in the pipe before the
// program wrote off the front of `out`.
void drop_filler(std::string* out, size_t filled) {
  if (filled == 0) return;
  if (out->compare(0, filled, std::string(filled, kFiller)) != 0) {
    throw std::runtime_error("the bytes that filled the pipe came back otherwise");
  }
  out->erase(0, filled);
}

// Runs the executable `path` of the target with `words`, as `options` ask
// (see command_for), and collects its outputs and status. Once, under Wine
// too: started as its launcher starts it, with address randomization off,
// Wine started all of 28,000 runs of argcalc.exe and unit_tests.exe, several
// at a time on a loaded machine, so a run that ends with status 1 and no
// output is the program's own, and fails.
RunResult run_child(const char* path, const std::vector<std::string>& words,
                    const RunOptions& options) {
  const Command command = command_for(path, words, options.tool);
  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");
  const Output output = options.output;
  size_t filled = prepare_output_pipe(out_pipe, output);
  const std::vector<char*> envp = environment_for(options);
  const std::optional<timespec> deadline = deadline_after(options.seconds_at_most);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) start_child(command, envp, options, deadline.has_value(), out_pipe, err_pipe);
  if (deadline) setpgid(pid, pid);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (output == Output::closed_pipe_sigpipe_ignored) out_pipe[0] = open("/dev/null", O_RDONLY);
  if (output == Output::full_nonblocking_pipe) sleep_seconds(options.reader_delay_seconds);
  RunResult run;
  read_both(out_pipe[0], err_pipe[0], output == Output::slow_nonblocking_pipe, &run.out, &run.err,
            deadline, pid);
  run.status = status_of(pid);
  drop_filler(&run.out, filled);
  return run;
}

}  // namespace

RunResult run_argcalc(const std::vector<std::string>& words) {
  return run_child(kArgcalcPath, words, RunOptions{});
}

RunResult run_argcalc_with(const std::vector<std::string>& words, const RunOptions& options) {
  return run_child(kArgcalcPath, words, options);
}

std::string math_reference(const std::string& function, const std::string& argument) {
  RunResult run = run_child(kMathReferencePath, {function, argument}, RunOptions{});
  if (run.status != 0 || run.out.empty()) throw std::runtime_error("math_reference failed");
  return run.out;
}

bool has_stack_reservation() {
  return kStackReservationPath[0] != '\0';
}

size_t stack_reservation(size_t levels) {
  if (!has_stack_reservation()) throw std::logic_error("no stack_reservation program was built");
  RunResult run = run_child(kStackReservationPath, {std::to_string(levels)}, RunOptions{});
  if (run.status != 0 || run.out.empty() || run.out.back() != '\n') {
    throw std::runtime_error("stack_reservation failed");
  }
  return static_cast<size_t>(std::stoull(run.out));
}

size_t argument_room() {
  // Wine adds the program's path, a space before each word and quotes around
  // a word that is empty or holds a space: room is left for a few of those.
  constexpr size_t kWindowsCommandLine = 32767;
  if (kWindowsProgram) return kWindowsCommandLine - std::strlen(kArgcalcPath) - 64;
  return static_cast<size_t>(-1);
}

size_t fitting(size_t count, size_t each, size_t fixed) {
  size_t room = argument_room();
  if (fixed >= room) return 0;
  return std::min(count, (room - fixed) / each);
}

bool runs_emulated() {
  return kEmulator[0] != nullptr;
}

void PrintTo(const CliCase& c, std::ostream* os) {
  *os << c.name << " {";
  for (const std::string& w : c.words) *os << " \"" << w << "\"";
  *os << " }";
}

std::vector<std::string> as_words(const std::string& text) {
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size(); i += 100000) words.push_back(text.substr(i, 100000));
  return words;
}

// By doubling: a few long appends, not one for each piece, so that every
// test process makes the tables' megabytes of input quickly, unoptimised
// builds too.
std::string repeat(const std::string& piece, size_t count) {
  std::string s;
  s.reserve(piece.size() * count);
  std::string run = piece;
  for (size_t left = count; left > 0; left /= 2) {
    if (left % 2 == 1) s += run;
    if (left > 1) run += run;
  }
  return s;
}

void expect_run(const CliCase& c) {
  RunResult run = run_argcalc(c.words);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, "");
}

std::string syntax_report(const std::string& echo, size_t column) {
  if (column <= 16) return echo + "\n" + std::string(column, ' ') + "^--- syntax error\n";
  return echo + "\n" + std::string(column - 16, ' ') + "syntax error ---^\n";
}

std::string unknown_name_report(const std::string& name) {
  return "'" + name + "': unknown function\n";
}
