// Writing: standard output, the messages on standard error, and the exit status.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Writes data whole to fd; on failure sets bFailed and keeps the reason in errno.
void WriteAll(int fd, std::string_view data, bool& bFailed);

// Tells standard error "tallo-eval: message".
void Complain(std::string_view message);

// Writes standard output whole, remembering the first failure.
class COutput {
 public:
  void Write(std::string_view text);
  // The reason the output failed, or 0.
  int Error() const { return m_nError; }

 private:
  int m_nError = 0;
};

// An expression that was not valid UTF-8: the nth of its kind ("line", "expression").
struct SBadItem {
  std::string_view kind;
  std::size_t n;
};

// Tells standard error of each bad item, its number raised by nOffset. Takes no memory:
// it may be told when memory has run out.
void WriteBadItems(std::span<const SBadItem> items, std::size_t nOffset);

// Tells what went wrong, if anything, and returns the exit status: 1 when the input
// could not be read (nReadError, or 0), the output could not be written or bBadInput.
int ExitStatus(bool bBadInput, int nReadError, const COutput& output);

// Writes text to standard output; returns the exit status.
int WriteText(std::string_view text);
