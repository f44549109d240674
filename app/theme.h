// Light or dark: the palette of every window and dialog, chosen by the user or, by default,
// by the desktop.
#pragma once

#include <cstdint>

enum class ETheme : std::uint8_t { Desktop, Light, Dark };

// Whether the desktop asks for dark windows: the settings portal's color-scheme, read over
// D-Bus; false where no portal answers within a moment.
bool DesktopPrefersDark();

// Whether eTheme comes to dark here.
bool IsDark(ETheme eTheme);

// The application's palette, light (the style's own) or dark, for every window from now on.
void ApplyPalette(bool bDark);
