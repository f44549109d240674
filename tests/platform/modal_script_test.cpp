// Everything modal answered by a script: message boxes, file dialogs and secondary
// dialogs, owned by the main window; the main window itself; the program's directory.
#include <gtest/gtest.h>

#include <ostream>

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "tests/platform/test_dialog.h"
#include "tests/support/modal_script.h"

namespace {

// A test first queues answers in m_script and then calls DoModal, which uses up an answer of its
// kind. A handler given as an answer runs while the dialog is open and has to end it before
// returning. Message boxes need no answer: their text and owner are recorded and the call returns.
// Where no owner is given, the application's main window, set in SetUp, is used. The last test has
// no script and runs a main window in a real event loop.
const QString TEXT_FILTER = QStringLiteral("Text Files (*.txt)|*.txt||");

class ModalScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app.m_pMainWnd = &m_main;
    m_main.Create();
    m_main.show();
  }

  // Members are destroyed in reverse order: the script goes first, then the window, and the
  // application last.
  CWinApp m_app;
  CTestDlg m_main;
  CModalScript m_script;
};

TEST_F(ModalScriptTest, MessageBoxesAreRecordedAndOwnedByTheMainWindowUnlessGivenAnOwner) {
  CTestDlg other;
  MessageBox(nullptr, QStringLiteral("first"));
  MessageBox(&other, QStringLiteral("second"));
  EXPECT_EQ(m_script.m_aMessages, QStringList({"first", "second"}));
  EXPECT_EQ(m_script.m_aMessageOwners, (std::vector<QWidget*>{&m_main, &other}));
}

TEST_F(ModalScriptTest, ASecondaryDialogIsOpenWhileTheTestActsOnIt) {
  CTestDlg dlg;
  // The handler must be queued before DoModal, which returns only when the dialog has ended.
  // Naming CTestDlg gives the handler that type, and so m_list and m_aLog, instead of a plain
  // CDialog.
  m_script.OnDialog<CTestDlg>([&](CTestDlg& open) {
    EXPECT_EQ(&open, &dlg);
    EXPECT_TRUE(open.isVisible());
    EXPECT_TRUE(open.isModal());
    EXPECT_EQ(open.parentWidget(), &m_main);
    QTest::keyClicks(open.GetDlgItem(IDC_TEST_EDIT), QStringLiteral("12"));
    // A tap on a list row reaches the open dialog's table at once.
    open.m_list.InsertColumn(0, QStringLiteral("Name"));
    open.m_list.InsertItem(0, QStringLiteral("x"));
    auto* pList = static_cast<QTreeWidget*>(open.GetDlgItem(IDC_TEST_LIST));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                      pList->visualItemRect(pList->topLevelItem(0)).center());
    EXPECT_EQ(open.m_aLog, QStringList{"click 104 mark 0"});
    open.OnOK();  // copies the controls into the members, then ends
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strEdit, "12");
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.parentWidget(), nullptr);  // owned for the run only

  // Escape in the dialog is the Cancel of a real key press.
  CTestDlg second;
  // The key goes to the edit, not to the dialog, so the test also shows that the edit lets Escape
  // through.
  m_script.OnDialog(
      [](CDialog& open) { QTest::keyClick(open.GetDlgItem(IDC_TEST_EDIT), Qt::Key_Escape); });
  EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST_F(ModalScriptTest, ADialogOpenedFromAnOpenDialogTakesTheNextAnswer) {
  CTestDlg outer;
  CTestDlg inner;
  QStringList aOrder;
  m_script.OnDialog([&](CDialog& open) {
    aOrder.push_back(QStringLiteral("outer"));
    // This nested run uses the second handler and is over before the next line, so the message box
    // opens with only the outer dialog left.
    inner.DoModal();
    MessageBox(&open, QStringLiteral("from outer"));
    open.EndDialog(IDOK);
  });
  m_script.OnDialog([&](CDialog& open) {
    aOrder.push_back(QStringLiteral("inner"));
    EXPECT_TRUE(outer.isVisible());
    open.EndDialog(IDCANCEL);
  });
  m_script.CancelFileDialog();
  EXPECT_EQ(m_script.PendingAnswers(), 3u);
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(aOrder, QStringList({"outer", "inner"}));
  // Of the three answers the two dialogs used one each and the message box none, so the file
  // dialog's cancel remains.
  EXPECT_EQ(m_script.PendingAnswers(), 1u);
  EXPECT_EQ(m_script.m_aMessageOwners, std::vector<QWidget*>{&outer});
}

TEST_F(ModalScriptTest, TheInnermostScriptAnswers) {
  {
    // The newer script answers while it lives; when its block ends, m_script takes over again, and
    // its list never sees "inner".
    CModalScript inner;
    MessageBox(nullptr, QStringLiteral("inner"));
    EXPECT_EQ(inner.m_aMessages.size(), 1);
  }
  MessageBox(nullptr, QStringLiteral("outer"));
  EXPECT_EQ(m_script.m_aMessages, QStringList{"outer"});
}

using ModalScriptDeathTest = ModalScriptTest;

