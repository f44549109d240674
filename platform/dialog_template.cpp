// Dialog units to pixels, as dialog layouts have always been scaled to their font.
#include "platform/dialog_template.h"

#include <QFontMetrics>

namespace {

// The base units of a font: its average character width over the Latin letters,
// rounded, and its height.
QSize BaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int nLetters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(nLetters / 26 + 1) / 2, metrics.height()};
}

}  // namespace

QRect DialogUnitsToPixels(const QFont& font, int x, int y, int cx, int cy) {
  const QSize base = BaseUnits(font);
  auto across = [&](int n) { return n * base.width() / 4; };
  auto down = [&](int n) { return n * base.height() / 8; };
  return {across(x), down(y), across(cx), down(cy)};
}
