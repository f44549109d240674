// The help viewer through the real window: "?" reads the help file beside the program
// and shows it; the text moves in whole steps by the scroll codes, the keys and the wheel.
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QWheelEvent>

#include "app/help_dlg.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

class HelpDlgTest : public KeypadTest {
 protected:
  void WriteHelp(const std::string& strBytes) { WriteBytes(PathOf(m_dlg.m_strHelpPath), strBytes); }
  // Taps "?" and runs act on the open viewer, which is then closed.
  void WithViewer(const std::function<void(CHelpDlg&)>& act) {
    m_script.OnDialog<CHelpDlg>([&](CHelpDlg& dlg) {
      act(dlg);
      dlg.EndDialog(IDOK);
    });
    Tap(IDC_KEY_HELP);
    EXPECT_EQ(m_script.PendingAnswers(), 0u) << "the dialog did not open";
  }
  static QLabel* Text(CHelpDlg& dlg) { return static_cast<QLabel*>(dlg.GetDlgItem(IDC_HELP_TEXT)); }
  static int Position(CHelpDlg& dlg) {
    SCROLLINFO info;
    dlg.GetScrollInfo(SB_VERT, &info, SIF_ALL);
    return info.nPos;
  }
  static void PressKey(CHelpDlg& dlg, Qt::Key key) { QTest::keyClick(&dlg, key); }
  // A notch of the wheel over the text. The toolkit passes only the window system's own
  // wheel events on from the text to the dialog, so the dialog gets it here directly.
  static void Wheel(CHelpDlg& dlg, int nDelta) {
    const QPointF point = Text(dlg)->geometry().center();
    QWheelEvent event(point, dlg.mapToGlobal(point), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&dlg, &event);
  }
};

TEST_F(HelpDlgTest, ShowsTheHelpFileReadAnewAtEachTap) {
  WriteHelp(kMark + Utf16Le(u"Keys:\r\n= gives the value"));
  m_dlg.m_abPressed.fill(0);
  WithViewer([](CHelpDlg& dlg) {
    EXPECT_EQ(dlg.windowTitle(), "Help");
    EXPECT_EQ(Text(dlg)->text(), "Keys:\r\n= gives the value");
    EXPECT_EQ(Text(dlg)->y(), 0);
  });
  EXPECT_FALSE(AnyFlagSet());
  EXPECT_EQ(m_dlg.focusWidget(), Field());
  EXPECT_FALSE(Key(IDC_KEY_HELP)->isDefault());

  // At most 2,047 units, up to a zero unit.
  WriteHelp(kMark + Utf16Le(std::u16string(2100, u'w')));
  WithViewer([](CHelpDlg& dlg) { EXPECT_EQ(Text(dlg)->text(), QString(2047, u'w')); });
  WriteHelp(kMark + Utf16Le(std::u16string(u"top\0hidden", 10)));
  WithViewer([](CHelpDlg& dlg) { EXPECT_EQ(Text(dlg)->text(), "top"); });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

TEST_F(HelpDlgTest, MissingHelpFileIsToldAndNoViewerOpens) {
  Tap(IDC_KEY_HELP);  // the script has no answer for a viewer: one opening would stop the test
  EXPECT_EQ(m_aMessages, QStringList{"Cannot open help file!"});
  EXPECT_EQ(GetFocus(), Field());
  EXPECT_FALSE(AnyFlagSet());
}

TEST_F(HelpDlgTest, ScrollCodesMoveTheTextInWholeStepsWithinTheRange) {
  WriteHelp(kMark + Utf16Le(u"Help"));
  WithViewer([](CHelpDlg& dlg) {
    const int nTop = Text(dlg)->y();
    // Line up at the top changes nothing.
    dlg.OnVScroll(SB_LINEUP, 0, nullptr);
    EXPECT_EQ(Position(dlg), 0);
    EXPECT_EQ(Text(dlg)->y(), nTop);

    // Page down from 10 ends at 16: the text moves up by 6 steps.
    for (int i = 0; i < 10; ++i) dlg.OnVScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(Position(dlg), 10);
    EXPECT_EQ(Text(dlg)->y(), nTop - 10 * HELP_LINE_HEIGHT);
    dlg.OnVScroll(SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(Position(dlg), HELP_SCROLL_MAX);
    EXPECT_EQ(Text(dlg)->y(), nTop - HELP_SCROLL_MAX * HELP_LINE_HEIGHT);

    // Line down at 16, the end of a scroll and a thumb released change nothing.
    for (const int nCode : {SB_LINEDOWN, SB_ENDSCROLL, SB_THUMBPOSITION}) {
      dlg.OnVScroll(nCode, 0, nullptr);
      EXPECT_EQ(Position(dlg), HELP_SCROLL_MAX) << nCode;
      EXPECT_EQ(Text(dlg)->y(), nTop - 320) << nCode;
    }
    // Top, then bottom: 320 pixels each way.
    dlg.OnVScroll(SB_TOP, 0, nullptr);
    EXPECT_EQ(Text(dlg)->y(), nTop);
    dlg.OnVScroll(SB_BOTTOM, 0, nullptr);
    EXPECT_EQ(Position(dlg), HELP_SCROLL_MAX);
    EXPECT_EQ(Text(dlg)->y(), nTop - 320);
  });
}

TEST_F(HelpDlgTest, KeysAndTheWheelScrollAsOnADesktop) {
  WriteHelp(kMark + Utf16Le(u"Help"));
  WithViewer([](CHelpDlg& dlg) {
    const int nTop = Text(dlg)->y();
    const auto ExpectAt = [&](int nPos) {
      EXPECT_EQ(Position(dlg), nPos);
      EXPECT_EQ(Text(dlg)->y(), nTop - nPos * HELP_LINE_HEIGHT);
    };
    PressKey(dlg, Qt::Key_Down);
    PressKey(dlg, Qt::Key_Down);
    ExpectAt(2);
    PressKey(dlg, Qt::Key_Up);
    ExpectAt(1);
    PressKey(dlg, Qt::Key_End);
    ExpectAt(HELP_SCROLL_MAX);
    PressKey(dlg, Qt::Key_Home);
    ExpectAt(0);
    PressKey(dlg, Qt::Key_PageDown);
    CRect rect;
    dlg.GetClientRect(&rect);
    const int nPage = std::min(rect.Height() / HELP_LINE_HEIGHT, HELP_SCROLL_MAX);
    ExpectAt(nPage);
    PressKey(dlg, Qt::Key_PageUp);
    ExpectAt(0);

    // Each notch of the wheel is a line.
    Wheel(dlg, -120);
    Wheel(dlg, -120);
    ExpectAt(2);
    Wheel(dlg, 120);
    ExpectAt(1);
    EXPECT_TRUE(dlg.isVisible());
  });
}

}  // namespace
