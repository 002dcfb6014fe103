// The Windows program's writes as the handle receives them: into a
// message-mode pipe, where each WriteFile is one message and each read
// returns one, the bytes given to write_all leave in one write, so that a
// result line reaches a reader whole, as on other systems (where the
// fault-injection tests show it). And a standard output that names no
// object is reported in the words other systems use for a closed descriptor,
// one that refuses writes for another reason as an input/output error.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/raw_write.hpp"
#include "output/stdout_buffer.hpp"

namespace {

constexpr DWORD kPipeBuffer = 1 << 20;

// A message-mode pipe in place of a standard stream for as long as it lives.
class MessagePipe {
 public:
  explicit MessagePipe(DWORD stream) : stream_(stream) {
    std::wstring name = L"\\\\.\\pipe\\argcalc-write-all-" + std::to_wstring(GetCurrentProcessId()) +
                        L"-" + std::to_wstring(stream);
    server_ = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                               PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 0,
                               kPipeBuffer, 0, nullptr);
    client_ = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (!ConnectNamedPipe(server_, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
      CloseHandle(client_);
      client_ = INVALID_HANDLE_VALUE;
    }
    saved_ = GetStdHandle(stream_);
    SetStdHandle(stream_, client_);
  }
  ~MessagePipe() {
    SetStdHandle(stream_, saved_);
    CloseHandle(client_);
    CloseHandle(server_);
  }
  bool open() const { return server_ != INVALID_HANDLE_VALUE && client_ != INVALID_HANDLE_VALUE; }

  // Every message written so far, each as one read returned it.
  std::vector<std::string> messages() {
    std::vector<std::string> all;
    std::string buffer(kPipeBuffer, '\0');
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(server_, nullptr, 0, nullptr, &available, nullptr) || available == 0) {
        return all;
      }
      DWORD n = 0;
      if (!ReadFile(server_, buffer.data(), kPipeBuffer, &n, nullptr)) return all;
      all.push_back(buffer.substr(0, n));
    }
  }

 private:
  DWORD stream_;
  HANDLE server_ = INVALID_HANDLE_VALUE;
  HANDLE client_ = INVALID_HANDLE_VALUE;
  HANDLE saved_ = nullptr;
};

const std::string kFactorial170 =
    "7257415615307994045399635715589591467896184117242257803405544211755693246215271577444614997868"
    "0776400131841762719858268015977432472479790779953366194299806857932857680533608861121498254370"
    "8135636569904328788461400278849069453046966175300780189696256372110461924235734873598688381498"
    "4039817295623520648167424\n";

TEST(WriteAll, LeavesInOneWriteOnWindows) {
  // A short line, the longest result line, and a full output buffer.
  const std::vector<std::string> texts = {"14\n", kFactorial170, std::string(65536, '7')};
  const struct {
    const char* name;
    int stream;
    DWORD handle;
  } kStreams[] = {{"standard output", argcalc::kStandardOutput, STD_OUTPUT_HANDLE},
                  {"standard error", argcalc::kStandardError, STD_ERROR_HANDLE}};
  for (const auto& s : kStreams) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(text.size()) + " bytes");
      MessagePipe pipe(s.handle);
      ASSERT_TRUE(pipe.open()) << "no message-mode pipe: error " << GetLastError();
      ASSERT_EQ(argcalc::write_all(s.stream, text.data(), text.size()), 0);
      std::vector<std::string> messages = pipe.messages();
      ASSERT_EQ(messages.size(), 1u) << "the bytes left in " << messages.size() << " writes";
      EXPECT_TRUE(messages[0] == text) << messages[0].size() << " bytes arrived";
    }
  }
}

// A process started without a standard output has none (GetStdHandle gives
// null); a handle value that a failed call returned names nothing either.
TEST(FinishOutput, StandardOutputOfNoObjectIsABadFileDescriptor) {
  const struct {
    const char* name;
    HANDLE handle;
  } kNoObject[] = {{"null", nullptr}, {"invalid", INVALID_HANDLE_VALUE}};
  for (const auto& o : kNoObject) {
    SCOPED_TRACE(std::string(o.name) + " standard output");
    MessagePipe err(STD_ERROR_HANDLE);
    ASSERT_TRUE(err.open()) << "no message-mode pipe: error " << GetLastError();
    HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, o.handle);
    argcalc::reset_output();
    argcalc::put_text("14\n", 3);
    int status = argcalc::finish_output(0);
    SetStdHandle(STD_OUTPUT_HANDLE, saved);
    argcalc::reset_output();
    std::string report;
    for (const std::string& m : err.messages()) report += m;
    EXPECT_EQ(report, "argcalc: write error: Bad file descriptor\n");
    EXPECT_EQ(status, 1);
  }
}

// The read end of a pipe takes no writes (ERROR_ACCESS_DENIED, which no
// other system's errno value matches): the output is lost all the same, and
// said so.
TEST(FinishOutput, OtherWriteErrorIsAnInputOutputError) {
  HANDLE read_end = nullptr, write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0)) << "no pipe: error " << GetLastError();
  MessagePipe err(STD_ERROR_HANDLE);
  ASSERT_TRUE(err.open()) << "no message-mode pipe: error " << GetLastError();
  HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, read_end);
  argcalc::reset_output();
  argcalc::put_text("14\n", 3);
  int status = argcalc::finish_output(0);
  SetStdHandle(STD_OUTPUT_HANDLE, saved);
  argcalc::reset_output();
  CloseHandle(read_end);
  CloseHandle(write_end);
  std::string report;
  for (const std::string& m : err.messages()) report += m;
  EXPECT_EQ(report, "argcalc: write error: Input/output error\n");
  EXPECT_EQ(status, 1);
}

}  // namespace
