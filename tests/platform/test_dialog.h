// A tiny dialog of the tests' own: one control of each kind, its wiring recorded so that a
// test can see which commands and notifications reached the dialog.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"

inline constexpr int IDC_TEST_EDIT = 101;
inline constexpr int IDC_TEST_BUTTON = 102;
inline constexpr int IDC_TEST_STATIC = 103;

extern const DialogTemplate g_templateTest;

class CTestDlg : public CDialog {
 public:
  explicit CTestDlg(QWidget* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_edit;
  CButton m_button;
  CStatic m_static;
  QString m_strEdit;
};
