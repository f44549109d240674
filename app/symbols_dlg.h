// The Symbols dialog: the symbol table in a three-column list, three edits, and the keys
// that add, change and delete a symbol.
//
// Row i of the list shows record i of the table (name, value, description), in table
// order, whatever happens. Tapping a row copies it into the edits; "Update" stores the
// edits as a new symbol at the end or over the symbol of the same name; "Delete" removes
// the symbols of the selected rows by their names. Every change is made on the symbols file
// as it is on disk at that moment (another window may have changed it), rewritten whole, and
// the table, which the next "=" reads, and the list then show that file. While another
// program holds the file's lock, the change waits without holding up the window, the
// dialog busy, and is made when the lock is free or refused after LOCK_WAIT_MS.
#pragma once

#include <chrono>
#include <functional>
#include <system_error>

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include "platform/controls.h"
#include "platform/dialog.h"

class CSymbolsDlg : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CSymbolsDlg)

 public:
  explicit CSymbolsDlg(QWidget* pParent = nullptr);
  ~CSymbolsDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnTimer(unsigned nIdEvent) override;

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
  // The line under the keys: the Value edit's hint, or what a change waits for.
  void ShowHint(const QString& strHint);
  // What is wrong with the edits' texts for "Update", or an empty text.
  QString RefusalOfEdits() const;
  void TellFailure(std::error_code error);
  void TellBuiltInTakenOver(const QString& strName);
  void ShowTable(const QString& strSelectNew);
  // Runs fnChange (which tries the lock once) now, and again from a timer while the lock
  // is busy; then shows the table, selecting a new row named strSelectNew, and what failed.
  void StartChange(std::function<std::error_code()> fnChange, const QString& strSelectNew);
  void TryChange();
  void ShowBusy(bool bBusy);

  // The change that waits for the lock, and until when.
  std::function<std::error_code()> m_fnChange;
  QString m_strSelectNew;
  std::chrono::steady_clock::time_point m_changeDeadline;
  QPointer<QWidget> m_pFocusBeforeBusy;

  static const MessageMapEntry MESSAGE_MAP[];
};
