// Widgets that ask their dialog for colours and keep an edit within its limit.
#include "platform/control_widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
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

// The commands a dialog added to a control's menu, after a separator; each is a click of its id.
void AddDialogCommands(QMenu* pMenu, QWidget* pControl, const CMenuCommands& commands) {
  if (!commands.Commands().empty()) pMenu->addSeparator();
  for (const SMenuCommand& command : commands.Commands()) {
    QAction* pAction =
        pMenu->addAction(command.strCaption, pControl, [pControl, nId = command.nId] {
          if (auto* pDlg = dynamic_cast<CDialog*>(pControl->window()))
            pDlg->OnCmdMsg(nId, BN_CLICKED);
        });
    if (command.nCheck >= 0) {
      pAction->setCheckable(true);
      pAction->setChecked(command.nCheck == 1);
    }
  }
}

// The dialog hears of a paste refused whole after the paste or drop is over, so that it may
// open a message box.
void TellRefusedPaste(QWidget* pEdit) {
  if (auto* pDlg = dynamic_cast<CDialog*>(pEdit->window())) {
    const int nId = ControlId(pEdit);
    QMetaObject::invokeMethod(
        pDlg, [pDlg, nId] { pDlg->OnCmdMsg(nId, EN_MAXTEXT); }, Qt::QueuedConnection);
  }
}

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

// A layout's default push button is its dialog's default from the start: Return in an edit
// presses it before it has ever had the focus.
CButtonWidget::CButtonWidget(const QString& strCaption, std::uint32_t nStyle, QWidget* pParent)
    : QPushButton(strCaption, pParent), m_nStyle(nStyle) {
  if (nStyle & BS_DEFPUSHBUTTON) setDefault(true);
}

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

// Return presses the focused button, as it does where the focused button is the default.
void CButtonWidget::keyPressEvent(QKeyEvent* pEvent) {
  const bool bReturn = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
  if (bReturn && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(pEvent);
}

CStaticWidget::CStaticWidget(const QString& strText, std::uint32_t nStyle, QWidget* pParent)
    : QLabel(strText, pParent), m_bEndEllipsis((nStyle & SS_ENDELLIPSIS) != 0) {
  setTextFormat(Qt::PlainText);
  setWordWrap(!m_bEndEllipsis);  // the ellipsis is for a single line
  Qt::Alignment horizontal = Qt::AlignLeft;
  if ((nStyle & SS_TYPE_MASK) == SS_CENTER) horizontal = Qt::AlignHCenter;
  if ((nStyle & SS_TYPE_MASK) == SS_RIGHT) horizontal = Qt::AlignRight;
  setAlignment(horizontal | Qt::AlignTop);
}

bool CStaticWidget::IsElided() const {
  return m_bEndEllipsis && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

// An empty text leaves the clipboard as it was.
void CStaticWidget::CopyText() const {
  QString strCopied = !IsElided() && hasSelectedText() ? selectedText() : text();
  if (m_fnCopyFilter) strCopied = m_fnCopyFilter(strCopied);
  if (!strCopied.isEmpty()) QGuiApplication::clipboard()->setText(strCopied);
}

// A tooltip that its dialog set is shown as any other; without one, a line cut with "…" shows
// its whole text there.
bool CStaticWidget::event(QEvent* pEvent) {
  if (pEvent->type() != QEvent::ToolTip || !m_bEndEllipsis || !toolTip().isEmpty())
    return QLabel::event(pEvent);
  if (IsElided()) {
    QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), PlainToolTip(text()), this);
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
  QAction* pCopy = pMenu->addAction(QCoreApplication::translate("Platform", "Copy"), this,
                                    &CStaticWidget::CopyText);
  pCopy->setEnabled(!text().isEmpty());
  AddDialogCommands(pMenu, this, m_menuCommands);
  pMenu->popup(pEvent->globalPos());
}

CEditWidget::CEditWidget(QWidget* pParent) : QPlainTextEdit(pParent) {}

void CEditWidget::contextMenuEvent(QContextMenuEvent* pEvent) {
  QMenu* pMenu = createStandardContextMenu(pEvent->pos());
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  AddDialogCommands(pMenu, this, m_menuCommands);
  pMenu->popup(pEvent->globalPos());
}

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

// A pasted text cut short would be another text: it goes in whole or not at all, as the
// filter leaves it. A text the filter changed goes in as pasted first, in an undo step of
// its own, so that Ctrl+Z brings back what was pasted.
void CEditWidget::insertFromMimeData(const QMimeData* pSource) {
  if (!pSource->hasText()) return;
  const QString strText = pSource->text();
  const QString strFiltered = m_fnPasteFilter ? m_fnPasteFilter(strText) : strText;
  if (strFiltered.size() > RoomLeft()) {
    TellRefusedPaste(this);
    return;
  }
  if (strFiltered == strText) {
    insertPlainText(strText);
    return;
  }
  QTextCursor cursor = textCursor();
  const int nStart = cursor.selectionStart();
  cursor.beginEditBlock();
  cursor.insertText(strText);
  cursor.endEditBlock();
  cursor.setPosition(nStart);
  cursor.setPosition(nStart + static_cast<int>(strText.size()), QTextCursor::KeepAnchor);
  cursor.beginEditBlock();
  cursor.insertText(strFiltered);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

CLineEditWidget::CLineEditWidget(QWidget* pParent) : QLineEdit(pParent) {
  setValidator(new CLimitValidator(this));
}

// A paste from the keyboard goes in whole or not at all, as in the multi-line edit, and a
// refusal is told; other changes that would pass the limit are refused whole by the validator.
void CLineEditWidget::keyPressEvent(QKeyEvent* pEvent) {
  if (pEvent->matches(QKeySequence::Paste)) {
    const int nKept = static_cast<int>(text().size() - selectedText().size());
    const QString strPaste = QApplication::clipboard()->text().split(u'\n').front();
    if (strPaste.size() <= m_nLimit - nKept) {
      insert(strPaste);
    } else {
      TellRefusedPaste(this);
    }
    pEvent->accept();
    return;
  }
  QLineEdit::keyPressEvent(pEvent);
}
