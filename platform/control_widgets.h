// The Qt widgets behind the dialog controls; only the platform layer sees them.
//
// Offers:
//   - CButtonWidget: a push button whose face takes the brush its dialog answers at each repaint
//   - CStaticWidget: a static text whose background takes the brush its dialog answers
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

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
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
