// Tiny dialogs of the tests' own: one control of each kind, with their wiring recorded so
// that a test can see which commands and notifications reached the dialog; and a dialog
// with its own scroll bar that records the scroll codes it gets.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"

inline constexpr int IDC_TEST_EDIT = 101;
inline constexpr int IDC_TEST_BUTTON = 102;
inline constexpr int IDC_TEST_STATIC = 103;
inline constexpr int IDC_TEST_LIST = 104;
inline constexpr int IDC_TEST_LINE = 105;
inline constexpr int IDC_TEST_A = 110;
inline constexpr int IDC_TEST_B = 111;
inline constexpr int IDC_TEST_TEXT = 120;
inline constexpr int IDC_TEST_MISSING = 999;
inline constexpr LRESULT TAP_RESULT = 7;

extern const DialogTemplate g_templateTest;
extern const DialogTemplate g_templateScroll;

class CTestDlg : public CDialog {
 public:
  explicit CTestDlg(QWidget* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_edit;
  CButton m_button;
  CStatic m_static;
  CListCtrl m_list;
  CEdit m_line;
  QString m_strEdit;
  QString m_strLine;
  QStringList m_aLog;  // the handlers that ran, in order

 protected:
  std::span<const MessageMapEntry> GetMessageMap() const override;

 private:
  static const MessageMapEntry MESSAGE_MAP[];
  void OnButtonGo();
  void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnChangeLine();
  void OnButtonAorB(int nId);
};

// Scrolls its text as a long help page would: one position is 20 pixels, at most 16.
class CScrollDlg : public CDialog {
 public:
  CScrollDlg();
  void OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) override;

  struct Code {
    int nSBCode;
    int nPos;
    bool operator==(const Code&) const = default;
  };
  std::vector<Code> m_aCodes;
  bool m_bApply = true;  // false: the default handling only
};
