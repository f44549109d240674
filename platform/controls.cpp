// Control wrappers over the platform's widgets, each checked against the control it works.
#include "platform/controls.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/control_widgets.h"
#include "platform/internal/list_view_widget.h"

namespace {

// Null for a null pointer or a widget of another type, so the callers can chain these casts as a
// switch over widget kinds.
template <class TWidget>
TWidget* As(QWidget* pWidget) {
  return dynamic_cast<TWidget*>(pWidget);
}

// The widget as the kind a wrapper needs; binding checks it, and so does every use.
template <class TWidget>
TWidget& Checked(QWidget& widget, const CWnd& wnd) {
  if (auto* pWidget = dynamic_cast<TWidget*>(&widget)) return *pWidget;
  // StopOnControl ends the program, so no return follows. The wrapper is passed in only for its
  // KindName: a CButton gives "this control is not a button".
  StopOnControl(&widget, ControlId(&widget),
                QStringLiteral("this control is not %1").arg(QLatin1String(wnd.KindName())));
}

}  // namespace

// Members reach their control through here, so an unbound wrapper stops with a message instead of
// dereferencing null. The id is given as 0 because there is no widget to take it from.
QWidget& CWnd::Widget() const {
  if (!m_pWidget) StopOnControl(nullptr, 0, QStringLiteral("a wrapper is used before it is bound"));
  return *m_pWidget;
}

// The same four kinds that GetWindowText and SetWindowText handle; a kind added here alone would
// bind and then stop at its first text access. A null pointer fails every cast and is refused.
bool CWnd::Accepts(const QWidget* pWidget) const {
  return dynamic_cast<const QPlainTextEdit*>(pWidget) || dynamic_cast<const QLineEdit*>(pWidget) ||
         dynamic_cast<const QLabel*>(pWidget) || dynamic_cast<const QAbstractButton*>(pWidget);
}

QString CWnd::GetWindowText() const {
  QWidget& widget = Widget();
  if (auto* pEdit = As<QPlainTextEdit>(&widget)) return pEdit->toPlainText();
  if (auto* pLine = As<QLineEdit>(&widget)) return pLine->text();
  if (auto* pLabel = As<QLabel>(&widget)) return pLabel->text();
  if (auto* pButton = As<QAbstractButton>(&widget)) return pButton->text();
  // Reached by a wrapper whose own Accepts admits a widget outside these four kinds, as CListCtrl
  // does.
  StopOnControl(&widget, ControlId(&widget), QStringLiteral("this control has no text"));
}

void CWnd::SetWindowText(const QString& strText) {
  // This read also checks the kind, so the chain below needs no final else. Returning early on an
  // equal text also avoids textChanged, which a CDialog would route as EN_CHANGE.
  if (GetWindowText() == strText) return;
  QWidget& widget = Widget();
  if (auto* pEdit = As<QPlainTextEdit>(&widget)) {
    pEdit->setPlainText(strText);
  } else if (auto* pLine = As<QLineEdit>(&widget)) {
    pLine->setText(strText);
  } else if (auto* pLabel = As<QLabel>(&widget)) {
    pLabel->setText(strText);
  } else if (auto* pButton = As<QAbstractButton>(&widget)) {
    pButton->setText(strText);
  }
}

void CWnd::SetFocus() { Widget().setFocus(Qt::OtherFocusReason); }

void CWnd::SetAccessibleName(const QString& strName) { Widget().setAccessibleName(strName); }

void CWnd::SetAccessibleDescription(const QString& strDescription) {
  Widget().setAccessibleDescription(strDescription);
}

void CWnd::SetToolTip(const QString& strTip) { Widget().setToolTip(PlainToolTip(strTip)); }

void CWnd::ShowWindow(int nCmdShow) { Widget().setVisible(nCmdShow != SW_HIDE); }

bool CButton::Accepts(const QWidget* pWidget) const {
  return dynamic_cast<const CButtonWidget*>(pWidget);
}

std::uint32_t CButton::GetStyle() const {
  const auto& button = Checked<CButtonWidget>(Widget(), *this);
  // The bits under the mask are rebuilt from isDefault, not taken from the stored style, because
  // Qt can move the default look between buttons by itself.
  return (button.Style() & ~BUTTON_STYLE_MASK) | (button.isDefault() ? BS_DEFPUSHBUTTON : 0);
}

