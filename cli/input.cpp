// Reading: standard input in chunks of whole lines.
#include "cli/input.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// The most one read asks for.
constexpr std::size_t READ_SIZE = 1 << 15;
// What some editors put at the start of a UTF-8 file; it is no part of the first line.
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

}  // namespace

bool CInput::ReadLines(std::size_t nWant, std::string& lines) {
  while (!m_bEnd && (m_nLinesEnd == 0 || m_nSize < nWant)) ReadOnce();
  if (m_bEnd && m_nSize > m_nLinesEnd) {
    m_strRead.resize(m_nSize);
    m_strRead += '\n';
    m_nLinesEnd = ++m_nSize;
  }
  // The lines are handed over without being copied; the bytes after them stay for
  // the next chunk, in what lines held.
  lines.swap(m_strRead);
  m_strRead.assign(lines, m_nLinesEnd, m_nSize - m_nLinesEnd);
  lines.resize(m_nLinesEnd);
  m_nSize = m_strRead.size();
  m_nLinesEnd = 0;
  return !lines.empty();
}

void CInput::ReadOnce() {
  if (m_strRead.size() < m_nSize + READ_SIZE) m_strRead.resize(m_nSize + READ_SIZE);
  ssize_t nRead;
  do {
    nRead = ::read(STDIN_FILENO, m_strRead.data() + m_nSize, READ_SIZE);
  } while (nRead < 0 && errno == EINTR);
  // A failed read ends the input too; what was read before it is still answered.
  if (nRead <= 0) {
    if (nRead < 0) m_nReadError = errno;
    m_bEnd = true;
    return;
  }
  const std::size_t nSearched = m_nSize;
  m_nSize += static_cast<std::size_t>(nRead);
  if (const void* lf = ::memrchr(m_strRead.data() + nSearched, '\n', m_nSize - nSearched))
    m_nLinesEnd = static_cast<std::size_t>(static_cast<const char*>(lf) - m_strRead.data()) + 1;
  SkipByteOrderMark();
}

void CInput::SkipByteOrderMark() {
  if (m_bMarkChecked) return;
  const std::string_view read(m_strRead.data(), m_nSize);
  // A read may bring only the mark's first bytes.
  if (read.size() < UTF8_BYTE_ORDER_MARK.size() && UTF8_BYTE_ORDER_MARK.starts_with(read)) return;
  m_bMarkChecked = true;
  if (read.starts_with(UTF8_BYTE_ORDER_MARK)) {
    m_strRead.erase(0, UTF8_BYTE_ORDER_MARK.size());
    m_nSize -= UTF8_BYTE_ORDER_MARK.size();
    if (m_nLinesEnd != 0) m_nLinesEnd -= UTF8_BYTE_ORDER_MARK.size();
  }
}
