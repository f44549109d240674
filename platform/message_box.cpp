// The message box, or the hook that answers it in a test.
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/modal_hook.h"
#include "platform/win_app.h"

namespace {

// The text as written: Qt would guess rich text in it, and a file's name can hold "<b>".
QMessageBox::StandardButton RunBox(QWidget* pOwner, QMessageBox::Icon icon, const QString& strText,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, QGuiApplication::applicationDisplayName(), strText, buttons, pOwner);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void MessageBox(QWidget* pParent, const QString& strText, EMessageIcon icon) {
  QWidget* pOwner = pParent ? pParent : GetMainWnd();
  if (IModalHook* pHook = ModalHook()) {
    pHook->ShowMessage(pOwner, strText, icon);
    return;
  }
  RunBox(pOwner, icon == EMessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
         strText, QMessageBox::Ok, QMessageBox::Ok);
}

int AskYesNo(QWidget* pParent, const QString& strText) {
  QWidget* pOwner = pParent ? pParent : GetMainWnd();
  if (IModalHook* pHook = ModalHook()) return pHook->AnswerQuestion(pOwner, strText);
  return RunBox(pOwner, QMessageBox::Question, strText, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes
             ? IDYES
             : IDNO;
}
