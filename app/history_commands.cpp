// The history of "=" in the calculator window: the text restored at start, Up and Down in
// the field, Ctrl+H and the result line's "History" for the History window, and the text
// kept when the window closes.
#include <QKeyEvent>

#include "app/history.h"
#include "app/history_dlg.h"
#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/program_files.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"

// The field shows the text it held at the last close, caret at its end, with no result.
void CKeypadDlg::StartHistory() {
  m_pHistory = std::make_unique<CHistory>(
      UserTalloDirectory(UserDirectory::State), this,
      [this](const QString& strPath, std::error_code error) {
        MessageBox(this,
                   WithReason(tr("Cannot keep the history in %1; this run keeps it "
                                 "until Tallo is closed.")
                                  .arg(strPath),
                              error),
                   EMessageIcon::Warning);
      });
  m_strExpression = m_pHistory->Load(MAX_EXPRESSION);
  ShowResult({});
  UpdateData(false);
  const int nEnd = static_cast<int>(m_strExpression.size());
  m_editExpression.SetSel(nEnd, nEnd);
  m_staticResult.AddMenuCommand(tr("History"), ID_HISTORY);
  connect(this, &QDialog::finished, this,
          [this] { m_pHistory->SaveLast(m_editExpression.GetWindowText()); });
}

// Up on the field's first line and Down on its last walk through the history; elsewhere
// they move the caret between the lines. Ctrl+H opens the History window, queued as a
// shortcut's click is.
bool CKeypadDlg::HistoryKeys(const Message& msg) {
  if (!m_pHistory || msg.pEvent->type() != QEvent::KeyPress) return false;
  const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
  const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
  if (pKey->key() == Qt::Key_H && modifiers == Qt::ControlModifier) {
    QMetaObject::invokeMethod(
        this, [this] { OnCmdMsg(ID_HISTORY, BN_CLICKED); }, Qt::QueuedConnection);
    return true;
  }
  const bool bUp = pKey->key() == Qt::Key_Up;
  if (msg.pTarget != m_editExpression.GetWidget() || modifiers != Qt::NoModifier ||
      (!bUp && pKey->key() != Qt::Key_Down)) {
    return false;
  }
  const int nLine = m_editExpression.LineFromChar();
  if (bUp ? nLine != 0 : nLine != m_editExpression.GetLineCount() - 1) return false;
  QString strShown = m_editExpression.GetWindowText();
  if (!m_pHistory->Walk(bUp, strShown)) return false;
  PutExpression(strShown);
  return true;
}

// As an edit of the field, which Ctrl+Z takes back; the caret ends after the text.
void CKeypadDlg::PutExpression(const QString& strExpression) {
  m_editExpression.SetSel(0, static_cast<int>(m_editExpression.GetWindowText().size()));
  m_editExpression.ReplaceSel(strExpression);
  m_editExpression.ScrollCaret();
  m_editExpression.SetFocus();
}

void CKeypadDlg::OnHistory() {
  auto* pDlg = new CHistoryDlg(m_pHistory->Entries(), this);
  pDlg->m_fnUse = [this](const QString& strExpression) { PutExpression(strExpression); };
  pDlg->m_fnClear = [this] { m_pHistory->Clear(); };
  pDlg->open();
}
