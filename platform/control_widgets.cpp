// Widgets that ask their dialog for colours and keep an edit within its limit.
#include "platform/control_widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include "platform/controls.h"
#include "platform/dialog.h"

namespace {

const QBrush* AskDialog(QWidget* pWidget, QPainter* pPainter, int nCtlColor) {
  auto* pDlg = dynamic_cast<CDialog*>(pWidget->window());
  return pDlg ? &pDlg->OnCtlColor(pPainter, pWidget, nCtlColor) : nullptr;
}

bool TypesText(const QKeyEvent* pEvent) {
  const QString strText = pEvent->text();
  return !strText.isEmpty() && !(pEvent->modifiers() & Qt::ControlModifier) &&
         (strText.front().isPrint() || pEvent->key() == Qt::Key_Return ||
          pEvent->key() == Qt::Key_Enter);
}

// Refuses a change that makes the text longer than the limit; shorter texts always pass, so
// that a text set longer than the limit can still be cut down. The length before the change
// is the one last reported, as the edit already holds the new text while it validates.
class CLimitValidator : public QValidator {
 public:
  explicit CLimitValidator(CLineEditWidget* pEdit) : QValidator(pEdit), m_pEdit(pEdit) {
    connect(pEdit, &QLineEdit::textChanged, this,
            [this](const QString& strText) { m_nLength = strText.size(); });
  }
  State validate(QString& strInput, int&) const override {
    const qsizetype nLength = strInput.size();
    return nLength <= m_pEdit->Limit() || nLength <= m_nLength ? Acceptable : Invalid;
  }

 private:
  CLineEditWidget* m_pEdit;
  qsizetype m_nLength = 0;
};

}  // namespace

void StopOnControl(const QWidget* pControl, int nId, const QString& strWhy) {
  const QWidget* pWindow = pControl ? pControl->window() : nullptr;
  std::fprintf(stderr, "dialog \"%s\", control %d: %s\n",
               pWindow ? qUtf8Printable(pWindow->windowTitle()) : "", nId, qUtf8Printable(strWhy));
  std::abort();
}

int ControlId(const QWidget* pWidget) { return pWidget->objectName().toInt(); }

bool SetEditLimit(QWidget* pWidget, int nMax) {
  if (auto* pEdit = dynamic_cast<CEditWidget*>(pWidget)) {
    pEdit->SetLimit(nMax);
  } else if (auto* pLine = dynamic_cast<CLineEditWidget*>(pWidget)) {
    pLine->SetLimit(nMax);
  } else {
    return false;
  }
  return true;
}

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
  const bool bDefault = isDefault();
  const qreal nPen = bDefault ? 2.0 : 1.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(bDefault ? palette().color(QPalette::Highlight) : face.darker(160), nPen));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(rect()).adjusted(nPen / 2, nPen / 2, -nPen / 2, -nPen / 2), 3, 3);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

CStaticWidget::CStaticWidget(const QString& strText, std::uint32_t nStyle, QWidget* pParent)
    : QLabel(strText, pParent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  Qt::Alignment horizontal = Qt::AlignLeft;
  if ((nStyle & SS_TYPE_MASK) == SS_CENTER) horizontal = Qt::AlignHCenter;
  if ((nStyle & SS_TYPE_MASK) == SS_RIGHT) horizontal = Qt::AlignRight;
  setAlignment(horizontal | Qt::AlignTop);
}

void CStaticWidget::paintEvent(QPaintEvent* pEvent) {
  {
    QPainter painter(this);
    if (const QBrush* pBrush = AskDialog(this, &painter, CTLCOLOR_STATIC)) {
      painter.fillRect(rect(), *pBrush);
    }
  }
  QLabel::paintEvent(pEvent);
}

CEditWidget::CEditWidget(QWidget* pParent) : QPlainTextEdit(pParent) {}

int CEditWidget::RoomLeft() const {
  const QTextCursor cursor = textCursor();
  const int nKept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max(0, m_nLimit - nKept);
}

void CEditWidget::keyPressEvent(QKeyEvent* pEvent) {
  if (TypesText(pEvent) && pEvent->text().size() > RoomLeft()) {
    pEvent->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(pEvent);
}

void CEditWidget::insertFromMimeData(const QMimeData* pSource) {
  if (pSource->hasText()) insertPlainText(pSource->text().left(RoomLeft()));
}

CLineEditWidget::CLineEditWidget(QWidget* pParent) : QLineEdit(pParent) {
  setValidator(new CLimitValidator(this));
}

// A paste from the keyboard is cut to the room left, as typing is; other changes that would
// pass the limit are refused whole by the validator.
void CLineEditWidget::keyPressEvent(QKeyEvent* pEvent) {
  if (pEvent->matches(QKeySequence::Paste)) {
    const int nKept = static_cast<int>(text().size() - selectedText().size());
    const QString strPaste = QApplication::clipboard()->text().split(u'\n').front();
    insert(strPaste.left(std::max(0, m_nLimit - nKept)));
    pEvent->accept();
    return;
  }
  QLineEdit::keyPressEvent(pEvent);
}
