// Control wrappers over the platform's widgets.
#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/control_widgets.h"

QString CWnd::GetWindowText() const {
  if (auto* pEdit = qobject_cast<QPlainTextEdit*>(m_pWidget)) return pEdit->toPlainText();
  if (auto* pLabel = qobject_cast<QLabel*>(m_pWidget)) return pLabel->text();
  if (auto* pButton = qobject_cast<QAbstractButton*>(m_pWidget)) return pButton->text();
  return m_pWidget->windowTitle();
}

void CWnd::SetWindowText(const QString& strText) {
  if (GetWindowText() == strText) return;
  if (auto* pEdit = qobject_cast<QPlainTextEdit*>(m_pWidget)) {
    pEdit->setPlainText(strText);
  } else if (auto* pLabel = qobject_cast<QLabel*>(m_pWidget)) {
    pLabel->setText(strText);
  } else if (auto* pButton = qobject_cast<QAbstractButton*>(m_pWidget)) {
    pButton->setText(strText);
  } else {
    m_pWidget->setWindowTitle(strText);
  }
}

void CWnd::SetFocus() { m_pWidget->setFocus(Qt::OtherFocusReason); }

void CWnd::SetAccessibleName(const QString& strName) { m_pWidget->setAccessibleName(strName); }

void CWnd::SetAccessibleDescription(const QString& strDescription) {
  m_pWidget->setAccessibleDescription(strDescription);
}

void CStatic::Copy() const { static_cast<const CStaticWidget*>(GetWidget())->CopyText(); }

std::uint32_t CButton::GetStyle() const {
  const auto* pButton = static_cast<const CButtonWidget*>(GetWidget());
  return (pButton->Style() & ~BUTTON_STYLE_MASK) | (pButton->isDefault() ? BS_DEFPUSHBUTTON : 0);
}

// A Qt dialog gives a focused auto-default button the default look, as the dialog manager
// does with the default push-button style; clearing the style turns both off.
void CButton::SetButtonStyle(std::uint32_t nStyle, bool bRedraw) {
  auto* pButton = static_cast<CButtonWidget*>(GetWidget());
  const bool bDefault = (nStyle & BS_DEFPUSHBUTTON) != 0;
  pButton->setAutoDefault(bDefault);
  pButton->setDefault(bDefault);
  if (bRedraw) pButton->update();
}

void CEdit::GetSel(int& nStart, int& nEnd) const {
  const QTextCursor cursor = static_cast<const QPlainTextEdit*>(GetWidget())->textCursor();
  nStart = cursor.selectionStart();
  nEnd = cursor.selectionEnd();
}

void CEdit::SetSel(int nStart, int nEnd) {
  auto* pEdit = static_cast<QPlainTextEdit*>(GetWidget());
  QTextCursor cursor = pEdit->textCursor();
  cursor.setPosition(nStart);
  cursor.setPosition(nEnd, QTextCursor::KeepAnchor);
  pEdit->setTextCursor(cursor);
}

void CEdit::ReplaceSel(const QString& strText) {
  static_cast<QPlainTextEdit*>(GetWidget())->insertPlainText(strText);
}

void CEdit::ScrollCaret() { static_cast<QPlainTextEdit*>(GetWidget())->ensureCursorVisible(); }

void CEdit::SetLimitText(int nMax) { static_cast<CEditWidget*>(GetWidget())->SetLimit(nMax); }

QWidget* GetFocus() { return QApplication::focusWidget(); }

void PostCharMessage(const CWnd& wnd, char16_t ch) {
  // Printable ASCII characters share their codes with Qt's key codes.
  const int nKey = ch < 0x80 ? QChar(ch).toUpper().unicode() : 0;
  QCoreApplication::postEvent(
      wnd.GetWidget(), new QKeyEvent(QEvent::KeyPress, nKey, Qt::NoModifier, QString(QChar(ch))));
}
