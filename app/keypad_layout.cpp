// The window's layout at any size: the designed layout, keys, fields and font, scaled with it.
#include <algorithm>

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "app/keypad_dlg.h"
#include "evaluator/evaluator.h"
#include "res/keypad_template.h"
#include "res/resource_ids.h"

namespace {

// font, its size times dScale.
QFont Scaled(const QFont& font, double dScale) {
  QFont fontScaled = font;
  if (font.pointSizeF() > 0) {
    fontScaled.setPointSizeF(font.pointSizeF() * dScale);
  } else {
    fontScaled.setPixelSize(qRound(font.pixelSize() * dScale));
  }
  return fontScaled;
}

// A caption keeps a character's width of room on each side inside its key's frame; one too
// wide for that is drawn in a smaller font, the others in the window's. A hidden key is
// fitted when it is shown: measuring its caption would load glyphs that nothing draws.
void FitCaption(QWidget* pKey, const QFont& font) {
  const auto* pButton = qobject_cast<QPushButton*>(pKey);
  if (!pButton || pKey->isHidden()) return;
  // Whole pixels, as the caption is drawn.
  const auto Fits = [&](const QFont& fontTried) {
    const QFontMetrics metrics(fontTried);
    return metrics.horizontalAdvance(pButton->text()) + 2 * metrics.averageCharWidth() <=
           pKey->width();
  };
  const QFontMetricsF metrics(font);
  const double dRoom = pKey->width() - 2 * metrics.averageCharWidth();
  const double dText = metrics.horizontalAdvance(pButton->text());
  if (Fits(font) || dRoom <= 0 || font.pointSizeF() <= 0) {
    pKey->setFont(QFont());  // the window's font again
    return;
  }
  // Text does not scale exactly with its size: a few steps down close in on the fit.
  QFont fontSmaller = font;
  fontSmaller.setPointSizeF(font.pointSizeF() * dRoom / dText);
  for (int nStep = 0; nStep < 10 && !Fits(fontSmaller); ++nStep)
    fontSmaller.setPointSizeF(fontSmaller.pointSizeF() * 0.95);
  pKey->setFont(fontSmaller);
}

// The result line takes the widest result whole: where the window's font is too wide for
// that, the line's own font is smaller. Text does not scale exactly with its size, so a few
// steps down close in on the fit.
void FitResult(QWidget* pLine, const QFont& font) {
  const QString strWidest = QString::fromUtf16(RESULT_WIDEST.data(), RESULT_WIDEST.size());
  const int nRoom = pLine->contentsRect().width();
  QFont fontFit = font;
  for (int nStep = 0; nStep < 40 && QFontMetrics(fontFit).horizontalAdvance(strWidest) > nRoom;
       ++nStep) {
    fontFit = Scaled(fontFit, 0.95);
  }
  pLine->setFont(fontFit == font ? QFont() : fontFit);
}

}  // namespace

void CKeypadDlg::resizeEvent(QResizeEvent* pEvent) {
  CDialog::resizeEvent(pEvent);
  LayOut();
}

// The layout holds the panel; without it the window is PANEL_CX units narrower.
QSize CKeypadDlg::DesignedSize() const {
  if (m_bPanelShown) return m_sizeDesigned;
  const int nPanel = DialogUnitsToPixels(m_sizeBaseUnits, 0, 0, PANEL_CX, 0).width();
  return {m_sizeDesigned.width() - nPanel, m_sizeDesigned.height()};
}

// Across and down scale apart, so that the keypad fills the window; the font follows the
// smaller of the two, so that captions fit their keys.
void CKeypadDlg::LayOut() {
  if (m_sizeDesigned.isEmpty()) return;
  const QSize sizeDesigned = DesignedSize();
  const double dAcross = static_cast<double>(width()) / sizeDesigned.width();
  const double dDown = static_cast<double>(height()) / sizeDesigned.height();
  const QFont fontScaled = Scaled(m_fontDesigned, std::min(dAcross, dDown));
  if (font() != fontScaled) setFont(fontScaled);
  // Edges are scaled rather than sizes, so that neighbours keep their gaps.
  for (const ControlTemplate& control : g_templateKeypad.aControls) {
    const bool bOverPanel =
        m_bPanelShown && (control.nId == IDC_EXPRESSION || control.nId == IDC_RESULT);
    const QRect rect = DialogUnitsToPixels(m_sizeBaseUnits, control.x, control.y,
                                           control.cx + (bOverPanel ? PANEL_CX : 0), control.cy);
    const int nLeft = qRound(rect.left() * dAcross);
    const int nTop = qRound(rect.top() * dDown);
    const int nRight = qRound((rect.left() + rect.width()) * dAcross);
    const int nBottom = qRound((rect.top() + rect.height()) * dDown);
    QWidget* pControl = GetDlgItem(control.nId);
    pControl->setGeometry(nLeft, nTop, nRight - nLeft, nBottom - nTop);
    FitCaption(pControl, fontScaled);
  }
  // The result starts where the expression's text does, inside the field's margin.
  const auto* pField = static_cast<QPlainTextEdit*>(GetDlgItem(IDC_EXPRESSION));
  const int nMargin = qRound(pField->document()->documentMargin());
  QWidget* pResult = GetDlgItem(IDC_RESULT);
  pResult->setContentsMargins(nMargin, 0, nMargin, 0);
  FitResult(pResult, fontScaled);
}
