// The dialog base: a window built from a layout in res/, run modally.
//
// Offers:
//   - construction from a DialogTemplate, Create (build the controls, then OnInitDialog),
//     DoModal (create, run until closed), EndDialog, default OnOK / OnCancel; a dialog given
//     no owner belongs to the main window (GetMainWnd); while a modal hook is set
//     (modal_hook.h) the hook runs it; the main window's own DoModal shows it as an ordinary
//     top-level window (minimise and maximise hints, not modal) and returns when it is closed
//   - the dialog font: a named font at its point size; "System" is the desktop's own font,
//     scaled by the template's size against 8 points
//   - OnInitDialog (base: members -> controls), DoDataExchange, UpdateData in both directions
//   - GetDlgItem: a control's widget by id; a missing id stops the program naming it
//   - routing: a button click (BN_CLICKED), an edit's change (EN_CHANGE), a paste or drop
//     that an edit refused whole for its limit (EN_MAXTEXT, queued) and a list view's
//     tap and double tap (NM_CLICK, NM_DBLCLK) and keyboard move (LVN_ITEMCHANGED) go through the
//     dialog's one table (GetMessageMap, entries of id or id range, code, handler), then the base's
//     (IDOK -> OnOK, IDCANCEL -> OnCancel); a notification handler may set a result
//   - per-window timers with ids (SetTimer restarts a running id), KillTimer, OnTimer
//   - OnCtlColor: the brush asked of the dialog at each repaint of a button, static text
//     or the dialog itself
//   - PreTranslateMessage: mouse presses and key input to the dialog and its controls
//     before they are handled; the base handles the accelerator table, whose clicks are
//     queued so that they run after the event that triggered them
//   - the dialog's own vertical scroll bar (template style WS_VSCROLL): GetScrollInfo and
//     SetScrollInfo (range, page, position, track position, under a mask), OnVScroll with
//     the SB_ codes for what the user did with the bar (SB_THUMBTRACK while dragging,
//     SB_THUMBPOSITION at the release, SB_ENDSCROLL after every action); its default
//     handling leaves the position alone; the wheel over the dialog acts as on the bar (a
//     line per turn, then SB_ENDSCROLL). GetClientRect (the bar excluded), ScrollWindowEx
//     with SW_SCROLLCHILDREN (moves every control), UpdateWindow (repaints at once)
//   - CenterWindow, IsForeground (active, with no other modal window or popup menu open)
//   - as a desktop expects (dialog_desktop.cpp): Tab walks the controls row by row, from
//     the top and each row from the left, whatever their order in the layout; a layout
//     larger than the screen's free area is drawn in a smaller font until it fits, or,
//     with its own scroll bar, is cut to the screen; the main window reads as a window,
//     not a dialog, to assistive technology
// Does not offer: a horizontal scroll bar, scrolling of pixels without the children,
// scroll or clip rectangles, window messages other than those above, or notifications
// reflected back to the control that sent them. The window icon is Qt's own setWindowIcon.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include <QBasicTimer>
#include <QDialog>

#include "platform/dialog_template.h"

class CDataExchange;
class CDialog;
class CScrollBar;  // the dialog's own bar is not a control: OnVScroll gets null
class CScrollBarWidget;
class QPainter;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Control types of a colour request.
inline constexpr int CTLCOLOR_EDIT = 1;
inline constexpr int CTLCOLOR_BTN = 3;
inline constexpr int CTLCOLOR_DLG = 4;
inline constexpr int CTLCOLOR_STATIC = 6;

// Notification codes.
inline constexpr int BN_CLICKED = 0;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_MAXTEXT = 0x0501;
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int LVN_ITEMCHANGED = -101;

// Scroll bars, their state and the user's actions.
inline constexpr int SB_VERT = 1;
inline constexpr unsigned SIF_RANGE = 0x01;
inline constexpr unsigned SIF_PAGE = 0x02;
inline constexpr unsigned SIF_POS = 0x04;
inline constexpr unsigned SIF_TRACKPOS = 0x10;
inline constexpr unsigned SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;
inline constexpr unsigned SW_SCROLLCHILDREN = 0x0001;

// The positions a bar offers are nMin to nMax - nPage + 1 (nMax when nPage is 0).
struct SCROLLINFO {
  unsigned fMask = 0;
  int nMin = 0;
  int nMax = 0;
  unsigned nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};

// A rectangle by its edges; right and bottom lie just outside it.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// What a notification carries: the control's window and id, and the code.
struct NMHDR {
  QWidget* hwndFrom;
  int idFrom;
  int code;
};
using LRESULT = std::intptr_t;

// A message on its way to a control of the dialog or to the dialog itself.
struct Message {
  QObject* pTarget;
  QEvent* pEvent;
};
bool IsLeftButtonDown(const Message& msg);
// A key press that types a character (the keyboard's or a posted one).
bool IsCharMessage(const Message& msg);