// A Qt dialog gives a focused auto-default button the default look, as the dialog manager
// does with the default push-button style; clearing the style turns both off.
void CButton::SetButtonStyle(std::uint32_t nStyle, bool bRedraw) {
  auto& button = Checked<CButtonWidget>(Widget(), *this);
  // Only this bit of nStyle has an effect. The stored style is not rewritten here; GetStyle sees
  // the change through isDefault.
  const bool bDefault = (nStyle & BS_DEFPUSHBUTTON) != 0;
  button.setAutoDefault(bDefault);
  button.setDefault(bDefault);
  if (bRedraw) button.update();
}

bool CStatic::Accepts(const QWidget* pWidget) const {
  return dynamic_cast<const CStaticWidget*>(pWidget);
}

void CStatic::Copy() const { Checked<CStaticWidget>(Widget(), *this).CopyText(); }

void CStatic::AddMenuCommand(const QString& strCaption, int nCommandId) {
  Checked<CStaticWidget>(Widget(), *this).MenuCommands().Add(strCaption, nCommandId);
}

void CStatic::SetCopyFilter(std::function<QString(const QString&)> fnFilter) {
  Checked<CStaticWidget>(Widget(), *this).SetCopyFilter(std::move(fnFilter));
}

void CStatic::CheckMenuCommand(int nCommandId, bool bChecked) {
  Checked<CStaticWidget>(Widget(), *this).MenuCommands().Check(nCommandId, bChecked);
}

bool CEdit::Accepts(const QWidget* pWidget) const {
  return dynamic_cast<const CEditWidget*>(pWidget) || dynamic_cast<const CLineEditWidget*>(pWidget);
}

// nStart is never above nEnd, whichever way the user dragged; with nothing selected both are the
// caret. The side the caret was on is not reported.
void CEdit::GetSel(int& nStart, int& nEnd) const {
  QWidget& widget = Widget();
  if (auto* pLine = As<CLineEditWidget>(&widget)) {
    // QLineEdit gives -1 as the selection start when nothing is selected, hence the caret
    // position. A QTextCursor already returns its position for both ends in that case.
    nStart = pLine->hasSelectedText() ? pLine->selectionStart() : pLine->cursorPosition();
    nEnd = pLine->hasSelectedText() ? pLine->selectionEnd() : pLine->cursorPosition();
    return;
  }
  const QTextCursor cursor = Checked<CEditWidget>(widget, *this).textCursor();
  nStart = cursor.selectionStart();
  nEnd = cursor.selectionEnd();
}

