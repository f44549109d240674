// "ans" in the window's expressions, and the Steps window of the last "=": its lines are
// tallo-eval --trace's for the same expression and symbols.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <filesystem>
#include <string>
#include <vector>

#include "app/steps_dlg.h"
#include "tests/app/keypad_fixture.h"
#include "tests/run_program.h"

namespace {

// Drives the window as a user would and compares its result line, tooltip and step list with
// expected texts, or with the output of a tallo-eval run. Evaluate types an expression and presses
// "=", which settles what "ans" means next and which steps there are to show; OpenSteps then
// brings up the window and Lines reads its rows. Symbols sit in the global table that Define
// appends to, so a symbol must be defined before the "=" that uses it.
class StepsTest : public KeypadTest {
 protected:
  QString Evaluate(const QString& strExpression) {
    SetField(strExpression, 0, 0);
    Tap(IDC_KEY_EQUALS);
    return ResultLine()->text();
  }
  static void Define(std::u16string_view name, std::u16string_view value) {
    SymbolRecord& record = g_aSymbols[g_nSymbols++];
    // Clears what an earlier use of the slot left. The copies below write no terminator, so the
    // zeros left after each text end it, and a text must be shorter than its field.
    record = {};
    name.copy(record.szName, name.size());
    value.copy(record.szValue, value.size());
  }
  // Returns null when the key opened no window, so callers that go on to use the pointer assert it
  // first.
  CStepsDlg* OpenSteps() {
    QTest::keyClick(Field(), Qt::Key_T, Qt::ControlModifier);
    return m_dlg.findChild<CStepsDlg*>();
  }
  static QStringList Lines(const CStepsDlg* pSteps) {
    QStringList aLines;
    for (int nRow = 0; nRow < pSteps->List()->count(); ++nRow)
      aLines << pSteps->List()->item(nRow)->text();
    return aLines;
  }
};

// One window, one "=" after the other: each result is the next expression's "ans".
TEST_F(StepsTest, AnsIsTheLastNumberShown) {
  // The order of the rows matters. After "-5", "ans^2" gives 25, and "ans+ans" then adds 25 and
  // 25. A failed row leaves "ans" without a value until a number is shown again, as "4" does.
  const struct {
    const char* pszExpression;
    const char* pszResult;
  } steps[] = {
      {"ans", "Error"},
      {"-5", "-5"},
      {"2*ans", "-10"},
      {"-5", "-5"},
      {"ans^2", "25"},
      {"ans+ans", "50"},
      {"1/3", "0.3333333333"},
      {"ans*3", "0.9999999999"},  // the value shown, not a third
      {"2+", "Error"},
      {"ans", "Error"},
      {"4", "4"},
      {"1/0", "Overflow"},
      {"ans", "Error"},
      {"7", "7"},
      {"answer", "Error"},
  };
  for (const auto& step : steps)
    EXPECT_EQ(Evaluate(QString::fromLatin1(step.pszExpression)), step.pszResult)
        << step.pszExpression;
  // "C" clears the line, not what "ans" stands for.
  Evaluate(QStringLiteral("6"));
  Tap(IDC_KEY_CLEAR);
  EXPECT_EQ(Evaluate(QStringLiteral("ans+1")), "7");
}

TEST_F(StepsTest, AnsWithoutValueSaysWhyInTheTooltip) {
  EXPECT_EQ(Evaluate(QStringLiteral("1+ans")), "Error");
  EXPECT_EQ(ShownText(ResultLine()->toolTip()), "'ans' at 3 has no value yet");
  EXPECT_EQ(Evaluate(QStringLiteral("1/0")), "Overflow");
  EXPECT_EQ(Evaluate(QStringLiteral("1+ans")), "Error");
  EXPECT_EQ(ShownText(ResultLine()->toolTip()),
            "'ans' at 3 has no value: the last result was Overflow");
  // The "1+ans" that just failed is now the last result itself, so the reason changes from
  // Overflow to Error.
  EXPECT_EQ(Evaluate(QStringLiteral("1+ans")), "Error");
  EXPECT_EQ(ShownText(ResultLine()->toolTip()),
            "'ans' at 3 has no value: the last result was Error");
  EXPECT_EQ(Evaluate(QStringLiteral("2")), "2");
  // "ans" is 2 here, so only the ')' is at fault. It is the sixth character typed but is reported
  // at 4: "ans" takes up one place, not three.
  EXPECT_EQ(Evaluate(QStringLiteral("1+ans)")), "Error");
  EXPECT_EQ(ShownText(ResultLine()->toolTip()), "')' at 4 closes no '('");
}

TEST_F(StepsTest, ASymbolNamedAnsWins) {
  Define(u"ans", u"7");
  // Gives "ans" a last result of -5 as well, so 14 (7*2) rather than -10 shows that the symbol was
  // used.
  Evaluate(QStringLiteral("-5"));
  EXPECT_EQ(Evaluate(QStringLiteral("ans*2")), "14");
}

// The steps of the second "=" against tallo-eval --trace given both expressions, with the
// same symbols (the table's as --define options, in its order).
TEST_F(StepsTest, StepsAreTheTraceOfTalloEval) {
  // An empty symbols file, so that the tool knows just the symbols passed with --define.
  const QString strNoSymbols = m_dir.filePath(QStringLiteral("none.txt"));
  QFile(strNoSymbols).open(QIODevice::WriteOnly);
  const struct {
    std::vector<std::pair<std::u16string, std::u16string>> symbols;
    const char* pszFirst;
    const char* pszSecond;
    const char* pszLastStart;
  } cases[] = {
      {{{u"k", u"3"}, {u"h", u"k-1"}}, "-5", "2*ans+h", "parentheses opened: -8"},
      {{}, "1/3", "ans*(2-ans)^2", "* reduced: "},
      {{}, "4", "2*(ans+\t", "why: an operand is missing at the end"},
      {{}, "1/0", "ans+1", "why: 'ans' at 1 has no value: the last result was Overflow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszSecond);
    // Each round starts again at the first slot, or the window would keep symbols of the round
    // before that the tool is not given.
    g_nSymbols = 0;
    std::vector<std::string> args = {"--trace", "--symbols", strNoSymbols.toStdString()};
    for (const auto& [name, value] : c.symbols) {
      Define(name, value);
      args.push_back("--define");
      args.push_back(QString::fromStdU16String(name + u"=" + value).toStdString());
    }
    // "--" ends the options; without it "-5" would look like one.
    args.insert(args.end(), {"--", c.pszFirst, c.pszSecond});
    const CRun run = RunProgram(TALLO_EVAL, {.args = args});
    // The status is 0 even for the rows whose expressions end in Error or Overflow.
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    // The first trace opens the output with no line break before it, so this finds the start of
    // the second; second + 1 below skips the break itself.
    const auto second = run.strErr.find("\nexpression: ");
    ASSERT_NE(second, std::string::npos) << run.strErr;

    const QString strFirst = Evaluate(QString::fromLatin1(c.pszFirst));
    const QString strSecond = Evaluate(QString::fromLatin1(c.pszSecond));
    EXPECT_EQ((strFirst + u'\n' + strSecond + u'\n').toStdString(), run.strOut);
    const QStringList aLines = Lines(OpenSteps());
    EXPECT_EQ((aLines.join(u'\n') + u'\n').toStdString(), run.strErr.substr(second + 1));
    EXPECT_TRUE(aLines.back().startsWith(QString::fromLatin1(c.pszLastStart)))
        << aLines.back().toStdString();
  }
}

TEST_F(StepsTest, WindowTellsNothingYetThenFollowsEachEquals) {
  CStepsDlg* pSteps = OpenSteps();
  ASSERT_NE(pSteps, nullptr);
  EXPECT_TRUE(pSteps->isVisible());
  EXPECT_EQ(pSteps->windowTitle(), "Steps");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(pSteps->List())->text(QAccessible::Name),
            "steps");
  // Before the first "=" the list holds one row of explanation, which the three step lines below
  // replace.
  ASSERT_EQ(pSteps->List()->count(), 1);
  EXPECT_TRUE(pSteps->List()->item(0)->text().startsWith("Nothing has been computed yet"));

  // Open, it shows each "=" as it is made.
  Evaluate(QStringLiteral("2+3*4"));
  EXPECT_EQ(Lines(pSteps), QStringList({"expression: 2+3*4", "* reduced: 2+12.000000000000",
                                        "+ reduced: 14.000000000000"}));
  // A screen reader reads the lines one by one.
  QAccessibleInterface* pList = QAccessible::queryAccessibleInterface(pSteps->List());
  ASSERT_EQ(pList->childCount(), 3);
  EXPECT_EQ(pList->child(1)->text(QAccessible::Name), "* reduced: 2+12.000000000000");
}

TEST_F(StepsTest, CtrlCCopiesTheSelectedLinesOrAll) {
  Evaluate(QStringLiteral("2+3*4"));
  CStepsDlg* pSteps = OpenSteps();
  ASSERT_NE(pSteps, nullptr);
  // Emptied first, so that the text checked can only come from the key press.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(pSteps->List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "expression: 2+3*4\n* reduced: 2+12.000000000000\n+ reduced: 14.000000000000");
  // Selected from the bottom up, yet the copy below comes out in list order.
  pSteps->List()->item(2)->setSelected(true);
  pSteps->List()->item(0)->setSelected(true);
  QTest::keyClick(pSteps->List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "expression: 2+3*4\n+ reduced: 14.000000000000");
}

TEST_F(StepsTest, ResultLineMenuOpensSteps) {
  Evaluate(QStringLiteral("1/8"));
  const QPoint pt(4, ResultLine()->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pt, ResultLine()->mapToGlobal(pt));
  QCoreApplication::sendEvent(ResultLine(), &event);
  // The menu is still open after sendEvent has returned, so it can be looked up and worked from
  // here.
  auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(pMenu, nullptr);
  QAction* pSteps = nullptr;
  for (QAction* pAction : pMenu->actions())
    if (pAction->text().startsWith("Steps")) pSteps = pAction;
  ASSERT_NE(pSteps, nullptr);
  pSteps->trigger();
  // Triggering the action from code does not close the popup, so it is closed by hand.
  pMenu->close();
  const auto* pDlg = m_dlg.findChild<CStepsDlg*>();
  ASSERT_NE(pDlg, nullptr);
  EXPECT_TRUE(pDlg->isVisible());
  EXPECT_EQ(Lines(pDlg).front(), "expression: 1/8");
}

// The longest expression's many long lines: the window stays within the screen, and the
// lines are kept whole for the list to scroll.
TEST_F(StepsTest, LongStepsFitTheScreen) {
  QString strExpression = QStringLiteral("1");
  while (strExpression.size() + 2 <= MAX_EXPRESSION) strExpression += QStringLiteral("+1");
  // Each "+1" adds two characters, so the length stays odd. With a limit of 10 the text stops at 9
  // characters, which hold (10 + 1) / 2 = 5 ones; with 11 it fills all 11 and holds 6.
  EXPECT_EQ(Evaluate(strExpression), QString::number((MAX_EXPRESSION + 1) / 2));
  CStepsDlg* pSteps = OpenSteps();
  ASSERT_NE(pSteps, nullptr);
  const QRect rectFree = pSteps->screen()->availableGeometry();
  EXPECT_LE(pSteps->width(), rectFree.width());
  EXPECT_LE(pSteps->height(), rectFree.height());
  // Makes sure there are enough rows for the height check to mean something.
  EXPECT_GT(pSteps->List()->count(), 100);
  EXPECT_EQ(pSteps->List()->item(0)->text(), "expression: " + strExpression);
}

}  // namespace
