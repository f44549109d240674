// The Qt widgets behind the dialog controls; only the platform layer sees them.
//
// Offers:
//   - CButtonWidget: a push button whose face takes the brush its dialog answers at each repaint
//   - CStaticWidget: a static text, word-wrapped and aligned to the top, whose background
//     takes the brush its dialog answers
//   - CEditWidget: a multi-line edit that refuses typed or pasted text beyond its limit
//   - CLineEditWidget: a one-line edit that scrolls sideways, with the same limit (a paste
//     from the keyboard is cut to it; one from the menu or a drop that would pass it is
//     refused whole); Return types nothing
//   - CListViewWidget: a report view whose rows a tap marks; taps and double taps reach its
//     dialog's table as NM_CLICK and NM_DBLCLK
//   - CScrollBarWidget: a dialog's own vertical bar; it moves only when its dialog sets it,
//     and tells its dialog what the user did with it as scroll codes
//   - SetEditLimit: the limit of either edit; ControlId: the id a control was created with
//   - StopOnControl: stops the program with a message that names the dialog and the control
// Does not offer: icons, check boxes, combo boxes, or list views other than the report view.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

class CDialog;

class CButtonWidget : public QPushButton {
 public:
  CButtonWidget(const QString& strCaption, std::uint32_t nStyle, QWidget* pParent);
  std::uint32_t Style() const;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;

 private:
  std::uint32_t m_nStyle;
};

class CStaticWidget : public QLabel {
 public:
  CStaticWidget(const QString& strText, std::uint32_t nStyle, QWidget* pParent);

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
};

class CEditWidget : public QPlainTextEdit {
 public:
  explicit CEditWidget(QWidget* pParent);
  void SetLimit(int nMax) { m_nLimit = nMax; }

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override;
  void insertFromMimeData(const QMimeData* pSource) override;

 private:
  int RoomLeft() const;
  int m_nLimit = std::numeric_limits<int>::max();
};

class CLineEditWidget : public QLineEdit {
 public:
  explicit CLineEditWidget(QWidget* pParent);
  void SetLimit(int nMax) { m_nLimit = nMax; }
  int Limit() const { return m_nLimit; }

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override;

 private:
  int m_nLimit = std::numeric_limits<int>::max();
};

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

class CScrollBarWidget : public QScrollBar {
 public:
  explicit CScrollBarWidget(CDialog* pDlg);

 protected:
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void wheelEvent(QWheelEvent* pEvent) override;

 private:
  void OnAction(int nAction);
  void EndScroll();

  CDialog* m_pDlg;
  bool m_bActed = false;
};

bool SetEditLimit(QWidget* pWidget, int nMax);
int ControlId(const QWidget* pWidget);

[[noreturn]] void StopOnControl(const QWidget* pControl, int nId, const QString& strWhy);
