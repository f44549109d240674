// Widgets that ask their dialog for colours, keep an edit within its limit, tell their
// dialog about taps on a list, and turn a scroll bar's moves into scroll codes.
#include "platform/control_widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include "platform/controls.h"
#include "platform/dialog.h"

namespace {

CDialog* DialogOf(QWidget* pWidget) { return dynamic_cast<CDialog*>(pWidget->window()); }

const QBrush* AskDialog(QWidget* pWidget, QPainter* pPainter, int nCtlColor) {
  CDialog* pDlg = DialogOf(pWidget);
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

Qt::Alignment Alignment(int nFormat) {
  switch (nFormat) {
    case LVCFMT_RIGHT:
      return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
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

CListViewWidget::CListViewWidget(int nId, std::uint32_t nStyle, QWidget* pParent)
    : QTreeWidget(pParent), m_nId(nId) {
  setColumnCount(0);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode((nStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                            : QAbstractItemView::ExtendedSelection);
  setFrameShape((nStyle & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  // The mark follows its row when rows are inserted or deleted before it.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int nFirst, int nLast) {
            if (!parent.isValid() && m_nSelectionMark >= nFirst) {
              m_nSelectionMark += nLast - nFirst + 1;
            }
          });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int nFirst, int nLast) {
            if (parent.isValid() || m_nSelectionMark < nFirst) return;
            m_nSelectionMark =
                m_nSelectionMark <= nLast ? -1 : m_nSelectionMark - (nLast - nFirst + 1);
          });
}

int CListViewWidget::InsertColumn(int nCol, const QString& strHeading, int nFormat, int nWidth) {
  const int nCount = columnCount();
  if (nCol < 0) return -1;
  nCol = std::min(nCol, nCount);
  // Texts right of the new column move one place right, headings included.
  QList<QTreeWidgetItem*> aRows{headerItem()};
  for (int i = 0; i < topLevelItemCount(); ++i) aRows.push_back(topLevelItem(i));
  QList<int> aWidths;
  for (int i = 0; i < nCount; ++i) aWidths.push_back(columnWidth(i));
  setColumnCount(nCount + 1);
  for (QTreeWidgetItem* pRow : aRows) {
    for (int i = nCount; i > nCol; --i) pRow->setText(i, pRow->text(i - 1));
    pRow->setText(nCol, QString());
  }
  aWidths.insert(nCol, nWidth >= 0 ? nWidth : header()->defaultSectionSize());
  for (int i = 0; i <= nCount; ++i) setColumnWidth(i, aWidths[i]);
  m_aFormats.insert(m_aFormats.begin() + nCol, LVCFMT_LEFT);
  SetColumn(nCol, nFormat, nWidth, strHeading);
  return nCol;
}

bool CListViewWidget::SetColumn(int nCol, int nFormat, int nWidth, const QString& strHeading) {
  if (nCol < 0 || nCol >= columnCount()) return false;
  m_aFormats[nCol] = nFormat;
  headerItem()->setText(nCol, strHeading);
  headerItem()->setTextAlignment(nCol, Alignment(nFormat));
  if (nWidth >= 0) setColumnWidth(nCol, nWidth);
  for (int i = 0; i < topLevelItemCount(); ++i) AlignCell(topLevelItem(i), nCol);
  return true;
}

void CListViewWidget::AlignCell(QTreeWidgetItem* pItem, int nCol) {
  pItem->setTextAlignment(nCol, Alignment(m_aFormats[nCol]));
}

int CListViewWidget::InsertItem(int nItem, const QString& strText, unsigned nState,
                                unsigned nStateMask) {
  if (nItem < 0) return -1;
  nItem = std::min(nItem, topLevelItemCount());
  auto* pItem = new QTreeWidgetItem;
  pItem->setText(0, strText);
  for (int i = 0; i < columnCount(); ++i) AlignCell(pItem, i);
  insertTopLevelItem(nItem, pItem);
  if (nStateMask & LVIS_SELECTED) pItem->setSelected((nState & LVIS_SELECTED) != 0);
  return nItem;
}

bool CListViewWidget::SetItemText(int nItem, int nSubItem, const QString& strText) {
  QTreeWidgetItem* pItem = topLevelItem(nItem);
  if (!pItem || nSubItem < 0 || nSubItem >= std::max(1, columnCount())) return false;
  pItem->setText(nSubItem, strText);
  return true;
}

QString CListViewWidget::GetItemText(int nItem, int nSubItem) const {
  const QTreeWidgetItem* pItem = topLevelItem(nItem);
  return pItem && nSubItem >= 0 ? pItem->text(nSubItem) : QString();
}

unsigned CListViewWidget::GetItemState(int nItem, unsigned nMask) const {
  const QTreeWidgetItem* pItem = topLevelItem(nItem);
  return pItem && pItem->isSelected() ? LVIS_SELECTED & nMask : 0;
}

bool CListViewWidget::DeleteItem(int nItem) {
  QTreeWidgetItem* pItem = topLevelItem(nItem);
  if (!pItem) return false;
  delete pItem;
  return true;
}

void CListViewWidget::mousePressEvent(QMouseEvent* pEvent) {
  QTreeWidget::mousePressEvent(pEvent);
  const QModelIndex index = indexAt(pEvent->position().toPoint());
  if (pEvent->button() == Qt::LeftButton && index.isValid()) m_nSelectionMark = index.row();
}

// A double tap is a tap followed by a double tap, as on the original list: the release that
// ends the second tap sends nothing more.
void CListViewWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
  QTreeWidget::mouseReleaseEvent(pEvent);
  if (pEvent->button() != Qt::LeftButton) return;
  if (m_bDoubleTap) {
    m_bDoubleTap = false;
    return;
  }
  Notify(NM_CLICK);
}

void CListViewWidget::mouseDoubleClickEvent(QMouseEvent* pEvent) {
  QTreeWidget::mouseDoubleClickEvent(pEvent);
  if (pEvent->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(pEvent->position().toPoint());
  if (index.isValid()) m_nSelectionMark = index.row();
  m_bDoubleTap = true;
  Notify(NM_DBLCLK);
}

// Moving through the rows with the keyboard marks the row reached, as a tap does.
void CListViewWidget::keyPressEvent(QKeyEvent* pEvent) {
  const QModelIndex before = currentIndex();
  QTreeWidget::keyPressEvent(pEvent);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) m_nSelectionMark = after.row();
}

void CListViewWidget::Notify(int nCode) {
  CDialog* pDlg = DialogOf(this);
  if (!pDlg) return;
  NMHDR nmhdr{this, m_nId, nCode};
  LRESULT lResult = 0;
  pDlg->OnCmdMsg(m_nId, nCode, &nmhdr, &lResult);
}

CScrollBarWidget::CScrollBarWidget(CDialog* pDlg) : QScrollBar(Qt::Vertical, pDlg), m_pDlg(pDlg) {
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int nAction) { OnAction(nAction); });
}

