// The help viewer: the help file's text in one tall static text, moved up and down in
// whole steps by the dialog's own vertical scroll bar.
//
// The bar's positions run from 0 to HELP_SCROLL_MAX, each HELP_LINE_HEIGHT pixels of text.
// The keys Up, Down, Page Up, Page Down, Home and End act through the same scroll codes as
// the bar, and so does the wheel (the platform turns it into the bar's line steps).
#pragma once

#include <QString>

#include "platform/dialog.h"

inline constexpr int HELP_SCROLL_MAX = 16;
inline constexpr int HELP_LINE_HEIGHT = 20;

class CHelpDlg : public CDialog {
 public:
  explicit CHelpDlg(QWidget* pParent = nullptr);
  ~CHelpDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) override;
  bool PreTranslateMessage(const Message& msg) override;

  QString m_strHelpText;
};
