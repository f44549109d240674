// Wrappers that a dialog binds to its controls by id.
//
// Offers:
//   - CWnd: the control's window, its text (edits of both kinds, static texts, buttons),
//     focus, its accessible name and description, a tooltip, shown or hidden; Accepts says
//     which controls a wrapper can be bound to
//   - CButton: the button style (read, and set with an optional redraw)
//   - CStatic: a static text (its text can be selected and copied; Copy); commands added to
//     its context menu, with a check mark where asked
//   - CEdit: a one-line or a multi-line edit: the selection (read, set; replaced as typing
//     does, so that it can be undone), scrolling the caret into view, a text limit, the
//     lines as shown (a wrapped line counts as several), commands added to a multi-line
//     edit's context menu, a filter of what is pasted or dropped into it
//   - CListCtrl: a report-view list: columns (insert; set format, width in pixels and
//     heading), rows (insert at an index with a selected state; set and read a cell's text;
//     read the selected state; delete; count), the selection mark (the row the user last
//     tapped, -1 when none; it follows its row when rows before it come and go)
//   - GetFocus: the window that has the input focus
//   - PostCharMessage: a typed character, queued to a window, handled after the caller returns
//   - PlainToolTip: a tooltip that shows its text as written (a wrapper's tooltip is one)
// An operation on a wrapper that is not bound, or the text of a control that has none, stops
// the program with a message naming the control. Does not offer: sorting, icons, item data,
// editing labels in place, or views of a list other than the report view.
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "platform/dialog_template.h"

class QWidget;
class CListViewWidget;

inline constexpr unsigned LVIS_SELECTED = 0x0002;
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;

class CWnd {
 public:
  virtual ~CWnd() = default;
  QWidget* GetWidget() const { return m_pWidget; }
  void Attach(QWidget* pWidget) { m_pWidget = pWidget; }
  // Whether this wrapper can work the control, and what it needs when it cannot.
  virtual bool Accepts(const QWidget* pWidget) const;
  virtual const char* KindName() const { return "a control with a text"; }

  QString GetWindowText() const;
  // Leaves the control untouched, caret and selection included, when the text is the same.
  void SetWindowText(const QString& strText);
  void SetFocus();
  void SetAccessibleName(const QString& strName);
  void SetAccessibleDescription(const QString& strDescription);
  void SetToolTip(const QString& strTip);
  // SW_SHOW or SW_HIDE; a hidden control takes no input and no focus.
  void ShowWindow(int nCmdShow);

 protected:
  QWidget& Widget() const;

 private:
  QWidget* m_pWidget = nullptr;
};

class CButton : public CWnd {
 public:
  bool Accepts(const QWidget* pWidget) const override;
  const char* KindName() const override { return "a button"; }
  // The control's style; its low byte holds BS_DEFPUSHBUTTON while the button is the default.
  std::uint32_t GetStyle() const;
  void SetButtonStyle(std::uint32_t nStyle, bool bRedraw);
};

class CStatic : public CWnd {
 public:
  bool Accepts(const QWidget* pWidget) const override;
  const char* KindName() const override { return "a static text"; }
  // Copies the selected text to the clipboard, or the whole text when none is selected.
  void Copy() const;
  // The context menu ends with this command, which its dialog gets as a click of nCommandId.
  void AddMenuCommand(const QString& strCaption, int nCommandId);
  // An added command shows a check mark, set or not.
  void CheckMenuCommand(int nCommandId, bool bChecked);
  // What Copy and the menu's Copy put on the clipboard: fnFilter of what they would copy.
  void SetCopyFilter(std::function<QString(const QString&)> fnFilter);
};

class CEdit : public CWnd {
 public:
  bool Accepts(const QWidget* pWidget) const override;
  const char* KindName() const override { return "an edit"; }
  void GetSel(int& nStart, int& nEnd) const;
  void SetSel(int nStart, int nEnd);
  // Replaces the selection with strText as typing would, so that it can be undone.
  void ReplaceSel(const QString& strText);
  void ScrollCaret();
  // Typed text beyond nMax characters is refused; a paste that would pass it, whole.
  void SetLimitText(int nMax);
  // A multi-line edit's context menu ends with this command, which its dialog gets as a
  // click of nCommandId.
  void AddMenuCommand(const QString& strCaption, int nCommandId);
  void CheckMenuCommand(int nCommandId, bool bChecked);
  // A multi-line edit's paste or drop goes in as fnFilter gives it back; the limit applies
  // to that text, and Ctrl+Z after it brings back the text as pasted.
  void SetPasteFilter(std::function<QString(const QString&)> fnFilter);
  // The lines as shown, counted from 0: the line of the character at nIndex (-1: of the
  // caret), and how many there are. A one-line edit has one.
  int LineFromChar(int nIndex = -1) const;
  int GetLineCount() const;
};

class CListCtrl : public CWnd {
 public:
  bool Accepts(const QWidget* pWidget) const override;
  const char* KindName() const override { return "a list view"; }
  // nWidth -1: the default width. Returns the column's index, or -1.
  int InsertColumn(int nCol, const QString& strHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
  bool SetColumn(int nCol, int nFormat, int nWidth, const QString& strHeading);
  // Later rows move down one place; the row is selected or not as nState says under
  // nStateMask, the others keep their selection. Returns the row's index, or -1.
  int InsertItem(int nItem, const QString& strText, unsigned nState = 0, unsigned nStateMask = 0);
  bool SetItemText(int nItem, int nSubItem, const QString& strText);
  QString GetItemText(int nItem, int nSubItem) const;
  unsigned GetItemState(int nItem, unsigned nMask) const;
  int GetSelectionMark() const;
  // Later rows move up one place.
  bool DeleteItem(int nItem);
  int GetItemCount() const;

 private:
  CListViewWidget& List() const;
};

QWidget* GetFocus();

// Queues ch to the window as a typed key, so that it goes through the same path as
// the keyboard: insertion at the caret, replacement of a selection, the text limit.
void PostCharMessage(const CWnd& wnd, char16_t ch);

// Qt guesses rich text in a tooltip: "<img src=...>" in a file's or a symbol's name would be
// loaded and drawn. This one is the text escaped, line breaks kept; empty for an empty text.
QString PlainToolTip(const QString& strText);
