// The calculator window at start and at its end.
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include "res/keypad_template.h"
#include "tests/app/keypad_fixture.h"

namespace {

TEST_F(KeypadTest, StartsEmptyWithTheFocusInTheField) {
  EXPECT_EQ(m_dlg.windowTitle(), "Tallo");
  EXPECT_EQ(Field()->toPlainText(), "");
  EXPECT_EQ(ResultLine()->text(), "");
  EXPECT_TRUE(Field()->hasFocus());
  EXPECT_FALSE(Key(IDC_KEY_1)->autoDefault());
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
    EXPECT_EQ(m_dlg.KeyButton(key).GetWidget(), Key(key.nId));
  }
}

TEST_F(KeypadTest, KeysSitOnTheirGrid) {
  // Row one is 1, 2, 3, +, ( and ); column one is 1, 4, 7 and 0.
  const int aRow[] = {IDC_KEY_1, IDC_KEY_2, IDC_KEY_3, IDC_KEY_PLUS, IDC_KEY_OPEN, IDC_KEY_CLOSE};
  const int aColumn[] = {IDC_KEY_1, IDC_KEY_4, IDC_KEY_7, IDC_KEY_0};
  for (std::size_t i = 1; i < std::size(aRow); ++i) {
    EXPECT_EQ(Key(aRow[i])->y(), Key(aRow[0])->y());
    EXPECT_GT(Key(aRow[i])->x(), Key(aRow[i - 1])->geometry().right());
  }
  for (std::size_t i = 1; i < std::size(aColumn); ++i) {
    EXPECT_EQ(Key(aColumn[i])->x(), Key(aColumn[0])->x());
    EXPECT_GT(Key(aColumn[i])->y(), Key(aColumn[i - 1])->geometry().bottom());
  }
  EXPECT_LT(Field()->geometry().bottom(), ResultLine()->y() + 1);
  EXPECT_LT(ResultLine()->geometry().bottom(), Key(IDC_KEY_1)->y());
  EXPECT_TRUE(m_dlg.rect().contains(Key(IDC_KEY_SYMBOL)->geometry()));
}

// A larger window scales the whole layout: each control's edges and the font grow with it.
TEST_F(KeypadTest, ResizeScalesTheWholeLayout) {
  const QSize sizeDesigned = m_dlg.size();
  EXPECT_EQ(m_dlg.minimumSize(), sizeDesigned);
  std::vector<std::pair<QWidget*, QRect>> aDesigned;
  for (const ControlTemplate& control : g_templateKeypad.aControls) {
    QWidget* pControl = m_dlg.GetDlgItem(control.nId);
    aDesigned.emplace_back(pControl, pControl->geometry());
  }
  const QRect rectOne = Key(IDC_KEY_1)->geometry();
  const QFontInfo fontDesigned(Key(IDC_KEY_1)->font());
  // The result line's own, smaller where the widest result needs it.
  const QFontInfo fontResult(ResultLine()->font());
  auto resizeTo = [&](QSize size) {
    m_dlg.resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_dlg.size() == size; }));
  };
  auto near = [](int nActual, double dExpected) { return std::abs(nActual - dExpected) <= 1; };

  resizeTo(sizeDesigned * 2);
  for (const auto& [pControl, rect] : aDesigned) {
    SCOPED_TRACE(pControl->objectName().toStdString());
    const QRect now = pControl->geometry();
    EXPECT_TRUE(near(now.left(), rect.left() * 2.0) && near(now.top(), rect.top() * 2.0));
    EXPECT_TRUE(near(now.width(), rect.width() * 2.0) && near(now.height(), rect.height() * 2.0));
  }
  for (QWidget* pControl : {static_cast<QWidget*>(Key(IDC_KEY_1)), static_cast<QWidget*>(Field())})
    EXPECT_NEAR(QFontInfo(pControl->font()).pointSizeF(), fontDesigned.pointSizeF() * 2, 0.5);
  // Within the fitting's steps.
  EXPECT_NEAR(QFontInfo(ResultLine()->font()).pointSizeF(), fontResult.pointSizeF() * 2,
              fontResult.pointSizeF() * 0.2);

  // Wider only: the keys stretch across, the font keeps its size so captions still fit.
  resizeTo({sizeDesigned.width() * 2, sizeDesigned.height()});
  EXPECT_TRUE(near(Key(IDC_KEY_1)->width(), rectOne.width() * 2.0));
  EXPECT_EQ(Key(IDC_KEY_1)->height(), rectOne.height());
  EXPECT_NEAR(QFontInfo(Key(IDC_KEY_1)->font()).pointSizeF(), fontDesigned.pointSizeF(), 0.01);

  resizeTo(sizeDesigned);
  for (const auto& [pControl, rect] : aDesigned) EXPECT_EQ(pControl->geometry(), rect);

  // Never smaller than designed.
  m_dlg.resize(sizeDesigned / 2);
  EXPECT_EQ(m_dlg.size(), sizeDesigned);
}

// However the window is stretched, every caption keeps a character's room on each side, and
// the field and the result line end where the keypad does.
TEST_F(KeypadTest, CaptionsFitTheirKeysInAStretchedWindow) {
  const auto ExpectCaptionsFit = [&] {
    for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
      QPushButton* pKey = Key(key.nId);
      if (pKey->isHidden()) continue;
      const QFontMetrics metrics(pKey->font());
      EXPECT_LE(metrics.horizontalAdvance(pKey->text()) + 2 * metrics.averageCharWidth(),
                pKey->width())
          << pKey->text().toStdString();
    }
  };
  const QSize sizeDesigned = m_dlg.size();
  for (const QSize size : {sizeDesigned, QSize(sizeDesigned.width(), sizeDesigned.height() * 3),
                           QSize(sizeDesigned.width() * 3, sizeDesigned.height()), sizeDesigned * 2,
                           QSize(900, 500)}) {
    m_dlg.resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_dlg.size() == size; }));
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    ExpectCaptionsFit();
    const int nKeypadRight = Key(IDC_KEY_CLOSE)->geometry().right();
    EXPECT_EQ(Field()->geometry().right(), nKeypadRight);
    EXPECT_EQ(ResultLine()->geometry().right(), nKeypadRight);
  }
  // The panel's keys are fitted as they are shown.
  Tap(IDC_KEY_PANEL);
  ExpectCaptionsFit();
}

// The result's text starts as far inside its band as the expression's does in the field.
TEST_F(KeypadTest, TheResultIsIndentedAsTheExpressionIs) {
  SetField(QStringLiteral("12"), 0, 0);
  m_dlg.m_strResult = QStringLiteral("12");
  m_dlg.UpdateData(false);
  const int nField = Field()->viewport()->mapTo(&m_dlg, Field()->cursorRect().topLeft()).x();
  const int nResult = ResultLine()->mapTo(&m_dlg, ResultLine()->contentsRect().topLeft()).x();
  EXPECT_NEAR(nResult, nField, 1);
}

TEST_F(KeypadTest, ClosingTheWindowEndsTheDialogUnlessTheExpressionIsTooLong) {
  Field()->setPlainText(QString(MAX_EXPRESSION + 1, u'1'));
  m_dlg.close();
  EXPECT_TRUE(m_dlg.isVisible());
  ASSERT_EQ(m_aMessages.size(), 1);

  // A result of any length does not hold the window open.
  Tap(IDC_KEY_CLEAR);
  m_dlg.m_strResult = QString(70, u'9');
  m_dlg.UpdateData(false);
  m_dlg.close();
  EXPECT_FALSE(m_dlg.isVisible());
  EXPECT_EQ(m_dlg.result(), IDOK);
}

}  // namespace
