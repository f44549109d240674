// The dialog base: layout from a template, modal run, data exchange, routing, timers and
// hooks. Its own scroll bar is in dialog_scroll.cpp.
#include "platform/dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/control_widgets.h"
#include "platform/data_exchange.h"
#include "platform/internal/list_view_widget.h"
#include "platform/modal_hook.h"
#include "platform/win_app.h"

namespace {

// A caption of a layout in the running language.
QString Text(const char* psz) { return QCoreApplication::translate("Template", psz); }

// The point size that "System" fonts are drawn to scale against.
constexpr int SYSTEM_POINTS = 8;

// Makes the bare widget from kind and style. The parent owns it; Create then gives it its name,
// place and signal connections.
QWidget* CreateControl(const ControlTemplate& control, QWidget* pParent) {
  const bool bBorder = (control.nStyle & WS_BORDER) != 0;
  switch (control.eKind) {
    case ControlKind::Edit: {
      if (!(control.nStyle & ES_MULTILINE)) {
        auto* pLine = new CLineEditWidget(pParent);
        pLine->setFrame(bBorder);
        return pLine;
      }
      auto* pEdit = new CEditWidget(pParent);
      pEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      pEdit->setFrameShape(bBorder ? QFrame::StyledPanel : QFrame::NoFrame);
      pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      pEdit->setVerticalScrollBarPolicy((control.nStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
      // Otherwise Tab would type a tab character and the keyboard could not leave the field.
      pEdit->setTabChangesFocus(true);
      return pEdit;
    }
    case ControlKind::Static: {
      auto* pStatic = new CStaticWidget(Text(control.pszCaption), control.nStyle, pParent);
      pStatic->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      // Must follow setTextInteractionFlags, which changes the label's focus policy when the text
      // is selectable by keyboard.
      pStatic->setFocusPolicy(Qt::NoFocus);
      return pStatic;
    }
    case ControlKind::Button:
      return new CButtonWidget(Text(control.pszCaption), control.nStyle, pParent);
    case ControlKind::ListView:
      return new CListViewWidget(control.nId, control.nStyle, pParent);
  }
  // A new ControlKind needs a case above, as Create uses the result without a null test.
  return nullptr;
}

}  // namespace

// Each constructor sets exactly one of the three pointers, so the first one found is the handler.
// The pointers were cast from the dialog's own class to CDialog, so pDlg must be an object of the
// class whose table holds the entry.
void MessageMapEntry::Call(CDialog* pDlg, int nId, NMHDR* pNMHDR, LRESULT* pResult) const {
  if (m_pfnCommand) {
    (pDlg->*m_pfnCommand)();
  } else if (m_pfnNotify) {
    (pDlg->*m_pfnNotify)(pNMHDR, pResult);
  } else {
    (pDlg->*m_pfnRange)(nId);
  }
}

// The type test must come first, as it makes the cast valid. Qt reports the second press of a
// double click as another event type, which does not count here.
bool IsLeftButtonDown(const Message& msg) {
  return msg.pEvent->type() == QEvent::MouseButtonPress &&
         static_cast<QMouseEvent*>(msg.pEvent)->button() == Qt::LeftButton;
}

bool IsCharMessage(const Message& msg) {
  return msg.pEvent->type() == QEvent::KeyPress &&
         !static_cast<QKeyEvent*>(msg.pEvent)->text().isEmpty();
}

// Only a reference to the template is kept, so it must outlive the dialog. The controls wait for
// Create, because OnInitDialog is virtual and an override could not be reached from this
// constructor.
CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent)
    : QDialog(pParent), m_template(dialogTemplate) {
  setWindowTitle(Text(m_template.pszCaption));
}

// Harmless when Create never ran: removing a filter that was not installed does nothing.
CDialog::~CDialog() { qApp->removeEventFilter(this); }

// "System" is the desktop's own dialog font at the size its user chose for 8 points; a
// template asking for more points gets it larger in proportion.
QFont CDialog::TemplateFont() const {
  if (QLatin1StringView(m_template.pszFont) != u"System") {
    return QFont(QString::fromUtf8(m_template.pszFont), m_template.nPointSize);
  }
  QFont font = QApplication::font(this);
  if (m_template.nPointSize != SYSTEM_POINTS && m_template.nPointSize > 0) {
    font.setPointSizeF(font.pointSizeF() * m_template.nPointSize / SYSTEM_POINTS);
  }
  return font;
}

void CDialog::Create() {
  if (m_bCreated) return;
  // Set before the controls are built, so a further call, even from OnInitDialog, returns at once
  // instead of building them twice.
  m_bCreated = true;
  if (GetMainWnd() == this) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  }
  // The order matters: the base units are measured from the font set here, and FitToScreen may
  // change them, so the controls are placed only afterwards.
  setFont(TemplateFont());
  QSize baseUnits = DialogBaseUnits(font());
  setFixedSize(FitToScreen(&baseUnits));
  for (const ControlTemplate& control : m_template.aControls) {
    QWidget* pWidget = CreateControl(control, this);
    // The decimal id as the object name is what GetDlgItem searches for.
    pWidget->setObjectName(QString::number(control.nId));
    pWidget->setGeometry(
        DialogUnitsToPixels(baseUnits, control.x, control.y, control.cx, control.cy));
    const int nId = control.nId;
    // Connected before OnInitDialog, so the first copy of members into edits can already run
    // EN_CHANGE handlers.
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
      connect(pButton, &QAbstractButton::clicked, this, [this, nId] { OnCmdMsg(nId, BN_CLICKED); });
    } else if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pWidget)) {
      connect(pEdit, &QPlainTextEdit::textChanged, this, [this, nId] { OnCmdMsg(nId, EN_CHANGE); });
    } else if (auto* pLine = qobject_cast<QLineEdit*>(pWidget)) {
      connect(pLine, &QLineEdit::textChanged, this, [this, nId] { OnCmdMsg(nId, EN_CHANGE); });
    }
    // Kept in step with aControls, since the focus search below uses one index for both.
    m_aControls.push_back(pWidget);
  }
  ChainTabByRows();
  ReadAsWindowWhenMain();
  if (m_template.nStyle & WS_VSCROLL) CreateScrollBar();
  // Every message to the dialog or its controls passes PreTranslateMessage first.
  qApp->installEventFilter(this);
  // A false from OnInitDialog leaves the focus where it put it. Otherwise the first tab stop in
  // template order gets it, which need not be the first in the Tab chain.
  if (OnInitDialog()) {
    for (std::size_t i = 0; i < m_aControls.size(); ++i) {
      QWidget* pWidget = m_aControls[i];
      if ((m_template.aControls[i].nStyle & WS_TABSTOP) && pWidget->focusPolicy() != Qt::NoFocus) {
        pWidget->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
}

// A dialog given no owner belongs to the main window. The main window itself is an ordinary
// top-level window: its run blocks nothing else, and ends when it is closed.
int CDialog::DoModal() {
  QWidget* pMainWnd = GetMainWnd();
  if (pMainWnd == this) {
    Create();
    QEventLoop loop;
    // done emits finished, so EndDialog ends this loop; result is then the value it was given.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec();
    return result();
  }
  // Owned for the run only, so that the dialog object may outlive the main window.
  const bool bOwned = !parentWidget() && pMainWnd;
  // The flags are passed again because setParent without them would turn the dialog into a child
  // drawn inside the main window.
  if (bOwned) setParent(pMainWnd, windowFlags());
  int nResult = IDCANCEL;
  if (IModalHook* pHook = ModalHook()) {
    nResult = pHook->RunDialog(*this);
  } else {
    Create();
    nResult = exec();
  }
  // Left owned, the dialog would be deleted along with the main window. A dialog that came with
  // its own parent is not touched.
  if (bOwned) setParent(nullptr, windowFlags());
  return nResult;
}

void CDialog::EndDialog(int nResult) { done(nResult); }

// False means that a length check failed. Nothing is rolled back: texts copied before the failure,
// the one too long included, are already in the members.
bool CDialog::UpdateData(bool bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.Failed();
}

QWidget* CDialog::GetDlgItem(int nId) const {
  // Direct children only, so that widgets inside a control are not searched.
  auto* pWidget = findChild<QWidget*>(QString::number(nId), Qt::FindDirectChildrenOnly);
  if (!pWidget) StopOnControl(this, nId, QStringLiteral("no control has this id"));
  return pWidget;
}

bool CDialog::OnCmdMsg(int nId, int nCode, NMHDR* pNMHDR, LRESULT* pResult) {
  // These name virtual functions, so a derived dialog's override of OnOK or OnCancel runs without
  // an entry in its own table.
  static constexpr MessageMapEntry BASE_MAP[] = {
      {IDOK, BN_CLICKED, &CDialog::OnOK},
      {IDCANCEL, BN_CLICKED, &CDialog::OnCancel},
  };
  // Used when the caller passes no notification or result, so a notification handler can always
  // read the one and write the other.
  NMHDR nmhdr{nullptr, nId, nCode};
  LRESULT lResult = 0;
  // The dialog's table comes first and the first match ends the search, so its own entry for IDOK
  // and BN_CLICKED replaces the call of OnOK.
  for (const std::span<const MessageMapEntry> aMap :
       {GetMessageMap(), std::span<const MessageMapEntry>(BASE_MAP)}) {
    for (const MessageMapEntry& entry : aMap) {
      if (!entry.Matches(nId, nCode)) continue;
      entry.Call(this, nId, pNMHDR ? pNMHDR : &nmhdr, pResult ? pResult : &lResult);
      return true;
    }
  }
  return false;
}

// An override returns a view, so its table must outlive the call, as a static one does.
std::span<const MessageMapEntry> CDialog::GetMessageMap() const { return {}; }

void CDialog::SetTimer(unsigned nIdEvent, int nElapse) {
  // The entry is made on first use. The timer repeats until KillTimer.
  m_mapTimers[nIdEvent].start(nElapse, this);
}

void CDialog::KillTimer(unsigned nIdEvent) {
  // The stopped timer stays in the map for a later SetTimer; an unknown id does nothing.
  if (auto it = m_mapTimers.find(nIdEvent); it != m_mapTimers.end()) it->second.stop();
}

void CDialog::CenterWindow() {
  const QScreen* pScreen = screen();
  if (!pScreen) return;
  QRect frame = frameGeometry();
  // The whole frame is centred, caption included, in the area that panels and taskbars leave free.
  frame.moveCenter(pScreen->availableGeometry().center());
  move(frame.topLeft());
}

bool CDialog::IsForeground() const {
  const QWidget* pModal = QApplication::activeModalWidget();
  return isActiveWindow() && (!pModal || pModal == this) && !QApplication::activePopupWidget();
}

bool CDialog::OnInitDialog() {
  // An override that leaves out this exchange leaves wrappers bound in DoDataExchange unbound.
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  // After a failed check the dialog stays open for the user to correct the text.
  if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnTimer(unsigned) {}

// The brush is returned by reference, here from the widget's palette, so an override must return
// one that lives beyond the call.
const QBrush& CDialog::OnCtlColor(QPainter*, QWidget* pWnd, int nCtlColor) {
  const QPalette& palette = pWnd->palette();
  switch (nCtlColor) {
    case CTLCOLOR_BTN:
      return palette.button();
    case CTLCOLOR_EDIT:
      return palette.base();
    default:
      return palette.window();
  }
}

// An override that does not call this one switches the accelerators off.
bool CDialog::PreTranslateMessage(const Message& msg) { return TranslateAccelerator(msg); }

void CDialog::SetAccelerators(std::span<const Accelerator> aAccelerators) {
  // Only a view is stored; the table must live as long as the dialog uses it.
  m_aAccelerators = aAccelerators;
}

// The click is queued: it may open a modal dialog, whose loop must not run inside the
// application-wide event filter that delivered the key.
bool CDialog::TranslateAccelerator(const Message& msg) {
  if (msg.pEvent->type() != QEvent::KeyPress) return false;
  const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
  // Without the keypad flag, a key on the numeric pad matches the same entry as its twin on the
  // main keys. The other modifiers must match exactly.
  const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
  for (const Accelerator& accelerator : m_aAccelerators) {
    if (accelerator.nKey != pKey->key() || accelerator.modifiers != modifiers) continue;
    // The search goes on, so one key can have different commands in different fields.
    if (accelerator.nFieldId != 0 && msg.pTarget != GetDlgItem(accelerator.nFieldId)) continue;
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(accelerator.nCommandId));
    if (!pButton) {
      StopOnControl(this, accelerator.nCommandId, QStringLiteral("an accelerator needs a button"));
    }
    // A disabled button ignores the click, but the key is still consumed.
    QMetaObject::invokeMethod(pButton, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
  }
  return false;
}

// Qt makes the first auto-default button the default when a dialog is shown; here no key
// has the default look until it is pressed.
void CDialog::setVisible(bool bVisible) {
  // Only the step from hidden to shown makes Qt choose a default button.
  if (!bVisible || isVisible()) {
    QDialog::setVisible(bVisible);
    return;
  }
  QList<QPushButton*> aAutoDefault;
  for (QPushButton* pButton : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (!pButton->autoDefault()) continue;
    aAutoDefault.push_back(pButton);
    pButton->setAutoDefault(false);
  }
  QDialog::setVisible(true);
  // Given back once the window is shown, so that a button can again take the default look on
  // getting the focus.
  for (QPushButton* pButton : aAutoDefault) pButton->setAutoDefault(true);
}

void CDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), OnCtlColor(&painter, this, CTLCOLOR_DLG));
}

