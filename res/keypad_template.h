// Template 102: the layout of the main dialog, the calculator window.
#pragma once

#include "platform/dialog_template.h"

// The layout holds the function panel to the right of the keypad, PANEL_CX units wide; while
// the panel is hidden the window is that much narrower, and while it is shown the
// expression field and the result line reach over it too.
inline constexpr int PANEL_CX = 125;

extern const DialogTemplate g_templateKeypad;
