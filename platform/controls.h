// Wrappers that a dialog binds to its controls by id.
//
// Offers:
//   - CWnd: the control's window, its text, focus, its accessible name and description
//   - CButton: the button style (read, and set with an optional redraw)
//   - CStatic: a static text (its text can be selected and copied)
//   - CEdit: the selection (read, set), replacing it as typing does, scrolling the caret into
//     view, a text limit
//   - GetFocus: the window that has the input focus
//   - PostCharMessage: a typed character, queued to a window, handled after the caller returns
#pragma once

#include <cstdint>

#include <QString>

#include "platform/dialog_template.h"

class QWidget;

class CWnd {
 public:
  QWidget* GetWidget() const { return m_pWidget; }
  void Attach(QWidget* pWidget) { m_pWidget = pWidget; }
  QString GetWindowText() const;
  // Leaves the control untouched, caret and selection included, when the text is the same.
  void SetWindowText(const QString& strText);
  void SetFocus();
  void SetAccessibleName(const QString& strName);
  void SetAccessibleDescription(const QString& strDescription);

 private:
  QWidget* m_pWidget = nullptr;
};

class CButton : public CWnd {
 public:
  // The control's style; its low byte holds BS_DEFPUSHBUTTON while the button is the default.
  std::uint32_t GetStyle() const;
  void SetButtonStyle(std::uint32_t nStyle, bool bRedraw);
};

class CStatic : public CWnd {
 public:
  // Copies the selected text to the clipboard, or the whole text when none is selected.
  void Copy() const;
};

class CEdit : public CWnd {
 public:
  void GetSel(int& nStart, int& nEnd) const;
  void SetSel(int nStart, int nEnd);
  // Replaces the selection with strText as typing would, so that it can be undone.
  void ReplaceSel(const QString& strText);
  void ScrollCaret();
  // Typed and pasted text beyond nMax characters is refused.
  void SetLimitText(int nMax);
};

QWidget* GetFocus();

// Queues ch to the window as a typed key, so that it goes through the same path as
// the keyboard: insertion at the caret, replacement of a selection, the text limit.
void PostCharMessage(const CWnd& wnd, char16_t ch);
