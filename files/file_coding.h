// The coding of a file that Tallo reads, decided from its bytes, and the text it gives.
//
// Tallo writes UTF-16LE after the mark FF FE; a text editor may have written UTF-8 (with or
// without its mark EF BB BF), UTF-16LE without the mark, or an 8-bit coding. The readings
// are tried in this order, and the first that fits the bytes is taken:
//   1. the mark FF FE: UTF-16LE, the mark skipped;
//   2. valid UTF-8 without a zero byte;
//   3. UTF-16LE without a mark, when it is plausible: an even number of bytes, no lone
//      surrogate, and at least half of the characters below U+0100, as text of names, digits and
//      line ends is (an 8-bit text has nearly no zero byte, so it is never taken for one);
//   4. valid UTF-8 with a zero byte;
//   5. Latin-1, each byte one character: the only reading left, which always fits.
// The first two and the fourth are the file's own coding, read exactly; the third and the
// fifth are guesses, which the user is told of, and which are never saved over without a copy.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class FileCoding {
  Utf16Le,        // after its mark
  Utf8,           // with or without its mark
  Utf16LeNoMark,  // a guess
  Latin1,         // a guess
};

// True when the reading is the file's own coding, not a guess.
bool IsExactCoding(FileCoding coding);

// The coding's name for a message: "UTF-16LE", "UTF-8", "UTF-16LE without its mark", "Latin-1".
std::string_view CodingName(FileCoding coding);

// What a last byte without a partner in UTF-16LE after the mark stands for.
enum class LoneByte {
  Dropped,  // nothing: a unit that the file holds only half of
  LowByte,  // the low byte of a unit whose high byte is zero
};

struct FileText {
  std::u16string strText;  // zero units included
  FileCoding coding = FileCoding::Utf16Le;
};

// The text of a file of these bytes, in the first reading that fits. With bCut the bytes are
// only the start of the file: a last sequence or unit cut short is dropped, and the count of
// bytes is not held against UTF-16LE.
FileText DecodeFileText(std::span<const unsigned char> bytes, LoneByte loneByte, bool bCut);
