// Programs and functions run as processes of their own, for the tests that watch them
// from outside: what a program writes, its exit status, and a time limit that fails the
// test instead of stopping the run.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

struct CRun {
  std::string strOut, strErr;
  int nStatus = -1;  // the exit status; -1 when a signal ended the program
};

struct CRunOptions {
  std::vector<std::string> args{};
  // Written to standard input from a thread while the output is read, so that input of
  // any size flows.
  std::string strInput{};
  // Standard input from this file instead.
  const char* pszInputPath = nullptr;
  // "NAME=VALUE" entries, added to the environment, or with bOnlyEnv the whole of it.
  std::vector<std::string> env{};
  bool bOnlyEnv = false;
  // For root: run as the user nobody, who owns nothing of the test's.
  bool bAsNobody = false;
  // A program that runs longer is killed.
  unsigned nSeconds = 60;
};

inline std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  ::close(fd);
  return text;
}

inline CRun RunProgram(const std::filesystem::path& program, const CRunOptions& options) {
  // A program may stop reading early: the writer below then sees EPIPE, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    if (options.pszInputPath != nullptr) ::dup2(::open(options.pszInputPath, O_RDONLY), in[0]);
    ::dup2(in[0], 0), ::dup2(out[1], 1), ::dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    if (options.bAsNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(126);
    ::alarm(options.nSeconds);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (options.bOnlyEnv) ::clearenv();
    for (const auto& entry : options.env) ::putenv(const_cast<char*>(entry.c_str()));
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]), ::close(out[1]), ::close(err[1]);
  std::thread writer([fd = in[1], &options] {
    const std::string& input = options.strInput;
    for (std::size_t done = 0; done < input.size();) {
      const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  CRun run;
  std::thread errorReader([&run, fd = err[0]] { run.strErr = ReadToEnd(fd); });
  run.strOut = ReadToEnd(out[0]);
  writer.join();
  errorReader.join();
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  run.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  return run;
}

// Runs fn in a child process that is killed when it does not finish within a few seconds,
// and expects it to finish and return true.
template <typename Fn>
void ExpectFinishes(Fn fn) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(5);
    ::_exit(fn() ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  ASSERT_TRUE(WIFEXITED(nStatus)) << "it hung";
  EXPECT_EQ(WEXITSTATUS(nStatus), 0);
}
