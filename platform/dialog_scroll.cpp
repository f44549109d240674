// A dialog's own vertical scroll bar: its state, the user's actions on it as scroll codes,
// and moving the controls.
#include "platform/dialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QWheelEvent>

#include "platform/internal/scroll_bar_widget.h"

namespace {

// The window's range of positions for the classic state (see SCROLLINFO).
int LastPosition(const SCROLLINFO& info) {
  const int nLast = info.nPage ? info.nMax - static_cast<int>(info.nPage) + 1 : info.nMax;
  return std::max(info.nMin, nLast);
}

}  // namespace

void CDialog::CreateScrollBar() {
  // The classic default state of a window's own bar.
  m_vScrollInfo = {SIF_ALL, 0, 100, 0, 0, 0};
  m_pVScroll = new CScrollBarWidget(this);
  m_pVScroll->setRange(0, LastPosition(m_vScrollInfo));
  const int nWidth = m_pVScroll->sizeHint().width();
  m_pVScroll->setGeometry(width() - nWidth, 0, nWidth, height());
}

bool CDialog::GetScrollInfo(int nBar, SCROLLINFO* pScrollInfo, unsigned nMask) const {
  if (nBar != SB_VERT || !m_pVScroll) return false;
  pScrollInfo->fMask = nMask;
  if (nMask & SIF_RANGE) {
    pScrollInfo->nMin = m_vScrollInfo.nMin;
    pScrollInfo->nMax = m_vScrollInfo.nMax;
  }
  if (nMask & SIF_PAGE) pScrollInfo->nPage = m_vScrollInfo.nPage;
  if (nMask & SIF_POS) pScrollInfo->nPos = m_vScrollInfo.nPos;
  if (nMask & SIF_TRACKPOS) pScrollInfo->nTrackPos = m_vScrollInfo.nTrackPos;
  return true;
}

// The bar is repainted by the toolkit whenever it changes, so bRedraw has nothing to add.
bool CDialog::SetScrollInfo(int nBar, const SCROLLINFO* pScrollInfo, bool /*bRedraw*/) {
  if (nBar != SB_VERT || !m_pVScroll) return false;
  SCROLLINFO& info = m_vScrollInfo;
  if (pScrollInfo->fMask & SIF_RANGE) {
    info.nMin = pScrollInfo->nMin;
    info.nMax = pScrollInfo->nMax;
  }
  if (pScrollInfo->fMask & SIF_PAGE) info.nPage = pScrollInfo->nPage;
  if (pScrollInfo->fMask & SIF_POS) info.nPos = pScrollInfo->nPos;
  info.nPos = std::clamp(info.nPos, info.nMin, LastPosition(info));
  m_pVScroll->setRange(info.nMin, LastPosition(info));
  // Qt's wheel moves a bar at most a page: without a page of its own it still steps a line.
  m_pVScroll->setPageStep(std::max(1, static_cast<int>(info.nPage)));
  m_pVScroll->setValue(info.nPos);
  return true;
}

void CDialog::GetClientRect(CRect* pRect) const {
  const int nBar = m_pVScroll ? m_pVScroll->width() : 0;
  *pRect = {0, 0, width() - nBar, height()};
}

// Without SW_SCROLLCHILDREN there is nothing to move: the dialog draws no pixels of its own.
void CDialog::ScrollWindowEx(int dx, int dy, unsigned nFlags) {
  if (nFlags & SW_SCROLLCHILDREN) {
    for (QWidget* pControl : m_aControls) pControl->move(pControl->pos() + QPoint(dx, dy));
  }
  update();
}

void CDialog::UpdateWindow() { repaint(); }

void CDialog::OnVScroll(int, int, CScrollBar*) {}

// The user acted on the bar: the track position follows a drag, the handler decides the rest.
void CDialog::OnScrollBarAction(int nSBCode, int nTrackPos) {
  if (nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION) {
    m_vScrollInfo.nTrackPos = nTrackPos;
    OnVScroll(nSBCode, nTrackPos, nullptr);
  } else {
    OnVScroll(nSBCode, 0, nullptr);
  }
}

// The wheel over the dialog moves its own bar, as the wheel over the bar does.
void CDialog::wheelEvent(QWheelEvent* pEvent) {
  if (m_pVScroll) {
    QCoreApplication::sendEvent(m_pVScroll, pEvent);
    return;
  }
  QDialog::wheelEvent(pEvent);
}

void CDialog::resizeEvent(QResizeEvent* pEvent) {
  QDialog::resizeEvent(pEvent);
  if (m_pVScroll) {
    const int nWidth = m_pVScroll->sizeHint().width();
    m_pVScroll->setGeometry(width() - nWidth, 0, nWidth, height());
  }
}
