// Key colours and the press flash: the colour answered at each repaint, and the flash and
// focus timers (pre_translate_message.cpp starts and stops the focus timer).
#include "app/keypad_dlg.h"

namespace {

constexpr QRgb HIGHLIGHT = qRgb(255, 255, 155);
// In the dark palette, whose captions are light: each key's colour at this share of its
// light, and a dim yellow flash.
constexpr int DARK_SHARE_PERCENT = 42;
constexpr QRgb DARK_HIGHLIGHT = qRgb(100, 100, 40);
constexpr QRgb BACKGROUND = qRgb(11, 22, 77);
// The angle mode's line stands on the background, in a pale text.
constexpr QRgb ANGLE_TEXT = qRgb(230, 230, 255);
constexpr int HIGHLIGHT_BRUSH = KEY_COUNT;
constexpr int BACKGROUND_BRUSH = KEY_COUNT + 1;

}  // namespace

const QBrush& CKeypadDlg::Brush(int nIndex, QRgb colour) {
  QBrush& brush = m_aBrushes[nIndex];
  if (brush.style() == Qt::NoBrush) {
    if (m_bDark && nIndex < KEY_COUNT) {
      colour =
          qRgb(qRed(colour) * DARK_SHARE_PERCENT / 100, qGreen(colour) * DARK_SHARE_PERCENT / 100,
               qBlue(colour) * DARK_SHARE_PERCENT / 100);
    } else if (m_bDark && nIndex == HIGHLIGHT_BRUSH) {
      colour = DARK_HIGHLIGHT;
    }
    brush = QBrush(QColor(colour));
  }
  return brush;
}

const QBrush& CKeypadDlg::OnCtlColor(QPainter* pDC, QWidget* pWnd, int nCtlColor) {
  const QBrush& baseBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor != CTLCOLOR_BTN) {
    const bool bOnBackground = pWnd == this || pWnd == m_staticAngle.GetWidget();
    return bOnBackground ? Brush(BACKGROUND_BRUSH, BACKGROUND) : baseBrush;
  }
  for (int i = 0; i < KEY_COUNT; ++i) {
    const KeypadKey& key = KEYPAD[i];
    if (m_aKeys[i].GetWidget() != pWnd) continue;
    if (key.nFlag != NO_FLAG && m_abPressed[key.nFlag] == 1) {
      SetTimer(IDT_FLASH, FLASH_MS);
      return Brush(HIGHLIGHT_BRUSH, HIGHLIGHT);
    }
    return Brush(i, key.colour);
  }
  return baseBrush;
}

void CKeypadDlg::ColourAngleLine() {
  QWidget* pLine = m_staticAngle.GetWidget();
  QPalette palette = pLine->palette();
  palette.setColor(QPalette::WindowText, QColor(ANGLE_TEXT));
  pLine->setPalette(palette);
}

void CKeypadDlg::OnTimer(unsigned nIdEvent) {
  if (nIdEvent == IDT_FLASH) {
    KillTimer(IDT_FLASH);
    for (const KeypadKey& key : KEYPAD) {
      if (key.nFlag == NO_FLAG || m_abPressed[key.nFlag] != 1) continue;
      ClearDefaultButtonStyle(KeyButton(key));
      m_abPressed[key.nFlag] = 0;
    }
  } else if (nIdEvent == IDT_FOCUS && IsForeground()) {
    // While a message box, another dialog or a menu is open, the focus stays there.
    QWidget* pFocus = GetFocus();
    if (pFocus != m_editExpression.GetWidget()) m_editExpression.SetFocus();
    for (const KeypadKey& key : KEYPAD) {
      if (key.nFlag != NO_FLAG && KeyButton(key).GetWidget() == pFocus) {
        ClearDefaultButtonStyle(KeyButton(key));
      }
    }
  }
  CDialog::OnTimer(nIdEvent);
}
