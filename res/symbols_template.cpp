// Template 131 as data: three labelled one-line edits on top, the list of symbols under
// them, the Update and Delete keys, and under them a hint about the value, shown when needed.
#include "res/symbols_template.h"

#include <array>

#include <QtGlobal>

#include "res/resource_ids.h"

namespace {

constexpr std::uint32_t CHILD = 0x50000000;  // child, visible
// Report view with a border; several rows may be selected at once.
constexpr std::uint32_t LIST = CHILD | WS_TABSTOP | WS_BORDER | LVS_REPORT;
// One line that scrolls sideways, with a border.
constexpr std::uint32_t LINE = CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr std::uint32_t LABEL = CHILD | SS_LEFT;
constexpr std::uint32_t KEY = CHILD | WS_TABSTOP;  // a plain push button
// Update is the default: Return in the edits presses it.
// The labels reach to the edits: the desktop's font is wider than the one the layout was
// drawn for, and a narrower label would cut "Description:".
constexpr int LABEL_WIDTH = 46;

constexpr std::array<ControlTemplate, 10> CONTROLS{{
    {IDC_LIST_SYMBOLS, ControlKind::ListView, "", LIST, 8, 53, 122, 75},
    {IDC_STATIC, ControlKind::Static, QT_TRANSLATE_NOOP("Template", "Symbol:"), LABEL, 8, 7,
     LABEL_WIDTH, 8},
    {IDC_EDIT_SYMBOL, ControlKind::Edit, "", LINE, 55, 5, 75, 12},
    {IDC_STATIC, ControlKind::Static, QT_TRANSLATE_NOOP("Template", "Value:"), LABEL, 8, 23,
     LABEL_WIDTH, 8},
    {IDC_EDIT_VALUE, ControlKind::Edit, "", LINE, 55, 20, 75, 12},
    {IDC_STATIC, ControlKind::Static, QT_TRANSLATE_NOOP("Template", "Description:"), LABEL, 8, 38,
     LABEL_WIDTH, 8},
    {IDC_EDIT_DESCRIPTION, ControlKind::Edit, "", LINE, 55, 35, 75, 12},
    {IDC_BUTTON_UPDATE, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Update"),
     KEY | BS_DEFPUSHBUTTON, 24, 136, 37, 14},
    {IDC_BUTTON_DELETE, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Delete"), KEY, 77, 136,
     37, 14},
    // Two lines: the sentence and the value do not fit one at this width.
    {IDC_STATIC_HINT, ControlKind::Static, "", LABEL, 8, 153, 122, 17},
}};

}  // namespace

// A pop-up with caption, system menu and modal frame, in the System font.
const DialogTemplate g_templateSymbols{IDD_SYMBOLS_DIALOG,
                                       QT_TRANSLATE_NOOP("Template", "Symbols"),
                                       0x80C800C0,
                                       0,
                                       139,
                                       174,
                                       "System",
                                       8,
                                       CONTROLS};
