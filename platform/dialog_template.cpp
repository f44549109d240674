// Dialog units to pixels, as dialog layouts have always been scaled to their font.
#include "platform/dialog_template.h"

#include <QFontMetrics>

QSize DialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int nLetters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(nLetters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(QSize baseUnits, int x, int y, int cx, int cy) {
  auto across = [&](int n) { return n * baseUnits.width() / 4; };
  auto down = [&](int n) { return n * baseUnits.height() / 8; };
  return {across(x), down(y), across(cx), down(cy)};
}
