// What a desktop user and assistive technology expect of the windows: the main window read
// as a window, Tab in reading order, and every window within the screen's free area.
#include <functional>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QScreen>

#include "app/help_dlg.h"
#include "app/preferences_dlg.h"
#include "app/symbols_dlg.h"
#include "res/keypad_template.h"
#include "res/symbols_template.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

// The ids that the focus visits in window, one Tab (or Shift+Tab) at a time from the control
// that has it; as many as aExpected holds.
std::vector<int> WalkTab(QWidget& window, const std::vector<int>& aExpected, bool bBack = false) {
  std::vector<int> aVisited;
  // No key is sent before the first entry, so aExpected starts with the control that already has
  // the focus. A list of n ids takes n - 1 key presses, and repeating the first id at the end
  // checks that the walk closes its circle.
  for (std::size_t i = 0; i < aExpected.size(); ++i) {
    if (i > 0) QTest::keyClick(window.focusWidget(), bBack ? Qt::Key_Backtab : Qt::Key_Tab);
    // Controls carry their id as a decimal object name. No focus, or a name that is no number, is
    // recorded as 0 and shows up as a mismatch in the comparison.
    aVisited.push_back(window.focusWidget() ? window.focusWidget()->objectName().toInt() : 0);
  }
  return aVisited;
}

TEST_F(KeypadTest, MainWindowReadsAsAWindowAndItsDialogsAsDialogs) {
  QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(&m_dlg);
  ASSERT_NE(pWindow, nullptr);
  // The main window is a CDialog like the two windows below, yet it must report another role.
  EXPECT_EQ(pWindow->role(), QAccessible::Window);
  EXPECT_EQ(pWindow->text(QAccessible::Name), "Tallo");

  // Without a help file the key only shows a message and no viewer opens, so the file is written
  // first.
  WriteBytes(PathOf(m_dlg.m_strHelpPath), kMark + Utf16Le(u"Help"));
  // The handler is queued before the tap, because the dialog runs inside Tap. It has to end the
  // dialog, or Tap would not return.
  m_script.OnDialog<CHelpDlg>([](CHelpDlg& dlg) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dlg)->role(), QAccessible::Dialog);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_HELP);
  m_script.OnDialog<CSymbolsDlg>([](CSymbolsDlg& dlg) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dlg)->role(), QAccessible::Dialog);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_SYMBOL);
  // The checks inside the handlers count only if the handlers ran; an answer still pending means
  // that a dialog never opened.
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
}

// Rows as drawn, from the field; the result line is read, not visited.
TEST_F(KeypadTest, TabWalksTheWindowRowByRow) {
  // Four rows of six keys and a last one of four, with the field at both ends: 30 entries, 29
  // presses of Tab.
  const std::vector<int> aRows = {IDC_EXPRESSION,  //
                                  IDC_KEY_1,      IDC_KEY_2,      IDC_KEY_3,      IDC_KEY_PLUS,
                                  IDC_KEY_OPEN,   IDC_KEY_CLOSE,  IDC_KEY_4,      IDC_KEY_5,
                                  IDC_KEY_6,      IDC_KEY_MINUS,  IDC_KEY_SQUARE, IDC_KEY_POWER,
                                  IDC_KEY_7,      IDC_KEY_8,      IDC_KEY_9,      IDC_KEY_MULTIPLY,
                                  IDC_KEY_DEL,    IDC_KEY_CLEAR,  IDC_KEY_0,      IDC_KEY_POINT,
                                  IDC_KEY_PI,     IDC_KEY_DIVIDE, IDC_KEY_EQUALS, IDC_KEY_HELP,
                                  IDC_KEY_SAVE,   IDC_KEY_LOAD,   IDC_KEY_SYMBOL, IDC_KEY_PANEL,  //
                                  IDC_EXPRESSION};
  Field()->setFocus();
  EXPECT_EQ(WalkTab(m_dlg, aRows), aRows);
  // The field stands at both ends, so the reversed list also starts where the forward walk left
  // the focus, and needs no setFocus.
  const std::vector<int> aBack(aRows.rbegin(), aRows.rend());
  EXPECT_EQ(WalkTab(m_dlg, aBack, true), aBack);
}

// The panel's keys come in the rows they stand in, after the keypad's.
TEST_F(KeypadTest, TabWalksThePanelInTheKeypadsRows) {
  Tap(IDC_KEY_PANEL);
  // The open panel adds five keys to each of the first four rows, after the keypad's six; the last
  // row stays as it was.
  const std::vector<int> aRows = {
      IDC_EXPRESSION, IDC_KEY_1,         IDC_KEY_2,          IDC_KEY_3,       IDC_KEY_PLUS,
      IDC_KEY_OPEN,   IDC_KEY_CLOSE,     IDC_KEY_SIN,        IDC_KEY_COS,     IDC_KEY_TAN,
      IDC_KEY_SQRT,   IDC_KEY_CBRT,      IDC_KEY_4,          IDC_KEY_5,       IDC_KEY_6,
      IDC_KEY_MINUS,  IDC_KEY_SQUARE,    IDC_KEY_POWER,      IDC_KEY_ASIN,    IDC_KEY_ACOS,
      IDC_KEY_ATAN,   IDC_KEY_X_SQUARED, IDC_KEY_RECIPROCAL, IDC_KEY_7,       IDC_KEY_8,
      IDC_KEY_9,      IDC_KEY_MULTIPLY,  IDC_KEY_DEL,        IDC_KEY_CLEAR,   IDC_KEY_LN,
      IDC_KEY_LOG,    IDC_KEY_EXP,       IDC_KEY_FACTORIAL,  IDC_KEY_PERCENT, IDC_KEY_0,
      IDC_KEY_POINT,  IDC_KEY_PI,        IDC_KEY_DIVIDE,     IDC_KEY_EQUALS,  IDC_KEY_HELP,
      IDC_KEY_ABS,    IDC_KEY_ROUND,     IDC_KEY_FLOOR,      IDC_KEY_CEIL,    IDC_KEY_ANGLE,
      IDC_KEY_SAVE,   IDC_KEY_LOAD,      IDC_KEY_SYMBOL,     IDC_KEY_PANEL,   IDC_EXPRESSION};
  // The tap on the panel key may have moved the focus, and the walk must start from the field.
  Field()->setFocus();
  EXPECT_EQ(WalkTab(m_dlg, aRows), aRows);
}

