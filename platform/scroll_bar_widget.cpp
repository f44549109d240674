// A dialog's own scroll bar: what the user does with it becomes scroll codes for the dialog.
#include "platform/internal/scroll_bar_widget.h"

#include "platform/dialog.h"

CScrollBarWidget::CScrollBarWidget(CDialog* pDlg) : QScrollBar(Qt::Vertical, pDlg), m_pDlg(pDlg) {
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int nAction) { OnAction(nAction); });
}

// The bar itself never moves its position: it puts the slider back where its dialog set it
// and reports the action, and the dialog's handler sets the new position.
void CScrollBarWidget::OnAction(int nAction) {
  SCROLLINFO info;
  m_pDlg->GetScrollInfo(SB_VERT, &info, SIF_POS);
  int nCode = SB_ENDSCROLL;
  switch (nAction) {
    case SliderSingleStepAdd:
      nCode = SB_LINEDOWN;
      break;
    case SliderSingleStepSub:
      nCode = SB_LINEUP;
      break;
    case SliderPageStepAdd:
      nCode = SB_PAGEDOWN;
      break;
    case SliderPageStepSub:
      nCode = SB_PAGEUP;
      break;
    case SliderToMinimum:
      nCode = SB_TOP;
      break;
    case SliderToMaximum:
      nCode = SB_BOTTOM;
      break;
    case SliderMove:
      if (isSliderDown()) {
        m_bActed = true;
        m_pDlg->OnScrollBarAction(SB_THUMBTRACK, sliderPosition());
        return;
      }
      // The wheel: a step in its direction.
      nCode = sliderPosition() > info.nPos ? SB_LINEDOWN : SB_LINEUP;
      break;
    default:
      return;
  }
  m_bActed = true;
  setSliderPosition(info.nPos);
  m_pDlg->OnScrollBarAction(nCode, 0);
}

void CScrollBarWidget::EndScroll() {
  if (!m_bActed) return;
  m_bActed = false;
  m_pDlg->OnScrollBarAction(SB_ENDSCROLL, 0);
  SCROLLINFO info;
  m_pDlg->GetScrollInfo(SB_VERT, &info, SIF_POS);
  setValue(info.nPos);
  setSliderPosition(info.nPos);
}

void CScrollBarWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
  const bool bDragging = isSliderDown();
  const int nTrackPos = sliderPosition();
  QScrollBar::mouseReleaseEvent(pEvent);
  if (bDragging) m_pDlg->OnScrollBarAction(SB_THUMBPOSITION, nTrackPos);
  EndScroll();
}

void CScrollBarWidget::wheelEvent(QWheelEvent* pEvent) {
  QScrollBar::wheelEvent(pEvent);
  EndScroll();
}
