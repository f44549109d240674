// The list view through its wrapper and through real taps: columns, rows, selection, the
// selection mark, and the notifications that reach the dialog's table.
#include <QHeaderView>

#include "tests/platform/tiny_fixture.h"

namespace {

// Each test starts with a list of three columns and no rows, and adds its own rows through the
// wrapper. Taps are real mouse events sent to the Qt widget, and the dialog logs the notifications
// they cause in m_aLog, with the control's id and the selection mark at that moment. Changes made
// on one side, wrapper or widget, are often read back on the other, which shows that the two
// agree.
class ListViewTest : public TinyTest {
 protected:
  void SetUp() override {
    TinyTest::SetUp();
    CListCtrl& list = m_dlg.m_list;
    list.InsertColumn(0, QStringLiteral("Symbol"));
    list.InsertColumn(1, QStringLiteral("Value"));
    list.InsertColumn(2, QStringLiteral("Description"));
  }
  // Rows "a", "b", "c" with their values and descriptions.
  void AddRows(int nCount) {
    for (int i = 0; i < nCount; ++i) {
      const QString strName(QChar(u'a' + i));
      // State 0 under the mask LVIS_SELECTED puts the row in unselected. A failed ASSERT leaves
      // only this helper, not the test that called it.
      ASSERT_EQ(m_dlg.m_list.InsertItem(i, strName, 0, LVIS_SELECTED), i);
      m_dlg.m_list.SetItemText(i, 1, strName + u'1');
      m_dlg.m_list.SetItemText(i, 2, strName + QStringLiteral(" text"));
    }
  }
  QStringList Column(int nCol) {
    QStringList aTexts;
    for (int i = 0; i < m_dlg.m_list.GetItemCount(); ++i) {
      aTexts.push_back(m_dlg.m_list.GetItemText(i, nCol));
    }
    return aTexts;
  }
  // The point is relative to the viewport, which is why the mouse events go to the viewport and
  // not to the list itself.
  QPoint RowCentre(int nRow) { return List()->visualItemRect(List()->topLevelItem(nRow)).center(); }
  void Tap(int nRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers, RowCentre(nRow));
  }
  // As the window system delivers it: press, release, then press, double click, release.
  void DoubleTap(int nRow) {
    Tap(nRow);
    QTest::mousePress(List()->viewport(), Qt::LeftButton, {}, RowCentre(nRow));
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(nRow));
    QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, RowCentre(nRow));
  }
};

