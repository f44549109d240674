// Template 102 as data: the expression field, the result line, the angle mode under it, a
// keypad of four rows of six keys on a pitch of 20 x 17 units, and a bottom row of Save,
// Load, Symbol and the key of the function panel. The panel, four rows of five keys on the
// same rows, a little wider for the longer names, stands to the right. The field and the result
// line end where the keypad does.
#include "res/keypad_template.h"

#include <array>

#include <QtGlobal>

#include "res/resource_ids.h"

namespace {

constexpr std::uint32_t KEY = 0x50010000;  // child, visible, tab stop, plain push button

constexpr std::array<ControlTemplate, 51> CONTROLS{{
    {IDC_EXPRESSION, ControlKind::Edit, "", 0x50010004, 10, 7, 119, 30},
    {IDC_KEY_SAVE, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Save"), KEY, 9, 135, 29, 14},
    {IDC_RESULT, ControlKind::Static, "", 0x50020000 | SS_ENDELLIPSIS, 10, 37, 119, 13},
    {IDC_KEY_1, ControlKind::Button, "1", KEY, 10, 61, 19, 16},
    {IDC_KEY_2, ControlKind::Button, "2", KEY, 30, 61, 19, 16},
    {IDC_KEY_3, ControlKind::Button, "3", KEY, 50, 61, 19, 16},
    {IDC_KEY_4, ControlKind::Button, "4", KEY, 10, 78, 19, 16},
    {IDC_KEY_5, ControlKind::Button, "5", KEY, 30, 78, 19, 16},
    {IDC_KEY_6, ControlKind::Button, "6", KEY, 50, 78, 19, 16},
    {IDC_KEY_7, ControlKind::Button, "7", KEY, 10, 95, 19, 16},
    {IDC_KEY_8, ControlKind::Button, "8", KEY, 30, 95, 19, 16},
    {IDC_KEY_9, ControlKind::Button, "9", KEY, 50, 95, 19, 16},
    {IDC_KEY_0, ControlKind::Button, "0", KEY, 10, 112, 19, 16},
    {IDC_KEY_POINT, ControlKind::Button, ".", KEY, 30, 112, 19, 16},
    {IDC_KEY_PI, ControlKind::Button, "pi", KEY, 50, 112, 19, 16},
    {IDC_KEY_PLUS, ControlKind::Button, "+", KEY, 70, 61, 19, 16},
    {IDC_KEY_MINUS, ControlKind::Button, "-", KEY, 70, 78, 19, 16},
    {IDC_KEY_MULTIPLY, ControlKind::Button, "*", KEY, 70, 95, 19, 16},
    {IDC_KEY_DIVIDE, ControlKind::Button, "/", KEY, 70, 112, 19, 16},
    {IDC_KEY_LOAD, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Load"), KEY, 39, 135, 29,
     14},
    {IDC_KEY_HELP, ControlKind::Button, "?", KEY, 110, 112, 19, 16},
    {IDC_KEY_SYMBOL, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Symbol"), KEY, 69, 135, 31,
     14},
    {IDC_KEY_POWER, ControlKind::Button, "^", KEY, 110, 78, 19, 16},
    {IDC_KEY_CLEAR, ControlKind::Button, "C", KEY, 110, 95, 19, 16},
    {IDC_KEY_SQUARE, ControlKind::Button, "^2", KEY, 90, 78, 19, 16},
    {IDC_KEY_DEL, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Del"), KEY, 90, 95, 19, 16},
    {IDC_KEY_OPEN, ControlKind::Button, "(", KEY, 90, 61, 19, 16},
    {IDC_KEY_CLOSE, ControlKind::Button, ")", KEY, 110, 61, 19, 16},
    {IDC_KEY_EQUALS, ControlKind::Button, "=", KEY, 90, 112, 19, 16},
    {IDC_KEY_PANEL, ControlKind::Button, "f(x)", KEY, 101, 135, 28, 14},
    {IDC_ANGLE_MODE, ControlKind::Static, "DEG", 0x50000000 | SS_LEFT, 10, 51, 40, 9},
    {IDC_KEY_SIN, ControlKind::Button, "sin", KEY, 135, 61, 23, 16},
    {IDC_KEY_COS, ControlKind::Button, "cos", KEY, 159, 61, 23, 16},
    {IDC_KEY_TAN, ControlKind::Button, "tan", KEY, 183, 61, 23, 16},
    {IDC_KEY_SQRT, ControlKind::Button, "\u221A", KEY, 207, 61, 23, 16},
    {IDC_KEY_CBRT, ControlKind::Button, "\u221B", KEY, 231, 61, 23, 16},
    {IDC_KEY_ASIN, ControlKind::Button, "asin", KEY, 135, 78, 23, 16},
    {IDC_KEY_ACOS, ControlKind::Button, "acos", KEY, 159, 78, 23, 16},
    {IDC_KEY_ATAN, ControlKind::Button, "atan", KEY, 183, 78, 23, 16},
    {IDC_KEY_X_SQUARED, ControlKind::Button, "x\u00B2", KEY, 207, 78, 23, 16},
    {IDC_KEY_RECIPROCAL, ControlKind::Button, "1/x", KEY, 231, 78, 23, 16},
    {IDC_KEY_LN, ControlKind::Button, "ln", KEY, 135, 95, 23, 16},
    {IDC_KEY_LOG, ControlKind::Button, "log", KEY, 159, 95, 23, 16},
    {IDC_KEY_EXP, ControlKind::Button, "exp", KEY, 183, 95, 23, 16},
    {IDC_KEY_FACTORIAL, ControlKind::Button, "n!", KEY, 207, 95, 23, 16},
    {IDC_KEY_PERCENT, ControlKind::Button, "%", KEY, 231, 95, 23, 16},
    {IDC_KEY_ABS, ControlKind::Button, "abs", KEY, 135, 112, 23, 16},
    {IDC_KEY_ROUND, ControlKind::Button, "round", KEY, 159, 112, 23, 16},
    {IDC_KEY_FLOOR, ControlKind::Button, "floor", KEY, 183, 112, 23, 16},
    {IDC_KEY_CEIL, ControlKind::Button, "ceil", KEY, 207, 112, 23, 16},
    {IDC_KEY_ANGLE, ControlKind::Button, QT_TRANSLATE_NOOP("Template", "Deg"), KEY, 231, 112, 23,
     16},
}};

}  // namespace

const DialogTemplate g_templateKeypad{IDD_KEYPAD_DIALOG, "Tallo", 0x90C800C0, 0x80040000, 264, 158,
                                      "System",          8,       CONTROLS};
