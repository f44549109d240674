// Data exchange: texts copied between members and controls, with length checks.
#include "platform/data_exchange.h"

#include "platform/control_widgets.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

void CDataExchange::BindControl(int nId, CWnd& wnd) {
  if (m_bFailed) return;
  wnd.Attach(m_pDlgWnd->GetDlgItem(nId));
}

void CDataExchange::ExchangeText(int nId, QString& strValue) {
  if (m_bFailed) return;
  m_nLastId = nId;
  CWnd control;
  control.Attach(m_pDlgWnd->GetDlgItem(nId));
  if (m_bSaveAndValidate) {
    strValue = control.GetWindowText();
  } else {
    control.SetWindowText(strValue);
  }
}

void CDataExchange::CheckMaxChars(const QString& strValue, int nMaxChars) {
  if (m_bFailed) return;
  if (!m_bSaveAndValidate) {
    if (auto* pEdit = dynamic_cast<CEditWidget*>(m_pDlgWnd->GetDlgItem(m_nLastId))) {
      pEdit->SetLimit(nMaxChars);
    }
    return;
  }
  if (strValue.size() <= nMaxChars) return;
  MessageBox(m_pDlgWnd, QStringLiteral("Enter no more than %1 characters.").arg(nMaxChars));
  m_bFailed = true;
}
