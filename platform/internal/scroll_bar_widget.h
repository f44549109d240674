// The Qt widget behind a dialog's own vertical scroll bar; only the platform layer sees it.
//
// Offers:
//   - CScrollBarWidget: a bar that moves only when its dialog sets its position, and tells
//     its dialog what the user did as scroll codes: arrows and trough clicks (SB_LINE...,
//     SB_PAGE...), a drag (SB_THUMBTRACK with the track position, SB_THUMBPOSITION at the
//     release), the wheel (a line up or down), each followed by SB_ENDSCROLL
// Does not offer: a horizontal bar, focus or keyboard use, a context menu.
#pragma once

#include <QScrollBar>

class CDialog;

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
