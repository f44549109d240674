// What a desktop expects of a dialog beyond its layout: the Tab key in reading order, a
// window no larger than the screen, and the main window read as a window.
#include <algorithm>
#include <numeric>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "platform/dialog.h"
#include "platform/win_app.h"

namespace {

// A layout font is never made smaller than this to fit a screen: below it the text is
// unreadable, and the window is cut instead.
constexpr double MIN_FIT_POINTS = 5.0;

// Qt reads every QDialog as a dialog; the main window is the program's one ordinary window,
// and a screen reader should say so (AT-SPI: a frame).
QAccessibleInterface* MainWindowAccessible(const QString& strClass, QObject* pObject) {
  if (strClass != QLatin1String("QDialog") || !pObject || pObject != GetMainWnd()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(pObject), QAccessible::Window);
}

}  // namespace

void CDialog::ReadAsWindowWhenMain() {
  if (GetMainWnd() != this) return;
  QAccessible::installFactory(&MainWindowAccessible);  // installed once, however often asked
}

// Rows, from the top: a control begins a new row when its top lies below the middle of the
// row's first control. Each row runs from the left.
void CDialog::ChainTabByRows() {
  const std::span<const ControlTemplate> aControls = m_template.aControls;
  std::vector<std::size_t> aOrder(aControls.size());
  std::iota(aOrder.begin(), aOrder.end(), 0);
  std::stable_sort(aOrder.begin(), aOrder.end(),
                   [&](std::size_t a, std::size_t b) { return aControls[a].y < aControls[b].y; });
  for (auto itRow = aOrder.begin(); itRow != aOrder.end();) {
    const ControlTemplate& first = aControls[*itRow];
    const auto itEnd = std::find_if(itRow, aOrder.end(), [&](std::size_t i) {
      return aControls[i].y >= first.y + first.cy / 2;
    });
    std::stable_sort(itRow, itEnd,
                     [&](std::size_t a, std::size_t b) { return aControls[a].x < aControls[b].x; });
    itRow = itEnd;
  }
  QWidget* pPrevious = nullptr;
  for (const std::size_t i : aOrder) {
    QWidget* pWidget = m_aControls[i];
    if (!(pWidget->focusPolicy() & Qt::TabFocus)) continue;
    if (pPrevious) QWidget::setTabOrder(pPrevious, pWidget);
    pPrevious = pWidget;
  }
}

// The screen's free area less the window manager's frame, which is not known before the
// window is first shown: a title bar and a border are kept free for it.
QSize CDialog::RoomOnScreen() const {
  const QScreen* pScreen = screen();
  if (!pScreen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const int nBorder = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 4;
  const int nTitle = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  return pScreen->availableGeometry().size() - QSize(2 * nBorder, nTitle + 2 * nBorder);
}

// A layout that does not fit is drawn in a smaller font (dialog units follow the font),
// which keeps every control in reach; one with its own scroll bar is cut to the room
// instead, as the bar shows the rest. Returns the dialog's size.
QSize CDialog::FitToScreen(QSize* pBaseUnits) {
  const QSize room = RoomOnScreen();
  QSize size = DialogUnitsToPixels(*pBaseUnits, 0, 0, m_template.cx, m_template.cy).size();
  if (m_template.nStyle & WS_VSCROLL) return size.boundedTo(room);
  const auto Fits = [&] { return size.width() <= room.width() && size.height() <= room.height(); };
  // Text does not scale exactly with its point size: a few rounds close in on the fit.
  for (int nRound = 0; nRound < 4 && !Fits(); ++nRound) {
    const double dScale = std::min(static_cast<double>(room.width()) / size.width(),
                                   static_cast<double>(room.height()) / size.height());
    QFont fontSmaller = font();
    const double dPoints = std::max(MIN_FIT_POINTS, fontSmaller.pointSizeF() * dScale * 0.98);
    if (fontSmaller.pointSizeF() <= 0 || dPoints >= fontSmaller.pointSizeF()) break;
    fontSmaller.setPointSizeF(dPoints);
    setFont(fontSmaller);
    *pBaseUnits = DialogBaseUnits(font());
    size = DialogUnitsToPixels(*pBaseUnits, 0, 0, m_template.cx, m_template.cy).size();
  }
  return size.boundedTo(room);
}
