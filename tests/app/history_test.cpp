// The history of "=" through the real widgets: Up and Down in the field, the History
// window, the file behind them, and the expression that comes back at start.
#include <algorithm>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/history.h"
#include "app/history_dlg.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

class HistoryTest : public KeypadTest {
 protected:
  void Evaluate(const QString& strExpression) {
    SetField(strExpression, 0, 0);
    Tap(IDC_KEY_EQUALS);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Field(), key, modifiers);
    QCoreApplication::processEvents();
  }
  std::filesystem::path HistoryPath() {
    return PathOf(m_stateDir.filePath(QStringLiteral("tallo/history")));
  }
  // Ctrl+H in the field, and the window it opened.
  CHistoryDlg* OpenHistory() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a window closed
    Press(Qt::Key_H, Qt::ControlModifier);
    return m_dlg.findChild<CHistoryDlg*>();
  }
  // As a mouse does it: press, release, then the second press as a double click, and its
  // release (QTest's double click leaves out the first release).
  static void DoubleClick(QWidget* pWidget, QPoint pt) {
    QTest::mouseClick(pWidget, Qt::LeftButton, {}, pt);
    QMouseEvent event(QEvent::MouseButtonDblClick, pt, pWidget->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
    QTest::mouseRelease(pWidget, Qt::LeftButton, {}, pt);
  }
  static QStringList Row(const QTreeWidget* pList, int nRow) {
    const QTreeWidgetItem* pItem = pList->topLevelItem(nRow);
    return pItem ? QStringList{pItem->text(0), pItem->text(1)} : QStringList();
  }
};

struct WalkStep {
  Qt::Key key;
  const char* pszField;  // the field after the key, its caret at the end
};

TEST_F(HistoryTest, UpAndDownWalkThroughTheHistoryAsInAShell) {
  for (const char* psz : {"1+1", "2*3", "4-1"}) Evaluate(QString::fromLatin1(psz));
  SetField(QStringLiteral("7+"), 2, 2);
  const WalkStep aSteps[] = {
      {Qt::Key_Up, "4-1"},   {Qt::Key_Up, "2*3"},
      {Qt::Key_Up, "1+1"},   {Qt::Key_Up, "1+1"},  // the oldest: nothing older
      {Qt::Key_Down, "2*3"}, {Qt::Key_Down, "4-1"},
      {Qt::Key_Down, "7+"},  // the text being edited comes back
      {Qt::Key_Down, "7+"},  {Qt::Key_Up, "4-1"},
  };
  int nStep = 0;
  for (const WalkStep& step : aSteps) {
    Press(step.key);
    const int nEnd = static_cast<int>(qstrlen(step.pszField));
    EXPECT_EQ(Field()->toPlainText(), QString::fromLatin1(step.pszField)) << "step " << nStep;
    EXPECT_EQ(Selection(), std::make_pair(nEnd, nEnd)) << "step " << nStep;
    ++nStep;
  }
  // "=" ends the walk: Up starts again from the newest.
  Tap(IDC_KEY_EQUALS);
  SetField(QStringLiteral("8"), 1, 1);
  Press(Qt::Key_Up);
  EXPECT_EQ(Field()->toPlainText(), "4-1");
}

// Inside a text of several lines, shown or wrapped, Up and Down move the caret.
TEST_F(HistoryTest, UpAndDownMoveTheCaretBetweenTheFieldsLines) {
  Evaluate(QStringLiteral("1+1"));
  SetField(QStringLiteral("2+\n3+\n4"), 4, 4);  // the caret on the middle line
  Press(Qt::Key_Up);
  EXPECT_EQ(Field()->toPlainText(), "2+\n3+\n4");
  EXPECT_EQ(Selection().first, 1);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(Field()->toPlainText(), "2+\n3+\n4");
  EXPECT_EQ(Selection().first, 7);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(Field()->toPlainText(), "1+1");

  const QString strLong = QStringLiteral("1+").repeated(100) + u'1';
  SetField(strLong, static_cast<int>(strLong.size()), static_cast<int>(strLong.size()));
  ASSERT_GT(m_dlg.m_editExpression.GetLineCount(), 1) << "the long line does not wrap";
  Press(Qt::Key_Up);
  EXPECT_EQ(Field()->toPlainText(), strLong);
  EXPECT_LT(Selection().first, strLong.size());
}