TEST_F(KeypadTest, TabWalksTheSymbolsDialogRowByRow) {
  const std::vector<int> aRows = {IDC_EDIT_SYMBOL,  IDC_EDIT_VALUE,    IDC_EDIT_DESCRIPTION,
                                  IDC_LIST_SYMBOLS, IDC_BUTTON_UPDATE, IDC_BUTTON_DELETE,
                                  IDC_EDIT_SYMBOL};
  // Capturing aRows by reference works because the handler runs before Tap returns.
  m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& dlg) {
    dlg.GetDlgItem(IDC_EDIT_SYMBOL)->setFocus();
    EXPECT_EQ(WalkTab(dlg, aRows), aRows);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_SYMBOL);
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
}

// Run also on a screen too small for the layouts as drawn (see CMakeLists.txt): each window
// opens within the free area, its controls within it, and the help's end can be reached.
class ScreenFitTest : public KeypadTest {
 protected:
  static void ExpectFits(QWidget& window) {
    SCOPED_TRACE(window.windowTitle().toStdString());
    // The free area leaves out the desktop's own bars, and frameGeometry counts the title bar and
    // borders, so the whole frame has to fit.
    const QRect rectFree = window.screen()->availableGeometry();
    EXPECT_TRUE(rectFree.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " x " << window.frameGeometry().height() << " on "
        << rectFree.width() << " x " << rectFree.height();
  }
  static void ExpectControlsInside(CDialog& dlg, const DialogTemplate& layout) {
    for (const ControlTemplate& control : layout.aControls) {
      // IDC_STATIC is no unique id, so it cannot be looked up. Hidden controls, such as the
      // panel's keys while it is closed, are not held to the layout.
      if (control.nId == IDC_STATIC || dlg.GetDlgItem(control.nId)->isHidden()) continue;
      EXPECT_TRUE(dlg.rect().contains(dlg.GetDlgItem(control.nId)->geometry())) << control.nId;
    }
  }
};

TEST_F(ScreenFitTest, EveryWindowFitsTheScreen) {
  ExpectFits(m_dlg);
  ExpectControlsInside(m_dlg, g_templateKeypad);
  // The first tap opens the panel and the second closes it, so the window is measured after
  // growing and after shrinking back.
  for (int i = 0; i < 2; ++i) {
    Tap(IDC_KEY_PANEL);
    ExpectFits(m_dlg);
    ExpectControlsInside(m_dlg, g_templateKeypad);
  }
  QTest::keyClick(Field(), Qt::Key_Comma, Qt::ControlModifier);
  // Preferences does not block its caller, so it is looked up as a child and closed here instead
  // of being answered by the script.
  auto* pPreferences = m_dlg.findChild<CPreferencesDlg*>();
  ASSERT_NE(pPreferences, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pPreferences));
  ExpectFits(*pPreferences);
  pPreferences->close();

  std::u16string strHelp;
  // Each line takes 8 units, so the text is 80 * 8 + 7 = 647 units long, well under the 2,047 the
  // viewer shows, and its end is not cut off.
  for (int i = 0; i < 80; ++i) strHelp += u"line " + std::u16string(1, u'a' + i % 26) + u"\r\n";
  strHelp += u"the end";
  WriteBytes(PathOf(m_dlg.m_strHelpPath), kMark + Utf16Le(strHelp));
  m_script.OnDialog<CHelpDlg>([](CHelpDlg& dlg) {
    ExpectFits(dlg);
    dlg.OnVScroll(SB_BOTTOM, 0, nullptr);
    CRect rect;
    dlg.GetClientRect(&rect);
    const QWidget* pText = dlg.GetDlgItem(IDC_HELP_TEXT);
    // QRect's bottom() is the last row inside, while CRect's bottom is one past it, so "less than"
    // means the text's last row is visible.
    EXPECT_LT(pText->geometry().bottom(), rect.bottom);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_HELP);
  m_script.OnDialog<CSymbolsDlg>([](CSymbolsDlg& dlg) {
    ExpectFits(dlg);
    ExpectControlsInside(dlg, g_templateSymbols);
    dlg.EndDialog(IDOK);
  });
  Tap(IDC_KEY_SYMBOL);
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
}

}  // namespace
