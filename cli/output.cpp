// Writing: standard output, the messages on standard error, and the exit status.
#include "cli/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// Writes bytes to file descriptors and turns what went wrong into a message and an exit status.
// WriteAll loops until the data is gone or a write fails. COutput keeps the errno of its first
// failure and skips later writes, so callers can go on writing and let ExitStatus report once at
// the end. Failures on standard error are ignored.
void WriteAll(int fd, std::string_view data, bool& bFailed) {
  while (!data.empty() && !bFailed) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of nothing sets no errno, and COutput::Write would then keep a stale reason, or 0,
      // which reads as success.
      if (n == 0) errno = EIO;
      bFailed = true;
      return;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Complain(std::string_view message) {
  std::string line = "tallo-eval: ";
  line += message;
  line += '\n';
  bool bIgnored = false;
  WriteAll(STDERR_FILENO, line, bIgnored);
}

void COutput::Write(std::string_view text) {
  if (m_nError != 0) return;
  bool bFailed = false;
  WriteAll(STDOUT_FILENO, text, bFailed);
  if (bFailed) m_nError = errno;
}

void WriteBadItems(std::span<const SBadItem> items, std::size_t nOffset) {
  for (const auto& item : items) {
    char message[96];
    const int nLength =
        std::snprintf(message, sizeof message, "tallo-eval: %.*s %zu: not valid UTF-8\n",
                      static_cast<int>(item.kind.size()), item.kind.data(), item.n + nOffset);
    if (nLength <= 0) continue;
    bool bIgnored = false;
    // snprintf returns the length the whole message needs, even when it was cut; the buffer holds
    // at most 95 characters before its terminating zero.
    WriteAll(
        STDERR_FILENO,
        std::string_view(message, std::min(sizeof message - 1, static_cast<std::size_t>(nLength))),
        bIgnored);
  }
}

int ExitStatus(bool bBadInput, int nReadError, const COutput& output) {
  // A read error is told first and hides a write error: one message at most.
  if (nReadError != 0) {
    Complain(std::string("cannot read the input: ") + std::strerror(nReadError));
    return 1;
  }
  if (output.Error() != 0) {
    Complain(std::string("write error: ") + std::strerror(output.Error()));
    return 1;
  }
  return bBadInput ? 1 : 0;
}

int WriteText(std::string_view text) {
  COutput output;
  output.Write(text);
  return ExitStatus(false, 0, output);
}
