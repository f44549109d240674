// The keypad commands driven through the real keys: typing at the caret, the length
// limit, "Del", "C", "=" and the keys whose dialogs come later.
#include <vector>

#include "tests/app/keypad_fixture.h"

namespace {

// Taps the calculator's keys with real mouse clicks and checks what the field, the caret, the
// focus, the result line and the messages hold afterwards. The three parameterized suites share
// one pattern: a row gives the field's starting state, SetField applies it, Tap presses keys, and
// the outcome is compared with the rest of the row. The plain tests follow "C" and "=" through
// evaluation, errors and stored symbols. The fixture builds a new window for each test, so no row
// depends on another.
struct TypingCase {
  const char* pszName;
  QString strBefore;
  int nStart, nEnd;
  std::vector<int> aKeys;
  QString strAfter;
  int nCaret;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would dump the row's raw bytes.
void PrintTo(const TypingCase& c, std::ostream* pStream) { *pStream << c.pszName; }

class KeypadTypingTest : public KeypadTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeypadTypingTest, TypesAtTheCaretReplacingTheSelection) {
  const TypingCase& c = GetParam();
  SetField(c.strBefore, c.nStart, c.nEnd);
  // Tap also runs the event loop, so one key's characters are in the field before the next key is
  // clicked.
  for (const int nId : c.aKeys) Tap(nId);
  EXPECT_EQ(Field()->toPlainText(), c.strAfter);
  // Equal ends mean that no selection is left. In "OverASelection" the 7 replaces "23" of "123",
  // which gives "17" with the caret at 2.
  EXPECT_EQ(Selection(), std::make_pair(c.nCaret, c.nCaret));
  EXPECT_TRUE(Field()->hasFocus());
}

// The row's name becomes part of the test's name, so it must be unique within the suite and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadTypingTest,
    ::testing::Values(
        TypingCase{"OnePlusTwo", "", 0, 0, {IDC_KEY_1, IDC_KEY_PLUS, IDC_KEY_2}, "1+2", 3},
        TypingCase{"AtTheCaret", "1+2", 1, 1, {IDC_KEY_5}, "15+2", 2},
        TypingCase{"OverASelection", "123", 1, 3, {IDC_KEY_7}, "17", 2},
        // The name, never its digits, which would join a number before or after them.
        TypingCase{"Pi", "", 0, 0, {IDC_KEY_PI}, "pi", 2},
        TypingCase{"PiAfterADigit", "", 0, 0, {IDC_KEY_2, IDC_KEY_PI}, "2pi", 3},
        TypingCase{"PiTimesPi", "", 0, 0, {IDC_KEY_PI, IDC_KEY_MULTIPLY, IDC_KEY_PI}, "pi*pi", 5},
        TypingCase{"Square", "3", 1, 1, {IDC_KEY_SQUARE}, "3^2", 3},
        TypingCase{"Operators",
                   "",
                   0,
                   0,
                   {IDC_KEY_OPEN, IDC_KEY_0, IDC_KEY_POINT, IDC_KEY_MINUS, IDC_KEY_MULTIPLY,
                    IDC_KEY_DIVIDE, IDC_KEY_POWER, IDC_KEY_CLOSE},
                   "(0.-*/^)",
                   8},
        TypingCase{"AllDigits",
                   "",
                   0,
                   0,
                   {IDC_KEY_1, IDC_KEY_2, IDC_KEY_3, IDC_KEY_4, IDC_KEY_5, IDC_KEY_6, IDC_KEY_7,
                    IDC_KEY_8, IDC_KEY_9, IDC_KEY_0},
                   "1234567890",
                   10}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A key types all of its characters or none, and says so with the field's limit message.
struct LimitCase {
  const char* pszName;
  int nLength;       // the field holds this many "1"s
  int nStart, nEnd;  // the selection
  int nKey;
  QString strAfter;  // "…" stands for the field's text before the selection
  // When true, strAfter is not read: the field must keep its old text and exactly one message must
  // appear.
  bool bRefused;
};

void PrintTo(const LimitCase& c, std::ostream* pStream) { *pStream << c.pszName; }

class KeypadLimitTest : public KeypadTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(KeypadLimitTest, KeyTypesAllOfItsCharactersOrNone) {
  const LimitCase& c = GetParam();
  const QString strBefore(c.nLength, u'1');
  SetField(strBefore, c.nStart, c.nEnd);
  Tap(c.nKey);
  // "PiJustFits" expects 253 ones and "pi", 255 characters in all; with 254 ones the same key
  // would need 256 and is refused. A strAfter without the placeholder is compared as it stands.
  const QString strExpected =
      c.bRefused ? strBefore : QString(c.strAfter).replace(u'…', strBefore.left(c.nStart));
  EXPECT_EQ(Field()->toPlainText(), strExpected);
  EXPECT_LE(Field()->toPlainText().size(), MAX_EXPRESSION);
  if (c.bRefused) {
    // Stops here if no message came, since the next line reads the first one.
    ASSERT_EQ(m_aMessages.size(), 1);
    EXPECT_EQ(m_aMessages[0], "Enter no more than 255 characters.");
  } else {
    EXPECT_TRUE(m_aMessages.isEmpty());
  }
  EXPECT_TRUE(Field()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Limit, KeypadLimitTest,
    ::testing::Values(
        LimitCase{"DigitOnAFullField", 255, 255, 255, IDC_KEY_5, "", true},
        LimitCase{"PiOneShort", 254, 254, 254, IDC_KEY_PI, "", true},
        LimitCase{"PiJustFits", 253, 253, 253, IDC_KEY_PI, "…pi", false},
        LimitCase{"SquareOneShort", 254, 254, 254, IDC_KEY_SQUARE, "", true},
        // Replacing a selection frees its room.
        LimitCase{"DigitOverASelection", 255, 0, 1, IDC_KEY_7, "7" + QString(254, u'1'), false},
        LimitCase{"SquareOverASelection", 255, 253, 255, IDC_KEY_SQUARE, "…^2", false}),
    [](const auto& info) { return std::string(info.param.pszName); });

struct DelCase {
  const char* pszName;
  int nStart, nEnd;
  QString strAfter;
  int nStartAfter, nEndAfter;
};

void PrintTo(const DelCase& c, std::ostream* pStream) { *pStream << c.pszName; }

class KeypadDelTest : public KeypadTest, public ::testing::WithParamInterface<DelCase> {};

TEST_P(KeypadDelTest, DeletesTheCharacterBeforeTheSelection) {
  const DelCase& c = GetParam();
  SetField(QStringLiteral("12+3"), c.nStart, c.nEnd);
  Tap(IDC_KEY_DEL);
  EXPECT_EQ(Field()->toPlainText(), c.strAfter);
  // The selection keeps its characters and shifts with them: with "2+" selected in "12+3", the "1"
  // goes and the selection moves from 1..3 to 0..2.
  EXPECT_EQ(Selection(), std::make_pair(c.nStartAfter, c.nEndAfter));
  EXPECT_TRUE(Field()->hasFocus());
  // Holds for the rows that start at 0 too, where there is nothing to delete.
  EXPECT_EQ(m_dlg.m_abPressed[18], 1);
}

INSTANTIATE_TEST_SUITE_P(Del, KeypadDelTest,
                         ::testing::Values(DelCase{"CaretAtEnd", 4, 4, "12+", 3, 3},
                                           DelCase{"CaretInside", 1, 1, "2+3", 0, 0},
                                           DelCase{"SelectionMovesLeft", 1, 3, "2+3", 0, 2},
                                           DelCase{"CaretAtStart", 0, 0, "12+3", 0, 0},
                                           DelCase{"SelectionAtStart", 0, 2, "12+3", 0, 2}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(KeypadTest, ClearEmptiesFieldAndResultLine) {
  SetField(QStringLiteral("2+3*4"), 2, 2);
  // Puts 14 in the result line first; otherwise the check for an empty line would pass without "C"
  // doing anything.
  Tap(IDC_KEY_EQUALS);
  Tap(IDC_KEY_CLEAR);
  EXPECT_EQ(Field()->toPlainText(), "");
  EXPECT_EQ(ResultLine()->text(), "");
  EXPECT_EQ(m_dlg.m_abPressed[19], 1);
}

TEST_F(KeypadTest, EqualsShowsTheResultAndKeepsTheExpression) {
  SetField(QStringLiteral("2+3*4"), 5, 5);
  Tap(IDC_KEY_EQUALS);
  // Multiplication binds tighter: 2+12 is 14, where working left to right would give 20.
  EXPECT_EQ(ResultLine()->text(), "14");
  EXPECT_EQ(m_dlg.m_strResult, "14");
  EXPECT_EQ(Field()->toPlainText(), "2+3*4");
  EXPECT_TRUE(Field()->hasFocus());
  EXPECT_EQ(m_dlg.m_abPressed[22], 1);
}

TEST_F(KeypadTest, EqualsUsesTheStoredSymbols) {
  // SetUp empties the symbol table, so this is its only entry.
  ASSERT_TRUE(AppendSymbol(u"rate", u"2", u"a test value"));
  SetField(QStringLiteral("rate*21"), 0, 0);
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "42");
}

// "Error" says why, for the eye and for a screen reader, and the caret goes there.
TEST_F(KeypadTest, ErrorTellsWhyAndPutsTheCaretAtThePlace) {
  SetField(QStringLiteral("12 +*3"), 6, 6);
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "Error");
  // The message counts places from 1 and the selection from 0, so the "*" is at 5 here and at 4
  // below.
  EXPECT_EQ(ShownText(ResultLine()->toolTip()), "two operators in a row at 5");
  EXPECT_EQ(ResultLine()->accessibleDescription(), "two operators in a row at 5");
  EXPECT_EQ(Selection(), std::make_pair(4, 4));

  // A good result after an error must also remove the old reason from the tooltip and the
  // description.
  SetField(QStringLiteral("12+3"), 4, 4);
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "15");
  EXPECT_EQ(ShownText(ResultLine()->toolTip()), "");
  EXPECT_EQ(ResultLine()->accessibleDescription(), "result");

  // A place in a symbol's value is no place in the field: the caret stays.
  ASSERT_TRUE(AppendSymbol(u"k", u"2*-1", u""));
  // The caret starts at 3, so wrongly applying the reported place 3 to the field would move it to
  // 2 and be noticed.
  SetField(QStringLiteral("k+1"), 3, 3);
  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ShownText(ResultLine()->toolTip()), "two operators in a row at 3");
  EXPECT_EQ(Selection(), std::make_pair(3, 3));
}

TEST_F(KeypadTest, EqualsOnAnEmptyFieldDoesNothing) {
  // A result set beforehand shows whether "=" evaluates or clears anything; the field is still
  // empty from the start.
  m_dlg.m_strResult = QStringLiteral("7");
  m_dlg.UpdateData(false);
  // Focus and default style are given to the key by hand, so that the checks below can tell that
  // "=" returned without moving either.
  Key(IDC_KEY_EQUALS)->setFocus();
  Wrapper(IDC_KEY_EQUALS).SetButtonStyle(BS_DEFPUSHBUTTON, false);
  Key(IDC_KEY_EQUALS)->click();
  EXPECT_EQ(ResultLine()->text(), "7");
  EXPECT_FALSE(AnyFlagSet());
  EXPECT_TRUE(Key(IDC_KEY_EQUALS)->hasFocus());
  EXPECT_TRUE(Key(IDC_KEY_EQUALS)->isDefault());
}

// Keys whose dialogs are not there yet say so, then end like every other key.
}  // namespace
