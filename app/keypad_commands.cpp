// The keys that edit the expression field: the typing keys, "C" and "Del", and a paste that
// the field refused.
#include "app/keypad_dlg.h"
#include "platform/data_exchange.h"
#include "res/resource_ids.h"

// The character is posted, so the field takes it after the command, as if typed; the
// unchanged texts written back leave the caret and selection where they were.
void CKeypadDlg::InsertKeyChar(char16_t ch) {
  UpdateData(true);
  PostCharMessage(m_editExpression, ch);
  m_editExpression.SetFocus();
  UpdateData(false);
}

void CKeypadDlg::EndKeyCommand(const KeypadKey& key) {
  m_editExpression.SetFocus();
  ClearDefaultButtonStyle(KeyButton(key));
  if (key.nFlag != NO_FLAG) m_abPressed[key.nFlag] = 1;
}

// A key types all of its characters or none ("pi" cut short would be a wrong number): the text
// the field would hold goes through the field's own length check, which tells the user.
bool CKeypadDlg::TypedTextFits(const QString& strTyped) {
  UpdateData(true);
  int nStart = 0;
  int nEnd = 0;
  m_editExpression.GetSel(nStart, nEnd);
  CDataExchange dx(this, true);
  dx.CheckMaxChars(m_strExpression.left(nStart) + strTyped + m_strExpression.mid(nEnd),
                   MAX_EXPRESSION);
  return !dx.Failed();
}

// The "." key types the user's decimal mark.
void CKeypadDlg::OnButtonType(const KeypadKey& key) {
  const char16_t chMark = MarkUnit(m_eDecimalMark);
  const std::u16string_view typed = key.nId == IDC_KEY_POINT ? std::u16string_view(&chMark, 1)
                                                             : std::u16string_view(key.pszTyped);
  if (TypedTextFits(QString::fromUtf16(typed.data(), static_cast<qsizetype>(typed.size())))) {
    for (const char16_t unit : typed) InsertKeyChar(unit);
  }
  EndKeyCommand(key);
}

void CKeypadDlg::OnButtonClear(const KeypadKey& key) {
  // Deleted as an edit of the field, so that Ctrl+Z brings the text back.
  m_editExpression.SetSel(0, static_cast<int>(m_editExpression.GetWindowText().size()));
  m_editExpression.ReplaceSel(QString());
  m_strExpression.clear();
  ShowResult({});
  UpdateData(false);
  EndKeyCommand(key);
}

// Deletes the character before the selection, which moves left with it. With nothing
// before the selection the text and the selection stay as they are.
void CKeypadDlg::OnButtonDel(const KeypadKey& key) {
  UpdateData(true);
  int nStart = 0;
  int nEnd = 0;
  m_editExpression.GetSel(nStart, nEnd);
  if (nStart > 0 && nStart <= m_strExpression.size()) {
    // Deleted as an edit of the field, so that Ctrl+Z brings the character back.
    m_editExpression.SetSel(nStart - 1, nStart);
    m_editExpression.ReplaceSel(QString());
    m_strExpression.remove(nStart - 1, 1);
    m_editExpression.SetSel(nStart - 1, nEnd - 1);
    m_editExpression.ScrollCaret();
  }
  m_editExpression.SetFocus();
  UpdateData(false);
  EndKeyCommand(key);
}

// A paste that the field refused whole, as it would pass the limit, is told as a key's
// text that does not fit is.
void CKeypadDlg::OnMaxTextExpression() {
  CDataExchange dx(this, true);
  dx.FailMaxChars(MAX_EXPRESSION);
}
