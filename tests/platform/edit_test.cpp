// Edits of both kinds through the same wrappers, static text, and the dialog font.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>

#include "tests/platform/tiny_fixture.h"

namespace {

TEST_F(TinyTest, AOneLineEditTakesNoLineBreakAndScrollsSideways) {
  QTest::keyClicks(Line(), QStringLiteral("12"));
  QTest::keyClick(Line(), Qt::Key_Return);
  QTest::keyClicks(Line(), QStringLiteral("34"));
  EXPECT_EQ(Line()->text(), "1234");
  EXPECT_TRUE(m_dlg.isVisible());  // nor does it end the dialog
  EXPECT_TRUE(Line()->hasFrame());

  // Text wider than the field stays whole on its one line.
  const QString strLong(200, u'7');
  QTest::keyClicks(Line(), strLong);
  EXPECT_EQ(Line()->text(), "1234" + strLong);
}

// Both kinds answer the same wrapper operations.
struct EditKind {
  const char* pszName;
  int nId;
  CEdit CTestDlg::*pWrapper;
  friend void PrintTo(const EditKind& kind, std::ostream* pStream) { *pStream << kind.pszName; }
};

class EditKindTest : public TinyTest, public ::testing::WithParamInterface<EditKind> {
 protected:
  CEdit& Edit() { return m_dlg.*GetParam().pWrapper; }
  QWidget* Widget() { return m_dlg.GetDlgItem(GetParam().nId); }
};

TEST_P(EditKindTest, TextSelectionAndLimitWorkAlike) {
  CEdit& edit = Edit();
  edit.SetWindowText(QStringLiteral("12+3"));
  EXPECT_EQ(edit.GetWindowText(), "12+3");
  edit.SetSel(1, 3);
  int nStart = 0;
  int nEnd = 0;
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(1, 3));
  edit.SetWindowText(QStringLiteral("12+3"));  // the same text keeps the selection
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(1, 3));

  edit.SetLimitText(5);
  edit.SetSel(4, 4);
  QTest::keyClicks(Widget(), QStringLiteral("456"));
  EXPECT_EQ(edit.GetWindowText(), "12+34");
  edit.SetSel(0, 1);  // over a selection there is room again
  QTest::keyClicks(Widget(), QStringLiteral("9"));
  EXPECT_EQ(edit.GetWindowText(), "92+34");

  // A paste goes in whole or not at all.
  QApplication::clipboard()->setText(QStringLiteral("ab"));
  edit.SetSel(1, 2);
  QTest::keyClick(Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.GetWindowText(), "92+34");
  QApplication::clipboard()->setText(QStringLiteral("a"));
  QTest::keyClick(Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.GetWindowText(), "9a+34");

  edit.SetWindowText(QStringLiteral("1234567"));  // set by the program: not limited
  EXPECT_EQ(edit.GetWindowText(), "1234567");
  edit.SetSel(7, 7);
  QTest::keyClick(Widget(), Qt::Key_Backspace);
  EXPECT_EQ(edit.GetWindowText(), "123456");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditKindTest,
                         ::testing::Values(EditKind{"OneLine", IDC_TEST_LINE, &CTestDlg::m_line},
                                           EditKind{"MultiLine", IDC_TEST_EDIT, &CTestDlg::m_edit}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Rows of the label's picture that hold text (differ from its background).
std::pair<int, int> InkRows(QLabel* pLabel) {
  const QImage image = pLabel->grab().toImage();
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  int nFirst = -1;
  int nLast = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      if (nFirst < 0) nFirst = y;
      nLast = y;
      break;
    }
  }
  return {nFirst, nLast};
}

TEST_F(TinyTest, StaticTextWrapsItsWordsFromTheTop) {
  auto* pLabel = static_cast<QLabel*>(m_dlg.GetDlgItem(IDC_TEST_STATIC));
  const int nLine = pLabel->fontMetrics().height();
  ASSERT_GT(pLabel->height(), 2 * nLine);
  const auto [nFirst, nLast] = InkRows(pLabel);
  EXPECT_GE(nFirst, 0);
  EXPECT_LT(nFirst, nLine / 2);  // at the top, not centred
  EXPECT_LT(nLast, pLabel->height() - nLine);
  EXPECT_GT(nLast, nLine);  // on more than one line
  EXPECT_EQ(m_dlg.m_static.GetWindowText(), "one two three four five six seven eight");
}

TEST(DialogFontTest, SystemFontsKeepTheirPointSizesApart) {
  CTestDlg small;
  CScrollDlg large;
  small.Create();
  large.Create();
  EXPECT_DOUBLE_EQ(large.font().pointSizeF(), small.font().pointSizeF() * 10 / 8);
  EXPECT_EQ(small.font().family(), QApplication::font().family());
  // The same dialog units take more pixels in the larger font.
  EXPECT_GT(large.GetDlgItem(IDC_TEST_TEXT)->height(),
            DialogUnitsToPixels(DialogBaseUnits(small.font()), 0, 0, 130, 286).height());
}

}  // namespace
