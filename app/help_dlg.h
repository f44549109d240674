// The help viewer: the help file's text in one tall static text, moved up and down in
// whole steps by the dialog's own vertical scroll bar.
//
// Each of the bar's positions is HELP_LINE_HEIGHT pixels of text; they reach just far
// enough to bring the text's end into the window, and not at all when the text fits. The
// window can be resized (it opens no larger than the screen): the text wraps to its width.
// The keys Up, Down, Page Up, Page Down, Home and End act through the same scroll codes as
// the bar, and so does the wheel (the platform turns it into the bar's line steps).
#pragma once

#include <QString>

#include "platform/dialog.h"

inline constexpr int HELP_LINE_HEIGHT = 20;

class CHelpDlg : public CDialog {
 public:
  explicit CHelpDlg(QWidget* pParent = nullptr);
  ~CHelpDlg() override;

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) override;
  bool PreTranslateMessage(const Message& msg) override;

  QString m_strHelpText;

 protected:
  void resizeEvent(QResizeEvent* pEvent) override;

 private:
  int LayOutText();

  QWidget* m_pText = nullptr;  // set once the dialog is initialised
};
