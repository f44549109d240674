// Data exchange between a dialog's members and its controls.
//
// Offers, in the order a DoDataExchange calls them:
//   - BindControl: attach a wrapper to the control with that id; an id that no control has,
//     or a control of another kind than the wrapper works, stops the program with a message
//     naming the id (in every build)
//   - ExchangeText: copy a control's text into a member, or a member into the control
//     (edits of both kinds, static texts, buttons; other controls stop the program)
//   - CheckMaxChars: a maximum length; on a failed check the user is told in a message
//     box, the exchange stops (later texts are not copied; binding still happens) and
//     UpdateData reports failure. Copying members into an edit control limits what the
//     user can type there.
//   - FailMaxChars: the same message and failure, for a text known to be too long (an edit
//     that refused a paste whole tells its dialog so, EN_MAXTEXT)
// Does not offer: numbers, check boxes, list selections, or validation other than lengths.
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
  void FailMaxChars(int nMaxChars);

  bool Failed() const { return m_bFailed; }

  const bool m_bSaveAndValidate;  // true: controls -> members

 private:
  CDialog* m_pDlgWnd;
  int m_nLastId = 0;
  bool m_bFailed = false;
};
