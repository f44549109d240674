// A paste read into Tallo's notation, under either decimal mark; the user's mark turned
// into the engine's point and back.
#include "evaluator/paste_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_test_support.h"

namespace {

struct PasteCase {
  std::u16string_view pasted;
  // What comes out with the point and with the comma as the user's mark.
  std::u16string_view point, comma;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << Printable(c.pasted); }

class ReadPastedTextCase : public ::testing::TestWithParam<PasteCase> {};

// Each row also proves that the text read once is read again as it is.
TEST_P(ReadPastedTextCase, WritesNumbersInTheUsersMark) {
  const PasteCase& c = GetParam();
  for (const auto& [mark, expected] :
       {std::pair{EDecimalMark::Point, c.point}, std::pair{EDecimalMark::Comma, c.comma}}) {
    const SCOPED_TRACE(mark == EDecimalMark::Point ? "point" : "comma");
    const SPasteReading reading = ReadPastedText(c.pasted, mark);
    EXPECT_EQ(Printable(reading.strText), Printable(expected));
    EXPECT_EQ(reading.bChanged, expected != c.pasted);
    const SPasteReading again = ReadPastedText(reading.strText, mark);
    EXPECT_EQ(Printable(again.strText), Printable(reading.strText));
    EXPECT_FALSE(again.bChanged);
  }
}

const PasteCase FORMS[] = {
    // Both marks: the last one is the decimal mark.
    {u"1,234.56", u"1234.56", u"1234,56"},
    {u"1.234,56", u"1234.56", u"1234,56"},
    {u"12,345,678.9*2", u"12345678.9*2", u"12345678,9*2"},
    // Blanks and apostrophes only group.
    {u"1 234,56", u"1234.56", u"1234,56"},
    {u"1\u00A0234,56", u"1234.56", u"1234,56"},
    {u"1\u202F234.56", u"1234.56", u"1234,56"},
    {u"1\u2009234,56", u"1234.56", u"1234,56"},
    {u"1'234.56", u"1234.56", u"1234,56"},
    {u"1\u2019234\u2019567", u"1234567", u"1234567"},
    {u"-1 234 567,5+2", u"-1234567.5+2", u"-1234567,5+2"},
    // A mark met twice groups, whichever the user's mark is.
    {u"1.234.567", u"1234567", u"1234567"},
    {u"1,234,567", u"1234567", u"1234567"},
    // Several numbers, each read on its own.
    {u"1,234.5 + 2,5", u"1234.5 + 2.5", u"1234,5 + 2,5"},
    {u"(1\u00A0000-1)/3", u"(1000-1)/3", u"(1000-1)/3"},
};
INSTANTIATE_TEST_SUITE_P(Forms, ReadPastedTextCase, ::testing::ValuesIn(FORMS));

// One mark after 1-3 digits and before exactly 3: the user's mark decides.
const PasteCase AMBIGUOUS[] = {
    {u"1,234", u"1234", u"1,234"},          {u"1.234", u"1.234", u"1234"},
    {u"12,345*2", u"12345*2", u"12,345*2"}, {u"123.456+1", u"123.456+1", u"123456+1"},
    {u"-1,234", u"-1234", u"-1,234"},
};
INSTANTIATE_TEST_SUITE_P(Ambiguous, ReadPastedTextCase, ::testing::ValuesIn(AMBIGUOUS));

// Any other lone mark is the decimal mark, written as the user's.
const PasteCase LONE_MARKS[] = {
    {u"3,5", u"3.5", u"3,5"},
    {u"3.5", u"3.5", u"3,5"},
    {u"1234,567", u"1234.567", u"1234,567"},
    {u"1234.5", u"1234.5", u"1234,5"},
    {u"12,3456", u"12.3456", u"12,3456"},
    {u"0,25^2", u"0.25^2", u"0,25^2"},
    {u",5", u".5", u",5"},
    {u"-.5", u"-.5", u"-,5"},
    {u"2*(,25)", u"2*(.25)", u"2*(,25)"},
};
INSTANTIATE_TEST_SUITE_P(LoneMarks, ReadPastedTextCase, ::testing::ValuesIn(LONE_MARKS));

// Under the point, a ',' inside a call's own parentheses is never a decimal mark: it
// separates arguments, which the engine refuses, instead of making one number of them.
const PasteCase CALLS[] = {
    {u"f(1,2)", u"f(1,2)", u"f(1,2)"},
    {u"log(8,2)", u"log(8,2)", u"log(8,2)"},
    {u"sqrt(2,25)", u"sqrt(2,25)", u"sqrt(2,25)"},
    {u"sqrt (2,25)", u"sqrt (2,25)", u"sqrt (2,25)"},
    {u"\u221A(2,25)", u"\u221A(2,25)", u"\u221A(2,25)"},
    {u"sqrt(,25)", u"sqrt(,25)", u"sqrt(,25)"},
    // Under the comma, a ',' is the user's own decimal mark everywhere.
    {u"round(2.567,2)", u"round(2.567,2)", u"round(2567,2)"},
    {u"sqrt(2.25)", u"sqrt(2.25)", u"sqrt(2,25)"},
    // It may still group.
    {u"log(1,234)", u"log(1234)", u"log(1,234)"},
    {u"sqrt(1,234,567.5)", u"sqrt(1234567.5)", u"sqrt(1234567,5)"},
    // Only the innermost parentheses count, and only while open.
    {u"sqrt((2,25))", u"sqrt((2.25))", u"sqrt((2,25))"},
    {u"sqrt(2)*(2,5)", u"sqrt(2)*(2.5)", u"sqrt(2)*(2,5)"},
    {u"abs(-3)+2,5", u"abs(-3)+2.5", u"abs(-3)+2,5"},
};
INSTANTIATE_TEST_SUITE_P(Calls, ReadPastedTextCase, ::testing::ValuesIn(CALLS));

// Runs that are no number as people write one stay whole, for the engine to refuse,
// and digits that belong to a name are no number.
const PasteCase NO_NUMBER[] = {
    {u"1,234,56", u"1,234,56", u"1,234,56"},
    {u"1.234.56", u"1.234.56", u"1.234.56"},
    {u"1.5.3", u"1.5.3", u"1.5.3"},
    {u"3,5,7", u"3,5,7", u"3,5,7"},
    {u"1,23,456", u"1,23,456", u"1,23,456"},
    {u"1,234.5.6", u"1,234.5.6", u"1,234.5.6"},
    {u"1 234 56", u"1 234 56", u"1 234 56"},
    {u"x2,5", u"x2,5", u"x2,5"},
    {u"a.5", u"a.5", u"a.5"},
    {u"a,234", u"a,234", u"a,234"},
};
INSTANTIATE_TEST_SUITE_P(NoNumber, ReadPastedTextCase, ::testing::ValuesIn(NO_NUMBER));

const PasteCase OPERATORS_AND_ENDS[] = {
    {u"7\u22123\u00D72\u00F74", u"7-3*2/4", u"7-3*2/4"},
    {u"7\u20133\u22C52\u22154", u"7-3*2/4", u"7-3*2/4"},
    {u"2\u00D71,5", u"2*1.5", u"2*1,5"},
    {u"2+3 =\n", u"2+3", u"2+3"},
    {u"2+3=\r\n", u"2+3", u"2+3"},
    {u"2+3\n=\t \n", u"2+3", u"2+3"},
    {u"1 234 =\u00A0", u"1234", u"1234"},
    {u"==", u"", u""},
};
INSTANTIATE_TEST_SUITE_P(OperatorsAndEnds, ReadPastedTextCase,
                         ::testing::ValuesIn(OPERATORS_AND_ENDS));

// Tallo's own notation needs nothing.
const PasteCase KEPT[] = {
    {u"", u"", u""},
    {u"2+3", u"2+3", u"2+3"},
    {u"sqrt(2)", u"sqrt(2)", u"sqrt(2)"},
    {u"2 + 3 * 4", u"2 + 3 * 4", u"2 + 3 * 4"},
    {u"(1+2)*3^2", u"(1+2)*3^2", u"(1+2)*3^2"},
    {u"2*pi-ans", u"2*pi-ans", u"2*pi-ans"},
    {u"50+10%", u"50+10%", u"50+10%"},
    {u"  2+3\n*4", u"  2+3\n*4", u"  2+3\n*4"},
    {u"x = 5!", u"x = 5!", u"x = 5!"},
    {u"1234567", u"1234567", u"1234567"},
    {u"\u00E9t\u00E9'3", u"\u00E9t\u00E9'3", u"\u00E9t\u00E9'3"},
};
INSTANTIATE_TEST_SUITE_P(Kept, ReadPastedTextCase, ::testing::ValuesIn(KEPT));

struct MarkCase {
  std::u16string_view text;
  std::u16string_view withComma;
};

// The user's comma to the engine's point and back; with the point nothing changes.
TEST(DecimalMark, WithPointReadsBothMarksUnderTheComma) {
  const MarkCase CASES[] = {
      {u"3,5+1.5", u"3.5+1.5"},
      {u"sqrt(2,25)", u"sqrt(2.25)"},
      {u"2+3", u"2+3"},
  };
  for (const MarkCase& c : CASES) {
    EXPECT_EQ(Printable(WithPoint(c.text, EDecimalMark::Comma)), Printable(c.withComma));
    EXPECT_EQ(Printable(WithPoint(c.text, EDecimalMark::Point)), Printable(c.text));
    std::string strText(c.text.begin(), c.text.end()), strOut = "held before";
    WithPoint(strText, EDecimalMark::Comma, strOut);
    EXPECT_EQ(strOut, std::string(c.withComma.begin(), c.withComma.end()));
    WithPoint(strText, EDecimalMark::Point, strOut);
    EXPECT_EQ(strOut, strText);
  }
}

TEST(DecimalMark, ShowMarkWritesTheResultWithTheUsersMark) {
  const MarkCase CASES[] = {
      {u"1.5", u"1,5"},     {u"-0.25", u"-0,25"},       {u"12", u"12"},
      {u"Error", u"Error"}, {u"Overflow", u"Overflow"},
  };
  for (const MarkCase& c : CASES) {
    EXPECT_EQ(Printable(WithMark(c.text, EDecimalMark::Comma)), Printable(c.withComma));
    EXPECT_EQ(Printable(WithMark(c.text, EDecimalMark::Point)), Printable(c.text));
    std::string strResult(c.text.begin(), c.text.end());
    ShowMark(strResult, EDecimalMark::Comma);
    EXPECT_EQ(strResult, std::string(c.withComma.begin(), c.withComma.end()));
    ShowMark(strResult, EDecimalMark::Point);
    EXPECT_EQ(strResult, std::string(c.withComma.begin(), c.withComma.end()));
  }
}

}  // namespace
