// "=" on a 255-character expression, from the key's click to the repaint of the result line:
// the same expression again (the history takes it once), one made of function calls, and
// two in turn, each "=" then adding an entry to the history and its file; and a paste read
// into Tallo's notation and shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/keypad_dlg.h"
#include "res/resource_ids.h"

namespace {

// 17 runs of a 15-character pattern; the last "+" becomes a digit so that the text is valid.
QString LongExpression() {
  QString str = QStringLiteral("1.25+2.5*3-4/2+").repeated(17);
  str.back() = u'7';
  return str;
}

// Calls whose values are irrational, each to be decided from an enclosure, up to the limit.
QString CallsExpression() {
  const QString aCalls[] = {QStringLiteral("sqrt(2.5)"), QStringLiteral("sin(31)"),
                            QStringLiteral("ln(7.1)"),   QStringLiteral("exp(1.5)"),
                            QStringLiteral("atan(2)"),   QStringLiteral("cos(12.5)"),
                            QStringLiteral("cbrt(9)"),   QStringLiteral("log(3)")};
  QString str = aCalls[0];
  for (int i = 1;; ++i) {
    const QString strTerm = (i % 2 ? u'+' : u'*') + aCalls[i % std::size(aCalls)];
    if (str.size() + strTerm.size() > MAX_EXPRESSION) break;
    str += strTerm;
  }
  return str;
}

void EqualsToResultRepaint(benchmark::State& state, const QString& strExpression) {
  CKeypadDlg dlg;
  dlg.Create();
  dlg.show();
  if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("window not shown");
  auto* pField = static_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_EXPRESSION));
  auto* pResult = static_cast<QLabel*>(dlg.GetDlgItem(IDC_RESULT));
  auto* pEquals = static_cast<QPushButton*>(dlg.GetDlgItem(IDC_KEY_EQUALS));
  pField->setPlainText(strExpression);
  for (auto _ : state) {
    state.PauseTiming();
    pResult->clear();  // so that the new result is really written and painted
    state.ResumeTiming();
    pEquals->click();
    pResult->repaint();
  }
  state.SetLabel(pResult->text().toStdString() + " from " + std::to_string(strExpression.size()) +
                 " characters");
}

void BM_EqualsToResultRepaint(benchmark::State& state) {
  EqualsToResultRepaint(state, LongExpression());
}
BENCHMARK(BM_EqualsToResultRepaint)->Unit(benchmark::kMicrosecond);

void BM_EqualsOnCallsToResultRepaint(benchmark::State& state) {
  EqualsToResultRepaint(state, CallsExpression());
}
BENCHMARK(BM_EqualsOnCallsToResultRepaint)->Unit(benchmark::kMicrosecond);

// A paste of 255 characters in a web page's style, from Ctrl+V through its reading to the
// repaint of the field that shows it.
void BM_PasteReadAndShown(benchmark::State& state) {
  CKeypadDlg dlg;
  dlg.Create();
  dlg.show();
  if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("window not shown");
  auto* pField = static_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_EXPRESSION));
  QString strPaste = QStringLiteral("1,234.56 \u00D7 3 \u2212 ").repeated(17);
  strPaste.truncate(MAX_EXPRESSION - 1);
  strPaste += u'7';
  QGuiApplication::clipboard()->setText(strPaste);
  for (auto _ : state) {
    state.PauseTiming();
    pField->clear();
    state.ResumeTiming();
    QTest::keyClick(pField, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();  // the notice of how it was read
    pField->viewport()->repaint();
  }
  state.SetLabel(std::to_string(strPaste.size()) + " characters read as " +
                 std::to_string(pField->toPlainText().size()));
}
BENCHMARK(BM_PasteReadAndShown)->Unit(benchmark::kMicrosecond);

void BM_EqualsAddingToHistory(benchmark::State& state) {
  CKeypadDlg dlg;
  dlg.Create();
  dlg.show();
  if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("window not shown");
  auto* pField = static_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_EXPRESSION));
  auto* pResult = static_cast<QLabel*>(dlg.GetDlgItem(IDC_RESULT));
  auto* pEquals = static_cast<QPushButton*>(dlg.GetDlgItem(IDC_KEY_EQUALS));
  const QString aExpressions[] = {LongExpression(), LongExpression().replace(u'7', u'8')};
  int nTurn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pField->setPlainText(aExpressions[nTurn ^= 1]);
    pResult->clear();
    state.ResumeTiming();
    pEquals->click();
    pResult->repaint();
  }
}
BENCHMARK(BM_EqualsAddingToHistory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
