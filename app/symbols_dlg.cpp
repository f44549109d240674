// The Symbols dialog: its list filled from the table, and its handlers.
#include "app/symbols_dlg.h"

#include "app/qt_bridge.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "evaluator/built_in_names.h"
#include "files/file_lock.h"
#include "platform/data_exchange.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/symbols_template.h"
#include "symbols/symbol_table.h"
#include "symbols/symbols_file_change.h"

namespace {

constexpr int COLUMN_WIDTHS[] = {60, 60, 91};  // pixels
// A change tries the busy lock of the symbols file again this often.
constexpr unsigned LOCK_TIMER = 1;
constexpr int LOCK_RETRY_MS = 50;
constexpr int CHANGE_CONTROLS[] = {IDC_LIST_SYMBOLS,     IDC_EDIT_SYMBOL,   IDC_EDIT_VALUE,
                                   IDC_EDIT_DESCRIPTION, IDC_BUTTON_UPDATE, IDC_BUTTON_DELETE};
// A longer value is cut in the hint, which has two lines.
constexpr qsizetype HINT_VALUE_MAX = 16;

QString FromField(const char16_t (&szField)[SYMBOL_FIELD_LEN]) {
  const std::u16string_view text = FieldText(szField);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The symbols file keeps one field per line: a line break would split the field.
bool HoldsLineBreak(const QString& str) { return str.contains(u'\r') || str.contains(u'\n'); }

// True when the text is one group: its first parenthesis closes at its last unit.
bool WholeInParentheses(const QString& str) {
  if (!str.startsWith(u'(')) return false;
  int nDepth = 0;
  for (qsizetype i = 0; i < str.size(); ++i) {
    if (str[i] == u'(') ++nDepth;
    if (str[i] == u')' && --nDepth == 0) return i == str.size() - 1;
  }
  return false;
}

// A value goes into an expression as its text, so that with n = -2, n^2 reads -2^2, which
// is -4. A value that starts with a sign or holds an operator gets a hint that parentheses
// keep it together; blanks do not count, as the engine drops them.
QString ParenthesesHint(const QString& strValue) {
  QString strText = strValue;
  strText.removeIf([](QChar c) { return c.isSpace(); });
  if (strText.isEmpty() || WholeInParentheses(strText)) return {};
  const auto IsOperator = [](QChar c) { return QStringView(u"+-*/^").contains(c); };
  const bool bSign = strText[0] == u'+' || strText[0] == u'-';
  if (!bSign && std::none_of(strText.begin() + 1, strText.end(), IsOperator)) return {};
  const QString strShown = strText.size() > HINT_VALUE_MAX
                               ? strText.left(HINT_VALUE_MAX - 1) + QChar(0x2026)  // an ellipsis
                               : strText;
  return QCoreApplication::translate("CSymbolsDlg",
                                     "Put it in parentheses to keep it together: (%1)")
      .arg(strShown);
}

// What a name the engine knows stands for, in the running language; empty for any other
// name.
QString MeaningOf(const QString& strName) {
  switch (BuiltInNameKind(View(strName))) {
    case EBuiltInName::Function:
      return QCoreApplication::translate("CSymbolsDlg", "the function %1()").arg(strName);
    case EBuiltInName::Ans:
      return QCoreApplication::translate("CSymbolsDlg", "the last result");
    case EBuiltInName::Constant:
      return strName;
    case EBuiltInName::None:
      break;
  }
  return {};
}

// True when a record at nFrom or after it is named strName.
bool NamedFrom(std::uint32_t nFrom, const QString& strName) {
  for (std::uint32_t i = nFrom; i < g_nSymbols; ++i) {
    if (MatchSymbolName(View(strName), g_aSymbols[i])) return true;
  }
  return false;
}

}  // namespace

const MessageMapEntry CSymbolsDlg::MESSAGE_MAP[] = {
    {IDC_LIST_SYMBOLS, NM_CLICK, &CSymbolsDlg::OnClickListSymbols},
    {IDC_LIST_SYMBOLS, NM_DBLCLK, &CSymbolsDlg::OnClickListSymbols},
    {IDC_LIST_SYMBOLS, LVN_ITEMCHANGED, &CSymbolsDlg::OnClickListSymbols},
    {IDC_BUTTON_UPDATE, BN_CLICKED, &CSymbolsDlg::OnButtonUpdate},
    {IDC_BUTTON_DELETE, BN_CLICKED, &CSymbolsDlg::OnButtonDelete},
    {IDC_EDIT_VALUE, EN_CHANGE, &CSymbolsDlg::OnChangeEditValue},
};

CSymbolsDlg::CSymbolsDlg(QWidget* pParent) : CDialog(g_templateSymbols, pParent) {}

CSymbolsDlg::~CSymbolsDlg() = default;

std::span<const MessageMapEntry> CSymbolsDlg::GetMessageMap() const { return MESSAGE_MAP; }

void CSymbolsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  pDX->BindControl(IDC_LIST_SYMBOLS, m_listSymbols);
  pDX->ExchangeText(IDC_EDIT_DESCRIPTION, m_strDescription);
  pDX->ExchangeText(IDC_EDIT_SYMBOL, m_strSymbol);
  pDX->ExchangeText(IDC_EDIT_VALUE, m_strValue);
}

