// The History window, built of plain Qt widgets: a two-column list and two buttons.
#include "app/history_dlg.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/message_box.h"

namespace {

// A list in which Return uses the current row and Ctrl+C copies its result; both keys stop
// here, so that neither reaches the dialog's buttons.
class CHistoryList : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // Both callbacks are called without a check for empty, so they must be set before the list gets
  // a key; the dialog's constructor sets them.
  std::function<void()> m_fnReturn;
  std::function<void()> m_fnCopy;

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override {
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as a plain
    // Return; with Ctrl or Shift held, Return goes to the tree's own handling.
    const bool bReturn = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (bReturn && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      m_fnReturn();
    } else if (pEvent->matches(QKeySequence::Copy)) {
      m_fnCopy();
    } else {
      QTreeWidget::keyPressEvent(pEvent);
      // Returns before accept(), so that a key the tree ignores, such as Escape, still travels on
      // to the dialog.
      return;
    }
    pEvent->accept();
  }
};

constexpr int EXPRESSION_COLUMN = 0;
constexpr int RESULT_COLUMN = 1;

// Line breaks and tabs of an expression shown on its one row.
QString OnOneLine(QString strText) {
  // For display only: "1+\n2" shows as "1+↵2", which is not the text to evaluate.
  return strText.replace(u'\n', u'\u21B5').replace(u'\t', u' ');
}

}  // namespace

CHistoryDlg::CHistoryDlg(const std::deque<HistoryEntry>& aEntries, QWidget* pParent)
    : QDialog(pParent) {
  setWindowTitle(tr("History"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* pList = new CHistoryList(this);
  m_pList = pList;
  pList->setAccessibleName(tr("history"));
  pList->setAccessibleDescription(tr("newest first; Return puts the expression into the field"));
  pList->setColumnCount(2);
  pList->setHeaderLabels({tr("Expression"), tr("Result")});
  pList->setRootIsDecorated(false);
  pList->setUniformRowHeights(true);
  pList->setAllColumnsShowFocus(true);
  pList->setSelectionMode(QAbstractItemView::SingleSelection);
  pList->header()->setStretchLastSection(false);
  pList->header()->setSectionResizeMode(EXPRESSION_COLUMN, QHeaderView::Stretch);
  pList->header()->setSectionResizeMode(RESULT_COLUMN, QHeaderView::ResizeToContents);
  QList<QTreeWidgetItem*> aItems;
  aItems.reserve(static_cast<qsizetype>(aEntries.size()));
  // The entries come oldest first, so they are walked backwards. Their texts are copied into the
  // rows, and the deque is not needed after the constructor.
  for (auto it = aEntries.rbegin(); it != aEntries.rend(); ++it) {
    const QString strExpression = QString::fromStdU16String(it->strExpression);
    auto* pItem =
        new QTreeWidgetItem({OnOneLine(strExpression), QString::fromStdU16String(it->strResult)});
    // The expression with its line breaks and tabs, which the column's text has lost; UseRow()
    // takes it from here.
    pItem->setData(EXPRESSION_COLUMN, Qt::UserRole, strExpression);
    pItem->setToolTip(EXPRESSION_COLUMN, PlainToolTip(strExpression));
    aItems.push_back(pItem);
  }
  pList->addTopLevelItems(aItems);
  // With a current row from the start, Return and Ctrl+C act on the newest entry at once.
  if (!aItems.isEmpty()) pList->setCurrentItem(aItems.front());
  pList->m_fnReturn = [this] { UseRow(); };
  pList->m_fnCopy = [this] { CopyResult(); };
  connect(pList, &QTreeWidget::itemDoubleClicked, this, [this] { UseRow(); });

  auto* pButtons = new QDialogButtonBox(this);
  m_pClear = pButtons->addButton(tr("C&lear"), QDialogButtonBox::ResetRole);
  m_pClear->setEnabled(!aItems.isEmpty());
  QPushButton* pClose = pButtons->addButton(QDialogButtonBox::Close);
  // A dialog's push buttons are auto-default otherwise, and Return on a focused one would press
  // it.
  for (QPushButton* pButton : {m_pClear, pClose}) pButton->setAutoDefault(false);
  connect(m_pClear, &QPushButton::clicked, this, [this] { OnClear(); });
  connect(pClose, &QPushButton::clicked, this, &QDialog::reject);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pList);
  pLayout->addWidget(pButtons);

  // Room for about 40 characters of expression, but never more than the screen offers.
  const QFontMetrics metrics = fontMetrics();
  QSize size(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 20);
  if (const QScreen* pScreen = pParent ? pParent->screen() : screen()) {
    const QSize available = pScreen->availableGeometry().size();
    setMaximumSize(available);
    // Opens at nine tenths of the screen at most, 900 pixels of 1000, though the user may enlarge
    // it to the whole.
    size = size.boundedTo(available * 9 / 10);
  }
  resize(size);
  pList->setFocus();
}

void CHistoryDlg::UseRow() {
  const QTreeWidgetItem* pItem = m_pList->currentItem();
  if (!pItem) return;
  // Copied out before accept(), which closes the dialog and has it deleted later, from the event
  // loop. The window is closed first because the callback moves the focus to the calculator's
  // field.
  const QString strExpression = pItem->data(EXPRESSION_COLUMN, Qt::UserRole).toString();
  accept();
  if (m_fnUse) m_fnUse(strExpression);
}

void CHistoryDlg::CopyResult() {
  if (const QTreeWidgetItem* pItem = m_pList->currentItem())
    QGuiApplication::clipboard()->setText(pItem->text(RESULT_COLUMN));
}

void CHistoryDlg::OnClear() {
  if (AskYesNo(this, tr("Clear the whole history? This cannot be undone.")) != IDYES) return;
  // Leaves no current row, so Return and Ctrl+C then do nothing.
  m_pList->clear();
  m_pClear->setEnabled(false);
  m_pList->setFocus();
  if (m_fnClear) m_fnClear();
}
