// The dialog base: a window built from a layout in res/, run modally.
//
// Offers:
//   - construction from a DialogTemplate, Create (build the controls, then OnInitDialog),
//     DoModal (create, run until closed), EndDialog, default OnOK / OnCancel; a dialog given
//     no owner belongs to the main window (GetMainWnd); under a CModalScript the script runs
//     it; the main window's own DoModal shows it as an ordinary top-level window (minimise
//     and maximise hints, not modal) and returns when it is closed
//   - OnInitDialog (base: members -> controls), DoDataExchange, UpdateData in both directions
//   - GetDlgItem: a control's widget by id; OnCommand: a button click by control id
//   - per-window timers with ids (SetTimer restarts a running id), KillTimer, OnTimer
//   - OnCtlColor: the brush asked of the dialog at each repaint of a button, static text
//     or the dialog itself
//   - PreTranslateMessage: mouse presses and key input to the dialog and its controls
//     before they are handled; the base handles the accelerator table
//   - SetIcon, CenterWindow, IsForeground (active, with no other modal window open)
#pragma once

#include <cstdint>
#include <map>
#include <span>

#include <QBasicTimer>
#include <QDialog>

#include "platform/dialog_template.h"

class CDataExchange;
class QPainter;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Control types of a colour request.
inline constexpr int CTLCOLOR_EDIT = 1;
inline constexpr int CTLCOLOR_BTN = 3;
inline constexpr int CTLCOLOR_DLG = 4;
inline constexpr int CTLCOLOR_STATIC = 6;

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

class CDialog : public QDialog {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent = nullptr);
  ~CDialog() override;

  void Create();
  int DoModal();
  void EndDialog(int nResult);
  bool UpdateData(bool bSaveAndValidate);
  QWidget* GetDlgItem(int nId) const;

  void SetTimer(unsigned nIdEvent, int nElapse);
  void KillTimer(unsigned nIdEvent);
  void CenterWindow();
  bool IsForeground() const;

  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnCommand(int nId);
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnTimer(unsigned nIdEvent);
  virtual const QBrush& OnCtlColor(QPainter* pDC, QWidget* pWnd, int nCtlColor);
  virtual bool PreTranslateMessage(const Message& msg);

 protected:
  void SetAccelerators(std::span<const Accelerator> aAccelerators);
  void setVisible(bool bVisible) override;
  void paintEvent(QPaintEvent* pEvent) override;
  void timerEvent(QTimerEvent* pEvent) override;
  void closeEvent(QCloseEvent* pEvent) override;
  void reject() override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  bool TranslateAccelerator(const Message& msg);

  const DialogTemplate& m_template;
  bool m_bCreated = false;
  std::map<unsigned, QBasicTimer> m_mapTimers;
  std::span<const Accelerator> m_aAccelerators;
};
