// Scripted answers to modal interactions, innermost script first.
#include "tests/support/modal_script.h"

#include <cstdio>
#include <cstdlib>

#include <QFileDialog>

#include "platform/file_dialog.h"

namespace {

// Ends the whole test program, not just the current test. As it never returns, callers may take
// the front of a queue right after their check for an empty one.
[[noreturn]] void Stop(const QString& strWhy) {
  std::fprintf(stderr, "modal script: %s\n", qUtf8Printable(strWhy));
  std::abort();
}

}  // namespace

// Visible outside this file because the OnDialog template in the header calls it.
void StopOnDialog(const CDialog& dlg, const char* pszWhy) {
  Stop(QStringLiteral("dialog \"%1\" %2").arg(dlg.windowTitle(), QString::fromUtf8(pszWhy)));
}

// The hook found here is put back by the destructor, so nested scripts must end in the reverse
// order of their creation.
CModalScript::CModalScript() : m_pPrevious(SetModalHook(this)) {}

CModalScript::~CModalScript() { SetModalHook(m_pPrevious); }

void CModalScript::AnswerFileDialog(const QString& strPath) {
  m_aFileAnswers.push_back({IDOK, strPath, {}});
}

void CModalScript::CancelFileDialog() { m_aFileAnswers.push_back({IDCANCEL, {}, {}}); }

// IDCANCEL is only a filler: the real dialog's outcome decides the result. An empty function,
// however, counts as a cancel.
void CModalScript::OnFileDialog(std::function<void(QFileDialog&)> fnAct) {
  m_aFileAnswers.push_back({IDCANCEL, {}, std::move(fnAct)});
}

void CModalScript::AddDialogAnswer(std::function<void(CDialog&)> fnAct) {
  m_aDialogAnswers.push_back(std::move(fnAct));
}

// The three lists grow together, so one index describes one message in all of them.
void CModalScript::ShowMessage(QWidget* pOwner, const QString& strText, EMessageIcon icon) {
  m_aMessages.push_back(strText);
  m_aMessageOwners.push_back(pOwner);
  m_aMessageIcons.push_back(icon);
}

int CModalScript::AnswerQuestion(QWidget* pOwner, const QString& strText) {
  ShowMessage(pOwner, strText, EMessageIcon::Question);
  // The question is already recorded here, and answers are used in the order they were given.
  if (m_aYesNoAnswers.empty()) Stop(QStringLiteral("a question with no answer left: ") + strText);
  const int nAnswer = m_aYesNoAnswers.front();
  m_aYesNoAnswers.pop_front();
  return nAnswer;
}

int CModalScript::RunFileDialog(CFileDialog& dlg) {
  m_aFileDialogs.push_back({dlg.IsOpenDialog(), dlg.GetFilter(), dlg.GetOwner()});
  if (m_aFileAnswers.empty()) {
    Stop(QStringLiteral("a file dialog opened with no answer left (filter \"%1\")")
             .arg(dlg.GetFilter()));
  }
  FileAnswer answer = std::move(m_aFileAnswers.front());
  // The answer leaves the queue before its function runs, so a file dialog opened from inside that
  // function gets the next one.
  m_aFileAnswers.pop_front();
  if (!answer.fnAct) return dlg.TakeAnswer(answer.nResult, answer.strPath);

  QFileDialog* pDialog = dlg.CreateDialog();
  pDialog->setWindowModality(Qt::ApplicationModal);
  pDialog->show();
  bool bEnded = false;
  QObject::connect(pDialog, &QDialog::finished, pDialog, [&bEnded] { bEnded = true; });
  answer.fnAct(*pDialog);
  // There is no event loop to wait in: the function must have accepted or rejected the dialog by
  // the time it returns.
  if (!bEnded) Stop(QStringLiteral("the script left a file dialog open"));
  const QStringList aFiles = pDialog->selectedFiles();
  // Accepting without a selected file counts as a cancel. The selection is read before the dialog
  // is deleted.
  const int nResult = pDialog->result() == QDialog::Accepted && !aFiles.isEmpty() ? IDOK : IDCANCEL;
  delete pDialog;
  return dlg.TakeAnswer(nResult, aFiles.isEmpty() ? QString() : aFiles.front());
}

int CModalScript::RunDialog(CDialog& dlg) {
  if (m_aDialogAnswers.empty()) StopOnDialog(dlg, "opened with no answer left in the script");
  std::function<void(CDialog&)> fnAct = std::move(m_aDialogAnswers.front());
  m_aDialogAnswers.pop_front();
  dlg.Create();
  dlg.setWindowModality(Qt::ApplicationModal);
  bool bEnded = false;
  const QMetaObject::Connection connection =
      QObject::connect(&dlg, &QDialog::finished, [&bEnded] { bEnded = true; });
  dlg.show();
  fnAct(dlg);
  // The caller's dialog outlives this call while the lambda refers to a local variable, so the
  // connection must not stay behind.
  QObject::disconnect(connection);
  if (!bEnded) StopOnDialog(dlg, "was left open by the script");
  return dlg.result();
}
