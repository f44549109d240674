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
  // The last position the bar offers.
  static int Last(CHelpDlg& dlg) {
    SCROLLINFO info;
    dlg.GetScrollInfo(SB_VERT, &info, SIF_ALL);
    return info.nMax - static_cast<int>(info.nPage) + 1;
  }
  static CRect Client(CHelpDlg& dlg) {
    CRect rect;
    dlg.GetClientRect(&rect);
    return rect;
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

// A help file whose coding had to be guessed is shown as read, below a line that says how.
TEST_F(HelpDlgTest, AGuessedCodingIsToldAboveTheText) {
  WriteHelp("Taste \xAB=\xBB: Ergebnis");
  WithViewer([](CHelpDlg& dlg) {
    EXPECT_EQ(Text(dlg)->text(), QStringLiteral("(This help file was read as Latin-1: its coding "
                                                "could not be told for sure.)\n\n"
                                                "Taste \u00AB=\u00BB: Ergebnis"));
  });
  WriteHelp("Taste \xC2\xAB=\xC2\xBB");
  WithViewer(
      [](CHelpDlg& dlg) { EXPECT_EQ(Text(dlg)->text(), QStringLiteral("Taste \u00AB=\u00BB")); });
  EXPECT_TRUE(m_aMessages.isEmpty());
}

TEST_F(HelpDlgTest, MissingHelpFileIsToldAndNoViewerOpens) {
  Tap(IDC_KEY_HELP);  // the script has no answer for a viewer: one opening would stop the test
  EXPECT_EQ(m_aMessages, QStringList{"Cannot open help file!"});
  EXPECT_EQ(GetFocus(), Field());
  EXPECT_FALSE(AnyFlagSet());
}

// A help text of many short lines, taller than any window.
std::string LongHelp() {
  std::u16string strText;
  for (int i = 0; i < 120; ++i) strText += u"line\r\n";
  return kMark + Utf16Le(strText + u"the end");
}

TEST_F(HelpDlgTest, ScrollCodesMoveTheTextInWholeStepsUpToItsEnd) {
  WriteHelp(LongHelp());
  WithViewer([](CHelpDlg& dlg) {
    const int nLast = Last(dlg);
    const int nPage = Client(dlg).Height() / HELP_LINE_HEIGHT;
    ASSERT_GT(nLast, nPage + 3);
    const auto ExpectAt = [&](int nPos) {
      EXPECT_EQ(Position(dlg), nPos);
      EXPECT_EQ(Text(dlg)->y(), -nPos * HELP_LINE_HEIGHT);
    };
    // Line up at the top changes nothing.
    dlg.OnVScroll(SB_LINEUP, 0, nullptr);
    ExpectAt(0);
    for (int i = 0; i < 3; ++i) dlg.OnVScroll(SB_LINEDOWN, 0, nullptr);
    ExpectAt(3);
    dlg.OnVScroll(SB_PAGEDOWN, 0, nullptr);
    ExpectAt(3 + nPage);

    // The bottom shows the text's end, less than a step above the window's foot.
    dlg.OnVScroll(SB_BOTTOM, 0, nullptr);
    ExpectAt(nLast);
    const int nEnd = Text(dlg)->geometry().bottom() + 1;
    EXPECT_LE(nEnd, Client(dlg).bottom);
    EXPECT_GT(nEnd, Client(dlg).bottom - HELP_LINE_HEIGHT);
    // Line down and page down at the end, the end of a scroll and a thumb released change
    // nothing.
    for (const int nCode : {SB_LINEDOWN, SB_PAGEDOWN, SB_ENDSCROLL, SB_THUMBPOSITION}) {
      dlg.OnVScroll(nCode, 0, nullptr);
      ExpectAt(nLast);
    }
    dlg.OnVScroll(SB_TOP, 0, nullptr);
    ExpectAt(0);
  });
}

// A text the window shows whole offers nothing to scroll: no blank window below it.
TEST_F(HelpDlgTest, ATextThatFitsDoesNotScroll) {
  WriteHelp(kMark + Utf16Le(u"Help"));
  WithViewer([](CHelpDlg& dlg) {
    EXPECT_EQ(Last(dlg), 0);
    for (const int nCode : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM}) {
      dlg.OnVScroll(nCode, 0, nullptr);
      EXPECT_EQ(Position(dlg), 0) << nCode;
      EXPECT_EQ(Text(dlg)->y(), 0) << nCode;
    }
    // Kept off the window's edges.
    EXPECT_GT(Text(dlg)->contentsRect().left(), 0);
    EXPECT_GT(Text(dlg)->contentsRect().top(), 0);
  });
}

// A narrower, lower window wraps the text to its width and scrolls further; the end is
// still reached, and a position past the new end is brought back to it.
TEST_F(HelpDlgTest, AResizedViewerWrapsTheTextAndStillReachesItsEnd) {
  std::u16string strText;
  for (int i = 0; i < 30; ++i) strText += u"words that wrap in a narrow window ";
  WriteHelp(kMark + Utf16Le(strText + u"the end"));
  WithViewer([](CHelpDlg& dlg) {
    const QSize sizeOpened = dlg.size();
    const int nLastOpened = Last(dlg);
    dlg.resize(sizeOpened.width() * 2 / 3, sizeOpened.height() / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.size() != sizeOpened; }));
    EXPECT_EQ(Text(dlg)->width(), Client(dlg).Width());
    EXPECT_GT(Last(dlg), nLastOpened);
    dlg.OnVScroll(SB_BOTTOM, 0, nullptr);
    EXPECT_LE(Text(dlg)->geometry().bottom() + 1, Client(dlg).bottom);

    dlg.resize(sizeOpened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.size() == sizeOpened; }));
    EXPECT_EQ(Position(dlg), nLastOpened);
    EXPECT_EQ(Text(dlg)->y(), -nLastOpened * HELP_LINE_HEIGHT);
  });
}

TEST_F(HelpDlgTest, KeysAndTheWheelScrollAsOnADesktop) {
  WriteHelp(LongHelp());
  WithViewer([](CHelpDlg& dlg) {
    const auto ExpectAt = [&](int nPos) {
      EXPECT_EQ(Position(dlg), nPos);
      EXPECT_EQ(Text(dlg)->y(), -nPos * HELP_LINE_HEIGHT);
    };
    PressKey(dlg, Qt::Key_Down);
    PressKey(dlg, Qt::Key_Down);
    ExpectAt(2);
    PressKey(dlg, Qt::Key_Up);
    ExpectAt(1);
    PressKey(dlg, Qt::Key_End);
    ExpectAt(Last(dlg));
    PressKey(dlg, Qt::Key_Home);
    ExpectAt(0);
    PressKey(dlg, Qt::Key_PageDown);
    ExpectAt(Client(dlg).Height() / HELP_LINE_HEIGHT);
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
