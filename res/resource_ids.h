// The ids of Tallo's resources: dialog templates, the icon, and the dialogs' controls. Each
// dialog numbers its own controls; the same id may stand for another control elsewhere.
#pragma once

inline constexpr int IDD_KEYPAD_DIALOG = 102;
inline constexpr int IDI_TALLO = 128;
inline constexpr int IDD_SYMBOLS_DIALOG = 131;
inline constexpr int IDD_HELP_DIALOG = 132;

// Labels that nothing looks up.
inline constexpr int IDC_STATIC = 65535;

inline constexpr int IDC_EXPRESSION = 1000;
inline constexpr int IDC_KEY_SAVE = 1004;
inline constexpr int IDC_KEY_LOAD = 1005;
inline constexpr int IDC_KEY_HELP = 1006;
inline constexpr int IDC_RESULT = 1007;
inline constexpr int IDC_KEY_SYMBOL = 1008;
inline constexpr int IDC_KEY_1 = 1011;
inline constexpr int IDC_KEY_2 = 1012;
inline constexpr int IDC_KEY_3 = 1013;
inline constexpr int IDC_KEY_4 = 1014;
inline constexpr int IDC_KEY_5 = 1015;
inline constexpr int IDC_KEY_6 = 1016;
inline constexpr int IDC_KEY_7 = 1017;
inline constexpr int IDC_KEY_8 = 1018;
inline constexpr int IDC_KEY_9 = 1019;
inline constexpr int IDC_KEY_0 = 1020;
inline constexpr int IDC_KEY_POINT = 1021;
inline constexpr int IDC_KEY_PI = 1022;
inline constexpr int IDC_KEY_PLUS = 1023;
inline constexpr int IDC_KEY_MINUS = 1024;
inline constexpr int IDC_KEY_MULTIPLY = 1025;
inline constexpr int IDC_KEY_DIVIDE = 1026;
inline constexpr int IDC_KEY_POWER = 1031;
inline constexpr int IDC_KEY_CLEAR = 1032;
inline constexpr int IDC_KEY_SQUARE = 1033;
inline constexpr int IDC_KEY_DEL = 1034;
inline constexpr int IDC_KEY_OPEN = 1035;
inline constexpr int IDC_KEY_CLOSE = 1036;
inline constexpr int IDC_KEY_EQUALS = 1037;
// The function panel's keys, IDC_KEY_FIRST_PANEL to IDC_KEY_LAST_PANEL, the key that shows
// or hides it, and the angle mode's line.
inline constexpr int IDC_KEY_SIN = 1050;
inline constexpr int IDC_KEY_COS = 1051;
inline constexpr int IDC_KEY_TAN = 1052;
inline constexpr int IDC_KEY_SQRT = 1053;
inline constexpr int IDC_KEY_CBRT = 1054;
inline constexpr int IDC_KEY_ASIN = 1055;
inline constexpr int IDC_KEY_ACOS = 1056;
inline constexpr int IDC_KEY_ATAN = 1057;
inline constexpr int IDC_KEY_X_SQUARED = 1058;
inline constexpr int IDC_KEY_RECIPROCAL = 1059;
inline constexpr int IDC_KEY_LN = 1060;
inline constexpr int IDC_KEY_LOG = 1061;
inline constexpr int IDC_KEY_EXP = 1062;
inline constexpr int IDC_KEY_FACTORIAL = 1063;
inline constexpr int IDC_KEY_PERCENT = 1064;
inline constexpr int IDC_KEY_ABS = 1065;
inline constexpr int IDC_KEY_ROUND = 1066;
inline constexpr int IDC_KEY_FLOOR = 1067;
inline constexpr int IDC_KEY_CEIL = 1068;
inline constexpr int IDC_KEY_ANGLE = 1069;
inline constexpr int IDC_KEY_FIRST_PANEL = IDC_KEY_SIN;
inline constexpr int IDC_KEY_LAST_PANEL = IDC_KEY_ANGLE;
inline constexpr int IDC_KEY_PANEL = 1070;
inline constexpr int IDC_ANGLE_MODE = 1071;

// The Symbols dialog.
inline constexpr int IDC_LIST_SYMBOLS = 1034;
inline constexpr int IDC_EDIT_SYMBOL = 1035;
inline constexpr int IDC_EDIT_VALUE = 1036;
inline constexpr int IDC_EDIT_DESCRIPTION = 1037;
inline constexpr int IDC_BUTTON_UPDATE = 1040;
inline constexpr int IDC_BUTTON_DELETE = 1041;
inline constexpr int IDC_STATIC_HINT = 1042;  // how to keep a value together

// The expression field's menu, and the result line's.
inline constexpr int ID_COPY_RESULT = 32771;
inline constexpr int ID_SHOW_STEPS = 32772;
inline constexpr int ID_HISTORY = 32773;
inline constexpr int ID_ALWAYS_ON_TOP = 32774;
inline constexpr int ID_PREFERENCES = 32775;

// The Help dialog.
inline constexpr int IDC_HELP_TEXT = 1043;
