// The Steps window and the lines it shows.
#include "app/steps_dlg.h"

#include <algorithm>
#include <string>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "evaluator/evaluator.h"
#include "evaluator/trace_line.h"

// Lists lines of text, copies them to the clipboard and sizes the window to them. SetLines
// replaces the rows and then has FitToLines measure what the list now holds. The Copy button and
// the Ctrl+C that eventFilter catches on the list both end in Copy, which takes its text from
// CopiedText. TraceLines needs no window: it runs the evaluator with a callback and returns the
// lines gathered.
CStepsDlg::CStepsDlg(QWidget* pParent) : QDialog(pParent), m_pList(new QListWidget(this)) {
  setWindowTitle(tr("Steps"));
  setAccessibleName(tr("Steps"));
  setSizeGripEnabled(true);
  m_pList->setAccessibleName(tr("steps"));
  m_pList->setAccessibleDescription(tr("how the last result was reached, one step per line"));
  m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Long working texts scroll sideways instead of being cut.
  m_pList->setTextElideMode(Qt::ElideNone);
  m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_pList->installEventFilter(this);

  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* pCopy = pButtons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
  pCopy->setAccessibleDescription(tr("copies the selected steps, or all of them"));
  // Buttons in a dialog are auto-default, so Enter could otherwise press Copy.
  pCopy->setAutoDefault(false);
  connect(pCopy, &QPushButton::clicked, this, &CStepsDlg::Copy);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(m_pList);
  pLayout->addWidget(pButtons);
  // Comes last because FitToLines measures the finished layout, buttons included.
  SetLines({});
}

void CStepsDlg::SetLines(const QStringList& aLines) {
  m_pList->clear();
  // The notice is an ordinary row, so the list is never empty when it is measured.
  m_pList->addItems(aLines.isEmpty()
                        ? QStringList{tr("Nothing has been computed yet: press \"=\" first.")}
                        : aLines);
  // Gives the keyboard a starting row without selecting it; a selected row would make Copy take
  // that line alone.
  m_pList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  FitToLines();
}

QString CStepsDlg::CopiedText() const {
  QStringList aLines;
  const bool bAll = m_pList->selectedItems().isEmpty();
  // Walks the rows instead of selectedItems(), so lines picked as third, then first, are still
  // copied in list order.
  for (int nRow = 0; nRow < m_pList->count(); ++nRow) {
    const QListWidgetItem* pItem = m_pList->item(nRow);
    if (bAll || pItem->isSelected()) aLines << pItem->text();
  }
  return aLines.join(u'\n');
}

void CStepsDlg::Copy() const { QGuiApplication::clipboard()->setText(CopiedText()); }

// The list's own Ctrl+C copies only its current line.
bool CStepsDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == m_pList && pEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Copy)) {
    Copy();
    return true;
  }
  return QDialog::eventFilter(pWatched, pEvent);
}

// As large as the lines ask, never beyond the screen's free area: a long text scrolls.
void CStepsDlg::FitToLines() {
  const QFontMetrics metrics = m_pList->fontMetrics();
  int nWidest = metrics.horizontalAdvance(windowTitle());
  for (int nRow = 0; nRow < m_pList->count(); ++nRow)
    nWidest = std::max(nWidest, metrics.horizontalAdvance(m_pList->item(nRow)->text()));
  const int nFrame = 2 * m_pList->frameWidth() + m_pList->verticalScrollBar()->sizeHint().width();
  const int nRows = std::max(m_pList->count(), 3);
  // The first row's height stands for all rows, with the font's height as the least.
  const int nRowHeight = std::max(m_pList->sizeHintForRow(0), metrics.height());
  const QSize sizeList(nWidest + nFrame + 2 * metrics.averageCharWidth(),
                       nRows * nRowHeight + nFrame);
  // What the dialog needs around the list: with hints of 300x250 for the dialog and 256x192 for
  // the list, 44x58 is added to the list's wanted size.
  const QSize sizeChrome = sizeHint() - m_pList->sizeHint();
  QSize sizeWanted = sizeList + sizeChrome;
  if (const QScreen* pScreen = screen()) {
    // Room for the frame the window manager adds.
    const QSize sizeFree = pScreen->availableGeometry().size() * 9 / 10;
    sizeWanted = sizeWanted.boundedTo(sizeFree);
    // The window opens within nine tenths of the free area, but the user may enlarge it to the
    // whole.
    setMaximumSize(pScreen->availableGeometry().size());
  }
  // Applied last, so the layout's minimum wins over the screen bound.
  resize(sizeWanted.expandedTo(minimumSizeHint()));
}

QStringList TraceLines(std::u16string_view expression, std::span<const SymbolText> symbols,
                       EAngleMode eAngleMode) {
  QStringList aLines;
  std::string strLine;
  TraceExpression(
      expression, symbols,
      [&](std::string_view step, std::u16string_view text) {
        // The buffer is reused and AppendTraceLine adds to it; uncleared, each line would repeat
        // those before it.
        strLine.clear();
        AppendTraceLine(step, text, strLine);
        aLines << QString::fromStdString(strLine);
      },
      eAngleMode);
  return aLines;
}
