// Binding a wrapper checks the id and the control's kind, and stops naming the id.
#include "tests/platform/tiny_fixture.h"

namespace {

using BindingDeathTest = TinyTest;

// EXPECT_DEATH runs its statement in a child process, so nothing it does reaches this one: edit
// and list are still unbound when the last three checks need them so. The expected text is a
// regular expression that may match any part of the message.
TEST_F(BindingDeathTest, AMissingIdOrAWrongKindStopsNamingTheControl) {
  CDataExchange dx(&m_dlg, false);
  CEdit edit;
  CListCtrl list;
  CButton button;
  CStatic label;
  EXPECT_DEATH(dx.BindControl(IDC_TEST_MISSING, edit), "dialog \"Tiny\", control 999: no control");
  EXPECT_DEATH(m_dlg.GetDlgItem(IDC_TEST_MISSING), "control 999");
  EXPECT_DEATH(dx.BindControl(IDC_TEST_EDIT, list), "control 101.*needs a list view");
  EXPECT_DEATH(dx.BindControl(IDC_TEST_LIST, edit), "control 104.*needs an edit");
  EXPECT_DEATH(dx.BindControl(IDC_TEST_STATIC, button), "control 103.*needs a button");
  EXPECT_DEATH(dx.BindControl(IDC_TEST_BUTTON, label), "control 102.*needs a static text");
  QString strText;
  EXPECT_DEATH(dx.ExchangeText(IDC_TEST_LIST, strText), "control 104");
  EXPECT_DEATH(edit.GetWindowText(), "before it is bound");
  EXPECT_DEATH(list.GetItemCount(), "before it is bound");
  EXPECT_DEATH(PostCharMessage(edit, u'1'), "unbound");
}

TEST_F(TinyTest, EachKindBindsToItsWrapper) {
  CDataExchange dx(&m_dlg, true);
  CEdit line;
  CWnd any;
  dx.BindControl(IDC_TEST_LINE, line);
  // A plain CWnd takes the button without complaint, where the CStatic above is refused for its
  // kind.
  dx.BindControl(IDC_TEST_BUTTON, any);
  EXPECT_EQ(line.GetWidget(), Line());
  EXPECT_EQ(any.GetWindowText(), "Go");
  // Nothing in this test binds m_list; the dialog had done so before.
  EXPECT_EQ(m_dlg.m_list.GetWidget(), List());
}

}  // namespace