TEST_F(ListViewTest, ColumnsHaveHeadingsWidthsAndInsertionMovesTheOthers) {
  CListCtrl& list = m_dlg.m_list;
  EXPECT_TRUE(list.SetColumn(0, LVCFMT_LEFT, 60, QStringLiteral("Symbol")));
  EXPECT_TRUE(list.SetColumn(2, LVCFMT_LEFT, 91, QStringLiteral("Description")));
  // With three columns the last index is 2, so 3 is refused, and the count below shows that no
  // column was added for it.
  EXPECT_FALSE(list.SetColumn(3, LVCFMT_LEFT, 10, QStringLiteral("None")));
  AddRows(1);
  EXPECT_EQ(List()->columnCount(), 3);
  EXPECT_EQ(List()->headerItem()->text(2), "Description");
  EXPECT_EQ(List()->columnWidth(0), 60);
  EXPECT_EQ(List()->columnWidth(2), 91);
  EXPECT_FALSE(List()->header()->isHidden());

  // Value moves from 1 to 2 and Description from 2 to 3, taking their cell texts and widths along;
  // the row already there gets an empty cell in the new column.
  EXPECT_EQ(list.InsertColumn(1, QStringLiteral("Unit"), LVCFMT_RIGHT, 30), 1);
  EXPECT_EQ(List()->headerItem()->text(1), "Unit");
  EXPECT_EQ(List()->headerItem()->text(2), "Value");
  EXPECT_EQ(List()->columnWidth(1), 30);
  EXPECT_EQ(List()->columnWidth(3), 91);
  EXPECT_EQ(list.GetItemText(0, 1), "");
  EXPECT_EQ(list.GetItemText(0, 2), "a1");
  EXPECT_EQ(list.GetItemText(0, 3), "a text");
  EXPECT_EQ(List()->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(ListViewTest, RowsGoInAtTheirIndexAndComeOutLeavingTheOthersInOrder) {
  CListCtrl& list = m_dlg.m_list;
  AddRows(3);
  EXPECT_EQ(list.InsertItem(1, QStringLiteral("x")), 1);
  EXPECT_EQ(Column(0), QStringList({"a", "x", "b", "c"}));
  EXPECT_EQ(Column(1), QStringList({"a1", "", "b1", "c1"}));
  // An index past the end appends: with four rows, 99 becomes 4, and that real index is returned.
  EXPECT_EQ(list.InsertItem(99, QStringLiteral("end")), 4);
  // This takes out "b" and leaves four rows, so index 4, valid a moment ago, is refused on the
  // next line.
  EXPECT_TRUE(list.DeleteItem(2));
  EXPECT_FALSE(list.DeleteItem(4));
  EXPECT_EQ(Column(0), QStringList({"a", "x", "c", "end"}));
  EXPECT_EQ(Column(2), QStringList({"a text", "", "c text", ""}));
  EXPECT_EQ(list.GetItemCount(), 4);
  EXPECT_FALSE(list.SetItemText(9, 0, QStringLiteral("none")));
  EXPECT_EQ(list.GetItemText(9, 0), "");
}

TEST_F(ListViewTest, InsertingASelectedRowKeepsTheOthersSelection) {
  CListCtrl& list = m_dlg.m_list;
  AddRows(2);
  List()->topLevelItem(0)->setSelected(true);
  list.InsertItem(2, QStringLiteral("new"), LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
  EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectionMark(), -1);  // selecting is not tapping
}

TEST_F(ListViewTest, ATapMarksItsRowAndReachesTheTableWithTheMarkSet) {
  AddRows(3);
  EXPECT_EQ(m_dlg.m_list.GetSelectionMark(), -1);
  Tap(1);
  EXPECT_EQ(m_dlg.m_list.GetSelectionMark(), 1);
  // Control adds row 2 to the selection; a plain tap would have dropped row 1. The log shows each
  // row's own number, so the mark is set before the notification goes out.
  Tap(2, Qt::ControlModifier);
  EXPECT_EQ(m_dlg.m_aLog, QStringList({"click 104 mark 1", "click 104 mark 2"}));
  // Several rows selected at once.
  EXPECT_EQ(m_dlg.m_list.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(m_dlg.m_list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);

  // A tap below the rows still notifies; the mark stays.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                    QPoint(5, List()->viewport()->height() - 2));
  EXPECT_EQ(m_dlg.m_aLog.back(), "click 104 mark 2");
}

TEST_F(ListViewTest, ADoubleTapIsATapThenADoubleTap) {
  AddRows(3);
  DoubleTap(2);
  // Two entries, not three: the second press and release of the gesture add no click of their own.
  EXPECT_EQ(m_dlg.m_aLog, QStringList({"click 104 mark 2", "dblclk 104 mark 2"}));
  Tap(0);
  EXPECT_EQ(m_dlg.m_aLog.back(), "click 104 mark 0");
}

TEST_F(ListViewTest, TheMarkFollowsItsRowWhenRowsBeforeItComeAndGo) {
  CListCtrl& list = m_dlg.m_list;
  AddRows(3);
  Tap(1);
  // The mark is on "b" at index 1. A row put in before it moves the mark to 2, one put in after it
  // at 3 changes nothing, and deleting row 0 brings it back to 1. Deleting "b" itself leaves no
  // mark, -1.
  list.InsertItem(0, QStringLiteral("first"));
  EXPECT_EQ(list.GetSelectionMark(), 2);
  list.InsertItem(3, QStringLiteral("after"));
  EXPECT_EQ(list.GetSelectionMark(), 2);
  list.DeleteItem(0);
  EXPECT_EQ(list.GetSelectionMark(), 1);
  EXPECT_EQ(list.GetItemText(list.GetSelectionMark(), 0), "b");
  list.DeleteItem(1);
  EXPECT_EQ(list.GetSelectionMark(), -1);
}

TEST_F(ListViewTest, MovingWithTheKeyboardMarksTheRowReached) {
  AddRows(3);
  // The tap makes row 0 the current one, so that Down has a row to move from and reaches row 1.
  Tap(0);
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(m_dlg.m_list.GetSelectionMark(), 1);
}

}  // namespace
