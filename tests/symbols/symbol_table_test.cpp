// The table operations: matching, search, update, append, removal and their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "symbols/symbol_table.h"
#include "symbols_test_support.h"

namespace {

// The table is global (g_aSymbols with its count g_nSymbols), so it carries over from one test to
// the next within a run.
class SymbolTableTest : public ::testing::Test {
 protected:
  // Resetting the count is enough to empty the table; old records stay in the array but are no
  // longer part of it.
  void SetUp() override { g_nSymbols = 0; }
};

struct NameMatchCase {
  std::u16string strText;
  std::u16string strName;
  bool bMatch;
};

// The pairs differ in case, by a missing or an extra letter, or by a trailing space, and none of
// these match. An empty text matches only an empty name.
TEST_F(SymbolTableTest, MatchSymbolNameComparesWholeNamesExactly) {
  const std::vector<NameMatchCase> cases = {
      {u"Pi", u"pi", false},  {u"p", u"pi", false}, {u"pi", u"pi", true}, {u"pie", u"pi", false},
      {u"pi ", u"pi", false}, {u"", u"", true},     {u"", u"pi", false},
  };
  for (const NameMatchCase& c : cases) {
    SetTable({{c.strName, u"1", u""}});
    EXPECT_EQ(MatchSymbolName(c.strText, g_aSymbols[0]), c.bMatch)
        << ::testing::PrintToString(c.strText) << " vs " << ::testing::PrintToString(c.strName);
  }
}

TEST_F(SymbolTableTest, FindSymbolGivesTheFirstMatchingRecord) {
  EXPECT_EQ(FindSymbol(u"a"), -1);
  // The name "a" stands at 0 and 2 to show that duplicates are allowed and the lower index wins.
  SetTable({{u"a", u"1", u""}, {u"b", u"2", u""}, {u"a", u"3", u""}});
  EXPECT_EQ(FindSymbol(u"a"), 0);
  EXPECT_EQ(FindSymbol(u"b"), 1);
  EXPECT_EQ(FindSymbol(u"A"), -1);
  // Records past the count are stale and never found.
  g_nSymbols = 1;
  EXPECT_EQ(FindSymbol(u"b"), -1);
}

TEST_F(SymbolTableTest, SetSymbolReplacesAllThreeFieldsOfOneRecord) {
  SetTable({{u"a", u"1", u"one"}, {u"b", u"2", u"two"}});
  // An empty value is accepted, and the record before the changed one must stay as it was.
  ASSERT_TRUE(SetSymbol(1, u"c", u"", u"long description"));
  EXPECT_EQ(TableSymbols(),
            (std::vector<Symbol>{{u"a", u"1", u"one"}, {u"c", u"", u"long description"}}));
}

TEST_F(SymbolTableTest, RemoveSymbolKeepsTheOrderOfTheOthers) {
  const std::vector<Symbol> three = {{u"a", u"1", u""}, {u"b", u"2", u""}, {u"c", u"3", u""}};
  struct Case {
    int nIndex;
    std::vector<Symbol> expected;
  };
  const std::vector<Case> cases = {
      {0, {three[1], three[2]}},
      {1, {three[0], three[2]}},
      {2, {three[0], three[1]}},
  };
  for (const Case& c : cases) {
    // Each removal changes the global table, so every case starts again from all three records.
    SetTable(three);
    ASSERT_TRUE(RemoveSymbol(c.nIndex));
    EXPECT_EQ(TableSymbols(), c.expected) << "removing " << c.nIndex;
  }
  SetTable({three[0]});
  // Removing the only record leaves nothing to move down and a count of 0.
  ASSERT_TRUE(RemoveSymbol(0));
  EXPECT_EQ(g_nSymbols, 0u);
}

TEST_F(SymbolTableTest, IndexOutsideTheTableIsRefused) {
  const std::vector<Symbol> two = {{u"a", u"1", u""}, {u"b", u"2", u""}};
  SetTable(two);
  // Valid indices are 0 and 1. The 2 is the first place past the end, so SetSymbol cannot be used
  // to append.
  for (const int nIndex : {-1, 2, 999, 1000}) {
    EXPECT_FALSE(RemoveSymbol(nIndex)) << nIndex;
    EXPECT_FALSE(SetSymbol(nIndex, u"x", u"9", u"")) << nIndex;
  }
  EXPECT_EQ(TableSymbols(), two);
}

TEST_F(SymbolTableTest, TextsOfAtMost79UnitsFitAField) {
  // The two texts lie on either side of the limit: SYMBOL_FIELD_LEN - 1 units fit,
  // SYMBOL_FIELD_LEN units do not.
  const std::u16string str79(SYMBOL_FIELD_LEN - 1, u'n');
  const std::u16string str80(SYMBOL_FIELD_LEN, u'n');
  EXPECT_TRUE(FitsSymbolField(str79));
  EXPECT_FALSE(FitsSymbolField(str80));

  // All three fields are filled to the limit at once, so a field running into its neighbour would
  // show in the comparison.
  ASSERT_TRUE(AppendSymbol(str79, str79, str79));
  EXPECT_EQ(TableSymbols(), (std::vector<Symbol>{{str79, str79, str79}}));
}

TEST_F(SymbolTableTest, TooLongTextIsRefusedAndChangesNothing) {
  const std::u16string strLong(SYMBOL_FIELD_LEN, u'n');
  const std::vector<Symbol> before = {{u"a", u"1", u"one"}};
  // The long text takes each field in turn, so a check left out for one of them would be noticed.
  const std::vector<Symbol> tooLong = {
      {strLong, u"2", u""}, {u"b", strLong, u""}, {u"b", u"2", strLong}};
  for (const Symbol& s : tooLong) {
    SetTable(before);
    EXPECT_FALSE(AppendSymbol(s.strName, s.strValue, s.strDescription));
    EXPECT_FALSE(SetSymbol(0, s.strName, s.strValue, s.strDescription));
    // Compared after both refused calls: neither may have stored the fields that did fit.
    EXPECT_EQ(TableSymbols(), before);
  }
}

TEST_F(SymbolTableTest, AppendSymbolRefusesRecordBeyondTheTable) {
  const std::vector<Symbol> full = FullTable();
  SetTable(full);
  EXPECT_FALSE(AppendSymbol(u"one more", u"1", u""));
  // A refused append must not raise the count either, or a record past the array would seem to
  // exist.
  EXPECT_EQ(g_nSymbols, MAX_SYMBOLS);
  EXPECT_EQ(TableSymbols(), full);

  // A place freed by a removal can be used again, at the end.
  ASSERT_TRUE(RemoveSymbol(0));
  ASSERT_TRUE(AppendSymbol(u"one more", u"1", u""));
  // The removal moved the others down by one, so the new record takes the last index, MAX_SYMBOLS
  // - 1. The cast is there because FindSymbol gives a signed index, with -1 for not found.
  EXPECT_EQ(FindSymbol(u"one more"), static_cast<int>(MAX_SYMBOLS) - 1);
}

}  // namespace
