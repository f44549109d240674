// The message box, or the hook that answers it in a test.
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/modal_hook.h"
#include "platform/win_app.h"

void MessageBox(QWidget* pParent, const QString& strText, EMessageIcon icon) {
  QWidget* pOwner = pParent ? pParent : GetMainWnd();
  if (IModalHook* pHook = ModalHook()) {
    pHook->ShowMessage(pOwner, strText, icon);
    return;
  }
  if (icon == EMessageIcon::Warning)
    QMessageBox::warning(pOwner, QGuiApplication::applicationDisplayName(), strText);
  else
    QMessageBox::information(pOwner, QGuiApplication::applicationDisplayName(), strText);
}

int AskYesNo(QWidget* pParent, const QString& strText) {
  QWidget* pOwner = pParent ? pParent : GetMainWnd();
  if (IModalHook* pHook = ModalHook()) return pHook->AnswerQuestion(pOwner, strText);
  return QMessageBox::question(pOwner, QGuiApplication::applicationDisplayName(), strText,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes
             ? IDYES
             : IDNO;
}
