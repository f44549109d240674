// The program's start: the main dialog, run modally; its end ends the program.
#include "app/keypad_app.h"

#include "app/keypad_dlg.h"
#include "app/translations.h"

CKeypadApp::~CKeypadApp() = default;

bool CKeypadApp::InitInstance() {
  // Before the window is built: it takes its texts then.
  InstallTranslations(TranslationsDirectory());
  CKeypadDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return false;
}
