// The result line: its Copy, and the reason for "Error" where the user points and where a
// screen reader looks.
#include <QKeyEvent>
#include <QLocale>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "evaluator/evaluator.h"

namespace {

// The separator of the thousands: the locale's, unless it is the decimal mark itself.
QChar GroupSeparator(QChar chMark) {
  const QString strLocale = QLocale().groupSeparator();
  const QChar chLocale = strLocale.size() == 1 ? strLocale[0] : QChar(u',');
  if (chLocale != chMark) return chLocale;
  return chMark == u',' ? QChar(u'.') : QChar(u',');
}

}  // namespace

// The engine's result in the user's format: the decimal mark, and the whole part's digits
// grouped by thousands when asked; "Error" and "Overflow" as they are.
void CKeypadDlg::ShowResult(std::u16string_view strResult) {
  m_strEngineResult = strResult;
  std::u16string strMarked(strResult);
  ShowMark(strMarked, m_eDecimalMark);
  QString strShown = QString::fromStdU16String(strMarked);
  if (m_bGrouping && !strShown.isEmpty() && (strShown[0].isDigit() || strShown[0] == u'-')) {
    const qsizetype nFirst = strShown[0] == u'-' ? 1 : 0;
    qsizetype nEnd = strShown.indexOf(QChar(MarkUnit(m_eDecimalMark)));
    if (nEnd < 0) nEnd = strShown.size();
    const QChar chGroup = GroupSeparator(QChar(MarkUnit(m_eDecimalMark)));
    for (qsizetype i = nEnd - 3; i > nFirst; i -= 3) strShown.insert(i, chGroup);
  }
  m_strResult = strShown;
  m_staticResult.SetWindowText(m_strResult);
}

// A copy of the result never holds the groups: pasted anywhere, it reads as one number.
QString CKeypadDlg::PlainResult(const QString& strShown) const {
  if (!m_bGrouping) return strShown;
  QString strPlain = strShown;
  strPlain.remove(GroupSeparator(QChar(MarkUnit(m_eDecimalMark))));
  return strPlain;
}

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

// For "Error", and for an "Overflow" of an argument outside a function's domain, of
// strExpression as the engine read it (its places are the field's), the reason as the
// result line's tooltip and accessible description, and the caret at its
// place in the field; nothing for any other result.
void CKeypadDlg::ShowWhy(std::u16string_view strExpression, std::u16string_view strResult) {
  SErrorReason reason;
  if (strResult == RESULT_ERROR)
    reason = ExplainError(strExpression, EngineSymbols(m_strAns));
  else if (strResult == RESULT_OVERFLOW)
    reason = ExplainInvalid(strExpression, EngineSymbols(m_strAns), m_eAngleMode);
  const QString strWhy = QString::fromStdString(reason.strReason);
  if (!strWhy.isEmpty() && reason.bInExpression) {
    const int nPlace = static_cast<int>(reason.nPosition);
    m_editExpression.SetSel(nPlace, nPlace);
  }
  m_staticResult.SetToolTip(strWhy);
  m_staticResult.SetAccessibleDescription(strWhy.isEmpty() ? tr("result") : strWhy);
}
