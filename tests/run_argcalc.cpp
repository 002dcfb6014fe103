#include "run_argcalc.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

void read_both(int out_fd, int err_fd, std::string* out, std::string* err) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {out, err};
  int open_count = 2;
  char buffer[65536];
  while (open_count > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

// Runs `tool` (a program and its options, or nothing) with the argcalc
// executable and `words` after it.
RunResult run_child(const std::vector<std::string>& tool, const std::vector<std::string>& words,
                    const char* stdout_path, const rlim_t* stack_limit) {
  std::vector<char*> argv;
  for (const std::string& w : tool) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(const_cast<char*>(tool.empty() ? "argcalc" : ARGCALC_PATH));
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  const char* program = tool.empty() ? ARGCALC_PATH : argv[0];

  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (stack_limit != nullptr) {
      rlimit limit{*stack_limit, *stack_limit};
      if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(125);
    }
    if (stdout_path != nullptr) {
      int fd = open(stdout_path, O_WRONLY);
      if (fd < 0) _exit(126);
      dup2(fd, STDOUT_FILENO);
    } else {
      dup2(out_pipe[1], STDOUT_FILENO);
    }
    dup2(err_pipe[1], STDERR_FILENO);
    close(out_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[0]);
    close(err_pipe[1]);
    execv(program, argv.data());
    const char* reason = strerror(errno);
    if (write(STDERR_FILENO, reason, strlen(reason)) < 0) _exit(127);
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  RunResult run;
  read_both(out_pipe[0], err_pipe[0], &run.out, &run.err);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return run;
}

}  // namespace

RunResult run_argcalc(const std::vector<std::string>& words) {
  return run_child({}, words, nullptr, nullptr);
}

RunResult run_argcalc_to(const std::vector<std::string>& words, const char* stdout_path) {
  return run_child({}, words, stdout_path, nullptr);
}

RunResult run_argcalc_with_stack(const std::vector<std::string>& words, rlim_t stack_limit) {
  return run_child({}, words, nullptr, &stack_limit);
}

RunResult run_argcalc_under(const std::vector<std::string>& tool,
                            const std::vector<std::string>& words) {
  return run_child(tool, words, nullptr, nullptr);
}

void PrintTo(const CliCase& c, std::ostream* os) {
  *os << c.name << " {";
  for (const std::string& w : c.words) *os << " \"" << w << "\"";
  *os << " }";
}

std::string cli_case_name(const testing::TestParamInfo<CliCase>& info) {
  return info.param.name;
}

std::string repeat(const std::string& piece, size_t count) {
  std::string s;
  s.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) s += piece;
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
