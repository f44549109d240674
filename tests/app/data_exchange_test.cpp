// Data exchange: both directions, and length checks that tell the user and stop the copy.
#include "tests/app/keypad_fixture.h"

namespace {

// The result line is the program's answer: written to the control, never read back.
TEST_F(KeypadTest, ResultIsShownWholeAndNeverReadBack) {
  m_dlg.m_strResult = QString(70, u'9');
  m_dlg.UpdateData(false);
  EXPECT_EQ(ResultLine()->text(), m_dlg.m_strResult);

  ResultLine()->setText(QStringLiteral("5"));
  EXPECT_TRUE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_strResult, QString(70, u'9'));
  EXPECT_TRUE(m_aMessages.isEmpty());
}

TEST_F(KeypadTest, LongExpressionFailsTheCopyAndSaysSo) {
  Field()->setPlainText(QString(MAX_EXPRESSION + 1, u'1'));
  EXPECT_FALSE(m_dlg.UpdateData(true));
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