bool CSymbolsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const QString aHeadings[] = {tr("Symbol"), tr("Value"), tr("Description")};
  for (int nCol = 0; nCol < 3; ++nCol) m_listSymbols.InsertColumn(nCol, aHeadings[nCol]);
  for (int nCol = 0; nCol < 3; ++nCol)
    m_listSymbols.SetColumn(nCol, LVCFMT_LEFT, COLUMN_WIDTHS[nCol], aHeadings[nCol]);
  // A screen reader names each edit by its label, and the list by what it holds.
  m_listSymbols.SetAccessibleName(tr("Symbols"));
  const std::pair<int, QString> aEditNames[] = {{IDC_EDIT_SYMBOL, aHeadings[0]},
                                                {IDC_EDIT_VALUE, aHeadings[1]},
                                                {IDC_EDIT_DESCRIPTION, aHeadings[2]}};
  for (const auto& [nId, strName] : aEditNames) {
    CEdit edit;
    edit.Attach(GetDlgItem(nId));
    edit.SetAccessibleName(strName);
  }
  ShowTable(QString());
  OnChangeEditValue();
  return true;
}

// The marked row's texts into the edits.
void CSymbolsDlg::OnClickListSymbols(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  const int nMark = m_listSymbols.GetSelectionMark();
  if (nMark < 0) return;
  const auto Cell = [&](int nSubItem) {
    return m_listSymbols.GetItemText(nMark, nSubItem).left(SYMBOL_FIELD_LEN - 1);
  };
  m_strSymbol = Cell(0);
  m_strValue = Cell(1);
  m_strDescription = Cell(2);
  UpdateData(false);
}

QString CSymbolsDlg::RefusalOfEdits() const {
  if (m_strSymbol.isEmpty()) return tr("Please input symbol");
  if (m_strValue.isEmpty()) return tr("Please input value");
  for (const QString* pText : {&m_strSymbol, &m_strValue, &m_strDescription}) {
    if (HoldsLineBreak(*pText)) return tr("Please input no line breaks");
    if (!FitsSymbolField(View(*pText)))
      return tr("Please input at most %1 characters").arg(SYMBOL_FIELD_LEN - 1);
  }
  return {};
}

// The hint stands under the keys; a screen reader reads it with the label and as the Value
// edit's description.
void CSymbolsDlg::OnChangeEditValue() {
  CEdit editValue;
  editValue.Attach(GetDlgItem(IDC_EDIT_VALUE));
  const QString strHint = ParenthesesHint(editValue.GetWindowText());
  ShowHint(strHint);
  editValue.SetAccessibleDescription(strHint);
}

void CSymbolsDlg::ShowHint(const QString& strHint) {
  CStatic staticHint;
  staticHint.Attach(GetDlgItem(IDC_STATIC_HINT));
  staticHint.SetWindowText(strHint);
  staticHint.SetAccessibleName(strHint);
  GetDlgItem(IDC_STATIC_HINT)->setVisible(!strHint.isEmpty());
}

// The edits are checked first; the change itself is made on the file as it is on disk now,
// which another window may have changed since this one read it.
void CSymbolsDlg::OnButtonUpdate() {
  UpdateData(true);
  if (const QString strRefusal = RefusalOfEdits(); !strRefusal.isEmpty()) {
    MessageBox(this, strRefusal);
    return;
  }
  StartChange(
      [path = PathOf(m_strSymbolsPath), name = m_strSymbol.toStdU16String(),
       value = m_strValue.toStdU16String(), description = m_strDescription.toStdU16String()] {
        return UpdateSymbolInFile(path, name, value, description, nullptr, 0);
      },
      m_strSymbol);
}

// Removes the symbols of the rows the user sees selected, by their names, and nothing when
// none is: the mark stays on a row whose highlight a tap below the rows took away. No
// question is asked; the edits keep the deleted symbol, so "Update" would add it again.
void CSymbolsDlg::OnButtonDelete() {
  std::vector<std::u16string> names;
  for (int nItem = 0; nItem < m_listSymbols.GetItemCount(); ++nItem) {
    if (m_listSymbols.GetItemState(nItem, LVIS_SELECTED))
      names.push_back(m_listSymbols.GetItemText(nItem, 0).toStdU16String());
  }
  if (names.empty()) return;
  StartChange([path = PathOf(m_strSymbolsPath),
               names = std::move(names)] { return DeleteSymbolsInFile(path, names, nullptr, 0); },
              QString());
}

