// The "Symbol" key: the Symbols dialog on the user's symbols file.
#include "app/keypad_dlg.h"
#include "app/symbols_dlg.h"

// The dialog changes the shared table in place; nothing is read back.
void CKeypadDlg::OnButtonSymbol(const KeypadKey& key) {
  CSymbolsDlg dlg;
  dlg.m_strSymbolsPath = m_strSymbolsPath;
  dlg.DoModal();
  EndKeyCommand(key);
}
