// The tests' tiny layouts and their dialogs.
#include "tests/platform/test_dialog.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t CHILD = 0x50000000;  // child, visible
constexpr std::uint32_t LIST = CHILD | WS_TABSTOP | WS_BORDER | LVS_REPORT;
constexpr std::uint32_t LINE = CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Each row gives id, kind, text, style, then x, y, width and height in dialog units. ES_MULTILINE
// is what sets the two edits apart: the tests cast IDC_TEST_EDIT to QPlainTextEdit and
// IDC_TEST_LINE to QLineEdit. The static text must be too long for its 75 units, since a test
// expects it to wrap.
constexpr std::array<ControlTemplate, 8> CONTROLS{{
    {IDC_TEST_EDIT, ControlKind::Edit, "", CHILD | WS_TABSTOP | ES_MULTILINE, 5, 5, 100, 30},
    {IDC_TEST_BUTTON, ControlKind::Button, "Go", CHILD | WS_TABSTOP, 5, 40, 30, 14},
    {IDC_TEST_STATIC, ControlKind::Static, "one two three four five six seven eight", CHILD, 40, 38,
     75, 40},
    {IDC_TEST_LIST, ControlKind::ListView, "", LIST, 5, 82, 110, 60},
    {IDC_TEST_LINE, ControlKind::Edit, "", LINE, 5, 147, 60, 12},
    {IDC_TEST_A, ControlKind::Button, "A", CHILD | WS_TABSTOP, 70, 147, 20, 12},
    {IDC_TEST_B, ControlKind::Button, "B", CHILD | WS_TABSTOP, 95, 147, 20, 12},
    {IDOK, ControlKind::Button, "OK", CHILD | WS_TABSTOP, 5, 58, 30, 14},
}};

// The font test in edit_test.cpp repeats the size 130 by 286, so the two change together.
constexpr std::array<ControlTemplate, 1> SCROLL_CONTROLS{{
    {IDC_TEST_TEXT, ControlKind::Static, "Help", 0x50020000, 0, 0, 130, 286},
}};

}  // namespace

// The point sizes, 8 here and 10 below, must differ: the font test compares their ratio.
const DialogTemplate g_templateTest{200, "Tiny", 0x90C800C0, 0, 120, 165, "System", 8, CONTROLS};
const DialogTemplate g_templateScroll{201,      "Scroll", 0x80E800C0,     0, 147, 296,
                                      "System", 10,       SCROLL_CONTROLS};

// The tiny dialog's wiring.
const MessageMapEntry CTestDlg::MESSAGE_MAP[] = {
    {IDC_TEST_BUTTON, BN_CLICKED, &CTestDlg::OnButtonGo},
    {IDC_TEST_LIST, NM_CLICK, &CTestDlg::OnClickList},
    {IDC_TEST_LIST, NM_DBLCLK, &CTestDlg::OnDblclkList},
    {IDC_TEST_LINE, EN_CHANGE, &CTestDlg::OnChangeLine},
    {IDC_TEST_A, IDC_TEST_B, BN_CLICKED, &CTestDlg::OnButtonAorB},
};

CTestDlg::CTestDlg(QWidget* pParent) : CDialog(g_templateTest, pParent) {}

// IDOK has no entry in this table; the base class handles it and ends the dialog.
std::span<const MessageMapEntry> CTestDlg::GetMessageMap() const { return MESSAGE_MAP; }

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
  pDX->BindControl(IDC_TEST_EDIT, m_edit);
  pDX->BindControl(IDC_TEST_BUTTON, m_button);
  pDX->BindControl(IDC_TEST_STATIC, m_static);
  pDX->BindControl(IDC_TEST_LIST, m_list);
  pDX->BindControl(IDC_TEST_LINE, m_line);
  pDX->ExchangeText(IDC_TEST_EDIT, m_strEdit);
  pDX->ExchangeText(IDC_TEST_LINE, m_strLine);
}

void CTestDlg::OnButtonGo() { m_aLog.push_back(QStringLiteral("go")); }

// The routing test compares the whole entry, "click 104 mark -1" when no row is marked, and
// expects TAP_RESULT back through OnCmdMsg.
void CTestDlg::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  m_aLog.push_back(
      QStringLiteral("click %1 mark %2").arg(pNMHDR->idFrom).arg(m_list.GetSelectionMark()));
  *pResult = TAP_RESULT;
}

void CTestDlg::OnDblclkList(NMHDR* pNMHDR, LRESULT*) {
  m_aLog.push_back(
      QStringLiteral("dblclk %1 mark %2").arg(pNMHDR->idFrom).arg(m_list.GetSelectionMark()));
}

void CTestDlg::OnChangeLine() { m_aLog.push_back(QStringLiteral("change")); }

// One table entry covers the ids from IDC_TEST_A to IDC_TEST_B, so the id tells the buttons apart:
// B logs "key 111".
void CTestDlg::OnButtonAorB(int nId) { m_aLog.push_back(QStringLiteral("key %1").arg(nId)); }

CScrollDlg::CScrollDlg() : CDialog(g_templateScroll) {}

void CScrollDlg::OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar) {
  // Recorded before anything else, so the code is kept whether or not m_bApply is set.
  m_aCodes.push_back({nSBCode, nPos});
  if (m_bApply) {
    SCROLLINFO info;
    GetScrollInfo(SB_VERT, &info);
    info.nMax = 16;
    SetScrollInfo(SB_VERT, &info);
    const int nCur = info.nPos;
    int nNew = nCur;
    switch (nSBCode) {
      case SB_LINEUP:
        nNew = std::max(0, nCur - 1);
        break;
      case SB_LINEDOWN:
        nNew = std::min(16, nCur + 1);
        break;
      case SB_PAGEUP:
        nNew = std::max(0, nCur - 4);
        break;
      case SB_PAGEDOWN:
        // A page is four positions, cut off at the end: from 14 it goes to 16, not 18.
        nNew = std::min(16, nCur + 4);
        break;
      case SB_THUMBTRACK:
        nNew = std::min(16, info.nTrackPos);
        break;
      // Other codes leave nNew equal to nCur, so nothing scrolls below.
      default:
        break;
    }
    // Only the position is written this time; the range was set above.
    info.fMask = SIF_POS;
    info.nPos = nNew;
    SetScrollInfo(SB_VERT, &info);
    if (nNew != nCur) {
      // Content moves against the position: going from 3 to 5 gives (3 - 5) * 20 = -40, so the
      // text shifts up 40 pixels.
      ScrollWindowEx(0, (nCur - nNew) * 20, SW_SCROLLCHILDREN);
      UpdateWindow();
    }
  }
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}
