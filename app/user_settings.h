// The user's settings of the window, kept in $XDG_CONFIG_HOME/tallo/tallo.ini (QSettings,
// INI), each written as soon as it changes. A file that is missing, damaged or unreadable
// gives the defaults; one that cannot be written is let go, as the settings are a
// convenience: the next run starts as the first.
#pragma once

#include <memory>

#include <QSettings>

#include "app/theme.h"
#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"

std::unique_ptr<QSettings> UserSettings();

// The unit of angles, degrees until the user switches; tallo-eval reads the same key.
EAngleMode SavedAngleMode();
void SaveAngleMode(EAngleMode eAngleMode);

// Whether the function panel is shown; hidden until the user shows it.
bool SavedPanelShown();
void SavePanelShown(bool bShown);

// Light, dark or the desktop's (the default).
ETheme SavedTheme();
void SaveTheme(ETheme eTheme);

// Whether the window stays above others; not until the user asks.
bool SavedOnTop();
void SaveOnTop(bool bOnTop);

// The decimal mark of the field and the results; by default the user's locale's.
EDecimalMark SavedDecimalMark();
void SaveDecimalMark(EDecimalMark eMark);

// Whether the result's digits are grouped by thousands; not until the user asks.
bool SavedGrouping();
void SaveGrouping(bool bGrouping);
