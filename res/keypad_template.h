// Template 102: the layout of the main dialog, the calculator window.
#pragma once

#include "platform/dialog_template.h"

extern const DialogTemplate g_templateKeypad;
