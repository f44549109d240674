// The Steps window: how the last "=" reached its result, one line per step, exactly as
// tallo-eval --trace writes them for the same expression and symbols: the working text
// after the symbols are replaced, then after every rewrite and closing rule, named by
// what happened; for "Error" a last line "why: ..." says where the text stopped being an
// expression.
//
// A list with one item per line, so that a screen reader reads the steps one by one and
// each can be selected; Ctrl+C (or "Copy") copies the selected lines, or all of them when
// none is selected. It does not block the calculator: it stays open beside it.
#pragma once

#include <span>
#include <string_view>

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include "evaluator/angle_mode.h"
#include "evaluator/symbol_text.h"

class QListWidget;

class CStepsDlg : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CStepsDlg)

 public:
  explicit CStepsDlg(QWidget* pParent = nullptr);

  // Shows the lines; with none, that nothing has been computed yet. The window takes the
  // size that shows them, within the screen's free area.
  void SetLines(const QStringList& aLines);
  QListWidget* List() const { return m_pList; }
  // The selected lines in their order, or all of them when none is selected.
  QString CopiedText() const;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void Copy() const;
  void FitToLines();

  QListWidget* m_pList;
};

// The steps of the evaluation of expression with symbols, one line each, as tallo-eval
// --trace writes them.
QStringList TraceLines(std::u16string_view expression, std::span<const SymbolText> symbols,
                       EAngleMode eAngleMode);
