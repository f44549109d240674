// The seam through which a test answers what would otherwise wait for a user.
//
// Offers:
//   - IModalHook: what a message box, a Yes/No question, a file dialog and the DoModal of a
//     secondary dialog ask instead of running their modal loop, while a hook is set
//   - SetModalHook: sets the hook (nullptr: the user answers again) and returns the one it
//     replaced, so that hooks nest; ModalHook: the hook set now
// Does not offer: a hook of its own; tests bring theirs (tests/support/modal_script.h). The
// main window's own DoModal is never hooked.
#pragma once

class CDialog;
class CFileDialog;
class QString;
class QWidget;
enum class EMessageIcon;

class IModalHook {
 public:
  virtual ~IModalHook() = default;
  virtual void ShowMessage(QWidget* pOwner, const QString& strText, EMessageIcon icon) = 0;
  // IDYES or IDNO.
  virtual int AnswerQuestion(QWidget* pOwner, const QString& strText) = 0;
  // IDOK or IDCANCEL, through CFileDialog::TakeAnswer.
  virtual int RunFileDialog(CFileDialog& dlg) = 0;
  // The dialog's result.
  virtual int RunDialog(CDialog& dlg) = 0;
};

IModalHook* SetModalHook(IModalHook* pHook);
IModalHook* ModalHook();
