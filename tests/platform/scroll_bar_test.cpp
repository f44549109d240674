// A dialog's own vertical scroll bar: its state, the codes its real clicks and drags send,
// moving the controls by a distance and the repaint that follows at once.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "tests/platform/tiny_fixture.h"

namespace {

using Code = CScrollDlg::Code;

// Each test drives the bar with real mouse or wheel events, or calls the dialog directly, then
// checks three things that must agree: the codes recorded in m_aCodes, the position the dialog
// reports, and where the text control ended up.
class ScrollBarTest : public ::testing::Test {
 protected:
  // The bar's parts have no usable geometry until the window is laid out, so the wait comes before
  // any click. A failed assertion here keeps the test body from running with a null m_pBar.
  void SetUp() override {
    m_dlg.Create();
    m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
    // Direct children only, so that a scroll bar inside one of the controls is not taken for the
    // dialog's own.
    m_pBar = m_dlg.findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(m_pBar, nullptr);
  }
  QWidget* Text() { return m_dlg.GetDlgItem(IDC_TEST_TEXT); }
  // Asks the style where a part of the bar lies, in the bar's own coordinates. The option is
  // filled by hand because QScrollBar::initStyleOption is protected. Slider and trough move with
  // the range and the position, so call this again after either changes instead of keeping a
  // rectangle.
  QRect Part(QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(m_pBar);
    option.orientation = Qt::Vertical;
    option.minimum = m_pBar->minimum();
    option.maximum = m_pBar->maximum();
    option.sliderPosition = m_pBar->sliderPosition();
    option.sliderValue = m_pBar->value();
    option.pageStep = m_pBar->pageStep();
    option.singleStep = m_pBar->singleStep();
    return m_pBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, m_pBar);
  }
  // Reads through the dialog, not from m_pBar, so that the tests compare what the dialog reports
  // with what the widget holds.
  int Pos() {
    SCROLLINFO info;
    m_dlg.GetScrollInfo(SB_VERT, &info, SIF_POS);
    return info.nPos;
  }

  CScrollDlg m_dlg;
  QScrollBar* m_pBar = nullptr;
};

TEST_F(ScrollBarTest, StateIsReadAndWrittenUnderItsMask) {
  SCROLLINFO info;
  ASSERT_TRUE(m_dlg.GetScrollInfo(SB_VERT, &info));
  EXPECT_EQ(info.fMask, SIF_ALL);
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 100);  // the classic default range
  EXPECT_EQ(info.nPage, 0u);
  EXPECT_EQ(info.nPos, 0);

  // With a page of 4 in a range of 0 to 16 the last position is 16 - 4 + 1 = 13, where the page
  // just reaches the end.
  info = {SIF_RANGE | SIF_PAGE, 0, 16, 4, 0, 0};
  m_dlg.SetScrollInfo(SB_VERT, &info);
  // The 99s would show up in the read below if the mask were ignored; the position 20 ends as 13.
  info = {SIF_POS, 99, 99, 99, 20, 0};  // only the position is taken, kept within the range
  m_dlg.SetScrollInfo(SB_VERT, &info);
  SCROLLINFO read;
  m_dlg.GetScrollInfo(SB_VERT, &read);
  EXPECT_EQ(std::make_tuple(read.nMin, read.nMax, read.nPage, read.nPos),
            std::make_tuple(0, 16, 4u, 13));
  EXPECT_EQ(m_pBar->value(), 13);
  // The widget's maximum is the last reachable position, not nMax: a QScrollBar does not count the
  // page as part of its range.
  EXPECT_EQ(m_pBar->maximum(), 13);
  EXPECT_EQ(m_pBar->pageStep(), 4);

  CTestDlg noBar;
  noBar.Create();
  EXPECT_FALSE(noBar.GetScrollInfo(SB_VERT, &read));
}

TEST_F(ScrollBarTest, TheClientAreaLeavesOutTheBar) {
  CRect rect;
  m_dlg.GetClientRect(&rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.Height(), m_dlg.height());
  // CRect's right edge is exclusive, so it equals the bar's first column; QRect::right() is
  // inclusive, hence the - 1 on the next line.
  EXPECT_EQ(rect.right, m_pBar->x());
  EXPECT_EQ(m_pBar->geometry().right(), m_dlg.width() - 1);
}

