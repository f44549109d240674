// The function panel, shown or hidden by its key, and the angle mode, switched by the
// panel's key: both kept in the user's settings as they change.
#include <algorithm>

#include "app/keypad_dlg.h"
#include "app/user_settings.h"
#include "res/resource_ids.h"

namespace {

bool IsPanelKey(int nId) { return nId >= IDC_KEY_FIRST_PANEL && nId <= IDC_KEY_LAST_PANEL; }

}  // namespace

void CKeypadDlg::OnButtonPanel(const KeypadKey& key) {
  ShowPanel(!m_bPanelShown);
  SavePanelShown(m_bPanelShown);
  EndKeyCommand(key);
}

void CKeypadDlg::OnButtonAngle(const KeypadKey& key) {
  m_eAngleMode = m_eAngleMode == EAngleMode::Degrees ? EAngleMode::Radians : EAngleMode::Degrees;
  SaveAngleMode(m_eAngleMode);
  ShowAngleMode();
  EndKeyCommand(key);
}

// The window grows or shrinks by the panel's width at its present scale; the height stays.
void CKeypadDlg::ShowPanel(bool bShown) {
  const QSize sizeBefore = DesignedSize();
  m_bPanelShown = bShown;
  for (const KeypadKey& key : KEYPAD) {
    if (IsPanelKey(key.nId)) KeyButton(key).ShowWindow(bShown ? SW_SHOW : SW_HIDE);
  }
  CButton& keyPanel = KeyButton(IDC_KEY_PANEL);
  keyPanel.SetAccessibleName(bShown ? tr("hide functions") : tr("show functions"));
  const QSize sizeDesigned = DesignedSize();
  // Measured before the new minimum, which may already widen the window.
  const int nWidth =
      qRound(static_cast<double>(width()) * sizeDesigned.width() / sizeBefore.width());
  setMinimumSize(sizeDesigned);
  if (!isMaximized() && !isFullScreen()) {
    resize(std::min(std::max(nWidth, sizeDesigned.width()), RoomOnScreen().width()), height());
    KeepOnScreen();
  }
  LayOut();
}

void CKeypadDlg::ShowAngleMode() {
  const bool bDegrees = m_eAngleMode == EAngleMode::Degrees;
  m_staticAngle.SetWindowText(bDegrees ? tr("DEG") : tr("RAD"));
  m_staticAngle.SetAccessibleName(bDegrees ? tr("angles in degrees") : tr("angles in radians"));
  CButton& keyAngle = KeyButton(IDC_KEY_ANGLE);
  keyAngle.SetWindowText(bDegrees ? tr("Deg") : tr("Rad"));
  keyAngle.SetAccessibleName(bDegrees ? tr("angle mode degrees, switch to radians")
                                      : tr("angle mode radians, switch to degrees"));
}