// A key that clicks a button; nFieldId limits it to key presses in that control (0: any).
struct Accelerator {
  int nKey;
  Qt::KeyboardModifiers modifiers;
  int nCommandId;
  int nFieldId;
};

// One row of a dialog's table: a control id (or a range of ids), a notification code and
// the handler, a member of the dialog's own class taking nothing, the notification and
// its result, or (for a range) the control id.
class MessageMapEntry {
 public:
  using Command = void (CDialog::*)();
  using Notify = void (CDialog::*)(NMHDR* pNMHDR, LRESULT* pResult);
  using CommandRange = void (CDialog::*)(int nId);

  template <class TDialog>
  constexpr MessageMapEntry(int nId, int nCode, void (TDialog::*pfn)())
      : m_nIdFirst(nId), m_nIdLast(nId), m_nCode(nCode), m_pfnCommand(static_cast<Command>(pfn)) {}
  template <class TDialog>
  constexpr MessageMapEntry(int nId, int nCode, void (TDialog::*pfn)(NMHDR*, LRESULT*))
      : m_nIdFirst(nId), m_nIdLast(nId), m_nCode(nCode), m_pfnNotify(static_cast<Notify>(pfn)) {}
  template <class TDialog>
  constexpr MessageMapEntry(int nIdFirst, int nIdLast, int nCode, void (TDialog::*pfn)(int))
      : m_nIdFirst(nIdFirst),
        m_nIdLast(nIdLast),
        m_nCode(nCode),
        m_pfnRange(static_cast<CommandRange>(pfn)) {}

  bool Matches(int nId, int nCode) const {
    return nCode == m_nCode && nId >= m_nIdFirst && nId <= m_nIdLast;
  }
  void Call(CDialog* pDlg, int nId, NMHDR* pNMHDR, LRESULT* pResult) const;

 private:
  int m_nIdFirst;
  int m_nIdLast;
  int m_nCode;
  Command m_pfnCommand = nullptr;
  Notify m_pfnNotify = nullptr;
  CommandRange m_pfnRange = nullptr;
};

class CDialog : public QDialog {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent = nullptr);
  ~CDialog() override;

  void Create();
  int DoModal();
  void EndDialog(int nResult);
  bool UpdateData(bool bSaveAndValidate);
  QWidget* GetDlgItem(int nId) const;

  // Runs the handler of the dialog's table, else of the base's; true when one ran.
  bool OnCmdMsg(int nId, int nCode, NMHDR* pNMHDR = nullptr, LRESULT* pResult = nullptr);

  void SetTimer(unsigned nIdEvent, int nElapse);
  void KillTimer(unsigned nIdEvent);
  void CenterWindow();
  bool IsForeground() const;

  bool GetScrollInfo(int nBar, SCROLLINFO* pScrollInfo, unsigned nMask = SIF_ALL) const;
  bool SetScrollInfo(int nBar, const SCROLLINFO* pScrollInfo, bool bRedraw = true);
  void GetClientRect(CRect* pRect) const;
  void ScrollWindowEx(int dx, int dy, unsigned nFlags);
  void UpdateWindow();

  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnTimer(unsigned nIdEvent);
  virtual void OnVScroll(int nSBCode, int nPos, CScrollBar* pScrollBar);
  virtual const QBrush& OnCtlColor(QPainter* pDC, QWidget* pWnd, int nCtlColor);
  virtual bool PreTranslateMessage(const Message& msg);

 protected:
  virtual std::span<const MessageMapEntry> GetMessageMap() const;
  void SetAccelerators(std::span<const Accelerator> aAccelerators);
  void setVisible(bool bVisible) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void resizeEvent(QResizeEvent* pEvent) override;
  void wheelEvent(QWheelEvent* pEvent) override;
  void timerEvent(QTimerEvent* pEvent) override;
  void closeEvent(QCloseEvent* pEvent) override;
  void reject() override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  // The largest size the window can take on its screen, its frame kept free.
  QSize RoomOnScreen() const;

 private:
  friend class CScrollBarWidget;
  bool TranslateAccelerator(const Message& msg);
  void CreateScrollBar();
  void OnScrollBarAction(int nSBCode, int nTrackPos);
  QFont TemplateFont() const;
  void ChainTabByRows();
  QSize FitToScreen(QSize* pBaseUnits);
  void ReadAsWindowWhenMain();

  const DialogTemplate& m_template;
  bool m_bCreated = false;
  std::map<unsigned, QBasicTimer> m_mapTimers;
  std::span<const Accelerator> m_aAccelerators;
  std::vector<QWidget*> m_aControls;  // in template order
  CScrollBarWidget* m_pVScroll = nullptr;
  SCROLLINFO m_vScrollInfo;
};