// The caret ends at nEnd, as the classic edit puts it.
void CEdit::SetSel(int nStart, int nEnd) {
  QWidget& widget = Widget();
  if (auto* pLine = As<CLineEditWidget>(&widget)) {
    // Qt wants a start and a length: 2 to 5 becomes start 2, length 3. An nEnd before nStart gives
    // a negative length, which selects backwards.
    pLine->setSelection(nStart, nEnd - nStart);
    if (nStart == nEnd) pLine->setCursorPosition(nEnd);
    return;
  }
  auto& edit = Checked<CEditWidget>(widget, *this);
  QTextCursor cursor = edit.textCursor();
  // The first call moves anchor and caret together, the second moves only the caret. This cursor
  // is a copy, so the edit does not change until setTextCursor.
  cursor.setPosition(nStart);
  cursor.setPosition(nEnd, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
}

// As typing would: one edit of the field, which its undo takes back.
void CEdit::ReplaceSel(const QString& strText) {
  QWidget& widget = Widget();
  if (auto* pLine = As<CLineEditWidget>(&widget)) {
    // Both insert calls delete the selected text first; with no selection they insert at the
    // caret.
    pLine->insert(strText);
    return;
  }
  Checked<CEditWidget>(widget, *this).insertPlainText(strText);
}

// A one-line edit always keeps its caret in view.
void CEdit::ScrollCaret() {
  QWidget& widget = Widget();
  if (As<CLineEditWidget>(&widget)) return;
  Checked<CEditWidget>(widget, *this).ensureCursorVisible();
}

void CEdit::SetLimitText(int nMax) {
  QWidget& widget = Widget();
  // Checked is called only for its stop, and its result is dropped: a false from SetEditLimit ends
  // the program unless the widget is a CEditWidget.
  if (!SetEditLimit(&widget, nMax)) Checked<CEditWidget>(widget, *this);
}

void CEdit::AddMenuCommand(const QString& strCaption, int nCommandId) {
  Checked<CEditWidget>(Widget(), *this).MenuCommands().Add(strCaption, nCommandId);
}

void CEdit::CheckMenuCommand(int nCommandId, bool bChecked) {
  Checked<CEditWidget>(Widget(), *this).MenuCommands().Check(nCommandId, bChecked);
}

void CEdit::SetPasteFilter(std::function<QString(const QString&)> fnFilter) {
  Checked<CEditWidget>(Widget(), *this).SetPasteFilter(std::move(fnFilter));
}

int CEdit::LineFromChar(int nIndex) const {
  QWidget& widget = Widget();
  if (As<CLineEditWidget>(&widget)) return 0;
  const auto& edit = Checked<CEditWidget>(widget, *this);
  QTextCursor cursor = edit.textCursor();
  // characterCount includes the closing paragraph mark, so the last valid position is one less:
  // "abc" counts 4, and an nIndex of 10 becomes 3. Without the clamp Qt would ignore the move and
  // the caret's line would be returned.
  if (nIndex >= 0) cursor.setPosition(std::min(nIndex, edit.document()->characterCount() - 1));
  const QTextBlock block = cursor.block();
  const QTextLayout* pLayout = block.layout();
  const int nInBlock =
      pLayout ? std::max(0, pLayout->lineForTextPosition(cursor.positionInBlock()).lineNumber())
              : 0;
  // firstLineNumber counts the shown lines of the blocks before this one. If the first paragraph
  // wraps into 3 lines, the second row of the next paragraph is 3 + 1 = 4.
  return block.firstLineNumber() + nInBlock;
}

int CEdit::GetLineCount() const {
  QWidget& widget = Widget();
  if (As<CLineEditWidget>(&widget)) return 1;
  return Checked<CEditWidget>(widget, *this).document()->lineCount();
}

bool CListCtrl::Accepts(const QWidget* pWidget) const {
  return dynamic_cast<const CListViewWidget*>(pWidget);
}

// The list operations below all go through this cast, so each call checks both the binding and the
// kind.
CListViewWidget& CListCtrl::List() const { return Checked<CListViewWidget>(Widget(), *this); }

int CListCtrl::InsertColumn(int nCol, const QString& strHeading, int nFormat, int nWidth) {
  return List().InsertColumn(nCol, strHeading, nFormat, nWidth);
}

bool CListCtrl::SetColumn(int nCol, int nFormat, int nWidth, const QString& strHeading) {
  return List().SetColumn(nCol, nFormat, nWidth, strHeading);
}

int CListCtrl::InsertItem(int nItem, const QString& strText, unsigned nState, unsigned nStateMask) {
  return List().InsertItem(nItem, strText, nState, nStateMask);
}

bool CListCtrl::SetItemText(int nItem, int nSubItem, const QString& strText) {
  return List().SetItemText(nItem, nSubItem, strText);
}

QString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  return List().GetItemText(nItem, nSubItem);
}

unsigned CListCtrl::GetItemState(int nItem, unsigned nMask) const {
  return List().GetItemState(nItem, nMask);
}

int CListCtrl::GetSelectionMark() const { return List().GetSelectionMark(); }

bool CListCtrl::DeleteItem(int nItem) { return List().DeleteItem(nItem); }

int CListCtrl::GetItemCount() const { return List().topLevelItemCount(); }

// Null when no widget of this application has the focus.
QWidget* GetFocus() { return QApplication::focusWidget(); }

void PostCharMessage(const CWnd& wnd, char16_t ch) {
  if (!wnd.GetWidget()) {
    StopOnControl(nullptr, 0, QStringLiteral("a character is posted to an unbound wrapper"));
  }
  // Printable ASCII characters share their codes with Qt's key codes.
  const int nKey = ch < 0x80 ? QChar(ch).toUpper().unicode() : 0;
  // Qt takes ownership of the event, so it must be on the heap. For 'a' the key is 0x41
  // (Qt::Key_A) and the text "a"; for a character from 0x80 up the key is 0 and only the text
  // carries it.
  QCoreApplication::postEvent(
      wnd.GetWidget(), new QKeyEvent(QEvent::KeyPress, nKey, Qt::NoModifier, QString(QChar(ch))));
}

QString PlainToolTip(const QString& strText) {
  // An empty text must stay empty, which means no tooltip to Qt; converted, it would become a pair
  // of paragraph tags.
  return strText.isEmpty() ? QString() : Qt::convertFromPlainText(strText, Qt::WhiteSpaceNormal);
}
