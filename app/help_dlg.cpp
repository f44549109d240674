// The help viewer's scrolling.
#include "app/help_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <QKeyEvent>
#include <QResizeEvent>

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

// The text keeps a margin from the window's edges, and the window may be resized down to a
// strip of a few lines.
bool CHelpDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pText = GetDlgItem(IDC_HELP_TEXT);
  const QRect margin = DialogUnitsToPixels(DialogBaseUnits(font()), 0, 0, 3, 2);
  m_pText->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
  setMinimumSize(DialogUnitsToPixels(DialogBaseUnits(font()), 0, 0, 60, 40).size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  LayOutText();
  return true;
}

// The text as wide as the window beside the bar and as tall as it needs (at least the
// window), placed at the bar's position; the bar's range set to match. Returns the last
// position.
int CHelpDlg::LayOutText() {
  CRect rect;
  GetClientRect(&rect);
  const int nHeight = std::max(rect.Height(), m_pText->heightForWidth(rect.Width()));
  const int nBeyond = nHeight - rect.Height();
  const int nLast = (nBeyond + HELP_LINE_HEIGHT - 1) / HELP_LINE_HEIGHT;
  // The page is what the window shows, so that the bar's thumb is as long as the window is
  // to the text; the range then ends at nLast.
  const int nPage = std::max(1, rect.Height() / HELP_LINE_HEIGHT);
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = nLast + nPage - 1;
  info.nPage = static_cast<unsigned>(nPage);
  SetScrollInfo(SB_VERT, &info, true);
  GetScrollInfo(SB_VERT, &info, SIF_POS);
  m_pText->setGeometry(0, -info.nPos * HELP_LINE_HEIGHT, rect.Width(), nHeight);
  return nLast;
}

void CHelpDlg::resizeEvent(QResizeEvent* pEvent) {
  CDialog::resizeEvent(pEvent);
  if (m_pText) LayOutText();
}

void CHelpDlg::OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) {
  CRect rect;
  GetClientRect(&rect);
  const int nLast = LayOutText();
  SCROLLINFO info;
  GetScrollInfo(SB_VERT, &info, SIF_ALL);

  const int nPageStep = std::abs(rect.bottom - rect.top) / HELP_LINE_HEIGHT;
  const int nCur = info.nPos;
  int nNew = nCur;
  switch (nSBCode) {
    case SB_LINEUP:
      nNew = std::max(nCur - 1, 0);
      break;
    case SB_LINEDOWN:
      nNew = std::min(nCur + 1, nLast);
      break;
    case SB_PAGEUP:
      nNew = std::max(nCur - nPageStep, 0);
      break;
    case SB_PAGEDOWN:
      nNew = std::min(nCur + nPageStep, nLast);
      break;
    case SB_THUMBPOSITION:
      nNew = std::min(nCur + info.nMin, nLast);
      break;
    case SB_THUMBTRACK:
      nNew = std::min(info.nTrackPos, nLast);
      break;
    case SB_TOP:
      nNew = info.nMin;
      break;
    case SB_BOTTOM:
      nNew = nLast;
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
