// The program's start: the main dialog, run modally; its end ends the program.
#include "app/keypad_app.h"

#include "app/keypad_dlg.h"

CKeypadApp::~CKeypadApp() = default;

bool CKeypadApp::InitInstance() {
  CKeypadDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return false;
}
