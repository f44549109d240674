// Scripted answers for everything modal, so that tests run a dialog's commands without
// blocking: while a CModalScript lives, it is the platform's modal hook (platform/modal_hook.h),
// and message boxes, file dialogs and the DoModal of a secondary dialog are answered by it
// instead of waiting for a user.
//
// Offers:
//   - message boxes: the text and the owner are recorded, the answer is OK; a Yes/No
//     question is recorded as a message and gets the next answer given to AnswerYesNo
//   - file dialogs, answered in the order they open: a path (IDOK), a cancel (IDCANCEL), or a
//     function that gets the real QFileDialog, open, and accepts or rejects it; each dialog
//     opened is recorded (open or save, filter, owner)
//   - DoModal of a secondary dialog, answered in order by a function that gets the dialog,
//     created and shown, may act on it through its real widgets, and must end it
//   - scripts nest; the innermost one answers; PendingAnswers: answers not used yet
// Does not offer: answers looked up by a dialog's caption or class (they are taken in order;
// the class given to OnDialog is checked, and a dialog that opens with no answer left, or
// that its function leaves open, stops the program naming it), timers, or any other modal
// loop. The main window's own DoModal is never scripted.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/modal_hook.h"

class CFileDialog;
class QFileDialog;
class QWidget;

class CModalScript : public IModalHook {
 public:
  CModalScript();
  ~CModalScript() override;
  CModalScript(const CModalScript&) = delete;
  CModalScript& operator=(const CModalScript&) = delete;

  // Answers given but not yet used; a test can check that every expected dialog opened.
  std::size_t PendingAnswers() const {
    return m_aFileAnswers.size() + m_aDialogAnswers.size() + m_aYesNoAnswers.size();
  }

  // IDYES or IDNO, for the next question.
  void AnswerYesNo(int nAnswer) { m_aYesNoAnswers.push_back(nAnswer); }

  void AnswerFileDialog(const QString& strPath);
  void CancelFileDialog();
  void OnFileDialog(std::function<void(QFileDialog&)> fnAct);

  // TDialog: the dialog's class, checked when it opens.
  template <class TDialog = CDialog>
  void OnDialog(std::type_identity_t<std::function<void(TDialog&)>> fnAct);

  // What was shown, in order.
  QStringList m_aMessages;
  std::vector<QWidget*> m_aMessageOwners;
  std::vector<EMessageIcon> m_aMessageIcons;
  struct FileDialogShown {
    bool bOpen;
    QString strFilter;
    QWidget* pOwner;
  };
  std::vector<FileDialogShown> m_aFileDialogs;

  // Called by the platform in place of the real modal loop.
  void ShowMessage(QWidget* pOwner, const QString& strText, EMessageIcon icon) override;
  int AnswerQuestion(QWidget* pOwner, const QString& strText) override;
  int RunFileDialog(CFileDialog& dlg) override;
  int RunDialog(CDialog& dlg) override;

 private:
  struct FileAnswer {
    int nResult;
    QString strPath;
    std::function<void(QFileDialog&)> fnAct;
  };
  void AddDialogAnswer(std::function<void(CDialog&)> fnAct);

  IModalHook* m_pPrevious;
  std::deque<FileAnswer> m_aFileAnswers;
  std::deque<std::function<void(CDialog&)>> m_aDialogAnswers;
  std::deque<int> m_aYesNoAnswers;
};

[[noreturn]] void StopOnDialog(const CDialog& dlg, const char* pszWhy);

template <class TDialog>
void CModalScript::OnDialog(std::type_identity_t<std::function<void(TDialog&)>> fnAct) {
  AddDialogAnswer([fnAct = std::move(fnAct)](CDialog& dlg) {
    auto* pDlg = dynamic_cast<TDialog*>(&dlg);
    if (!pDlg) StopOnDialog(dlg, "opened where the script expects another kind of dialog");
    fnAct(*pDlg);
  });
}
