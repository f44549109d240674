// The result line: its Copy, and the reason for "Error" where the user points and where a
// screen reader looks.
#include <QKeyEvent>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "evaluator/evaluator.h"

void CKeypadDlg::OnCopyResult() { m_staticResult.Copy(); }

// Ctrl+C in the field with nothing selected there copies the result: the part selected in
// the result line, or all of it.
bool CKeypadDlg::CopiesTheResult(const Message& msg) {
  if (msg.pTarget != m_editExpression.GetWidget() || msg.pEvent->type() != QEvent::KeyPress ||
      !static_cast<QKeyEvent*>(msg.pEvent)->matches(QKeySequence::Copy)) {
    return false;
  }
  int nStart = 0;
  int nEnd = 0;
  m_editExpression.GetSel(nStart, nEnd);
  if (nStart != nEnd) return false;
  m_staticResult.Copy();
  return true;
}

// For "Error", and for an "Overflow" of an argument outside a function's domain, the
// reason as the result line's tooltip and accessible description, and the caret at its
// place in the field; nothing for any other result.
void CKeypadDlg::ShowWhy(std::u16string_view strResult) {
  SErrorReason reason;
  if (strResult == RESULT_ERROR)
    reason = ExplainError(View(m_strExpression), EngineSymbols(m_strAns));
  else if (strResult == RESULT_OVERFLOW)
    reason = ExplainInvalid(View(m_strExpression), EngineSymbols(m_strAns), m_eAngleMode);
  const QString strWhy = QString::fromStdString(reason.strReason);
  if (!strWhy.isEmpty() && reason.bInExpression) {
    const int nPlace = static_cast<int>(reason.nPosition);
    m_editExpression.SetSel(nPlace, nPlace);
  }
  m_staticResult.SetToolTip(strWhy);
  m_staticResult.SetAccessibleDescription(strWhy.isEmpty() ? QStringLiteral("result") : strWhy);
}
