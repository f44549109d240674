// Template 131: the layout of the Symbols dialog.
#pragma once

#include "platform/dialog_template.h"

extern const DialogTemplate g_templateSymbols;
