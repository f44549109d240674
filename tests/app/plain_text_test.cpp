// Text from the user or a file is shown as written in every window, list and tooltip: Qt
// would draw "<b>x</b>" as a bold x, and load (and grow to the size of) the image that
// "<img src=...>" names.
#include <QListWidget>
#include <QToolTip>
#include <QTreeWidget>

#include "app/help_dlg.h"
#include "app/history_dlg.h"
#include "app/steps_dlg.h"
#include "app/symbols_dlg.h"
#include "platform/control_widgets.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

const QStringList HOSTILE = {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"/dev/zero\">")};

class PlainTextTest : public KeypadTest {
 protected:
  void Evaluate(const QString& strExpression) {
    SetField(strExpression, 0, 0);
    Tap(IDC_KEY_EQUALS);
  }
  // What the mouse resting on the widget shows, as its reader sees it.
  static QString PointAt(QWidget* pWidget, QPoint pt) {
    QHelpEvent help(QEvent::ToolTip, pt, pWidget->mapToGlobal(pt));
    QCoreApplication::sendEvent(pWidget, &help);
    return QToolTip::isVisible() ? ShownText(QToolTip::text()) : QString();
  }
};

// The result line's tooltips: the one its dialog sets (the reason for "Error"), and a text
// too long for the line shown whole.
TEST_F(PlainTextTest, ResultLineTooltipsShowTheirTextsAsWritten) {
  const QPoint pt(4, ResultLine()->height() / 2);
  for (const QString& strHostile : HOSTILE) {
    m_dlg.m_staticResult.SetToolTip(strHostile);
    EXPECT_EQ(PointAt(ResultLine(), pt), strHostile);
  }
  m_dlg.m_staticResult.SetToolTip(QString());
  const QString strLong = HOSTILE.join(QString()).repeated(4);
  m_dlg.m_strResult = strLong;
  m_dlg.UpdateData(false);
  ASSERT_TRUE(static_cast<CStaticWidget*>(ResultLine())->IsElided());
  EXPECT_EQ(ShownText(ResultLine()->text(), ResultLine()->textFormat()), strLong);
  EXPECT_EQ(PointAt(ResultLine(), pt), strLong);
}

// The history lists each expression, and its tooltip, as typed; so does the reason for its
// "Error".
TEST_F(PlainTextTest, HistoryShowsTheExpressionsAsWritten) {
  for (const QString& strHostile : HOSTILE) {
    Evaluate(strHostile);
    ASSERT_EQ(ResultLine()->text(), "Error");
    EXPECT_EQ(PointAt(ResultLine(), QPoint(4, ResultLine()->height() / 2)),
              ResultLine()->accessibleDescription());
  }

  QTest::keyClick(Field(), Qt::Key_H, Qt::ControlModifier);
  QCoreApplication::processEvents();
  auto* pHistory = m_dlg.findChild<CHistoryDlg*>();
  ASSERT_NE(pHistory, nullptr);
  QTreeWidget* pList = pHistory->List();
  ASSERT_EQ(pList->topLevelItemCount(), 2);
  for (int nRow = 0; nRow < 2; ++nRow) {
    QTreeWidgetItem* pItem = pList->topLevelItem(nRow);
    const QString& strHostile = HOSTILE[1 - nRow];  // newest first
    EXPECT_EQ(pItem->text(0), strHostile);          // a list draws its cells as plain text
    EXPECT_EQ(ShownText(pItem->toolTip(0)), strHostile);
    const QPoint pt = pList->visualItemRect(pItem).center();
    EXPECT_EQ(PointAt(pList->viewport(), pt), strHostile);
  }
  pHistory->close();
}

// Names, values and descriptions in the Symbols dialog's list and fields.
TEST_F(PlainTextTest, SymbolsDialogShowsItsTextsAsWritten) {
  ASSERT_TRUE(AppendSymbol(HOSTILE[0].toStdU16String(), HOSTILE[1].toStdU16String(),
                           (HOSTILE[0] + HOSTILE[1]).toStdU16String()));
  m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& dlg) {
    auto* pList = static_cast<QTreeWidget*>(dlg.GetDlgItem(IDC_LIST_SYMBOLS));
    ASSERT_EQ(pList->topLevelItemCount(), 1);
    const QTreeWidgetItem* pItem = pList->topLevelItem(0);
    const QStringList aCells = {HOSTILE[0], HOSTILE[1], HOSTILE[0] + HOSTILE[1]};
    for (int nColumn = 0; nColumn < pList->columnCount(); ++nColumn) {
      EXPECT_EQ(pItem->text(nColumn), aCells[nColumn]);
      const QString strTip = pItem->toolTip(nColumn);
      EXPECT_TRUE(strTip.isEmpty() || ShownText(strTip) == aCells[nColumn]) << strTip.toStdString();
    }
    for (const QLabel* pLabel : dlg.findChildren<QLabel*>())
      EXPECT_EQ(ShownText(pLabel->text(), pLabel->textFormat()), pLabel->text());
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_SYMBOL);
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
}

// The help file's text, and the Steps window's lines that quote the expression.
TEST_F(PlainTextTest, HelpAndStepsShowTheirTextsAsWritten) {
  const QString strHelp = HOSTILE.join(u'\n');
  WriteBytes(PathOf(m_dlg.m_strHelpPath), kMark + Utf16Le(strHelp.toStdU16String()));
  m_script.OnDialog<CHelpDlg>([&](CHelpDlg& dlg) {
    auto* pText = static_cast<QLabel*>(dlg.GetDlgItem(IDC_HELP_TEXT));
    EXPECT_EQ(ShownText(pText->text(), pText->textFormat()), strHelp);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_HELP);
  EXPECT_EQ(m_script.PendingAnswers(), 0u);

  Evaluate(HOSTILE[0]);
  QTest::keyClick(Field(), Qt::Key_T, Qt::ControlModifier);
  auto* pSteps = m_dlg.findChild<CStepsDlg*>();
  ASSERT_NE(pSteps, nullptr);
  bool bQuoted = false;
  for (int nRow = 0; nRow < pSteps->List()->count(); ++nRow) {
    const QListWidgetItem* pItem = pSteps->List()->item(nRow);
    bQuoted = bQuoted || pItem->text().contains(HOSTILE[0]);
    const QString strTip = pItem->toolTip();
    EXPECT_TRUE(strTip.isEmpty() || ShownText(strTip) == pItem->text()) << strTip.toStdString();
  }
  EXPECT_TRUE(bQuoted);
  pSteps->close();
}

}  // namespace
