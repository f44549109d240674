// The History window: the entries of "=", newest first, expression and result in two
// columns. Return or a double click on a row puts its expression back into the field and
// closes the window; Ctrl+C copies the row's result; "Clear" empties the history once the
// user has said yes. It opens modal to the calculator window, without waiting, so that the
// calculator's timers go on, and is deleted when closed. Built at its first opening only.
#pragma once

#include <deque>
#include <functional>

#include <QCoreApplication>
#include <QDialog>

#include "files/history_file.h"

class QPushButton;
class QTreeWidget;

class CHistoryDlg : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CHistoryDlg)

 public:
  CHistoryDlg(const std::deque<HistoryEntry>& aEntries, QWidget* pParent);

  // The expression chosen, and the history's clearing after the user's yes.
  std::function<void(const QString& strExpression)> m_fnUse;
  std::function<void()> m_fnClear;

  QTreeWidget* List() const { return m_pList; }
  QPushButton* ClearButton() const { return m_pClear; }

 private:
  void UseRow();
  void CopyResult();
  void OnClear();

  QTreeWidget* m_pList;
  QPushButton* m_pClear;
};
