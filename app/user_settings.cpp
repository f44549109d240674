// The window's settings in the user's settings file.
#include "app/user_settings.h"

namespace {

// tallo-eval reads this key too, without Qt: [calculator] angle=radians.
const QString KEY_ANGLE = QStringLiteral("calculator/angle");
const QString KEY_PANEL = QStringLiteral("window/panel");

}  // namespace

std::unique_ptr<QSettings> UserSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("tallo"), QStringLiteral("tallo"));
}

EAngleMode SavedAngleMode() {
  return UserSettings()->value(KEY_ANGLE).toString() == u"radians" ? EAngleMode::Radians
                                                                   : EAngleMode::Degrees;
}

void SaveAngleMode(EAngleMode eAngleMode) {
  UserSettings()->setValue(KEY_ANGLE, eAngleMode == EAngleMode::Radians
                                          ? QStringLiteral("radians")
                                          : QStringLiteral("degrees"));
}

bool SavedPanelShown() { return UserSettings()->value(KEY_PANEL).toString() == u"true"; }

void SavePanelShown(bool bShown) { UserSettings()->setValue(KEY_PANEL, bShown); }
