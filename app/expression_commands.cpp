// "Save" and "Load": the expression text kept in a file the user picks.
//
// A save never destroys the file it replaces: the text goes to a temporary file beside
// it, which is renamed over it once complete (files/expression_file.h), and any failure
// on the way is told as "Cannot save file!", with its reason.
#include <string>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "evaluator/paste_reading.h"
#include "files/backup_file.h"
#include "files/expression_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

namespace {

constexpr std::uint32_t FILE_DIALOG_FLAGS = 0x01080200;

// Made at each use: the filter's name is in the running language.
QString TextFilesFilter() {
  return QCoreApplication::translate("CKeypadDlg", "Text Files (*.txt)") +
         QStringLiteral("|*.txt||");
}

}  // namespace

// The dialog asks before it replaces a file, and a name typed without an extension gets
// ".txt", so that Load's filter shows the file.
void CKeypadDlg::OnButtonSave(const KeypadKey& key) {
  CFileDialog dlg(false, QStringLiteral("txt"), {}, FILE_DIALOG_FLAGS | OFN_OVERWRITEPROMPT,
                  TextFilesFilter());
  if (dlg.DoModal() == IDCANCEL) return;
  // Its outcome does not matter: the text is saved as the member then holds it.
  UpdateData(true);
  const std::u16string strText = m_strExpression.toStdU16String();
  const std::filesystem::path path = PathOf(dlg.GetPathName());
  bool bBackedUp = false;
  if (const std::error_code error = SaveExpressionFile(path, strText, &bBackedUp))
    MessageBox(this, WithReason(tr("Cannot save file!"), error), EMessageIcon::Warning);
  else if (bBackedUp)
    MessageBox(this, tr("The former file, whose coding was guessed at Load, is kept "
                        "as %1.")
                         .arg(FromPath(BackupPath(path))));
  EndKeyCommand(key);
}

// Text typed into the field and not yet copied is replaced, as the controls are not read; the
// load is an edit of the field, so that Ctrl+Z brings the former text back. A text longer
// than the field takes is not loaded at all: cut, it would be another expression, and whole,
// "=" would refuse it. A file whose coding had to be guessed is loaded, and the guess told.
void CKeypadDlg::OnButtonLoad(const KeypadKey& key) {
  CFileDialog dlg(true, {}, {}, FILE_DIALOG_FLAGS, TextFilesFilter());
  if (dlg.DoModal() == IDCANCEL) return;
  const QString strPath = dlg.GetPathName();
  FileText loaded;
  const std::error_code error = LoadExpressionFile(PathOf(strPath), loaded);
  // Read as a paste is: grouped numbers, either mark, typeset operators; the limit is the
  // read text's.
  const SPasteReading reading = ReadPastedText(loaded.strText, m_eDecimalMark);
  if (error) {
    MessageBox(this, WithReason(tr("Cannot read file!"), error));
  } else if (reading.strText.size() > MAX_EXPRESSION) {
    MessageBox(this, tr("The file is longer than the field takes (%1 characters); "
                        "nothing was loaded.")
                         .arg(MAX_EXPRESSION));
  } else {
    m_strExpression = QString::fromStdU16String(reading.strText);
    PutExpression(m_strExpression);
    ShowResult({});
    UpdateData(false);
    if (reading.bChanged) TellHowRead(m_strExpression);
    if (!IsExactCoding(loaded.coding))
      MessageBox(this, tr("The coding of %1 could not be told for sure: it was read "
                          "as %2. Saving over it keeps it first as %3.")
                           .arg(strPath, QString::fromLatin1(CodingName(loaded.coding)),
                                FromPath(BackupPath(PathOf(strPath)))));
  }
  EndKeyCommand(key);
}