void CDialog::timerEvent(QTimerEvent* pEvent) {
  // Qt reports its own timer id, which changes at each start, so the dialog's id is looked up. A
  // stopped timer has id 0 and cannot match.
  for (auto& [nId, timer] : m_mapTimers) {
    if (timer.timerId() == pEvent->timerId()) {
      OnTimer(nId);
      return;
    }
  }
  QDialog::timerEvent(pEvent);
}

// With the caption's OK button, closing the window is OK; otherwise it is Cancel.
void CDialog::closeEvent(QCloseEvent* pEvent) {
  if (m_template.nExStyle & WS_EX_CAPTIONOKBTN) {
    OnOK();
  } else {
    OnCancel();
  }
  // Still visible means that OnOK or OnCancel did not end the dialog, for instance after a failed
  // length check, so the close is refused.
  if (isVisible()) pEvent->ignore();
}

// Qt calls this for Escape, which so takes the same path as the Cancel button. An OnCancel
// override must not call reject, or the two would call each other without end.
void CDialog::reject() { OnCancel(); }

bool CDialog::eventFilter(QObject* pWatched, QEvent* pEvent) {
  const QEvent::Type type = pEvent->type();
  // The filter sees the events of the whole application, so the others are let through before any
  // further work.
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
  auto* pWidget = qobject_cast<QWidget*>(pWatched);
  // Keeps out other windows and objects that are not widgets. A true from PreTranslateMessage
  // below stops the event from reaching its target.
  if (!pWidget || pWidget->window() != this) return false;
  return PreTranslateMessage({pWatched, pEvent});
}