TEST_F(HistoryTest, EqualsAddsAnEntryUnlessItRepeatsTheNewest) {
  Evaluate(QStringLiteral("2+2"));
  Evaluate(QStringLiteral("2+2"));
  Evaluate(QStringLiteral("1+"));
  Evaluate(QStringLiteral("2+2"));
  Evaluate(QString());  // "=" on nothing adds nothing
  m_dlg.m_pHistory->Flush();
  EXPECT_EQ(ReadBytes(HistoryPath()), "2+2\t4\n1+\tError\n2+2\t4\n");
  EXPECT_EQ(m_dlg.m_pHistory->Entries().size(), 3u);
}

TEST_F(HistoryTest, HistoryWindowPutsAnExpressionBack) {
  Evaluate(QStringLiteral("1+\n2"));
  Evaluate(QStringLiteral("5*5"));
  SetField(QStringLiteral("9"), 1, 1);
  QPointer<CHistoryDlg> pDlg = OpenHistory();
  ASSERT_NE(pDlg, nullptr);
  EXPECT_TRUE(pDlg->isVisible());
  EXPECT_EQ(pDlg->windowTitle(), "History");
  QTreeWidget* pList = pDlg->List();
  EXPECT_EQ(pList->accessibleName(), "history");
  EXPECT_EQ(pList->headerItem()->text(0), "Expression");
  EXPECT_EQ(pList->headerItem()->text(1), "Result");
  EXPECT_TRUE(pList->hasFocus());
  // Resizable, and never larger than the screen offers.
  const QSize available = pDlg->screen()->availableGeometry().size();
  EXPECT_EQ(available.expandedTo(pDlg->maximumSize()), available);
  EXPECT_EQ(available.expandedTo(pDlg->size()), available);
  EXPECT_NE(pDlg->minimumSize(), pDlg->maximumSize());
  EXPECT_EQ(Row(pList, 0), (QStringList{"5*5", "25"}));  // newest first
  EXPECT_EQ(Row(pList, 1), (QStringList{u"1+\u21B52"_qs, "3"}));

  QTest::keyClick(pList, Qt::Key_Down);
  QTest::keyClick(pList, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(pDlg.isNull() || !pDlg->isVisible());
  EXPECT_EQ(Field()->toPlainText(), "1+\n2");
  EXPECT_EQ(Selection(), std::make_pair(4, 4));

  // A double click does the same.
  pDlg = OpenHistory();
  ASSERT_NE(pDlg, nullptr);
  pList = pDlg->List();
  const QRect rect = pList->visualItemRect(pList->topLevelItem(0));
  DoubleClick(pList->viewport(), rect.center());
  QCoreApplication::processEvents();
  EXPECT_EQ(Field()->toPlainText(), "5*5");
}

TEST_F(HistoryTest, HistoryWindowCopiesAResultAndClearsAfterAYes) {
  Evaluate(QStringLiteral("1/8"));
  Evaluate(QStringLiteral("5*5"));
  CHistoryDlg* pDlg = OpenHistory();
  ASSERT_NE(pDlg, nullptr);
  QTreeWidget* pList = pDlg->List();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(pList, Qt::Key_Down);
  QTest::keyClick(pList, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.125");

  m_script.AnswerYesNo(IDNO);
  QTest::mouseClick(pDlg->ClearButton(), Qt::LeftButton);
  EXPECT_EQ(pList->topLevelItemCount(), 2);
  EXPECT_EQ(m_dlg.m_pHistory->Entries().size(), 2u);
  m_script.AnswerYesNo(IDYES);
  QTest::mouseClick(pDlg->ClearButton(), Qt::LeftButton);
  EXPECT_EQ(pList->topLevelItemCount(), 0);
  EXPECT_EQ(m_dlg.m_pHistory->Entries().size(), 0u);
  EXPECT_EQ(m_aMessages.size(), 2);  // the question, asked each time
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
  m_dlg.m_pHistory->Flush();
  EXPECT_EQ(ReadBytes(HistoryPath()), "");
  // Up finds nothing to walk to.
  pDlg->close();
  SetField(QStringLiteral("7"), 1, 1);
  Press(Qt::Key_Up);
  EXPECT_EQ(Field()->toPlainText(), "7");
}

TEST_F(HistoryTest, ResultLineMenuOpensTheHistory) {
  Evaluate(QStringLiteral("2+3"));
  const QPoint pt(4, ResultLine()->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pt, ResultLine()->mapToGlobal(pt));
  QCoreApplication::sendEvent(ResultLine(), &event);
  auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(pMenu, nullptr);
  const QList<QAction*> aActions = pMenu->actions();
  const auto it = std::find_if(aActions.begin(), aActions.end(),
                               [](const QAction* pAction) { return pAction->text() == "History"; });
  ASSERT_NE(it, aActions.end());
  QAction* pHistory = *it;
  pHistory->trigger();
  pMenu->close();
  QCoreApplication::processEvents();
  auto* pDlg = m_dlg.findChild<CHistoryDlg*>();
  ASSERT_NE(pDlg, nullptr);
  EXPECT_EQ(Row(pDlg->List(), 0), (QStringList{"2+3", "5"}));
}

TEST_F(HistoryTest, AFileThatCannotBeWrittenIsToldOnce) {
  std::filesystem::create_directories(HistoryPath());  // a directory in the file's place
  for (const char* psz : {"1+1", "2+2", "3+3"}) Evaluate(QString::fromLatin1(psz));
  m_dlg.m_pHistory->Flush();
  QCoreApplication::processEvents();  // the writer's report comes through the event queue
  ASSERT_EQ(m_aMessages.size(), 1);
  EXPECT_TRUE(m_aMessages.front().startsWith("Cannot keep the history in "))
      << m_aMessages.front().toStdString();
  EXPECT_EQ(m_dlg.m_pHistory->Entries().size(), 3u);  // this run keeps them
}

// Exactly a thousand entries, the newest, in this run and in the file that the next start
// reads and tidies: the oldest of 1,001 goes, and the 1,000th stays.
TEST(HistoryLimit, KeepsExactlyAThousandInMemoryAndOnDisk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path path = PathOf(dir.path());
  QObject context;
  const auto fnFailed = [](const QString&, std::error_code error) { FAIL() << error.message(); };
  std::string strKept;
  {
    CHistory history(path, &context, fnFailed);
    history.Load(MAX_EXPRESSION);
    for (int i = 1; i <= 1001; ++i) {
      history.Add(QString::number(i) + QStringLiteral("+0"), QString::number(i));
      if (i > 1) strKept += std::to_string(i) + "+0\t" + std::to_string(i) + "\n";
    }
    ASSERT_EQ(history.Entries().size(), 1000u);
    EXPECT_EQ(history.Entries().front().strResult, u"2");
    EXPECT_EQ(history.Entries().back().strResult, u"1001");
  }
  CHistory history(path, &context, fnFailed);
  history.Load(MAX_EXPRESSION);
  history.Flush();
  EXPECT_EQ(history.Entries().size(), 1000u);
  EXPECT_EQ(ReadBytes(path / "history"), strKept);
}

// The window started again, as the program would be.
class RestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
  }
  CKeypadDlg& Start() {
    m_pDlg.reset();  // its history written out
    m_pDlg = std::make_unique<CKeypadDlg>();
    m_app.m_pMainWnd = m_pDlg.get();
    m_pDlg->Create();
    m_pDlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pDlg.get()));
    return *m_pDlg;
  }
  QString FieldText() const { return m_pDlg->m_editExpression.GetWindowText(); }

  QTemporaryDir m_dir;
  CScopedProgramFile m_programFile{PathOf(m_dir.filePath(QStringLiteral("tallo")))};
  CModalScript m_script;
  CWinApp m_app;
  std::unique_ptr<CKeypadDlg> m_pDlg;
};

TEST_F(RestartTest, TheFieldHoldsTheTextOfTheLastClose) {
  CKeypadDlg& first = Start();
  first.m_editExpression.SetWindowText(QStringLiteral("6*7"));
  QTest::mouseClick(first.GetDlgItem(IDC_KEY_EQUALS), Qt::LeftButton);
  first.m_editExpression.SetWindowText(QStringLiteral("1+\n2*"));
  first.close();
  EXPECT_FALSE(first.isVisible());

  CKeypadDlg& second = Start();
  EXPECT_EQ(FieldText(), "1+\n2*");
  int nStart = 0;
  int nEnd = 0;
  second.m_editExpression.GetSel(nStart, nEnd);
  EXPECT_EQ(nStart, 5);
  EXPECT_EQ(nEnd, 5);
  EXPECT_EQ(second.m_staticResult.GetWindowText(), "");

  // Ended without a close, as by a crash: the newest entry comes back instead.
  second.m_editExpression.SetWindowText(QStringLiteral("8"));
  Start();
  EXPECT_EQ(FieldText(), "6*7");
}

}  // namespace
