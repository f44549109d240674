// The "?" key: the help file shown in the help viewer.
#include "app/help_dlg.h"
#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/help_file.h"
#include "platform/message_box.h"

// The help file is read anew at every "?"; the key has no pressed flag.
void CKeypadDlg::OnButtonHelp(const KeypadKey& key) {
  FileText help;
  if (ReadHelpFile(PathOf(m_strHelpPath), help)) {
    MessageBox(this, tr("Cannot open help file!"));
  } else {
    CHelpDlg dlg;
    // A guess at the coding is told above the text it gave.
    if (!IsExactCoding(help.coding))
      dlg.m_strHelpText = tr("(This help file was read as %1: its coding could not "
                             "be told for sure.)\n\n")
                              .arg(QString::fromLatin1(CodingName(help.coding)));
    dlg.m_strHelpText += QString::fromStdU16String(help.strText);
    dlg.DoModal();
  }
  EndKeyCommand(key);
}
