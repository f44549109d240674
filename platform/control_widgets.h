// The Qt widgets behind the dialog controls; only the platform layer sees them.
//
// Offers:
//   - CButtonWidget: a push button whose face takes the brush its dialog answers at each repaint
//   - CStaticWidget: a static text whose background takes the brush its dialog answers; with
//     the end ellipsis, a text too long for it is drawn cut with "…" and shown whole in its
//     tooltip; a context menu copies it
//   - CEditWidget: a multi-line edit that refuses typed or pasted text beyond its limit
#pragma once

#include <cstdint>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class CButtonWidget : public QPushButton {
 public:
  CButtonWidget(const QString& strCaption, std::uint32_t nStyle, QWidget* pParent);
  std::uint32_t Style() const;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;

 private:
  std::uint32_t m_nStyle;
};

class CStaticWidget : public QLabel {
 public:
  using QLabel::QLabel;
  void SetEndEllipsis(bool bOn) { m_bEndEllipsis = bOn; }
  bool IsElided() const;
  // The selected part while the text is shown whole, else the whole text.
  void CopyText() const;

 protected:
  bool event(QEvent* pEvent) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;

 private:
  bool m_bEndEllipsis = false;
};

class CEditWidget : public QPlainTextEdit {
 public:
  explicit CEditWidget(QWidget* pParent);
  void SetLimit(int nMax) { m_nLimit = nMax; }

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override;
  void insertFromMimeData(const QMimeData* pSource) override;

 private:
  int RoomLeft() const;
  int m_nLimit;
};
