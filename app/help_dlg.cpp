// The help viewer's scrolling, and the main window's "?" key that opens it.
#include "app/help_dlg.h"

#include <cstdlib>
#include <string>

#include <QKeyEvent>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/help_file.h"
#include "platform/data_exchange.h"
#include "platform/message_box.h"
#include "res/help_template.h"
#include "res/resource_ids.h"

namespace {

// The scroll code that a key of the desktop's habits stands for, or -1.
int ScrollCodeOfKey(int nKey) {
  switch (nKey) {
    case Qt::Key_Up:
      return SB_LINEUP;
    case Qt::Key_Down:
      return SB_LINEDOWN;
    case Qt::Key_PageUp:
      return SB_PAGEUP;
    case Qt::Key_PageDown:
      return SB_PAGEDOWN;
    case Qt::Key_Home:
      return SB_TOP;
    case Qt::Key_End:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

}  // namespace

CHelpDlg::CHelpDlg(QWidget* pParent) : CDialog(g_templateHelp, pParent) {}

CHelpDlg::~CHelpDlg() = default;

void CHelpDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  pDX->ExchangeText(IDC_HELP_TEXT, m_strHelpText);
}

void CHelpDlg::OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) {
  CRect rect;
  GetClientRect(&rect);
  SCROLLINFO info;
  GetScrollInfo(SB_VERT, &info, SIF_ALL);
  info.fMask = SIF_ALL;
  info.nMax = HELP_SCROLL_MAX;
  SetScrollInfo(SB_VERT, &info, true);

  const int nPageStep = std::abs(rect.bottom - rect.top) / HELP_LINE_HEIGHT;
  const int nCur = info.nPos;
  int nNew = nCur;
  switch (nSBCode) {
    case SB_LINEUP:
      nNew = std::max(nCur - 1, 0);
      break;
    case SB_LINEDOWN:
      nNew = std::min(nCur + 1, HELP_SCROLL_MAX);
      break;
    case SB_PAGEUP:
      nNew = std::max(nCur - nPageStep, 0);
      break;
    case SB_PAGEDOWN:
      nNew = std::min(nCur + nPageStep, HELP_SCROLL_MAX);
      break;
    case SB_THUMBPOSITION:
      nNew = std::min(nCur + info.nMin, HELP_SCROLL_MAX);
      break;
    case SB_THUMBTRACK:
      nNew = std::min(info.nTrackPos, HELP_SCROLL_MAX);
      break;
    case SB_TOP:
      nNew = info.nMin;
      break;
    case SB_BOTTOM:
      nNew = info.nMax;
      break;
    default:
      break;
  }

  SCROLLINFO position;
  position.fMask = SIF_POS;
  position.nPos = nNew;
  SetScrollInfo(SB_VERT, &position, true);
  if (nNew != nCur) {
    ScrollWindowEx(0, (nCur - nNew) * HELP_LINE_HEIGHT, SW_SCROLLCHILDREN);
    UpdateWindow();
  }
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

bool CHelpDlg::PreTranslateMessage(const Message& msg) {
  if (msg.pEvent->type() == QEvent::KeyPress) {
    const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
    const int nCode = ScrollCodeOfKey(pKey->key());
    if (nCode >= 0 && pKey->modifiers() == Qt::NoModifier) {
      OnVScroll(nCode, 0, nullptr);
      return true;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

// The help file is read anew at every "?"; the key has no pressed flag.
void CKeypadDlg::OnButtonHelp(const KeypadKey& key) {
  std::u16string strText;
  if (ReadHelpFile(PathOf(m_strHelpPath), strText)) {
    MessageBox(this, QStringLiteral("Cannot open help file!"));
  } else {
    CHelpDlg dlg;
    dlg.m_strHelpText = QString::fromStdU16String(strText);
    dlg.DoModal();
  }
  EndKeyCommand(key);
}
