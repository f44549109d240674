// Template 102 as data: the expression field, the result line, a keypad of four rows of
// six keys on a pitch of 20 x 17 units, and a bottom row of Save, Load and Symbol. The field
// and the result line end where the keypad does.
#include "res/keypad_template.h"

#include <array>

#include "res/resource_ids.h"

namespace {

constexpr std::uint32_t KEY = 0x50010000;  // child, visible, tab stop, plain push button

constexpr std::array<ControlTemplate, 29> CONTROLS{{
    {IDC_EXPRESSION, ControlKind::Edit, u"", 0x50010004, 10, 7, 119, 30},
    {IDC_KEY_SAVE, ControlKind::Button, u"Save", KEY, 9, 135, 29, 14},
    {IDC_RESULT, ControlKind::Static, u"", 0x50020000 | SS_ENDELLIPSIS, 10, 37, 119, 13},
    {IDC_KEY_1, ControlKind::Button, u"1", KEY, 10, 61, 19, 16},
    {IDC_KEY_2, ControlKind::Button, u"2", KEY, 30, 61, 19, 16},
    {IDC_KEY_3, ControlKind::Button, u"3", KEY, 50, 61, 19, 16},
    {IDC_KEY_4, ControlKind::Button, u"4", KEY, 10, 78, 19, 16},
    {IDC_KEY_5, ControlKind::Button, u"5", KEY, 30, 78, 19, 16},
    {IDC_KEY_6, ControlKind::Button, u"6", KEY, 50, 78, 19, 16},
    {IDC_KEY_7, ControlKind::Button, u"7", KEY, 10, 95, 19, 16},
    {IDC_KEY_8, ControlKind::Button, u"8", KEY, 30, 95, 19, 16},
    {IDC_KEY_9, ControlKind::Button, u"9", KEY, 50, 95, 19, 16},
    {IDC_KEY_0, ControlKind::Button, u"0", KEY, 10, 112, 19, 16},
    {IDC_KEY_POINT, ControlKind::Button, u".", KEY, 30, 112, 19, 16},
    {IDC_KEY_PI, ControlKind::Button, u"pi", KEY, 50, 112, 19, 16},
    {IDC_KEY_PLUS, ControlKind::Button, u"+", KEY, 70, 61, 19, 16},
    {IDC_KEY_MINUS, ControlKind::Button, u"-", KEY, 70, 78, 19, 16},
    {IDC_KEY_MULTIPLY, ControlKind::Button, u"*", KEY, 70, 95, 19, 16},
    {IDC_KEY_DIVIDE, ControlKind::Button, u"/", KEY, 70, 112, 19, 16},
    {IDC_KEY_LOAD, ControlKind::Button, u"Load", KEY, 39, 135, 29, 14},
    {IDC_KEY_HELP, ControlKind::Button, u"?", KEY, 110, 112, 19, 16},
    {IDC_KEY_SYMBOL, ControlKind::Button, u"Symbol", KEY, 69, 135, 31, 14},
    {IDC_KEY_POWER, ControlKind::Button, u"^", KEY, 110, 78, 19, 16},
    {IDC_KEY_CLEAR, ControlKind::Button, u"C", KEY, 110, 95, 19, 16},
    {IDC_KEY_SQUARE, ControlKind::Button, u"^2", KEY, 90, 78, 19, 16},
    {IDC_KEY_DEL, ControlKind::Button, u"Del", KEY, 90, 95, 19, 16},
    {IDC_KEY_OPEN, ControlKind::Button, u"(", KEY, 90, 61, 19, 16},
    {IDC_KEY_CLOSE, ControlKind::Button, u")", KEY, 110, 61, 19, 16},
    {IDC_KEY_EQUALS, ControlKind::Button, u"=", KEY, 90, 112, 19, 16},
}};

}  // namespace

const DialogTemplate g_templateKeypad{IDD_KEYPAD_DIALOG, u"Tallo", 0x90C800C0, 0x80040000, 139, 158,
                                      u"System",         8,        CONTROLS};
