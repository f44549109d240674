// The window's settings in the user's settings file.
#include "app/user_settings.h"

#include <QLocale>

namespace {

// tallo-eval reads this key too, without Qt: [calculator] angle=radians.
const QString KEY_ANGLE = QStringLiteral("calculator/angle");
// Qt's INI format puts the part before the slash in a section, here [window]. Under a renamed key
// the value saved earlier is no longer found, and the setting falls back to its default.
const QString KEY_PANEL = QStringLiteral("window/panel");
const QString KEY_THEME = QStringLiteral("window/theme");
const QString KEY_ON_TOP = QStringLiteral("window/on_top");
const QString KEY_DECIMAL = QStringLiteral("window/decimal_mark");
const QString KEY_GROUPING = QStringLiteral("window/grouping");

// A value the file holds as true, and only that: a damaged one gives the default, false.
bool IsTrue(const QString& strKey) { return UserSettings()->value(strKey).toString() == u"true"; }

}  // namespace

// The caller owns the object. The functions below hold it for one statement only, and its
// destructor hands a pending change on to be written. QSettings objects on the same file share
// their values within the process, so a read sees the latest change.
std::unique_ptr<QSettings> UserSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("tallo"), QStringLiteral("tallo"));
}

// The comparison is exact: a missing key, "Radians" or any other text gives degrees.
EAngleMode SavedAngleMode() {
  return UserSettings()->value(KEY_ANGLE).toString() == u"radians" ? EAngleMode::Radians
                                                                   : EAngleMode::Degrees;
}

void SaveAngleMode(EAngleMode eAngleMode) {
  UserSettings()->setValue(KEY_ANGLE, eAngleMode == EAngleMode::Radians
                                          ? QStringLiteral("radians")
                                          : QStringLiteral("degrees"));
}

bool SavedPanelShown() { return IsTrue(KEY_PANEL); }

// The INI file holds a bool as the text "true" or "false", which is what IsTrue compares with.
void SavePanelShown(bool bShown) { UserSettings()->setValue(KEY_PANEL, bShown); }

ETheme SavedTheme() {
  const QString strTheme = UserSettings()->value(KEY_THEME).toString();
  if (strTheme == u"light") return ETheme::Light;
  if (strTheme == u"dark") return ETheme::Dark;
  // Reached for "desktop", a missing key and any unknown text alike.
  return ETheme::Desktop;
}

void SaveTheme(ETheme eTheme) {
  // "light" and "dark" must stay the words SavedTheme compares with, or a saved choice reads back
  // as Desktop.
  const char* pszTheme = eTheme == ETheme::Light  ? "light"
                         : eTheme == ETheme::Dark ? "dark"
                                                  : "desktop";
  UserSettings()->setValue(KEY_THEME, QString::fromLatin1(pszTheme));
}

bool SavedOnTop() { return IsTrue(KEY_ON_TOP); }

void SaveOnTop(bool bOnTop) { UserSettings()->setValue(KEY_ON_TOP, bOnTop); }

EDecimalMark SavedDecimalMark() {
  const QString strMark = UserSettings()->value(KEY_DECIMAL).toString();
  if (strMark == u"comma") return EDecimalMark::Comma;
  if (strMark == u"point") return EDecimalMark::Point;
  // Without a saved mark the locale decides at each call: a German one gives Comma, and one whose
  // mark is neither comma nor point gives Point.
  return QLocale().decimalPoint() == u',' ? EDecimalMark::Comma : EDecimalMark::Point;
}

void SaveDecimalMark(EDecimalMark eMark) {
  // Point is written out too, since with no entry a user in a comma locale who chose it would get
  // Comma again.
  UserSettings()->setValue(KEY_DECIMAL, eMark == EDecimalMark::Comma ? QStringLiteral("comma")
                                                                     : QStringLiteral("point"));
}

bool SavedGrouping() { return IsTrue(KEY_GROUPING); }

void SaveGrouping(bool bGrouping) { UserSettings()->setValue(KEY_GROUPING, bGrouping); }
