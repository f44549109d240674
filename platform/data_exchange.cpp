// Data exchange: texts copied between members and controls, with length checks.
#include "platform/data_exchange.h"

#include <QCoreApplication>

#include "platform/control_widgets.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

// Binding happens in every exchange, also after a failed check, so that a wrapper is never
// left unbound; a missing id or a control of the wrong kind stops the program.
void CDataExchange::BindControl(int nId, CWnd& wnd) {
  QWidget* pWidget = m_pDlgWnd->GetDlgItem(nId);
  if (!wnd.Accepts(pWidget)) {
    StopOnControl(
        pWidget, nId,
        QStringLiteral("cannot be bound: the wrapper needs %1").arg(QLatin1String(wnd.KindName())));
  }
  wnd.Attach(pWidget);
}

void CDataExchange::ExchangeText(int nId, QString& strValue) {
  if (m_bFailed) return;
  m_nLastId = nId;
  CWnd control;
  BindControl(nId, control);
  if (m_bSaveAndValidate) {
    strValue = control.GetWindowText();
  } else {
    control.SetWindowText(strValue);
  }
}

void CDataExchange::CheckMaxChars(const QString& strValue, int nMaxChars) {
  if (m_bFailed) return;
  if (!m_bSaveAndValidate) {
    SetEditLimit(m_pDlgWnd->GetDlgItem(m_nLastId), nMaxChars);
    return;
  }
  if (strValue.size() <= nMaxChars) return;
  FailMaxChars(nMaxChars);
}

void CDataExchange::FailMaxChars(int nMaxChars) {
  MessageBox(
      m_pDlgWnd,
      QCoreApplication::translate("Platform", "Enter no more than %1 characters.").arg(nMaxChars));
  m_bFailed = true;
}
