// One key of the calculator keypad: everything about it in one row of the keypad table.
#pragma once

#include <QRgb>

class CKeypadDlg;

// Index into CKeypadDlg::m_abPressed; the "?" key has none.
inline constexpr int NO_FLAG = -1;

struct KeypadKey {
  int nId;
  const char16_t* pszCaption;
  int nFlag;
  QRgb colour;
  void (CKeypadDlg::*pfnCommand)(const KeypadKey& key);
  const char16_t* pszTyped;  // what a typing key types, else nullptr
  const char* pszAccessibleName;
};
