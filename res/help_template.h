// Template 132: the layout of the Help dialog.
#pragma once

#include "platform/dialog_template.h"

extern const DialogTemplate g_templateHelp;
