// Reading and formatting number texts: the C library's conversions, locale-free.
#include "evaluator/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// FormatFixed returns the length it wrote, which bounds the string; no terminator is relied on.
std::string Fixed(double value, int decimals) {
  char buffer[FIXED_TEXT_CAPACITY];
  return std::string(buffer, FormatFixed(value, decimals, buffer));
}

// With a given precision std::to_chars rounds the exact binary value, as printf does, which makes
// it the measure for FormatFixed.
std::string Reference(double value, int decimals) {
  char buffer[FIXED_TEXT_CAPACITY];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// Reading stops at the first unit that does not continue the number, so "1.2.3" gives 1.2, and a
// text without digits gives 0. The values are compared exactly, without a tolerance.
TEST(ReadNumber, ReadsLikeTheCLibraryConversion) {
  const struct {
    std::u16string_view text;
    double value;
  } cases[] = {
      {u"12", 12},
      {u"-5)", -5},
      {u"2.5)", 2.5},
      {u"-.5", -0.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"", 0},
      {u"-", 0},
      {u".", 0},
      {u"5#", 5},
      {u" \t7", 7},
      {u"+3", 3},
      {u"-\t5", 0},
      {u"1.2.3", 1.2},
      {u"0.333333333333", 0.333333333333},
      {u"12.000000000000", 12},
      {u"99999999999999999999", 1e20},
      {u"0.1", 0.1},
      {u"123456789012345678.5", 123456789012345678.5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadNumber(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  // -0.0 equals 0.0 in a comparison, so only the sign bit tells them apart: "-0" keeps its sign, a
  // lone "-" does not.
  EXPECT_TRUE(std::signbit(ReadNumber(u"-0")));
  EXPECT_FALSE(std::signbit(ReadNumber(u"-")));
}

TEST(ReadNumber, ReadsRunsOfAnyLength) {
  // 400 nines exceed the largest double, about 1.8 * 10^308, and 10^-401 below lies under the
  // smallest, so they become infinity and zero.
  EXPECT_EQ(ReadNumber(std::u16string(400, u'9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber(u"-" + std::u16string(400, u'9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber(u"0." + std::u16string(400, u'0') + u"1"), 0.0);
  const std::u16string longOne = u"1" + std::u16string(254, u'0');
  EXPECT_EQ(ReadNumber(longOne), 1e254);
}

// Exact ties go to the even digit: 0.5 gives 0, while 1.5 and 2.5 both give 2. A negative value
// that rounds to zero keeps its minus.
TEST(FormatFixed, WritesWhatPrintfWrites) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {14, 12, "14.000000000000"},
      {-3, 12, "-3.000000000000"},
      {-0.0, 12, "-0.000000000000"},
      {1.0 / 3, 12, "0.333333333333"},
      {2.5e-11, 10, "0.0000000000"},
      {-2.5e-11, 10, "-0.0000000000"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {1e18, 12, "1000000000000000000.000000000000"},
      {1e20, 10, "100000000000000000000.0000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, AgreesWithTheLibraryOnRandomValues) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> exponent(-20, 19);
  for (int i = 0; i < 200000; ++i) {
    double value = std::pow(10.0, exponent(random));
    if (i % 2) value = -value;
    if (i % 7 == 0) value = std::round(value * 4096) / 4096;  // exact ties
    // 1/2048 is 0.00048828125, 11 decimals ending in 5, so an odd multiple lies exactly halfway
    // when 10 decimals are kept.
    if (i % 7 == 1) value = std::round(value * 2048) / 2048;  // ties at the 10th decimal
    for (const int decimals : {10, 12})
      ASSERT_EQ(Fixed(value, decimals), Reference(value, decimals)) << value;
  }
}

TEST(FormatFixed, RoundsValuesNextToATieByTheirExactValue) {
  // The double nearest to a decimal that ends in 5 one place beyond the decimals kept
  // lies just above or just below the tie.
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const int decimals = i % 2 ? 12 : 10;
    // The size of the integer part sets how close to the tie the double falls: neighbouring
    // doubles are about 1.8 * 10^-15 apart near 9, but about 1.5 * 10^-8 near 99999999.
    std::string text = std::to_string(random() % (i % 3 == 0 ? 10 : 100000000)) + ".";
    for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
    text += '5';
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    ASSERT_EQ(Fixed(value, decimals), Reference(value, decimals)) << text;
    char16_t written[FIXED_TEXT_CAPACITY];
    // The view takes the buffer's address and the returned length, so the text is complete before
    // ReadNumber looks at it. ReadBackFixed must give the same double without the caller writing a
    // text.
    const double expected =
        ReadNumber(std::u16string_view(written, FormatFixed(value, 12, written)));
    ASSERT_EQ(ReadBackFixed(value, 12), expected) << text;
  }
}

TEST(ReadBackFixed, ReadsAsTheWrittenTextReads) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> exponent(-14, 18.5);
  for (int i = 0; i < 400000; ++i) {
    double value = std::pow(10.0, exponent(random));
    if (i % 2) value = -value;
    if (i % 5 == 0) value = std::round(value * 4096) / 4096;
    if (i % 5 == 1) value = std::round(value * 8192) / 8192;  // ties at the 12th decimal
    // 1/8192 has 13 decimals ending in 5, a tie at 12. One step towards zero leaves the tie by the
    // least a double can, so it must round down in magnitude.
    if (i % 5 == 2) value = std::nextafter(std::round(value * 8192) / 8192, 0.0);
    // The engine keeps 12 decimals; the others check the magnitudes from which a
    // value reads back as itself.
    for (const int decimals : {12, i % 18}) {
      char16_t text[FIXED_TEXT_CAPACITY];
      const double expected =
          ReadNumber(std::u16string_view(text, FormatFixed(value, decimals, text)));
      const double read = ReadBackFixed(value, decimals);
      // The sign bit is compared as well because == takes -0.0 for 0.0: -10^-14 with 12 decimals
      // is written as a negative zero and must read back as one.
      ASSERT_TRUE(read == expected && std::signbit(read) == std::signbit(expected))
          << value << " with " << decimals << " decimals";
    }
  }
}

}  // namespace
