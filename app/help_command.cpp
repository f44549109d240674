// The "?" key: the help file shown in the help viewer.
#include <string>

#include "app/help_dlg.h"
#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/help_file.h"
#include "platform/message_box.h"

// The help file is read anew at every "?"; the key has no pressed flag.
void CKeypadDlg::OnButtonHelp(const KeypadKey& key) {
  std::u16string strText;
  if (ReadHelpFile(PathOf(m_strHelpPath), strText)) {
    MessageBox(this, QStringLiteral("Cannot open help file!"));
  } else {
    CHelpDlg dlg;
    dlg.m_strHelpText = QString::fromStdU16String(strText);
    dlg.DoModal();
  }
  EndKeyCommand(key);
}
