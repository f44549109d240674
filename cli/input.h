// Reading: standard input in chunks of whole lines.
#pragma once

#include <cstddef>
#include <string>

// Standard input, read in chunks of whole lines. Each byte is searched for a line end
// once, when it is read: a pipe hands over a few KiB a read, and a long line costs
// through a pipe what it costs from a file. A UTF-8 byte order mark at the start is
// skipped.
class CInput {
 public:
  // Reads whole lines into lines, each ending with a LF, at least nWant bytes of them
  // unless the input ends first (0: as soon as a line is whole). A last line without a
  // line end gets one. False when the input has ended and every line was taken.
  // Whatever lines held before goes; its memory is used again.
  bool ReadLines(std::size_t nWant, std::string& lines);
  // Whether the input has ended and every line was taken.
  bool Ended() const { return m_bEnd && m_nSize == 0; }
  // The reason a read failed, or 0.
  int ReadError() const { return m_nReadError; }

 private:
  void ReadOnce();
  void SkipByteOrderMark();

  // The first m_nSize bytes are read and not yet taken; the rest is room for the
  // next read, so that it is not cleared before each read. Those before m_nLinesEnd
  // are whole lines.
  std::string m_strRead;
  std::size_t m_nSize = 0, m_nLinesEnd = 0;
  bool m_bMarkChecked = false;
  bool m_bEnd = false;
  int m_nReadError = 0;
};
