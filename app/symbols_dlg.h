// The Symbols dialog: the symbol table in a three-column list, three edits, and the keys
// that add, change and delete a symbol.
//
// Row i of the list shows record i of the table (name, value, description), in table
// order, whatever happens. Tapping a row copies it into the edits; "Update" stores the
// edits as a new symbol at the end or over the symbol of the same name; "Delete" removes
// the symbols of the selected rows by their names. Every change is made on the symbols file
// as it is on disk at that moment (another window may have changed it), rewritten whole, and
// the table, which the next "=" reads, and the list then show that file.
#pragma once

#include <system_error>

#include <QString>

#include "platform/controls.h"
#include "platform/dialog.h"

class CSymbolsDlg : public CDialog {
 public:
  explicit CSymbolsDlg(QWidget* pParent = nullptr);
  ~CSymbolsDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;

  QString m_strSymbolsPath;
  CListCtrl m_listSymbols;
  QString m_strDescription;
  QString m_strSymbol;
  QString m_strValue;

 protected:
  std::span<const MessageMapEntry> GetMessageMap() const override;

 private:
  // A tap or a double tap on a row, or a move to it by the keyboard.
  void OnClickListSymbols(NMHDR* pNMHDR, LRESULT* pResult);
  void OnButtonUpdate();
  void OnButtonDelete();
  // The Value edit's text changed, typed or put there from a row.
  void OnChangeEditValue();
  // What is wrong with the edits' texts for "Update", or an empty text.
  QString RefusalOfEdits() const;
  void TellFailure(std::error_code error);
  void ShowTable(const QString& strSelectNew);

  static const MessageMapEntry MESSAGE_MAP[];
};