void CSymbolsDlg::StartChange(std::function<std::error_code()> fnChange,
                              const QString& strSelectNew) {
  m_fnChange = std::move(fnChange);
  m_strSelectNew = strSelectNew;
  m_changeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LOCK_WAIT_MS);
  TryChange();
}

// A busy lock is tried again until the deadline; the wait never holds up the window.
void CSymbolsDlg::TryChange() {
  const std::error_code error = m_fnChange();
  if (error == CFileLock::Busy() && std::chrono::steady_clock::now() < m_changeDeadline) {
    ShowBusy(true);
    SetTimer(LOCK_TIMER, LOCK_RETRY_MS);
    return;
  }
  KillTimer(LOCK_TIMER);
  m_fnChange = nullptr;
  ShowBusy(false);
  ShowTable(m_strSelectNew);
  UpdateData(false);
  if (error == SymbolsRefusal::Full)
    MessageBox(this, tr("Cannot hold more than %1 symbols!").arg(MAX_SYMBOLS));
  else if (error)
    TellFailure(error);
  else
    TellBuiltInTakenOver(m_strSelectNew);
}

// A symbol named like a function, pi or ans is taken in its place: said when it is saved,
// so that sqrt(2) giving Error or another number is no surprise.
void CSymbolsDlg::TellBuiltInTakenOver(const QString& strName) {
  const QString strMeaning = MeaningOf(strName);
  if (strMeaning.isEmpty()) return;
  MessageBox(
      this,
      tr("In expressions, %1 now stands for this symbol instead of %2.").arg(strName, strMeaning));
}

void CSymbolsDlg::OnTimer(unsigned nIdEvent) {
  if (nIdEvent == LOCK_TIMER && m_fnChange) {
    KillTimer(LOCK_TIMER);
    TryChange();
    return;
  }
  CDialog::OnTimer(nIdEvent);
}

// While a change waits, nothing that would start another or alter this one can be used,
// and the hint says what the dialog waits for.
void CSymbolsDlg::ShowBusy(bool bBusy) {
  if (bBusy == !GetDlgItem(IDC_BUTTON_UPDATE)->isEnabled()) return;
  if (bBusy) m_pFocusBeforeBusy = focusWidget();
  for (const int nId : CHANGE_CONTROLS) GetDlgItem(nId)->setEnabled(!bBusy);
  if (bBusy) {
    setCursor(Qt::BusyCursor);
    ShowHint(tr("Waiting for another program to finish with the symbols file\u2026"));
  } else {
    unsetCursor();
    OnChangeEditValue();
    if (m_pFocusBeforeBusy) m_pFocusBeforeBusy->setFocus();
  }
}

// A change that could not be saved was not made: the table and the list show the file.
void CSymbolsDlg::TellFailure(std::error_code error) {
  if (!error) return;
  const QString strSentence = tr("Failed to update!");
  MessageBox(this,
             error == CFileLock::Busy()
                 ? strSentence + u'\n' + tr("Another program kept the symbols file busy")
                 : WithReason(strSentence, error),
             EMessageIcon::Warning);
}

// Brings the list to the table with as few changes as it takes, so that rows that stay keep
// their selection and the mark: rows whose records are gone go, rows of new records come in
// at their places (selected when they carry strSelectNew), and every row takes its record's
// texts.
void CSymbolsDlg::ShowTable(const QString& strSelectNew) {
  int nRow = 0;
  for (std::uint32_t i = 0; i < g_nSymbols; ++i, ++nRow) {
    const QString strName = FromField(g_aSymbols[i].szName);
    while (nRow < m_listSymbols.GetItemCount() && m_listSymbols.GetItemText(nRow, 0) != strName &&
           !NamedFrom(i, m_listSymbols.GetItemText(nRow, 0)))
      m_listSymbols.DeleteItem(nRow);
    if (nRow == m_listSymbols.GetItemCount() || m_listSymbols.GetItemText(nRow, 0) != strName)
      m_listSymbols.InsertItem(nRow, strName, strName == strSelectNew ? LVIS_SELECTED : 0,
                               LVIS_SELECTED);
    m_listSymbols.SetItemText(nRow, 1, FromField(g_aSymbols[i].szValue));
    m_listSymbols.SetItemText(nRow, 2, FromField(g_aSymbols[i].szDescription));
  }
  while (m_listSymbols.GetItemCount() > nRow)
    m_listSymbols.DeleteItem(m_listSymbols.GetItemCount() - 1);
}