TEST_F(ModalScriptDeathTest, ADialogWithNoAnswerOrLeftOpenStopsNamingIt) {
  CTestDlg dlg;
  EXPECT_DEATH(dlg.DoModal(), "dialog \"Tiny\" opened with no answer left");
  // A handler that returns without ending its dialog is an error in itself, so the run stops
  // instead of waiting.
  m_script.OnDialog([](CDialog&) {});
  EXPECT_DEATH(dlg.DoModal(), "dialog \"Tiny\" was left open");
  // The empty handler is still queued here, as the death above used it up only in a child process.
  // A file dialog does not take a dialog's answer, so it stops too.
  CFileDialog file(true);
  EXPECT_DEATH(file.DoModal(), "file dialog opened with no answer left");
}

TEST_F(ModalScriptTest, FileDialogsTakeTheAnswersInOrder) {
  m_script.AnswerFileDialog(QStringLiteral("/tmp/a.txt"));
  m_script.CancelFileDialog();
  CFileDialog save(false, {}, {}, OFN_EXPLORER | OFN_ALLOWMULTISELECT, TEXT_FILTER);
  ASSERT_EQ(save.DoModal(), IDOK);
  // The path is the scripted one as it stands; the test creates no such file.
  EXPECT_EQ(save.GetPathName(), "/tmp/a.txt");
  CFileDialog open(true, {}, {}, 0, TEXT_FILTER);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_EQ(open.GetPathName(), "");

  // The cancelled dialog is recorded as well as the accepted one.
  ASSERT_EQ(m_script.m_aFileDialogs.size(), 2u);
  EXPECT_FALSE(m_script.m_aFileDialogs[0].bOpen);
  EXPECT_TRUE(m_script.m_aFileDialogs[1].bOpen);
  EXPECT_EQ(m_script.m_aFileDialogs[0].strFilter, TEXT_FILTER);
  EXPECT_EQ(m_script.m_aFileDialogs[0].pOwner, &m_main);
}

struct FilterCase {
  const char* pszName;
  QString strFilter;
  QStringList aShown;
  // GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
  friend void PrintTo(const FilterCase& c, std::ostream* pStream) { *pStream << c.pszName; }
};

class FileDialogFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilterTest, TheFilterIsShownAsQtWritesIt) {
  // The filters are read without opening the dialog, so no script is needed.
  EXPECT_EQ(CFileDialog(true, {}, {}, 0, GetParam().strFilter).NameFilters(), GetParam().aShown);
}

// The filter is a run of name|patterns pairs closed by an extra bar. "Data|*.a;*.b" becomes "Data
// (*.a *.b)", the semicolon turning into a space, while a name that already holds its pattern is
// kept as it is and does not get a second "(*.txt)".
INSTANTIATE_TEST_SUITE_P(
    Filters, FileDialogFilterTest,
    ::testing::Values(FilterCase{"NameHoldsPattern", TEXT_FILTER, {"Text Files (*.txt)"}},
                      FilterCase{"TwoEntries",
                                 "Text Files (*.txt)|*.txt|Data|*.a;*.b||",
                                 {"Text Files (*.txt)", "Data (*.a *.b)"}},
                      FilterCase{"None", "", {}}),
    [](const auto& info) { return std::string(info.param.pszName); });

// The real dialog, open under the script: Qt's own, with the filter, the mode and the
// question before replacing a file as the settings ask.
TEST_F(ModalScriptTest, TheRealFileDialogIsQtsOwnWithTheSettings) {
  QTemporaryDir dir;
  const QString strPath = dir.filePath(QStringLiteral("sum.txt"));
  m_script.OnFileDialog([&](QFileDialog& dlg) {
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.parentWidget(), &m_main);
    EXPECT_TRUE(dlg.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
    // The save below is made without OFN_OVERWRITEPROMPT, so the question is off; the open dialog
    // passes the flag and its handler finds the question on.
    EXPECT_TRUE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dlg.nameFilters(), QStringList{"Text Files (*.txt)"});
    dlg.selectFile(strPath);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so through
    // the base reference QFileDialog's own version still runs.
    static_cast<QDialog&>(dlg).accept();  // QFileDialog hides its override
  });
  m_script.OnFileDialog([&](QFileDialog& dlg) {
    EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dlg.fileMode(), QFileDialog::ExistingFile);
    EXPECT_FALSE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    dlg.reject();
  });
  CFileDialog save(false, {}, {}, OFN_EXPLORER | OFN_ALLOWMULTISELECT, TEXT_FILTER);
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), strPath);
  CFileDialog open(true, {}, {}, OFN_OVERWRITEPROMPT, TEXT_FILTER);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
}

// Closing the main window ends its run; until then it is an ordinary window.
TEST(MainWindowTest, RunsAsAnOrdinaryTopLevelWindowUntilClosed) {
  CWinApp app;
  CTestDlg dlg;
  app.m_pMainWnd = &dlg;
  bool bChecked = false;
  // DoModal blocks, so the checks are queued beforehand and run once its event loop has started.
  // Without the queued connection they would run at once, before the window is shown.
  QMetaObject::invokeMethod(
      &dlg,
      [&] {
        bChecked = true;
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.isModal());
        EXPECT_EQ(dlg.windowType(), Qt::Window);
        EXPECT_TRUE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dlg.windowHandle()->transientParent(), nullptr);
        dlg.close();
      },
      Qt::QueuedConnection);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Had the queued checks never run, their expectations could not have failed; this makes that
  // case fail.
  EXPECT_TRUE(bChecked);
}

}  // namespace
