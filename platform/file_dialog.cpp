// The file dialog: Qt's own dialog set up from the classic settings, or a hook's answer.
#include "platform/file_dialog.h"

#include <QFileDialog>

#include "platform/dialog.h"
#include "platform/modal_hook.h"
#include "platform/win_app.h"

// Turns classic open and save settings into one modal question and a stored path. The constructor
// only keeps the settings; nothing reaches Qt until DoModal, which hands the whole object to a
// modal hook if one is set, or else builds, runs and deletes a QFileDialog. TakeAnswer is where
// the path gets written, so GetPathName is empty until a first IDOK.
CFileDialog::CFileDialog(bool bOpenFileDialog, const QString& strDefExt, const QString& strFileName,
                         std::uint32_t nFlags, const QString& strFilter, QWidget* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(strDefExt),
      m_strFileName(strFileName),
      m_nFlags(nFlags),
      m_strFilter(strFilter),
      m_pParentWnd(pParentWnd) {}

// "Name|pattern|Name|pattern||" pairs become "Name (pattern)"; a name that already ends
// with its pattern in parentheses is kept as it is.
QStringList CFileDialog::NameFilters() const {
  QStringList aFilters;
  const QStringList aParts = m_strFilter.split(u'|');
  // A last name without a pattern is skipped, and the empty name after the closing bars ends the
  // list: "Other|*.a;*.b||" splits into four parts and yields the single filter "Other (*.a *.b)".
  for (qsizetype i = 0; i + 1 < aParts.size(); i += 2) {
    const QString& strName = aParts[i];
    if (strName.isEmpty()) break;
    const QString strPatterns = QString(aParts[i + 1]).replace(u';', u' ');
    const QString strShown = QStringLiteral("(%1)").arg(strPatterns);
    aFilters.push_back(strName.endsWith(strShown) ? strName : strName + u' ' + strShown);
  }
  return aFilters;
}

QWidget* CFileDialog::GetOwner() const { return m_pParentWnd ? m_pParentWnd : GetMainWnd(); }

QFileDialog* CFileDialog::CreateDialog() const {
  auto* pDialog = new QFileDialog(GetOwner());
  pDialog->setOption(QFileDialog::DontUseNativeDialog);
  pDialog->setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  pDialog->setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's option is the reverse of the classic flag, hence the negation.
  pDialog->setOption(QFileDialog::DontConfirmOverwrite, !(m_nFlags & OFN_OVERWRITEPROMPT));
  if (!m_strDefExt.isEmpty()) pDialog->setDefaultSuffix(m_strDefExt);
  if (const QStringList aFilters = NameFilters(); !aFilters.isEmpty()) {
    pDialog->setNameFilters(aFilters);
  }
  if (!m_strFileName.isEmpty()) pDialog->selectFile(m_strFileName);
  return pDialog;
}

// A cancelled run leaves the path of an earlier successful one in place.
int CFileDialog::TakeAnswer(int nResult, const QString& strPath) {
  if (nResult != IDOK) return IDCANCEL;
  m_strPathName = strPath;
  return IDOK;
}

int CFileDialog::DoModal() {
  if (IModalHook* pHook = ModalHook()) return pHook->RunFileDialog(*this);
  QFileDialog* pDialog = CreateDialog();
  const bool bAccepted = pDialog->exec() == QDialog::Accepted;
  // The files must be read before the dialog is deleted.
  const QStringList aFiles = pDialog->selectedFiles();
  delete pDialog;
  // Acceptance without a file counts as a cancel.
  return TakeAnswer(bAccepted && !aFiles.isEmpty() ? IDOK : IDCANCEL,
                    aFiles.isEmpty() ? QString() : aFiles.front());
}
