// The window's size and place, kept across runs in the user's settings (QSettings, INI:
// $XDG_CONFIG_HOME/tallo/tallo.ini), and brought back whole onto a screen that got smaller.
#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "app/keypad_dlg.h"
#include "app/user_settings.h"

namespace {

const QString KEY_POSITION = QStringLiteral("window/position");
const QString KEY_SIZE = QStringLiteral("window/size");
const QString KEY_MAXIMIZED = QStringLiteral("window/maximized");

// The start of a span nLength long, moved no further than needed to lie within nFirst to
// nLast; the span's start when it is longer.
int WithinSpan(int nStart, int nLength, int nFirst, int nLast) {
  return std::clamp(nStart, nFirst, std::max(nFirst, nLast + 1 - nLength));
}

}  // namespace

// Without settings (the first run, or a user whose settings cannot be read) the window
// opens centred at its designed size. Settings that cannot be written are let go: they are
// a convenience, and the next run opens as the first.
void CKeypadDlg::KeepPlacement() {
  const std::unique_ptr<QSettings> pSettings = UserSettings();
  const QSize sizeKept = pSettings->value(KEY_SIZE).toSize();
  if (sizeKept.isValid()) {
    const QPoint ptKept = pSettings->value(KEY_POSITION).toPoint();
    const QScreen* pScreen = QGuiApplication::screenAt(ptKept);
    if (!pScreen) pScreen = screen();
    const QSize sizeShown = sizeKept.boundedTo(RoomOnScreen()).expandedTo(minimumSize());
    const QRect rectFree = pScreen ? pScreen->availableGeometry() : QRect(ptKept, sizeShown);
    // The place is the frame's; its title bar and borders are as RoomOnScreen leaves room for.
    const QSize sizeFramed = sizeShown + (rectFree.size() - RoomOnScreen());
    resize(sizeShown);
    move(WithinSpan(ptKept.x(), sizeFramed.width(), rectFree.left(), rectFree.right()),
         WithinSpan(ptKept.y(), sizeFramed.height(), rectFree.top(), rectFree.bottom()));
    if (pSettings->value(KEY_MAXIMIZED).toBool()) setWindowState(Qt::WindowMaximized);
  }
  connect(this, &QDialog::finished, this, [this] { SavePlacement(); });
}

// After the window grew: moved no further than needed to lie whole on its screen.
void CKeypadDlg::KeepOnScreen() {
  const QScreen* pScreen = screen();
  if (!pScreen || isMaximized() || isFullScreen()) return;
  const QRect rectFree = pScreen->availableGeometry();
  const QRect rectFrame = frameGeometry();
  const int nLeft =
      WithinSpan(rectFrame.left(), rectFrame.width(), rectFree.left(), rectFree.right());
  const int nTop =
      WithinSpan(rectFrame.top(), rectFrame.height(), rectFree.top(), rectFree.bottom());
  if (nLeft != rectFrame.left() || nTop != rectFrame.top()) move(nLeft, nTop);
}

// A maximised window keeps the size and place it had before.
void CKeypadDlg::SavePlacement() {
  const std::unique_ptr<QSettings> pSettings = UserSettings();
  pSettings->setValue(KEY_MAXIMIZED, isMaximized());
  if (isMaximized()) return;
  pSettings->setValue(KEY_POSITION, pos());
  pSettings->setValue(KEY_SIZE, size());
}
