// Every message to the window or its controls before its dispatch: a press starts the focus
// timer and a character stops it, and the window's own keys that are no accelerator (Ctrl+C
// with nothing selected, Up and Down through the history, Ctrl+H, Ctrl+T, Ctrl+, and
// Ctrl+Shift+T) are taken here.
#include "app/keypad_dlg.h"

bool CKeypadDlg::PreTranslateMessage(const Message& msg) {
  if (IsLeftButtonDown(msg)) {
    SetTimer(IDT_FOCUS, FOCUS_MS);
  } else if (IsCharMessage(msg)) {
    KillTimer(IDT_FOCUS);
  }
  if (CopiesTheResult(msg) || HistoryKeys(msg)) return true;
  if (OpensSteps(msg) || PreferencesKeys(msg)) return true;
  return CDialog::PreTranslateMessage(msg);
}
