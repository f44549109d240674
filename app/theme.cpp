// The palettes, and the desktop's choice read from the settings portal
// (org.freedesktop.portal.Settings, org.freedesktop.appearance color-scheme: 1 dark, 2
// light, 0 no preference).
#include "app/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPalette>
#include <QStyle>

namespace {

// A start must not wait on a desktop that does not answer.
constexpr int PORTAL_TIMEOUT_MS = 150;

// Passing one colour to the constructor makes Qt compute the roles not set below, such as the
// bevel shades, from it, so they come out dark too. setColor without a group fills the active,
// inactive and disabled groups alike.
QPalette DarkPalette() {
  const QColor window(45, 45, 48), base(30, 30, 32), text(235, 235, 235), dim(140, 140, 140);
  QPalette palette(window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::PlaceholderText, dim);
  palette.setColor(QPalette::Button, QColor(60, 60, 64));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::Highlight, QColor(61, 142, 201));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(120, 180, 255));
  // This must come after the calls above, which write the disabled group as well: run earlier, it
  // would be overwritten and disabled texts would look enabled.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, dim);
  }
  return palette;
}

}  // namespace

bool DesktopPrefersDark() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  // This blocks the calling thread until the answer or the timeout. A timeout or a D-Bus error
  // comes back as a message of another type than ReplyMessage, so the next line turns it into
  // false.
  const QDBusMessage reply = bus.call(call, QDBus::Block, PORTAL_TIMEOUT_MS);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // The value comes wrapped in a variant, and by some portals in two.
  QVariant value = reply.arguments().front();
  // Each pass takes off one wrapper: a variant holding a variant holding 1 needs two passes, a
  // plain number none.
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  // A value that is no number converts to 0 and so counts as no preference.
  return value.toUInt() == 1;
}

bool IsDark(ETheme eTheme) {
  // The portal is asked for ETheme::Desktop alone, and anew at each call, as the answer is not
  // kept; Light and Dark cost no D-Bus call.
  return eTheme == ETheme::Dark || (eTheme == ETheme::Desktop && DesktopPrefersDark());
}

void ApplyPalette(bool bDark) {
  QApplication::setPalette(bDark ? DarkPalette() : QApplication::style()->standardPalette());
}
