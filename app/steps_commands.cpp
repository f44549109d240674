// The Steps window of the last "=" (Ctrl+T or the result line's menu).
#include <QKeyEvent>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "app/steps_dlg.h"

// Traced when asked for, not at every "=": the steps cost far more than the result.
void CKeypadDlg::ShowSteps() {
  if (m_strStepsExpression.isEmpty()) {
    m_pStepsDlg->SetLines({});
    return;
  }
  QStringList aLines = TraceLines(WithPoint(View(m_strStepsExpression), m_eDecimalMark),
                                  EngineSymbols(m_strStepsAns), m_eStepsAngleMode);
  for (QString& strLine : aLines) {
    std::u16string strMarked = strLine.toStdU16String();
    ShowMarkInNumbers(strMarked, m_eDecimalMark);
    strLine = QString::fromStdU16String(strMarked);
  }
  m_pStepsDlg->SetLines(aLines);
}

void CKeypadDlg::OnShowSteps() {
  if (m_pStepsDlg == nullptr) m_pStepsDlg = new CStepsDlg(this);
  ShowSteps();
  m_pStepsDlg->show();
  m_pStepsDlg->raise();
  m_pStepsDlg->activateWindow();
}

bool CKeypadDlg::OpensSteps(const Message& msg) {
  if (msg.pEvent->type() != QEvent::KeyPress) return false;
  const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
  if (pKey->key() != Qt::Key_T || (pKey->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
    return false;
  OnShowSteps();
  return true;
}