// The bar itself never moves its position: it puts the slider back where its dialog set it
// and reports the action, and the dialog's handler sets the new position.
void CScrollBarWidget::OnAction(int nAction) {
  SCROLLINFO info;
  m_pDlg->GetScrollInfo(SB_VERT, &info, SIF_POS);
  int nCode = SB_ENDSCROLL;
  switch (nAction) {
    case SliderSingleStepAdd:
      nCode = SB_LINEDOWN;
      break;
    case SliderSingleStepSub:
      nCode = SB_LINEUP;
      break;
    case SliderPageStepAdd:
      nCode = SB_PAGEDOWN;
      break;
    case SliderPageStepSub:
      nCode = SB_PAGEUP;
      break;
    case SliderToMinimum:
      nCode = SB_TOP;
      break;
    case SliderToMaximum:
      nCode = SB_BOTTOM;
      break;
    case SliderMove:
      if (isSliderDown()) {
        m_bActed = true;
        m_pDlg->OnScrollBarAction(SB_THUMBTRACK, sliderPosition());
        return;
      }
      // The wheel: a step in its direction.
      nCode = sliderPosition() > info.nPos ? SB_LINEDOWN : SB_LINEUP;
      break;
    default:
      return;
  }
  m_bActed = true;
  setSliderPosition(info.nPos);
  m_pDlg->OnScrollBarAction(nCode, 0);
}

void CScrollBarWidget::EndScroll() {
  if (!m_bActed) return;
  m_bActed = false;
  m_pDlg->OnScrollBarAction(SB_ENDSCROLL, 0);
  SCROLLINFO info;
  m_pDlg->GetScrollInfo(SB_VERT, &info, SIF_POS);
  setValue(info.nPos);
  setSliderPosition(info.nPos);
}

void CScrollBarWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
  const bool bDragging = isSliderDown();
  const int nTrackPos = sliderPosition();
  QScrollBar::mouseReleaseEvent(pEvent);
  if (bDragging) m_pDlg->OnScrollBarAction(SB_THUMBPOSITION, nTrackPos);
  EndScroll();
}

void CScrollBarWidget::wheelEvent(QWheelEvent* pEvent) {
  QScrollBar::wheelEvent(pEvent);
  EndScroll();
}
