// The Symbols dialog: its list filled from the table, and its handlers.
#include "app/symbols_dlg.h"

#include "app/qt_bridge.h"

#include <string>
#include <utility>

#include "platform/data_exchange.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/symbols_template.h"
#include "symbols/symbol_table.h"

namespace {

constexpr int COLUMN_WIDTHS[] = {60, 60, 91};  // pixels

QString FromField(const char16_t (&szField)[SYMBOL_FIELD_LEN]) {
  const std::u16string_view text = FieldText(szField);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The symbols file keeps one field per line: a line break would split the field.
bool HoldsLineBreak(const QString& str) { return str.contains(u'\r') || str.contains(u'\n'); }

}  // namespace

const MessageMapEntry CSymbolsDlg::MESSAGE_MAP[] = {
    {IDC_LIST_SYMBOLS, NM_CLICK, &CSymbolsDlg::OnClickListSymbols},
    {IDC_LIST_SYMBOLS, NM_DBLCLK, &CSymbolsDlg::OnClickListSymbols},
    {IDC_LIST_SYMBOLS, LVN_ITEMCHANGED, &CSymbolsDlg::OnClickListSymbols},
    {IDC_BUTTON_UPDATE, BN_CLICKED, &CSymbolsDlg::OnButtonUpdate},
    {IDC_BUTTON_DELETE, BN_CLICKED, &CSymbolsDlg::OnButtonDelete},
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
  const QString aHeadings[] = {QStringLiteral("Symbol"), QStringLiteral("Value"),
                               QStringLiteral("Description")};
  for (int nCol = 0; nCol < 3; ++nCol) m_listSymbols.InsertColumn(nCol, aHeadings[nCol]);
  for (int nCol = 0; nCol < 3; ++nCol)
    m_listSymbols.SetColumn(nCol, LVCFMT_LEFT, COLUMN_WIDTHS[nCol], aHeadings[nCol]);
  // A screen reader names each edit by its label, and the list by what it holds.
  m_listSymbols.SetAccessibleName(QStringLiteral("Symbols"));
  const std::pair<int, const char*> aEditNames[] = {{IDC_EDIT_SYMBOL, "Symbol"},
                                                    {IDC_EDIT_VALUE, "Value"},
                                                    {IDC_EDIT_DESCRIPTION, "Description"}};
  for (const auto& [nId, pszName] : aEditNames) {
    CEdit edit;
    edit.Attach(GetDlgItem(nId));
    edit.SetAccessibleName(QString::fromLatin1(pszName));
  }
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const int nItem = static_cast<int>(i);
    m_listSymbols.InsertItem(nItem, FromField(g_aSymbols[i].szName), 0, LVIS_SELECTED);
    m_listSymbols.SetItemText(nItem, 1, FromField(g_aSymbols[i].szValue));
    m_listSymbols.SetItemText(nItem, 2, FromField(g_aSymbols[i].szDescription));
  }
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
  if (m_strSymbol.isEmpty()) return QStringLiteral("Please input symbol");
  if (m_strValue.isEmpty()) return QStringLiteral("Please input value");
  for (const QString* pText : {&m_strSymbol, &m_strValue, &m_strDescription}) {
    if (HoldsLineBreak(*pText)) return QStringLiteral("Please input no line breaks");
    if (!FitsSymbolField(View(*pText)))
      return QStringLiteral("Please input at most %1 characters").arg(SYMBOL_FIELD_LEN - 1);
  }
  if (FindSymbol(View(m_strSymbol)) < 0 && g_nSymbols == MAX_SYMBOLS)
    return QStringLiteral("Cannot hold more than %1 symbols!").arg(MAX_SYMBOLS);
  return {};
}

// Every refusal is decided before anything changes, so that the table, the list and the
// file either all take the change or none does.
void CSymbolsDlg::OnButtonUpdate() {
  UpdateData(true);
  if (const QString strRefusal = RefusalOfEdits(); !strRefusal.isEmpty()) {
    MessageBox(this, strRefusal);
    return;
  }
  const int nFound = FindSymbol(View(m_strSymbol));
  if (nFound >= 0) {
    m_listSymbols.SetItemText(nFound, 0, m_strSymbol);
    m_listSymbols.SetItemText(nFound, 1, m_strValue);
    m_listSymbols.SetItemText(nFound, 2, m_strDescription);
    SetSymbol(nFound, View(m_strSymbol), View(m_strValue), View(m_strDescription));
  } else {
    const int nItem = static_cast<int>(g_nSymbols);
    m_listSymbols.InsertItem(nItem, m_strSymbol, LVIS_SELECTED, LVIS_SELECTED);
    m_listSymbols.SetItemText(nItem, 1, m_strValue);
    m_listSymbols.SetItemText(nItem, 2, m_strDescription);
    AppendSymbol(View(m_strSymbol), View(m_strValue), View(m_strDescription));
  }
  UpdateData(false);
  SaveOrTell();
}

// Removes the rows the user sees selected, and nothing when none is: the mark stays on a row
// whose highlight a tap below the rows took away. No question is asked; the edits keep the
// deleted symbol, so "Update" would add it again.
void CSymbolsDlg::OnButtonDelete() {
  bool bDeleted = false;
  for (int nItem = m_listSymbols.GetItemCount() - 1; nItem >= 0; --nItem) {
    if (!m_listSymbols.GetItemState(nItem, LVIS_SELECTED)) continue;
    if (static_cast<std::uint32_t>(nItem) >= g_nSymbols) continue;
    RemoveSymbol(nItem);
    m_listSymbols.DeleteItem(nItem);
    bDeleted = true;
  }
  if (bDeleted) SaveOrTell();
}

// A change that cannot be saved stays in the table and the list for the rest of the run.
void CSymbolsDlg::SaveOrTell() {
  if (const std::error_code error = SaveSymbols(PathOf(m_strSymbolsPath)))
    MessageBox(this, WithReason(QStringLiteral("Failed to update!"), error), EMessageIcon::Warning);
}
