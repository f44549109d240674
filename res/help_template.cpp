// Template 132 as data: one tall word-wrapped text in a dialog with its own vertical
// scroll bar.
#include "res/help_template.h"

#include <array>

#include <QtGlobal>

#include "res/resource_ids.h"

namespace {

constexpr std::array<ControlTemplate, 1> CONTROLS{{
    {IDC_HELP_TEXT, ControlKind::Static, QT_TRANSLATE_NOOP("Template", "Help"), 0x50020000, 0, 0,
     130, 286},
}};

}  // namespace

// A pop-up with caption, its own vertical scroll bar, system menu and modal frame.
const DialogTemplate g_templateHelp{
    IDD_HELP_DIALOG, QT_TRANSLATE_NOOP("Template", "Help"), 0x80E800C0, 0, 147, 296, "System", 10,
    CONTROLS};
