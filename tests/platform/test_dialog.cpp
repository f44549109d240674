// The tests' tiny layout and its dialog.
#include "tests/platform/test_dialog.h"

#include <array>

namespace {

constexpr std::array<ControlTemplate, 3> CONTROLS{{
    {IDC_TEST_EDIT, ControlKind::Edit, u"", 0x50010004, 5, 5, 100, 30},
    {IDC_TEST_BUTTON, ControlKind::Button, u"Go", 0x50010000, 5, 40, 30, 14},
    {IDC_TEST_STATIC, ControlKind::Static, u"", 0x50020000, 40, 40, 60, 20},
}};

}  // namespace

const DialogTemplate g_templateTest{200, u"Tiny", 0x90C800C0, 0, 120, 120, u"System", 8, CONTROLS};

CTestDlg::CTestDlg(QWidget* pParent) : CDialog(g_templateTest, pParent) {}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
  pDX->BindControl(IDC_TEST_EDIT, m_edit);
  pDX->BindControl(IDC_TEST_BUTTON, m_button);
  pDX->BindControl(IDC_TEST_STATIC, m_static);
  pDX->ExchangeText(IDC_TEST_EDIT, m_strEdit);
}
