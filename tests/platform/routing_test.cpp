// One table per dialog: clicks, edits' changes and notifications reach their handlers, a
// range of ids reaches one handler with the id, the base handles OK; accelerators queue.
#include <QAbstractButton>
#include <QPlainTextEdit>

#include "tests/platform/tiny_fixture.h"

namespace {

TEST_F(TinyTest, ClicksAndChangesReachTheirHandlersThroughTheTable) {
  QTest::mouseClick(m_dlg.GetDlgItem(IDC_TEST_BUTTON), Qt::LeftButton);
  QTest::mouseClick(m_dlg.GetDlgItem(IDC_TEST_B), Qt::LeftButton);
  QTest::mouseClick(m_dlg.GetDlgItem(IDC_TEST_A), Qt::LeftButton);
  QTest::keyClicks(Line(), QStringLiteral("x"));
  // The multi-line edit has no entry: its change reaches no handler.
  QTest::keyClicks(m_dlg.GetDlgItem(IDC_TEST_EDIT), QStringLiteral("y"));
  EXPECT_EQ(m_dlg.m_aLog, QStringList({"go", "key 111", "key 110", "change"}));
}

TEST_F(TinyTest, ANotificationHandlerSetsTheResultAndUnknownMessagesAreNotHandled) {
  NMHDR nmhdr{List(), IDC_TEST_LIST, NM_CLICK};
  LRESULT lResult = 0;
  EXPECT_TRUE(m_dlg.OnCmdMsg(IDC_TEST_LIST, NM_CLICK, &nmhdr, &lResult));
  EXPECT_EQ(lResult, TAP_RESULT);
  EXPECT_FALSE(m_dlg.OnCmdMsg(IDC_TEST_LIST, EN_CHANGE));
  EXPECT_FALSE(m_dlg.OnCmdMsg(IDC_TEST_B + 1, BN_CLICKED));
  EXPECT_EQ(m_dlg.m_aLog, QStringList{"click 104 mark -1"});
}

TEST_F(TinyTest, TheBaseTableEndsTheDialogOnOk) {
  QTest::keyClicks(Line(), QStringLiteral("kept"));
  QTest::mouseClick(m_dlg.GetDlgItem(IDOK), Qt::LeftButton);
  EXPECT_FALSE(m_dlg.isVisible());
  EXPECT_EQ(m_dlg.result(), IDOK);
  EXPECT_EQ(m_dlg.m_strLine, "kept");
}

constexpr Accelerator ACCELERATORS[] = {
    {Qt::Key_Return, Qt::NoModifier, IDC_TEST_BUTTON, IDC_TEST_LINE},
    {Qt::Key_G, Qt::ControlModifier, IDC_TEST_BUTTON, 0},
};

class CAcceleratorDlg : public CTestDlg {
 public:
  CAcceleratorDlg() { SetAccelerators(ACCELERATORS); }
};

// The click runs after the key's delivery has finished, so a dialog it opens does not run
// its loop inside the event filter.
TEST(AcceleratorTest, AKeyQueuesItsClickAndOnlyInItsField) {
  CWinApp app;
  CAcceleratorDlg dlg;
  app.m_pMainWnd = &dlg;
  dlg.Create();
  dlg.show();
  QWidget* pLine = dlg.GetDlgItem(IDC_TEST_LINE);
  QTest::keyClick(pLine, Qt::Key_Return);
  EXPECT_TRUE(dlg.m_aLog.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(dlg.m_aLog, QStringList{"go"});

  QTest::keyClick(dlg.GetDlgItem(IDC_TEST_EDIT), Qt::Key_Return);
  QTest::keyClick(dlg.GetDlgItem(IDC_TEST_EDIT), Qt::Key_G, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(dlg.m_aLog, QStringList({"go", "go"}));
  EXPECT_EQ(static_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_TEST_EDIT))->toPlainText(), "\n");
}

}  // namespace
