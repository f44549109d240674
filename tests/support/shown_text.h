// What a reader sees of a text that Qt shows in a format: rich text is drawn as its
// markup says ("<b>x</b>" as a bold x), plain text as written, and Qt's automatic format
// guesses which of the two a text is.
#pragma once

#include <QString>
#include <QTextDocument>

inline QString ShownText(const QString& strText, Qt::TextFormat format = Qt::AutoText) {
  const bool bRich =
      format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(strText));
  if (!bRich) return strText;
  QTextDocument document;
  document.setHtml(strText);
  return document.toPlainText();
}