// The press sends the scroll code and the release SB_ENDSCROLL, so one click makes two entries.
// CScrollDlg moves the text by 20 pixels for each position.
TEST_F(ScrollBarTest, ClicksOnTheArrowsAndTheTroughSendTheirCodesThenEndScroll) {
  QTest::mouseClick(m_pBar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddLine).center());
  EXPECT_EQ(m_dlg.m_aCodes, (std::vector<Code>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(Pos(), 1);
  EXPECT_EQ(Text()->y(), -20);

  m_dlg.m_aCodes.clear();
  QTest::mouseClick(m_pBar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarSubLine).center());
  // Line up goes from 1 back to 0, then page down adds 4, so the text stands at -20 * 4 = -80.
  QTest::mouseClick(m_pBar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddPage).center());
  EXPECT_EQ(
      m_dlg.m_aCodes,
      (std::vector<Code>{{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(Pos(), 4);
  EXPECT_EQ(Text()->y(), -80);
}

TEST_F(ScrollBarTest, ADragTracksThenSetsThePositionThenEnds) {
  // CScrollDlg sets the maximum to 16 at its first code. Setting it beforehand keeps the slider's
  // scale from changing in the middle of the drag.
  SCROLLINFO info{SIF_RANGE, 0, 16, 0, 0, 0};
  m_dlg.SetScrollInfo(SB_VERT, &info);
  const QPoint from = Part(QStyle::SC_ScrollBarSlider).center();
  const QPoint to = Part(QStyle::SC_ScrollBarGroove).center();
  QTest::mousePress(m_pBar, Qt::LeftButton, {}, from);
  QTest::mouseMove(m_pBar, to);
  ASSERT_FALSE(m_dlg.m_aCodes.empty());
  // The position reached depends on the style's sizes, so the test takes it from the last code
  // instead of expecting a fixed number.
  const int nTrack = m_dlg.m_aCodes.back().nPos;
  EXPECT_GT(nTrack, 0);
  for (const Code& code : m_dlg.m_aCodes) EXPECT_EQ(code.nSBCode, SB_THUMBTRACK);
  SCROLLINFO read;
  m_dlg.GetScrollInfo(SB_VERT, &read);
  EXPECT_EQ(read.nTrackPos, nTrack);
  QTest::mouseRelease(m_pBar, Qt::LeftButton, {}, to);
  // The number of tracking codes is left open; only the two that the release adds are compared.
  const std::vector<Code> aEnd(m_dlg.m_aCodes.end() - 2, m_dlg.m_aCodes.end());
  EXPECT_EQ(aEnd, (std::vector<Code>{{SB_THUMBPOSITION, nTrack}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(Pos(), nTrack);
  // The tracking codes have already moved the text; CScrollDlg moves nothing for SB_THUMBPOSITION.
  EXPECT_EQ(Text()->y(), -20 * nTrack);
}

// A turn of the wheel over the text, which leaves it to the dialog (the toolkit passes on
// only the window system's own wheel events, so the dialog gets it here directly).
TEST_F(ScrollBarTest, TheWheelOverTheDialogStepsItsBar) {
  const QPoint centre = Text()->geometry().center();
  // An angle delta of -120 is one notch towards the user, and one notch is one line down.
  QWheelEvent wheel(centre, m_dlg.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&m_dlg, &wheel);
  EXPECT_EQ(m_dlg.m_aCodes, (std::vector<Code>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
  EXPECT_EQ(Text()->y(), -20);
}

TEST_F(ScrollBarTest, WithTheDefaultHandlingTheBarStaysWhereItWas) {
  // OnVScroll still records the codes but leaves the rest to CDialog, which moves neither the bar
  // nor the text.
  m_dlg.m_bApply = false;
  QTest::mouseClick(m_pBar, Qt::LeftButton, {}, Part(QStyle::SC_ScrollBarAddLine).center());
  const QPoint from = Part(QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(m_pBar, Qt::LeftButton, {}, from);
  QTest::mouseMove(m_pBar, from + QPoint(0, 40));
  QTest::mouseRelease(m_pBar, Qt::LeftButton, {}, from + QPoint(0, 40));
  EXPECT_EQ(Pos(), 0);
  EXPECT_EQ(m_pBar->value(), 0);
  // During a drag the slider can stand apart from the value, so both are checked to be back at 0.
  EXPECT_EQ(m_pBar->sliderPosition(), 0);
  EXPECT_EQ(Text()->y(), 0);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int m_nPaints = 0;
  // Returning false lets the event go on to the widget, which still paints itself.
  bool eventFilter(QObject*, QEvent* pEvent) override {
    if (pEvent->type() == QEvent::Paint) ++m_nPaints;
    return false;
  }
};

TEST_F(ScrollBarTest, ScrollingMovesEveryControlAndUpdateWindowRepaintsAtOnce) {
  const QPoint start = Text()->pos();
  m_dlg.ScrollWindowEx(0, -40, SW_SCROLLCHILDREN);
  EXPECT_EQ(Text()->pos(), start + QPoint(0, -40));
  EXPECT_EQ(m_pBar->x(), m_dlg.width() - m_pBar->width());  // the bar is not a control

  // Installed after the move, so that only paints from here on are counted.
  PaintCounter counter;
  Text()->installEventFilter(&counter);
  m_dlg.UpdateWindow();
  EXPECT_GT(counter.m_nPaints, 0);  // before any return to the event loop
}

}  // namespace
