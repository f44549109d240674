// A file's coding decided from its bytes: each reading, the order in which they are tried,
// and a file read only up to a limit.
#include "files/file_coding.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/file_bytes.h"

namespace {

// A view of the string's own storage, not a copy: the string must outlive the span. A temporary
// passed here lasts until the end of the full expression, long enough for a decode in the same
// statement.
std::span<const unsigned char> Bytes(const std::string& str) {
  return {reinterpret_cast<const unsigned char*>(str.data()), str.size()};
}

TEST(FileCoding, EachFileIsReadInTheFirstCodingThatFits) {
  // The order matters where bytes fit more than one coding. "12+3", a zero and "+10" are eight
  // bytes, which as UTF-16LE would be 3231, 332B, 2B00 and 3031, all with a high byte set, so
  // UTF-8 wins. Text whose units mostly have a zero high byte goes to UTF-16LE, though it is valid
  // UTF-8 too.
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
    FileCoding coding;
  } cases[] = {
      {"the mark FF FE", kMark + Utf16Le(u"2+3\u03C0"), u"2+3\u03C0", FileCoding::Utf16Le},
      {"the mark alone", kMark, u"", FileCoding::Utf16Le},
      {"after the mark a lone surrogate is still its text", kMark + "\x3D\xD8",
       std::u16string(1, char16_t(0xD83D)), FileCoding::Utf16Le},
      {"the mark and a last odd byte, dropped here", kMark + Utf16Le(u"4") + "5", u"4",
       FileCoding::Utf16Le},
      {"empty", "", u"", FileCoding::Utf8},
      {"ASCII", "12*12", u"12*12", FileCoding::Utf8},
      {"one byte", "7", u"7", FileCoding::Utf8},
      {"UTF-8 with its mark", "\xEF\xBB\xBF\xCF\x80*2", u"\u03C0*2", FileCoding::Utf8},
      {"UTF-8 of every length", "\xCF\x80+\xE2\x82\xAC+\xF0\x9D\x93\x90",
       u"\u03C0+\u20AC+\U0001D4D0", FileCoding::Utf8},
      {"UTF-16LE without its mark", Utf16Le(u"g\r\n9.81\r\n\r\n"), u"g\r\n9.81\r\n\r\n",
       FileCoding::Utf16LeNoMark},
      {"UTF-16LE without its mark, a pair in it", Utf16Le(u"\U0001F600+1"), u"\U0001F600+1",
       FileCoding::Utf16LeNoMark},
      {"UTF-8 with a zero byte, too odd for UTF-16LE", std::string("12+3\0+100", 9),
       std::u16string(u"12+3\0+100", 9), FileCoding::Utf8},
      {"UTF-8 with a zero byte, its units mostly high", std::string("12+3\0+10", 8),
       std::u16string(u"12+3\0+10", 8), FileCoding::Utf8},
      {"Latin-1, an odd count", "pi\r\n3.14\xE9\r\n", u"pi\r\n3.14\u00E9\r\n", FileCoding::Latin1},
      {"Latin-1, an even count: its first two bytes kept", "x\xE9", u"x\u00E9", FileCoding::Latin1},
      {"an overlong form is no UTF-8", "\xC0\xAF", u"\u00C0\u00AF", FileCoding::Latin1},
      {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", u"\u00ED\u00A0\u0080",
       FileCoding::Latin1},
      {"a sequence cut short is no UTF-8", "ab\xE2\x82", u"ab\u00E2\u0082", FileCoding::Latin1},
      {"UTF-16LE without its mark with a lone surrogate is not plausible",
       std::string("\x00\xD8\x32\x00", 4), std::u16string(u"\u0000\u00D8\u0032\u0000", 4),
       FileCoding::Latin1},
      {"the mark of UTF-16BE is no mark of ours", std::string("\xFE\xFF\x00\x32", 4),
       std::u16string(u"\u00FE\u00FF\u0000\u0032", 4), FileCoding::Latin1},
  };
  for (const auto& c : cases) {
    // The last argument, false, says that the bytes are the whole file. An unfinished sequence at
    // the end then speaks against UTF-8, so "ab" with E2 82 becomes four Latin-1 characters.
    const FileText text = DecodeFileText(Bytes(c.strBytes), LoneByte::Dropped, false);
    EXPECT_EQ(text.strText, c.strText) << c.pszWhat;
    EXPECT_EQ(text.coding, c.coding) << c.pszWhat;
    // The two codings with outside evidence or a strict form count as exact; UTF-16LE without its
    // mark and Latin-1 are guesses.
    EXPECT_EQ(IsExactCoding(text.coding),
              c.coding == FileCoding::Utf16Le || c.coding == FileCoding::Utf8)
        << c.pszWhat;
  }
}

TEST(FileCoding, AFileReadUpToALimitLosesOnlyWhatTheLimitCuts) {
  // Here an incomplete end is the limit's doing and must not change the coding. In the last case
  // six of eight bytes remain, 31 00 2B 00 3D D8: the high surrogate has lost its partner and is
  // dropped, leaving "1+". The first case asks for LowByte, yet its "3" is dropped, as its high
  // byte may lie beyond the limit.
  const struct {
    const char* pszWhat;
    std::string strBytes;
    LoneByte loneByte;
    std::u16string strText;
    FileCoding coding;
  } cases[] = {
      {"the mark, a unit cut in half", kMark + Utf16Le(u"12") + "3", LoneByte::LowByte, u"12",
       FileCoding::Utf16Le},
      {"UTF-8, a sequence cut short", "ab\xE2\x82", LoneByte::Dropped, u"ab", FileCoding::Utf8},
      {"UTF-16LE without its mark, an odd count", Utf16Le(u"1+2") + "+", LoneByte::Dropped, u"1+2",
       FileCoding::Utf16LeNoMark},
      {"UTF-16LE without its mark, a pair cut", Utf16Le(u"1+\U0001F600").substr(0, 6),
       LoneByte::Dropped, u"1+", FileCoding::Utf16LeNoMark},
  };
  for (const auto& c : cases) {
    // With true, the bytes "ab" and E2 82 that the test above reads as Latin-1 stay UTF-8 and lose
    // just the unfinished sequence.
    const FileText text = DecodeFileText(Bytes(c.strBytes), c.loneByte, true);
    EXPECT_EQ(text.strText, c.strText) << c.pszWhat;
    EXPECT_EQ(text.coding, c.coding) << c.pszWhat;
  }
  // Not cut, the odd byte after the mark is a unit's low byte where the format says so.
  EXPECT_EQ(DecodeFileText(Bytes(kMark + Utf16Le(u"12") + "3"), LoneByte::LowByte, false).strText,
            u"123");
}

}  // namespace
