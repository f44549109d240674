// The Qt widgets behind the dialog controls; only the platform layer sees them.
//
// Offers:
//   - CButtonWidget: a push button (its dialog's default from the start when its layout
//     style holds BS_DEFPUSHBUTTON) whose face takes the brush its dialog answers at each repaint;
//     a thick frame while it is the default or has the focus the keyboard moved; Return and
//     Space press it when it has the focus
//   - CStaticWidget: a static text, word-wrapped and aligned to the top, whose background
//     takes the brush its dialog answers; with the end ellipsis (SS_ENDELLIPSIS) one line, a
//     text too long for it drawn cut with "…" and shown whole in its tooltip (unless its
//     dialog set a tooltip of its own, which is shown instead); a context menu
//     copies it (through its dialog's filter, if one is set), then offers the commands its
//     dialog added (BN_CLICKED of the id)
//   - CEditWidget: a multi-line edit that refuses typed text beyond its limit; a paste or
//     drop passes its dialog's filter, if one is set, and one that does not fit then is
//     refused whole and told to its dialog (EN_MAXTEXT, queued); its context menu is the
//     usual one, then the commands its dialog added (BN_CLICKED of the id)
//   - CLineEditWidget: a one-line edit that scrolls sideways, with the same limit (a paste
//     that would pass it is refused whole; from the keyboard, told as above); Return types
//     nothing
//   - the list view and a dialog's own scroll bar are in internal/list_view_widget.h and
//     internal/scroll_bar_widget.h
//   - SetEditLimit: the limit of either edit; ControlId: the id a control was created with
//   - StopOnControl: stops the program with a message that names the dialog and the control
// Does not offer: icons, check boxes or combo boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The commands a dialog added to a control's context menu, each a click of its id; one that
// was ever checked or unchecked shows a check mark as its state says.
struct SMenuCommand {
  QString strCaption;
  int nId;
  int nCheck = -1;  // -1: no check mark, else 0 or 1
};
class CMenuCommands {
 public:
  void Add(const QString& strCaption, int nId) { m_aCommands.push_back({strCaption, nId}); }
  void Check(int nId, bool bChecked) {
    for (SMenuCommand& command : m_aCommands) {
      if (command.nId == nId) command.nCheck = bChecked ? 1 : 0;
    }
  }
  const std::vector<SMenuCommand>& Commands() const { return m_aCommands; }

 private:
  std::vector<SMenuCommand> m_aCommands;
};

class CButtonWidget : public QPushButton {
 public:
  CButtonWidget(const QString& strCaption, std::uint32_t nStyle, QWidget* pParent);
  std::uint32_t Style() const;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;

 private:
  std::uint32_t m_nStyle;
};

class CStaticWidget : public QLabel {
 public:
  CStaticWidget(const QString& strText, std::uint32_t nStyle, QWidget* pParent);
  bool IsElided() const;
  // The selected part while the text is shown whole, else the whole text.
  void CopyText() const;
  CMenuCommands& MenuCommands() { return m_menuCommands; }
  void SetCopyFilter(std::function<QString(const QString&)> fnFilter) {
    m_fnCopyFilter = std::move(fnFilter);
  }

 protected:
  bool event(QEvent* pEvent) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;

 private:
  bool m_bEndEllipsis;
  CMenuCommands m_menuCommands;
  std::function<QString(const QString&)> m_fnCopyFilter;
};

class CEditWidget : public QPlainTextEdit {
 public:
  explicit CEditWidget(QWidget* pParent);
  void SetLimit(int nMax) { m_nLimit = nMax; }
  CMenuCommands& MenuCommands() { return m_menuCommands; }
  void SetPasteFilter(std::function<QString(const QString&)> fnFilter) {
    m_fnPasteFilter = std::move(fnFilter);
  }

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override;
  void insertFromMimeData(const QMimeData* pSource) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;

 private:
  int RoomLeft() const;
  int m_nLimit = std::numeric_limits<int>::max();
  CMenuCommands m_menuCommands;
  std::function<QString(const QString&)> m_fnPasteFilter;
};

class CLineEditWidget : public QLineEdit {
 public:
  explicit CLineEditWidget(QWidget* pParent);
  void SetLimit(int nMax) { m_nLimit = nMax; }
  int Limit() const { return m_nLimit; }

 protected:
  void keyPressEvent(QKeyEvent* pEvent) override;

 private:
  int m_nLimit = std::numeric_limits<int>::max();
};

bool SetEditLimit(QWidget* pWidget, int nMax);
int ControlId(const QWidget* pWidget);

[[noreturn]] void StopOnControl(const QWidget* pControl, int nId, const QString& strWhy);
