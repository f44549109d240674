// The "=" key: the expression evaluated with the user's symbols and "ans", the result shown
// and kept in the history.
#include "app/history.h"
#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "app/steps_dlg.h"
#include "evaluator/ans.h"
#include "evaluator/evaluator.h"
#include "symbols/symbol_table.h"

std::vector<SymbolText> CKeypadDlg::EngineSymbols(std::u16string_view strAns) {
  return strAns.empty() ? SymbolTexts() : WithAns(SymbolTexts(), strAns);
}

void CKeypadDlg::OnButtonEquals(const KeypadKey& key) {
  UpdateData(true);
  if (m_strExpression.isEmpty()) return;
  const std::u16string strEngineExpression = WithPoint(View(m_strExpression), m_eDecimalMark);
  const std::u16string strResult =
      EvaluateExpression(strEngineExpression, EngineSymbols(m_strAns), m_eAngleMode);
  ShowResult(strResult);
  UpdateData(false);
  m_editExpression.SetAccessibleDescription({});  // a notice of how a paste was read ends
  m_pHistory->Add(m_strExpression, m_strResult);
  ShowWhy(strEngineExpression, strResult);
  m_strStepsExpression = m_strExpression;
  m_strStepsAns = m_strAns;
  m_eStepsAngleMode = m_eAngleMode;
  m_strAns = AnsHeld(strResult);
  // An open Steps window follows; a closed one is traced only when opened.
  if (m_pStepsDlg != nullptr && m_pStepsDlg->isVisible()) ShowSteps();
  EndKeyCommand(key);
}
