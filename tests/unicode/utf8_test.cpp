// UTF-8 both ways: every length of sequence, each way bytes can fail to be UTF-8, surrogate
// pairs and lone surrogates, texts long enough to leave the stack buffer, and a cut end.
#include "unicode/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text and its UTF-8 bytes, each way round; long enough to pass the fast ASCII runs.
TEST(Utf8, ConvertsEveryLengthOfSequenceBothWays) {
  const struct {
    std::u16string_view text;
    std::string_view utf8;
  } cases[] = {
      {u"", ""},
      {u"2+3*4 = 14, plain ASCII", "2+3*4 = 14, plain ASCII"},
      {u"\u007f\u0080", "\x7F\xC2\x80"},
      {u"Gr\u00f6\u00dfe \u07ff",
       "Gr\xC3\xB6\xC3\x9F"
       "e \xDF\xBF"},
      {u"\u0800\u20ac\uffff", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
      {u"\U00010000 \U0001F600 \U0010FFFF", "\xF0\x90\x80\x80 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
      {std::u16string_view(u"\ufeff\0x", 3), std::string_view("\xEF\xBB\xBF\0x", 5)},
  };
  for (const auto& c : cases) {
    // Appended to what the strings held, after a run longer than the stack buffer.
    const std::string prefix(301, 'a');
    const std::u16string prefix16(301, u'a');
    std::string utf8;
    AppendUtf8FromUtf16(c.text, utf8);
    EXPECT_EQ(utf8, c.utf8);
    std::u16string text;
    EXPECT_TRUE(AppendUtf16FromUtf8(c.utf8, text)) << c.utf8;
    EXPECT_EQ(text, c.text) << c.utf8;
    std::string longUtf8 = prefix;
    AppendUtf8FromUtf16(prefix16, longUtf8);
    AppendUtf8FromUtf16(c.text, longUtf8);
    std::string expected = prefix;
    expected += prefix;
    expected += c.utf8;
    EXPECT_EQ(longUtf8, expected);
    std::u16string longText = prefix16;
    EXPECT_TRUE(AppendUtf16FromUtf8(expected, longText));
    std::u16string expected16 = prefix16;
    expected16 += prefix16;
    expected16 += prefix16;
    expected16 += c.text;
    EXPECT_EQ(longText, expected16);
  }
}

TEST(Utf8, RefusesWhatIsNotUtf8) {
  const std::string_view faults[] = {
      "\x80",              // a trail byte alone
      "a\xBF",             // another
      "\xC0\xAF",          // an overlong '/'
      "\xC1\xBF",          // an overlong U+007F
      "\xE0\x80\xAF",      // an overlong in three bytes
      "\xF0\x80\x80\xAF",  // and in four
      "\xED\xA0\x80",      // a high surrogate
      "\xED\xBF\xBF",      // a low one
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF5\x80\x80\x80",  // a lead byte that begins nothing
      "\xFF",              // another
      "\xC3",              // cut short
      "\xE2\x82",          // cut short
      "\xE2\x28\xAC",      // a trail that is not one
      "\xC3(",             // another
  };
  for (const std::string_view fault : faults) {
    std::u16string text;
    EXPECT_FALSE(AppendUtf16FromUtf8(fault, text)) << fault;
    std::string longFault(300, 'x');
    longFault += fault;
    std::u16string longText;
    EXPECT_FALSE(AppendUtf16FromUtf8(longFault, longText));
  }
}

TEST(Utf8, ALoneSurrogateBecomesTheReplacementCharacter) {
  const struct {
    std::u16string text;
    std::string_view utf8;
  } cases[] = {
      {std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD"},
      {std::u16string{char16_t(0xDE00), u'x'}, "\xEF\xBF\xBDx"},
      {std::u16string{u'x', char16_t(0xD83D), u'x'}, "x\xEF\xBF\xBDx"},
      // A low surrogate before its high one is two lone ones.
      {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string utf8;
    AppendUtf8FromUtf16(c.text, utf8);
    EXPECT_EQ(utf8, c.utf8);
    std::string one;
    for (std::size_t i = 0; i < c.text.size();) AppendUtf8(NextCodePoint(c.text, i), one);
    EXPECT_EQ(one, c.utf8);
  }
}

TEST(Utf16, NextCodePointJoinsPairsOnly) {
  const std::u16string text{u'a', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xD83D), u'b'};
  std::size_t i = 0;
  EXPECT_EQ(NextCodePoint(text, i), U'a');
  EXPECT_EQ(NextCodePoint(text, i), U'\U0001F600');
  EXPECT_EQ(i, 3u);
  EXPECT_EQ(NextCodePoint(text, i), char32_t(0xD83D));
  EXPECT_TRUE(IsSurrogate(0xD83D));
  EXPECT_EQ(NextCodePoint(text, i), U'b');
  EXPECT_EQ(i, text.size());
}

TEST(Utf8, LengthUncutDropsOnlyALastSequenceCutShort) {
  const struct {
    std::string_view text;
    std::size_t nUncut;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xC3\xB6", 4},
      {"ab\xC3", 2},
      {"ab\xE2\x82", 2},
      {"ab\xF0\x9F\x98", 2},
      {"ab\xF0\x9F\x98\x80", 6},
      {"ab\x80", 3},  // no sequence: the decoder refuses it
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8LengthUncut(c.text), c.nUncut) << c.text;
}

}  // namespace
