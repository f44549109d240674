// The result line as its users meet it: read by assistive technology, copied by menu or
// Ctrl+C, a long answer cut visibly but kept whole, and never in the way of typing.
#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QToolTip>

#include "evaluator/evaluator.h"
#include "platform/control_widgets.h"
#include "tests/app/keypad_fixture.h"

namespace {

class ResultLineTest : public KeypadTest {
 protected:
  void SetUp() override {
    KeypadTest::SetUp();
    QGuiApplication::clipboard()->clear();
  }

  void Evaluate(const QString& strExpression) {
    SetField(strExpression, 0, 0);
    Tap(IDC_KEY_EQUALS);
  }
  QString Accessible(QAccessible::Text eText) {
    return QAccessible::queryAccessibleInterface(ResultLine())->text(eText);
  }
  // The result line's own menu, as a right click opens it.
  QMenu* OpenMenu() {
    const QPoint pt(4, ResultLine()->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, ResultLine()->mapToGlobal(pt));
    QCoreApplication::sendEvent(ResultLine(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  // The mouse resting on the result line.
  void PointAtResult() {
    const QPoint pt(4, ResultLine()->height() / 2);
    QHelpEvent help(QEvent::ToolTip, pt, ResultLine()->mapToGlobal(pt));
    QCoreApplication::sendEvent(ResultLine(), &help);
  }
};

// What a screen reader reads: the answer as the line's name, "result" as what the line is.
TEST_F(ResultLineTest, ScreenReaderReadsTheResult) {
  EXPECT_EQ(Accessible(QAccessible::Description), "result");
  Evaluate(QStringLiteral("2+3*4"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ResultLine())->role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible(QAccessible::Name), "14");
  EXPECT_EQ(Accessible(QAccessible::Description), "result");

  // Only "=" and "C" change what it reads.
  Tap(IDC_KEY_5);
  Tap(IDC_KEY_DEL);
  EXPECT_EQ(Accessible(QAccessible::Name), "14");
  Evaluate(QStringLiteral("1+"));
  EXPECT_EQ(Accessible(QAccessible::Name), "Error");
  Tap(IDC_KEY_CLEAR);
  EXPECT_EQ(Accessible(QAccessible::Name), "");
}

TEST_F(ResultLineTest, MenuCopiesTheResultOrItsSelectedPart) {
  Evaluate(QStringLiteral("1/8"));
  QMenu* pMenu = OpenMenu();
  ASSERT_NE(pMenu, nullptr);
  ASSERT_FALSE(pMenu->actions().isEmpty());
  QAction* pCopy = pMenu->actions().front();
  EXPECT_EQ(pCopy->text(), "Copy");
  pCopy->trigger();
  pMenu->close();
  EXPECT_EQ(Clipboard(), "0.125");

  ResultLine()->setSelection(2, 3);
  pMenu = OpenMenu();
  ASSERT_NE(pMenu, nullptr);
  pMenu->actions().front()->trigger();
  pMenu->close();
  EXPECT_EQ(Clipboard(), "125");
}

// The field's own menu (the Menu key or a right click) offers "Copy result" after its usual
// entries, as Ctrl+C with nothing selected copies the result.
TEST_F(ResultLineTest, FieldMenuCopiesTheResult) {
  Evaluate(QStringLiteral("1/8"));
  const QPoint pt(4, 4);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, pt, Field()->mapToGlobal(pt));
  QCoreApplication::sendEvent(Field()->viewport(), &event);
  auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(pMenu, nullptr);
  const QList<QAction*> aActions = pMenu->actions();
  const auto it = std::find_if(aActions.begin(), aActions.end(), [](const QAction* pAction) {
    return pAction->text() == "Copy result";
  });
  ASSERT_NE(it, aActions.end());
  QAction* pCopyResult = *it;
  EXPECT_TRUE(pCopyResult->isEnabled());
  pCopyResult->trigger();
  pMenu->close();
  EXPECT_EQ(Clipboard(), "0.125");
  EXPECT_EQ(Field()->toPlainText(), "1/8");
}

// With no result, what the user copied before stays on the clipboard.
TEST_F(ResultLineTest, EmptyResultHasNothingToCopy) {
  QMenu* pMenu = OpenMenu();
  ASSERT_NE(pMenu, nullptr);
  EXPECT_FALSE(pMenu->actions().front()->isEnabled());
  pMenu->close();

  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::keyClick(Field(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "kept");
}

struct CopyCase {
  const char* pszName;
  int nFieldStart, nFieldEnd;      // selection in the field "1/8"
  int nResultStart, nResultCount;  // selection in the result line "0.125", count 0: none
  QString strCopied;
};

void PrintTo(const CopyCase& c, std::ostream* pStream) { *pStream << c.pszName; }

class CtrlCTest : public ResultLineTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CtrlCTest, CopiesTheFieldsSelectionElseTheResult) {
  const CopyCase& c = GetParam();
  Evaluate(QStringLiteral("1/8"));
  m_dlg.m_editExpression.SetSel(c.nFieldStart, c.nFieldEnd);
  if (c.nResultCount > 0) ResultLine()->setSelection(c.nResultStart, c.nResultCount);
  QTest::keyClick(Field(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), c.strCopied);
  EXPECT_EQ(Field()->toPlainText(), "1/8");
  EXPECT_TRUE(m_aMessages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Copy, CtrlCTest,
                         ::testing::Values(CopyCase{"NothingSelected", 3, 3, 0, 0, "0.125"},
                                           CopyCase{"PartOfTheResult", 0, 0, 0, 3, "0.1"},
                                           CopyCase{"PartOfTheField", 0, 2, 2, 3, "1/"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A right click while the focus timer runs (a key was tapped just before): the menu keeps the
// keyboard until the user is done with it.
TEST_F(ResultLineTest, FocusTimerLeavesAnOpenMenuAlone) {
  Evaluate(QStringLiteral("1/8"));
  QTest::mouseClick(Key(IDC_KEY_EQUALS), Qt::LeftButton);  // starts the focus timer
  Key(IDC_KEY_1)->setFocus();
  QMenu* pMenu = OpenMenu();
  ASSERT_NE(pMenu, nullptr);
  QTest::qWait(3 * FOCUS_MS);
  EXPECT_TRUE(pMenu->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Key(IDC_KEY_1));
  pMenu->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
}

// Pointing at "Error" tells why, in the words that the line's accessible description
// holds; pointing at a number shows nothing.
TEST_F(ResultLineTest, PointingAtErrorShowsTheReason) {
  Evaluate(QStringLiteral("2*+3"));
  ASSERT_EQ(ResultLine()->text(), "Error");
  PointAtResult();
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(ShownText(QToolTip::text()), "two operators in a row at 3");
  EXPECT_EQ(Accessible(QAccessible::Description), "two operators in a row at 3");

  Evaluate(QStringLiteral("2+3"));
  PointAtResult();
  EXPECT_FALSE(QToolTip::isVisible());
}

// An Overflow of an argument outside a function's domain tells why and puts the caret at
// the call; one that rewriting moved is told with the text it stood in; a plain Overflow
// has no reason.
TEST_F(ResultLineTest, OverflowOutsideADomainShowsTheReason) {
  struct {
    QString strExpression;
    QString strWhy;
    int nCaret;  // -1: left where it was
  } const aCases[] = {
      {"1+sqrt(-1)", "sqrt of a negative number at 3", 2},
      {"ln(0)*2", "ln of zero or less at 1", 0},
      {"tan(90)", "tan at an odd multiple of 90 degrees at 1", 0},
      {"2.5!", "factorial of a number that is not whole at 4", 3},
      {"sqrt(1-2)", "sqrt of a negative number at 1 of sqrt(-1.000000000000)", -1},
      {"1/0", "", -1},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.strExpression.toStdString());
    Evaluate(c.strExpression);
    ASSERT_EQ(ResultLine()->text(), "Overflow");
    m_dlg.m_editExpression.SetSel(1, 1);
    Tap(IDC_KEY_EQUALS);
    PointAtResult();
    EXPECT_EQ(QToolTip::isVisible(), !c.strWhy.isEmpty());
    if (!c.strWhy.isEmpty()) {
      EXPECT_EQ(ShownText(QToolTip::text()), c.strWhy);
    }
    EXPECT_EQ(Accessible(QAccessible::Description), c.strWhy.isEmpty() ? "result" : c.strWhy);
    EXPECT_EQ(Selection().first, c.nCaret < 0 ? 1 : c.nCaret);
    QToolTip::hideText();
  }
}

// The widest number the engine can give, and a real one as long, fit the line whole at the
// window's designed size and at larger ones, also when only one side grows.
TEST_F(ResultLineTest, EveryResultIsShownWholeAtAnySize) {
  const QSize sizeDesigned = m_dlg.size();
  const QSize aSizes[] = {sizeDesigned, sizeDesigned + QSize(sizeDesigned.width() / 3, 0),
                          sizeDesigned + QSize(0, sizeDesigned.height() / 2), sizeDesigned * 2};
  auto* pLine = static_cast<CStaticWidget*>(ResultLine());
  for (const QSize& size : aSizes) {
    m_dlg.resize(size);
    QCoreApplication::processEvents();
    Evaluate(QStringLiteral("-999999999999999999.9999999999"));
    EXPECT_EQ(pLine->text(), "-999999999999999999.9999999999");
    EXPECT_FALSE(pLine->IsElided()) << size.width() << "x" << size.height();
    m_dlg.m_strResult = QString::fromStdU16String(std::u16string(RESULT_WIDEST));
    m_dlg.UpdateData(false);
    EXPECT_FALSE(pLine->IsElided()) << size.width() << "x" << size.height();
  }
}

// The engine's answers stay within 31 units, so a result too long for the line is put
// there directly, as a longer answer of a later engine would be shown.
TEST_F(ResultLineTest, LongResultIsCutVisiblyButKeptWholeAndNeverBlocksTyping) {
  m_dlg.m_strResult = QString(61, u'7');
  m_dlg.UpdateData(false);
  const QString strResult = ResultLine()->text();
  ASSERT_EQ(strResult.size(), 61);
  auto* pLine = static_cast<CStaticWidget*>(ResultLine());
  EXPECT_TRUE(pLine->IsElided());
  EXPECT_EQ(Accessible(QAccessible::Name), strResult);

  const QPoint pt(4, pLine->height() / 2);
  QHelpEvent help(QEvent::ToolTip, pt, pLine->mapToGlobal(pt));
  QCoreApplication::sendEvent(pLine, &help);
  EXPECT_EQ(ShownText(QToolTip::text()), strResult);

  QTest::keyClick(Field(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), strResult);

  // The user's keys and the window's close go on; the line is not the user's text.
  SetField(QStringLiteral("1"), 1, 1);
  Tap(IDC_KEY_PLUS);
  QTest::keyClicks(Field(), QStringLiteral("2"));
  EXPECT_EQ(Field()->toPlainText(), "1+2");
  EXPECT_TRUE(m_dlg.UpdateData(true));
  EXPECT_EQ(m_dlg.m_strResult, strResult);
  EXPECT_TRUE(m_aMessages.isEmpty());

  Evaluate(QStringLiteral("2+3"));
  EXPECT_FALSE(pLine->IsElided());
  QCoreApplication::sendEvent(pLine, &help);
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
