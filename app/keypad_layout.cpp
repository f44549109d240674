// The window's layout at any size: the designed layout, keys, fields and font, scaled with it.
#include <algorithm>

#include <QResizeEvent>

#include "app/keypad_dlg.h"
#include "res/keypad_template.h"

// Across and down scale apart, so that the keypad fills the window; the font follows the
// smaller of the two, so that captions fit their keys.
void CKeypadDlg::resizeEvent(QResizeEvent* pEvent) {
  CDialog::resizeEvent(pEvent);
  if (m_sizeDesigned.isEmpty()) return;
  const double dAcross = static_cast<double>(width()) / m_sizeDesigned.width();
  const double dDown = static_cast<double>(height()) / m_sizeDesigned.height();
  const double dFont = std::min(dAcross, dDown);
  QFont fontScaled = m_fontDesigned;
  if (m_fontDesigned.pointSizeF() > 0) {
    fontScaled.setPointSizeF(m_fontDesigned.pointSizeF() * dFont);
  } else {
    fontScaled.setPixelSize(qRound(m_fontDesigned.pixelSize() * dFont));
  }
  if (font() != fontScaled) setFont(fontScaled);
  // Edges are scaled rather than sizes, so that neighbours keep their gaps.
  for (const ControlTemplate& control : g_templateKeypad.aControls) {
    const QRect rect =
        DialogUnitsToPixels(m_sizeBaseUnits, control.x, control.y, control.cx, control.cy);
    const int nLeft = qRound(rect.left() * dAcross);
    const int nTop = qRound(rect.top() * dDown);
    const int nRight = qRound((rect.left() + rect.width()) * dAcross);
    const int nBottom = qRound((rect.top() + rect.height()) * dDown);
    GetDlgItem(control.nId)->setGeometry(nLeft, nTop, nRight - nLeft, nBottom - nTop);
  }
}
