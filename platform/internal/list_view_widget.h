// The Qt widget behind a list view control; only the platform layer sees it.
//
// Offers:
//   - CListViewWidget: a report view (a heading per column, rows of texts) with a border
//     when its style asks; one or several rows selectable; the selection mark, the row last
//     tapped or reached with the keyboard (-1 when none), which follows its row when rows
//     before it are inserted or deleted; taps (NM_CLICK, also below the rows) and double taps
//     (NM_CLICK, then NM_DBLCLK) go to its dialog's table, and so does a move of the mark
//     by the keyboard (LVN_ITEMCHANGED)
// Does not offer: sorting, icons, item data, in-place editing, or other views.
#pragma once

#include <cstdint>
#include <vector>

#include <QTreeWidget>

class CListViewWidget : public QTreeWidget {
 public:
  CListViewWidget(int nId, std::uint32_t nStyle, QWidget* pParent);

  int InsertColumn(int nCol, const QString& strHeading, int nFormat, int nWidth);
  bool SetColumn(int nCol, int nFormat, int nWidth, const QString& strHeading);
  int InsertItem(int nItem, const QString& strText, unsigned nState, unsigned nStateMask);
  bool SetItemText(int nItem, int nSubItem, const QString& strText);
  QString GetItemText(int nItem, int nSubItem) const;
  unsigned GetItemState(int nItem, unsigned nMask) const;
  bool DeleteItem(int nItem);
  int GetSelectionMark() const { return m_nSelectionMark; }

 protected:
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;

 private:
  void Notify(int nCode);
  void AlignCell(QTreeWidgetItem* pItem, int nCol);

  int m_nId;
  int m_nSelectionMark = -1;
  bool m_bDoubleTap = false;
  std::vector<int> m_aFormats;
};
