// "Save" and "Load": the expression text kept in a file the user picks.
//
// A save never destroys the file it replaces: the text goes to a temporary file beside
// it, which is renamed over it once complete (files/expression_file.h), and any failure
// on the way is told as "Cannot save file!", with its reason.
#include <string>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/expression_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace {

const QString TEXT_FILES_FILTER = QStringLiteral("Text Files (*.txt)|*.txt||");
constexpr std::uint32_t FILE_DIALOG_FLAGS = 0x01080200;

}  // namespace

// The dialog asks before it replaces a file, and a name typed without an extension gets
// ".txt", so that Load's filter shows the file.
void CKeypadDlg::OnButtonSave(const KeypadKey& key) {
  CFileDialog dlg(false, QStringLiteral("txt"), {}, FILE_DIALOG_FLAGS | OFN_OVERWRITEPROMPT,
                  TEXT_FILES_FILTER);
  if (dlg.DoModal() == IDCANCEL) return;
  // Its outcome does not matter: the text is saved as the member then holds it.
  UpdateData(true);
  const std::u16string strText = m_strExpression.toStdU16String();
  if (const std::error_code error = SaveExpressionFile(PathOf(dlg.GetPathName()), strText))
    MessageBox(this, WithReason(QStringLiteral("Cannot save file!"), error), EMessageIcon::Warning);
  EndKeyCommand(key);
}

// Text typed into the field and not yet copied is replaced, as the controls are not read. A
// text longer than the field takes is not loaded at all: cut, it would be another expression,
// and whole, "=" would refuse it.
void CKeypadDlg::OnButtonLoad(const KeypadKey& key) {
  CFileDialog dlg(true, {}, {}, FILE_DIALOG_FLAGS, TEXT_FILES_FILTER);
  if (dlg.DoModal() == IDCANCEL) return;
  std::u16string strText;
  if (LoadExpressionFile(PathOf(dlg.GetPathName()), strText)) {
    MessageBox(this, QStringLiteral("Cannot read file!"));
  } else if (strText.size() > MAX_EXPRESSION) {
    MessageBox(this, QStringLiteral("The file is longer than the field takes (%1 characters); "
                                    "nothing was loaded.")
                         .arg(MAX_EXPRESSION));
  } else {
    m_strExpression = QString::fromStdU16String(strText);
    m_strResult.clear();
    UpdateData(false);
  }
  EndKeyCommand(key);
}
