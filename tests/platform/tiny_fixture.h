// The tiny dialog shown on the offscreen platform as the main window, with its widgets at hand.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "platform/win_app.h"
#include "tests/platform/test_dialog.h"

inline void PrintTo(const QString& str, std::ostream* pStream) {
  *pStream << '"' << str.toStdString() << '"';
}

class TinyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app.m_pMainWnd = &m_dlg;
    m_dlg.Create();
    m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
  }

  QTreeWidget* List() { return static_cast<QTreeWidget*>(m_dlg.GetDlgItem(IDC_TEST_LIST)); }
  QLineEdit* Line() { return static_cast<QLineEdit*>(m_dlg.GetDlgItem(IDC_TEST_LINE)); }

  CWinApp m_app;
  CTestDlg m_dlg;
};
