// The calculator window at start and at its end.
#include <QCoreApplication>

#include "res/keypad_template.h"
#include "tests/app/keypad_fixture.h"

namespace {

TEST_F(KeypadTest, StartsEmptyWithTheFocusInTheField) {
  EXPECT_EQ(m_dlg.windowTitle(), "Tallo");
  EXPECT_EQ(Field()->toPlainText(), "");
  EXPECT_EQ(ResultLine()->text(), "");
  EXPECT_TRUE(Field()->hasFocus());
  EXPECT_FALSE(Key(1011)->autoDefault());
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    EXPECT_FALSE(Key(key.nId)->isDefault()) << key.nId;
  }
  EXPECT_FALSE(AnyFlagSet());
  EXPECT_FALSE(m_dlg.windowIcon().isNull());
}

TEST_F(KeypadTest, FilesAreFoundBesideTheProgram) {
  const QString strDirectory = m_dir.path();
  EXPECT_EQ(m_dlg.m_strSymbolsPath, strDirectory + "/symbols.txt");
  EXPECT_EQ(m_dlg.m_strHelpPath, strDirectory + "/help.txt");
}

// The keypad table and template 102 must name the same keys with the same captions.
TEST_F(KeypadTest, EveryKeyOfTheTableIsAKeyOfTheLayout) {
  for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
    ASSERT_NE(Key(key.nId), nullptr) << key.nId;
    EXPECT_EQ(Key(key.nId)->text(), QString::fromUtf16(key.pszCaption));
    EXPECT_EQ((m_dlg.*key.pWrapper).GetWidget(), Key(key.nId));
  }
}

TEST_F(KeypadTest, KeysSitOnTheirGrid) {
  // Row one is 1, 2, 3, +, ( and ); column one is 1, 4, 7 and 0.
  const int aRow[] = {1011, 1012, 1013, IDC_KEY_PLUS, IDC_KEY_OPEN, IDC_KEY_CLOSE};
  const int aColumn[] = {1011, 1014, 1017, IDC_KEY_0};
  for (std::size_t i = 1; i < std::size(aRow); ++i) {
    EXPECT_EQ(Key(aRow[i])->y(), Key(aRow[0])->y());
    EXPECT_GT(Key(aRow[i])->x(), Key(aRow[i - 1])->geometry().right());
  }
  for (std::size_t i = 1; i < std::size(aColumn); ++i) {
    EXPECT_EQ(Key(aColumn[i])->x(), Key(aColumn[0])->x());
    EXPECT_GT(Key(aColumn[i])->y(), Key(aColumn[i - 1])->geometry().bottom());
  }
  EXPECT_LT(Field()->geometry().bottom(), ResultLine()->y() + 1);
  EXPECT_LT(ResultLine()->geometry().bottom(), Key(1011)->y());
  EXPECT_TRUE(m_dlg.rect().contains(Key(IDC_KEY_SYMBOL)->geometry()));
}

TEST_F(KeypadTest, ClosingTheWindowEndsTheDialogUnlessAResultIsTooLong) {
  m_dlg.m_strResult = QString(MAX_RESULT + 1, u'9');
  m_dlg.UpdateData(false);
  m_dlg.close();
  EXPECT_TRUE(m_dlg.isVisible());
  ASSERT_EQ(m_aMessages.size(), 1);

  Tap(IDC_KEY_CLEAR);
  m_dlg.close();
  EXPECT_FALSE(m_dlg.isVisible());
  EXPECT_EQ(m_dlg.result(), IDOK);
}

}  // namespace
