// Widgets that ask their dialog for colours and keep an edit within its limit.
#include "platform/control_widgets.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "platform/dialog.h"

namespace {

const QBrush* AskDialog(QWidget* pWidget, QPainter* pPainter, int nCtlColor) {
  auto* pDlg = dynamic_cast<CDialog*>(pWidget->window());
  return pDlg ? &pDlg->OnCtlColor(pPainter, pWidget, nCtlColor) : nullptr;
}

}  // namespace

CButtonWidget::CButtonWidget(const QString& strCaption, std::uint32_t nStyle, QWidget* pParent)
    : QPushButton(strCaption, pParent), m_nStyle(nStyle) {}

std::uint32_t CButtonWidget::Style() const { return m_nStyle; }

// The face is filled with the answered brush and framed in a darker shade of it; the
// default button has a thicker frame in the highlight colour, a pressed one a darker face.
// Drawn here rather than by the style, whose cached bevels cost a render per colour.
void CButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QBrush* pBrush = AskDialog(this, &painter, CTLCOLOR_BTN);
  QColor face = pBrush ? pBrush->color() : palette().button().color();
  if (isDown()) face = face.darker(125);
  // The thick frame marks the default button, and the key reached by the keyboard.
  const bool bDefault =
      isDefault() || (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange));
  const qreal nPen = bDefault ? 2.0 : 1.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(bDefault ? palette().color(QPalette::Highlight) : face.darker(160), nPen));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(rect()).adjusted(nPen / 2, nPen / 2, -nPen / 2, -nPen / 2), 3, 3);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

bool CStaticWidget::IsElided() const {
  return m_bEndEllipsis && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void CStaticWidget::CopyText() const {
  QGuiApplication::clipboard()->setText(!IsElided() && hasSelectedText() ? selectedText() : text());
}

bool CStaticWidget::event(QEvent* pEvent) {
  if (pEvent->type() != QEvent::ToolTip || !m_bEndEllipsis) return QLabel::event(pEvent);
  if (IsElided()) {
    QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), text(), this);
  } else {
    QToolTip::hideText();
    pEvent->ignore();
  }
  return true;
}

void CStaticWidget::paintEvent(QPaintEvent* pEvent) {
  QPainter painter(this);
  if (const QBrush* pBrush = AskDialog(this, &painter, CTLCOLOR_STATIC)) {
    painter.fillRect(rect(), *pBrush);
  }
  if (IsElided()) {
    const QRect rectText = contentsRect();
    const QString strShown = fontMetrics().elidedText(text(), Qt::ElideRight, rectText.width());
    style()->drawItemText(&painter, rectText,
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), strShown, foregroundRole());
    return;
  }
  painter.end();
  QLabel::paintEvent(pEvent);
}

// Shown without waiting, so that the dialog's own timers and keys go on while it is open.
void CStaticWidget::contextMenuEvent(QContextMenuEvent* pEvent) {
  auto* pMenu = new QMenu(this);
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* pCopy = pMenu->addAction(QStringLiteral("Copy"), this, &CStaticWidget::CopyText);
  pCopy->setEnabled(!text().isEmpty());
  pMenu->popup(pEvent->globalPos());
}

CEditWidget::CEditWidget(QWidget* pParent)
    : QPlainTextEdit(pParent), m_nLimit(std::numeric_limits<int>::max()) {}

int CEditWidget::RoomLeft() const {
  const QTextCursor cursor = textCursor();
  const int nKept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max(0, m_nLimit - nKept);
}

void CEditWidget::keyPressEvent(QKeyEvent* pEvent) {
  const QString strText = pEvent->text();
  const bool bTypes =
      !strText.isEmpty() && (strText.front().isPrint() || pEvent->key() == Qt::Key_Return ||
                             pEvent->key() == Qt::Key_Enter);
  if (bTypes && !(pEvent->modifiers() & Qt::ControlModifier) && strText.size() > RoomLeft()) {
    pEvent->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(pEvent);
}

void CEditWidget::insertFromMimeData(const QMimeData* pSource) {
  if (pSource->hasText()) insertPlainText(pSource->text().left(RoomLeft()));
}
