// Data exchange between a dialog's members and its controls.
//
// Offers, in the order a DoDataExchange calls them:
//   - BindControl: attach a wrapper to the control with that id
//   - ExchangeText: copy a control's text into a member, or a member into the control
//   - CheckMaxChars: a maximum length; on a failed check the user is told in a message
//     box, the exchange stops (later steps do nothing) and UpdateData reports failure.
//     Copying members into an edit control limits what the user can type there.
#pragma once

#include <QString>

class CDialog;
class CWnd;
class CEdit;

class CDataExchange {
 public:
  CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  void BindControl(int nId, CWnd& wnd);
  void ExchangeText(int nId, QString& strValue);
  void CheckMaxChars(const QString& strValue, int nMaxChars);

  bool Failed() const { return m_bFailed; }

  const bool m_bSaveAndValidate;  // true: controls -> members

 private:
  CDialog* m_pDlgWnd;
  int m_nLastId = 0;
  bool m_bFailed = false;
};
