// The keypad table: one row per key, in the order in which the flash ends (flagged keys
// first, "?" last), and the wiring that it makes of them: a click on a key runs its row's
// command. The colours are the keys' own; the highlight is in key_colours.cpp. The
// accessible names are translated where they are set (keypad_dlg.cpp).
#include "app/keypad_dlg.h"

#include <utility>

#include "res/resource_ids.h"

using D = CKeypadDlg;

// A row's place is also its key's place in m_aKeys: KeyButton subtracts KEYPAD.data() from the
// row's address, so it must be given a row of this array, never a copy. The flag is a separate
// index into m_abPressed: "1" is row 0 with flag 1, "0" is row 9 with flag 0, and from "." at row
// 10 to the angle key at row 46 the two agree. Flags 0 to 46 are each used once, filling
// FLAG_COUNT; "?" has NO_FLAG and must not index m_abPressed. A new flagged key raises both
// counts; a row short of KEY_COUNT would compile as a zeroed one with a null command.
const std::array<KeypadKey, KEY_COUNT> CKeypadDlg::KEYPAD{{
    {IDC_KEY_1, u"1", 1, qRgb(125, 125, 255), &D::OnButtonType, u"1",
     QT_TRANSLATE_NOOP("CKeypadDlg", "one")},
    {IDC_KEY_2, u"2", 2, qRgb(130, 130, 255), &D::OnButtonType, u"2",
     QT_TRANSLATE_NOOP("CKeypadDlg", "two")},
    {IDC_KEY_3, u"3", 3, qRgb(135, 135, 255), &D::OnButtonType, u"3",
     QT_TRANSLATE_NOOP("CKeypadDlg", "three")},
    {IDC_KEY_4, u"4", 4, qRgb(140, 140, 255), &D::OnButtonType, u"4",
     QT_TRANSLATE_NOOP("CKeypadDlg", "four")},
    {IDC_KEY_5, u"5", 5, qRgb(145, 145, 255), &D::OnButtonType, u"5",
     QT_TRANSLATE_NOOP("CKeypadDlg", "five")},
    {IDC_KEY_6, u"6", 6, qRgb(150, 150, 255), &D::OnButtonType, u"6",
     QT_TRANSLATE_NOOP("CKeypadDlg", "six")},
    {IDC_KEY_7, u"7", 7, qRgb(155, 155, 255), &D::OnButtonType, u"7",
     QT_TRANSLATE_NOOP("CKeypadDlg", "seven")},
    {IDC_KEY_8, u"8", 8, qRgb(160, 160, 255), &D::OnButtonType, u"8",
     QT_TRANSLATE_NOOP("CKeypadDlg", "eight")},
    {IDC_KEY_9, u"9", 9, qRgb(165, 165, 255), &D::OnButtonType, u"9",
     QT_TRANSLATE_NOOP("CKeypadDlg", "nine")},
    {IDC_KEY_0, u"0", 0, qRgb(170, 170, 255), &D::OnButtonType, u"0",
     QT_TRANSLATE_NOOP("CKeypadDlg", "zero")},
    {IDC_KEY_POINT, u".", 10, qRgb(175, 175, 255), &D::OnButtonType, u".",
     QT_TRANSLATE_NOOP("CKeypadDlg", "decimal point")},
    {IDC_KEY_PI, u"pi", 11, qRgb(180, 189, 255), &D::OnButtonType, u"pi",
     QT_TRANSLATE_NOOP("CKeypadDlg", "pi")},
    {IDC_KEY_PLUS, u"+", 12, qRgb(140, 140, 88), &D::OnButtonType, u"+",
     QT_TRANSLATE_NOOP("CKeypadDlg", "plus")},
    {IDC_KEY_MINUS, u"-", 13, qRgb(160, 160, 88), &D::OnButtonType, u"-",
     QT_TRANSLATE_NOOP("CKeypadDlg", "minus")},
    {IDC_KEY_MULTIPLY, u"*", 14, qRgb(180, 180, 88), &D::OnButtonType, u"*",
     QT_TRANSLATE_NOOP("CKeypadDlg", "multiply")},
    {IDC_KEY_DIVIDE, u"/", 15, qRgb(200, 200, 88), &D::OnButtonType, u"/",
     QT_TRANSLATE_NOOP("CKeypadDlg", "divide")},
    {IDC_KEY_POWER, u"^", 16, qRgb(210, 163, 111), &D::OnButtonType, u"^",
     QT_TRANSLATE_NOOP("CKeypadDlg", "power")},
    {IDC_KEY_SQUARE, u"^2", 17, qRgb(200, 153, 111), &D::OnButtonType, u"^2",
     QT_TRANSLATE_NOOP("CKeypadDlg", "square")},
    {IDC_KEY_DEL, u"Del", 18, qRgb(220, 173, 111), &D::OnButtonDel, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "delete")},
    {IDC_KEY_CLEAR, u"C", 19, qRgb(230, 183, 111), &D::OnButtonClear, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "clear")},
    {IDC_KEY_OPEN, u"(", 20, qRgb(180, 133, 111), &D::OnButtonType, u"(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "open parenthesis")},
    {IDC_KEY_CLOSE, u")", 21, qRgb(190, 143, 111), &D::OnButtonType, u")",
     QT_TRANSLATE_NOOP("CKeypadDlg", "close parenthesis")},
    {IDC_KEY_EQUALS, u"=", 22, qRgb(237, 190, 111), &D::OnButtonEquals, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "equals")},
    {IDC_KEY_SAVE, u"Save", 23, qRgb(126, 108, 168), &D::OnButtonSave, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "save")},
    {IDC_KEY_LOAD, u"Load", 24, qRgb(134, 116, 168), &D::OnButtonLoad, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "load")},
    {IDC_KEY_SYMBOL, u"Symbol", 25, qRgb(149, 131, 168), &D::OnButtonSymbol, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "symbols")},
    {IDC_KEY_PANEL, u"f(x)", 26, qRgb(157, 139, 168), &D::OnButtonPanel, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "show functions")},
    // The function panel: calls in teal, the keys after an operand in green, the angle mode
    // in rose.
    {IDC_KEY_SIN, u"sin", 27, qRgb(120, 200, 190), &D::OnButtonType, u"sin(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "sine")},
    {IDC_KEY_COS, u"cos", 28, qRgb(125, 200, 190), &D::OnButtonType, u"cos(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "cosine")},
    {IDC_KEY_TAN, u"tan", 29, qRgb(130, 200, 190), &D::OnButtonType, u"tan(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "tangent")},
    {IDC_KEY_ASIN, u"asin", 30, qRgb(135, 200, 190), &D::OnButtonType, u"asin(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "arc sine")},
    {IDC_KEY_ACOS, u"acos", 31, qRgb(140, 200, 190), &D::OnButtonType, u"acos(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "arc cosine")},
    {IDC_KEY_ATAN, u"atan", 32, qRgb(145, 200, 190), &D::OnButtonType, u"atan(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "arc tangent")},
    {IDC_KEY_SQRT, u"\u221A", 33, qRgb(150, 200, 190), &D::OnButtonType, u"sqrt(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "square root")},
    {IDC_KEY_CBRT, u"\u221B", 34, qRgb(155, 200, 190), &D::OnButtonType, u"cbrt(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "cube root")},
    {IDC_KEY_LN, u"ln", 35, qRgb(160, 200, 190), &D::OnButtonType, u"ln(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "natural logarithm")},
    {IDC_KEY_LOG, u"log", 36, qRgb(165, 200, 190), &D::OnButtonType, u"log(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "logarithm base 10")},
    {IDC_KEY_EXP, u"exp", 37, qRgb(170, 200, 190), &D::OnButtonType, u"exp(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "exponential")},
    {IDC_KEY_ABS, u"abs", 38, qRgb(175, 200, 190), &D::OnButtonType, u"abs(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "absolute value")},
    {IDC_KEY_ROUND, u"round", 39, qRgb(180, 200, 190), &D::OnButtonType, u"round(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "round")},
    {IDC_KEY_FLOOR, u"floor", 40, qRgb(185, 200, 190), &D::OnButtonType, u"floor(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "floor")},
    {IDC_KEY_CEIL, u"ceil", 41, qRgb(190, 200, 190), &D::OnButtonType, u"ceil(",
     QT_TRANSLATE_NOOP("CKeypadDlg", "ceiling")},
    {IDC_KEY_X_SQUARED, u"x\u00B2", 42, qRgb(150, 205, 120), &D::OnButtonType, u"^2",
     QT_TRANSLATE_NOOP("CKeypadDlg", "x squared")},
    // A power rather than "1/": it follows its operand, as x squared does.
    {IDC_KEY_RECIPROCAL, u"1/x", 43, qRgb(160, 205, 120), &D::OnButtonType, u"^(-1)",
     QT_TRANSLATE_NOOP("CKeypadDlg", "reciprocal")},
    {IDC_KEY_FACTORIAL, u"n!", 44, qRgb(170, 205, 120), &D::OnButtonType, u"!",
     QT_TRANSLATE_NOOP("CKeypadDlg", "factorial")},
    {IDC_KEY_PERCENT, u"%", 45, qRgb(180, 205, 120), &D::OnButtonType, u"%",
     QT_TRANSLATE_NOOP("CKeypadDlg", "percent")},
    {IDC_KEY_ANGLE, u"Deg", 46, qRgb(230, 160, 185), &D::OnButtonAngle, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "angle mode")},
    {IDC_KEY_HELP, u"?", NO_FLAG, qRgb(245, 198, 111), &D::OnButtonHelp, nullptr,
     QT_TRANSLATE_NOOP("CKeypadDlg", "help")},
}};

namespace {

// One entry per row of the table, each leading the key's click to pfnOnKey, then the others.
template <std::size_t... I, class... TOthers>
std::array<MessageMapEntry, KEY_COUNT + sizeof...(TOthers)> KeyClicksThen(
    void (CKeypadDlg::*pfnOnKey)(int nId), std::index_sequence<I...>, TOthers... others) {
  return {MessageMapEntry(D::KEYPAD[I].nId, D::KEYPAD[I].nId, BN_CLICKED, pfnOnKey)..., others...};
}

}  // namespace

// The keys share one handler, which is told the id, so a new key needs a row and a higher
// KEY_COUNT but no entry here. The six entries after them name handlers that take no id. Their
// number is part of the type: KeyClicksThen returns KEY_COUNT + 6 = 54 entries, and a seventh does
// not compile until the 6 is raised both here and in the class. Menu commands are listed under
// BN_CLICKED like the keys; ID_ALWAYS_ON_TOP and ID_PREFERENCES are added to the menus of both the
// field and the result line, and one entry each serves both. Their shortcuts bypass this map:
// PreferencesKeys calls the same handlers directly.
const std::array<MessageMapEntry, KEY_COUNT + 6> CKeypadDlg::MESSAGE_MAP =
    KeyClicksThen(&D::OnKey, std::make_index_sequence<KEY_COUNT>(),
                  MessageMapEntry(IDC_EXPRESSION, EN_MAXTEXT, &D::OnMaxTextExpression),
                  MessageMapEntry(ID_COPY_RESULT, BN_CLICKED, &D::OnCopyResult),
                  MessageMapEntry(ID_SHOW_STEPS, BN_CLICKED, &D::OnShowSteps),
                  MessageMapEntry(ID_HISTORY, BN_CLICKED, &D::OnHistory),
                  MessageMapEntry(ID_ALWAYS_ON_TOP, BN_CLICKED, &D::OnAlwaysOnTop),
                  MessageMapEntry(ID_PREFERENCES, BN_CLICKED, &D::OnPreferences));
