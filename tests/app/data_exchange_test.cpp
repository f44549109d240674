// Data exchange: both directions, and length checks that tell the user and stop the copy.
#include "tests/app/keypad_fixture.h"

namespace {

TEST_F(KeypadTest, LongResultIsShownButRefusedWhenCopiedBack) {
  m_dlg.m_strResult = QString(MAX_RESULT + 10, u'9');
  m_dlg.UpdateData(false);
  EXPECT_EQ(ResultLine()->text().size(), MAX_RESULT + 10);

  Field()->setPlainText(QStringLiteral("1+1"));
  EXPECT_FALSE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_strExpression, "1+1");  // copied before the failed check
  ASSERT_EQ(m_aMessages.size(), 1);
  EXPECT_EQ(m_aMessages[0], "Enter no more than 50 characters.");
}

TEST_F(KeypadTest, LongExpressionStopsTheCopyBeforeTheResult) {
  Field()->setPlainText(QString(MAX_EXPRESSION + 1, u'1'));
  ResultLine()->setText(QStringLiteral("5"));
  m_dlg.m_strResult.clear();
  EXPECT_FALSE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_strResult, "");
  ASSERT_EQ(m_aMessages.size(), 1);
  EXPECT_EQ(m_aMessages[0], "Enter no more than 255 characters.");
}

TEST_F(KeypadTest, WritingTheSameTextKeepsCaretAndSelection) {
  SetField(QStringLiteral("12+3"), 1, 3);
  EXPECT_TRUE(m_dlg.UpdateData(true));
  m_dlg.UpdateData(false);
  EXPECT_EQ(Selection(), std::make_pair(1, 3));
}

}  // namespace
