// The list view: a report view whose rows a tap marks, and whose taps reach its dialog.
#include "platform/internal/list_view_widget.h"

#include <algorithm>

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/controls.h"
#include "platform/dialog.h"

namespace {

// Shows a flat QTreeWidget as a table of rows and columns and reports what the user does to the
// dialog it sits in. Qt keeps alignment per cell, so m_aFormats holds one format per column, which
// SetColumn and InsertItem copy onto the cells through AlignCell. The selection mark is separate
// from Qt's selection: mouse and keyboard handlers set it, and the model's signals shift it. The
// handlers let Qt act first, then update the mark, then call Notify, so the dialog sees the new
// state.
Qt::Alignment Alignment(int nFormat) {
  switch (nFormat) {
    case LVCFMT_RIGHT:
      return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

CListViewWidget::CListViewWidget(int nId, std::uint32_t nStyle, QWidget* pParent)
    : QTreeWidget(pParent), m_nId(nId) {
  // A new QTreeWidget starts with one column; removing it keeps the column count equal to the size
  // of m_aFormats, which is still empty.
  setColumnCount(0);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode((nStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                            : QAbstractItemView::ExtendedSelection);
  setFrameShape((nStyle & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  // The mark follows its row when rows are inserted or deleted before it.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int nFirst, int nLast) {
            // A mark of -1 is below any first row, so it stays. A mark on the insertion row moves
            // too: with mark 3, one row inserted at 3 makes it 4.
            if (!parent.isValid() && m_nSelectionMark >= nFirst) {
              m_nSelectionMark += nLast - nFirst + 1;
            }
          });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int nFirst, int nLast) {
            if (parent.isValid() || m_nSelectionMark < nFirst) return;
            // With rows 1 to 2 going, mark 5 becomes 3, while mark 2 loses its row and becomes -1.
            m_nSelectionMark =
                m_nSelectionMark <= nLast ? -1 : m_nSelectionMark - (nLast - nFirst + 1);
          });
}

// A negative position is refused with -1; one past the end appends. The return value is the
// position really used.
int CListViewWidget::InsertColumn(int nCol, const QString& strHeading, int nFormat, int nWidth) {
  const int nCount = columnCount();
  if (nCol < 0) return -1;
  nCol = std::min(nCol, nCount);
  // Texts right of the new column move one place right, headings included.
  QList<QTreeWidgetItem*> aRows{headerItem()};
  for (int i = 0; i < topLevelItemCount(); ++i) aRows.push_back(topLevelItem(i));
  // Qt adds the new column at the right end, so the widths are saved first and set again with the
  // new one in its place.
  QList<int> aWidths;
  for (int i = 0; i < nCount; ++i) aWidths.push_back(columnWidth(i));
  setColumnCount(nCount + 1);
  for (QTreeWidgetItem* pRow : aRows) {
    // Runs from the right so that no text is overwritten before it is copied: with three columns
    // and nCol 1, text 2 goes to 3, then 1 to 2.
    for (int i = nCount; i > nCol; --i) pRow->setText(i, pRow->text(i - 1));
    pRow->setText(nCol, QString());
  }
  aWidths.insert(nCol, nWidth >= 0 ? nWidth : header()->defaultSectionSize());
  for (int i = 0; i <= nCount; ++i) setColumnWidth(i, aWidths[i]);
  // The entry must exist before SetColumn, which writes to m_aFormats[nCol] without adding one.
  m_aFormats.insert(m_aFormats.begin() + nCol, LVCFMT_LEFT);
  SetColumn(nCol, nFormat, nWidth, strHeading);
  return nCol;
}

bool CListViewWidget::SetColumn(int nCol, int nFormat, int nWidth, const QString& strHeading) {
  if (nCol < 0 || nCol >= columnCount()) return false;
  m_aFormats[nCol] = nFormat;
  headerItem()->setText(nCol, strHeading);
  headerItem()->setTextAlignment(nCol, Alignment(nFormat));
  // A negative width leaves the column as wide as it is.
  if (nWidth >= 0) setColumnWidth(nCol, nWidth);
  for (int i = 0; i < topLevelItemCount(); ++i) AlignCell(topLevelItem(i), nCol);
  return true;
}

void CListViewWidget::AlignCell(QTreeWidgetItem* pItem, int nCol) {
  pItem->setTextAlignment(nCol, Alignment(m_aFormats[nCol]));
}

int CListViewWidget::InsertItem(int nItem, const QString& strText, unsigned nState,
                                unsigned nStateMask) {
  if (nItem < 0) return -1;
  nItem = std::min(nItem, topLevelItemCount());
  auto* pItem = new QTreeWidgetItem;
  pItem->setText(0, strText);
  for (int i = 0; i < columnCount(); ++i) AlignCell(pItem, i);
  insertTopLevelItem(nItem, pItem);
  // Selecting has to wait until the row is in the tree, as an item without a tree ignores
  // setSelected. A state bit outside the mask has no effect.
  if (nStateMask & LVIS_SELECTED) pItem->setSelected((nState & LVIS_SELECTED) != 0);
  return nItem;
}

bool CListViewWidget::SetItemText(int nItem, int nSubItem, const QString& strText) {
  QTreeWidgetItem* pItem = topLevelItem(nItem);
  // Column 0 is accepted even while there are no columns, because InsertItem stores a row's text
  // there regardless.
  if (!pItem || nSubItem < 0 || nSubItem >= std::max(1, columnCount())) return false;
  pItem->setText(nSubItem, strText);
  return true;
}

QString CListViewWidget::GetItemText(int nItem, int nSubItem) const {
  const QTreeWidgetItem* pItem = topLevelItem(nItem);
  return pItem && nSubItem >= 0 ? pItem->text(nSubItem) : QString();
}

// Selection is the one state reported; a mask without LVIS_SELECTED gives 0, as does a row that
// does not exist.
unsigned CListViewWidget::GetItemState(int nItem, unsigned nMask) const {
  const QTreeWidgetItem* pItem = topLevelItem(nItem);
  return pItem && pItem->isSelected() ? LVIS_SELECTED & nMask : 0;
}

bool CListViewWidget::DeleteItem(int nItem) {
  QTreeWidgetItem* pItem = topLevelItem(nItem);
  if (!pItem) return false;
  // Deleting the item also takes it out of the tree, which raises the signal that adjusts the
  // mark.
  delete pItem;
  return true;
}

void CListViewWidget::mousePressEvent(QMouseEvent* pEvent) {
  QTreeWidget::mousePressEvent(pEvent);
  const QModelIndex index = indexAt(pEvent->position().toPoint());
  // A press below the rows keeps the old mark, although its release still sends NM_CLICK.
  if (pEvent->button() == Qt::LeftButton && index.isValid()) m_nSelectionMark = index.row();
}

// A double tap is a tap followed by a double tap, as on the original list: the release that
// ends the second tap sends nothing more.
void CListViewWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
  QTreeWidget::mouseReleaseEvent(pEvent);
  if (pEvent->button() != Qt::LeftButton) return;
  if (m_bDoubleTap) {
    m_bDoubleTap = false;
    return;
  }
  Notify(NM_CLICK);
}

void CListViewWidget::mouseDoubleClickEvent(QMouseEvent* pEvent) {
  QTreeWidget::mouseDoubleClickEvent(pEvent);
  if (pEvent->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(pEvent->position().toPoint());
  // Qt sends this event in place of the second press, so the mark has to be set here as well.
  if (index.isValid()) m_nSelectionMark = index.row();
  // Set before Notify, so that a release arriving while the dialog's handler still runs is
  // swallowed too.
  m_bDoubleTap = true;
  Notify(NM_DBLCLK);
}

// Moving through the rows with the keyboard marks the row reached, as a tap does, and tells
// the dialog (LVN_ITEMCHANGED).
void CListViewWidget::keyPressEvent(QKeyEvent* pEvent) {
  const QModelIndex before = currentIndex();
  QTreeWidget::keyPressEvent(pEvent);
  const QModelIndex after = currentIndex();
  // Keys that leave the current index where it was send nothing.
  if (!after.isValid() || after == before) return;
  m_nSelectionMark = after.row();
  Notify(LVN_ITEMCHANGED);
}

void CListViewWidget::Notify(int nCode) {
  auto* pDlg = dynamic_cast<CDialog*>(window());
  if (!pDlg) return;
  // The header lives on the stack, so it is valid only during the call; the handler's result is
  // not used.
  NMHDR nmhdr{this, m_nId, nCode};
  LRESULT lResult = 0;
  pDlg->OnCmdMsg(m_nId, nCode, &nmhdr, &lResult);
}
