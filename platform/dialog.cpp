// The dialog base: layout from a template, modal run, data exchange, routing, timers,
// hooks and the dialog's own scroll bar.
#include "platform/dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

#include "platform/control_widgets.h"
#include "platform/data_exchange.h"
#include "platform/modal_script.h"
#include "platform/win_app.h"

namespace {

QString Text(const char16_t* psz) { return QString::fromUtf16(psz); }

// The point size that "System" fonts are drawn to scale against.
constexpr int SYSTEM_POINTS = 8;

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
      pEdit->setTabChangesFocus(true);
      return pEdit;
    }
    case ControlKind::Static: {
      auto* pStatic = new CStaticWidget(Text(control.pszCaption), control.nStyle, pParent);
      pStatic->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      pStatic->setFocusPolicy(Qt::NoFocus);
      return pStatic;
    }
    case ControlKind::Button:
      return new CButtonWidget(Text(control.pszCaption), control.nStyle, pParent);
    case ControlKind::ListView:
      return new CListViewWidget(control.nId, control.nStyle, pParent);
  }
  return nullptr;
}

// The window's range of positions for the classic state (see SCROLLINFO).
int LastPosition(const SCROLLINFO& info) {
  const int nLast = info.nPage ? info.nMax - static_cast<int>(info.nPage) + 1 : info.nMax;
  return std::max(info.nMin, nLast);
}

}  // namespace

void MessageMapEntry::Call(CDialog* pDlg, int nId, NMHDR* pNMHDR, LRESULT* pResult) const {
  if (m_pfnCommand) {
    (pDlg->*m_pfnCommand)();
  } else if (m_pfnNotify) {
    (pDlg->*m_pfnNotify)(pNMHDR, pResult);
  } else {
    (pDlg->*m_pfnRange)(nId);
  }
}

bool IsLeftButtonDown(const Message& msg) {
  return msg.pEvent->type() == QEvent::MouseButtonPress &&
         static_cast<QMouseEvent*>(msg.pEvent)->button() == Qt::LeftButton;
}

bool IsCharMessage(const Message& msg) {
  return msg.pEvent->type() == QEvent::KeyPress &&
         !static_cast<QKeyEvent*>(msg.pEvent)->text().isEmpty();
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent)
    : QDialog(pParent), m_template(dialogTemplate) {
  setWindowTitle(Text(m_template.pszCaption));
}

CDialog::~CDialog() { qApp->removeEventFilter(this); }

// "System" is the desktop's own dialog font at the size its user chose for 8 points; a
// template asking for more points gets it larger in proportion.
QFont CDialog::TemplateFont() const {
  if (QStringView(m_template.pszFont) != u"System") {
    return QFont(Text(m_template.pszFont), m_template.nPointSize);
  }
  QFont font = QApplication::font(this);
  if (m_template.nPointSize != SYSTEM_POINTS && m_template.nPointSize > 0) {
    font.setPointSizeF(font.pointSizeF() * m_template.nPointSize / SYSTEM_POINTS);
  }
  return font;
}

void CDialog::Create() {
  if (m_bCreated) return;
  m_bCreated = true;
  if (GetMainWnd() == this) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  }
  setFont(TemplateFont());
  const QSize baseUnits = DialogBaseUnits(font());
  setFixedSize(DialogUnitsToPixels(baseUnits, 0, 0, m_template.cx, m_template.cy).size());
  for (const ControlTemplate& control : m_template.aControls) {
    QWidget* pWidget = CreateControl(control, this);
    pWidget->setObjectName(QString::number(control.nId));
    pWidget->setGeometry(
        DialogUnitsToPixels(baseUnits, control.x, control.y, control.cx, control.cy));
    const int nId = control.nId;
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
      connect(pButton, &QAbstractButton::clicked, this, [this, nId] { OnCmdMsg(nId, BN_CLICKED); });
    } else if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pWidget)) {
      connect(pEdit, &QPlainTextEdit::textChanged, this, [this, nId] { OnCmdMsg(nId, EN_CHANGE); });
    } else if (auto* pLine = qobject_cast<QLineEdit*>(pWidget)) {
      connect(pLine, &QLineEdit::textChanged, this, [this, nId] { OnCmdMsg(nId, EN_CHANGE); });
    }
    m_aControls.push_back(pWidget);
  }
  if (m_template.nStyle & WS_VSCROLL) {
    // The classic default state of a window's own bar.
    m_vScrollInfo = {SIF_ALL, 0, 100, 0, 0, 0};
    m_pVScroll = new CScrollBarWidget(this);
    m_pVScroll->setRange(0, LastPosition(m_vScrollInfo));
    m_pVScroll->setGeometry(width() - m_pVScroll->sizeHint().width(), 0,
                            m_pVScroll->sizeHint().width(), height());
  }
  // Every message to the dialog or its controls passes PreTranslateMessage first.
  qApp->installEventFilter(this);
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
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec();
    return result();
  }
  // Owned for the run only, so that the dialog object may outlive the main window.
  const bool bOwned = !parentWidget() && pMainWnd;
  if (bOwned) setParent(pMainWnd, windowFlags());
  int nResult = IDCANCEL;
  if (CModalScript* pScript = CModalScript::Current()) {
    nResult = pScript->RunDialog(*this);
  } else {
    Create();
    nResult = exec();
  }
  if (bOwned) setParent(nullptr, windowFlags());
  return nResult;
}

void CDialog::EndDialog(int nResult) { done(nResult); }

bool CDialog::UpdateData(bool bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.Failed();
}

QWidget* CDialog::GetDlgItem(int nId) const {
  auto* pWidget = findChild<QWidget*>(QString::number(nId), Qt::FindDirectChildrenOnly);
  if (!pWidget) StopOnControl(this, nId, QStringLiteral("no control has this id"));
  return pWidget;
}

bool CDialog::OnCmdMsg(int nId, int nCode, NMHDR* pNMHDR, LRESULT* pResult) {
  static constexpr MessageMapEntry BASE_MAP[] = {
      {IDOK, BN_CLICKED, &CDialog::OnOK},
      {IDCANCEL, BN_CLICKED, &CDialog::OnCancel},
  };
  NMHDR nmhdr{nullptr, nId, nCode};
  LRESULT lResult = 0;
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

std::span<const MessageMapEntry> CDialog::GetMessageMap() const { return {}; }

void CDialog::SetTimer(unsigned nIdEvent, int nElapse) {
  m_mapTimers[nIdEvent].start(nElapse, this);
}

void CDialog::KillTimer(unsigned nIdEvent) {
  if (auto it = m_mapTimers.find(nIdEvent); it != m_mapTimers.end()) it->second.stop();
}

void CDialog::CenterWindow() {
  const QScreen* pScreen = screen();
  if (!pScreen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(pScreen->availableGeometry().center());
  move(frame.topLeft());
}

bool CDialog::IsForeground() const {
  const QWidget* pModal = QApplication::activeModalWidget();
  return isActiveWindow() && (!pModal || pModal == this);
}

bool CDialog::GetScrollInfo(int nBar, SCROLLINFO* pScrollInfo, unsigned nMask) const {
  if (nBar != SB_VERT || !m_pVScroll) return false;
  pScrollInfo->fMask = nMask;
  if (nMask & SIF_RANGE) {
    pScrollInfo->nMin = m_vScrollInfo.nMin;
    pScrollInfo->nMax = m_vScrollInfo.nMax;
  }
  if (nMask & SIF_PAGE) pScrollInfo->nPage = m_vScrollInfo.nPage;
  if (nMask & SIF_POS) pScrollInfo->nPos = m_vScrollInfo.nPos;
  if (nMask & SIF_TRACKPOS) pScrollInfo->nTrackPos = m_vScrollInfo.nTrackPos;
  return true;
}

// The bar is repainted by the toolkit whenever it changes, so bRedraw has nothing to add.
bool CDialog::SetScrollInfo(int nBar, const SCROLLINFO* pScrollInfo, bool /*bRedraw*/) {
  if (nBar != SB_VERT || !m_pVScroll) return false;
  SCROLLINFO& info = m_vScrollInfo;
  if (pScrollInfo->fMask & SIF_RANGE) {
    info.nMin = pScrollInfo->nMin;
    info.nMax = pScrollInfo->nMax;
  }
  if (pScrollInfo->fMask & SIF_PAGE) info.nPage = pScrollInfo->nPage;
  if (pScrollInfo->fMask & SIF_POS) info.nPos = pScrollInfo->nPos;
  info.nPos = std::clamp(info.nPos, info.nMin, LastPosition(info));
  m_pVScroll->setRange(info.nMin, LastPosition(info));
  // Qt's wheel moves a bar at most a page: without a page of its own it still steps a line.
  m_pVScroll->setPageStep(std::max(1, static_cast<int>(info.nPage)));
  m_pVScroll->setValue(info.nPos);
  return true;
}

void CDialog::GetClientRect(CRect* pRect) const {
  const int nBar = m_pVScroll ? m_pVScroll->width() : 0;
  *pRect = {0, 0, width() - nBar, height()};
}

// Without SW_SCROLLCHILDREN there is nothing to move: the dialog draws no pixels of its own.
void CDialog::ScrollWindowEx(int dx, int dy, unsigned nFlags) {
  if (nFlags & SW_SCROLLCHILDREN) {
    for (QWidget* pControl : m_aControls) pControl->move(pControl->pos() + QPoint(dx, dy));
  }
  update();
}

void CDialog::UpdateWindow() { repaint(); }

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnTimer(unsigned) {}

void CDialog::OnVScroll(int, int, CScrollBar*) {}

// The user acted on the bar: the track position follows a drag, the handler decides the rest.
void CDialog::OnScrollBarAction(int nSBCode, int nTrackPos) {
  if (nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION) {
    m_vScrollInfo.nTrackPos = nTrackPos;
    OnVScroll(nSBCode, nTrackPos, nullptr);
  } else {
    OnVScroll(nSBCode, 0, nullptr);
  }
}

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

bool CDialog::PreTranslateMessage(const Message& msg) { return TranslateAccelerator(msg); }

void CDialog::SetAccelerators(std::span<const Accelerator> aAccelerators) {
  m_aAccelerators = aAccelerators;
}

// The click is queued: it may open a modal dialog, whose loop must not run inside the
// application-wide event filter that delivered the key.
bool CDialog::TranslateAccelerator(const Message& msg) {
  if (msg.pEvent->type() != QEvent::KeyPress) return false;
  const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
  const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
  for (const Accelerator& accelerator : m_aAccelerators) {
    if (accelerator.nKey != pKey->key() || accelerator.modifiers != modifiers) continue;
    if (accelerator.nFieldId != 0 && msg.pTarget != GetDlgItem(accelerator.nFieldId)) continue;
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(accelerator.nCommandId));
    if (!pButton) {
      StopOnControl(this, accelerator.nCommandId, QStringLiteral("an accelerator needs a button"));
    }
    QMetaObject::invokeMethod(pButton, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
  }
  return false;
}

// Qt makes the first auto-default button the default when a dialog is shown; here no key
// has the default look until it is pressed.
void CDialog::setVisible(bool bVisible) {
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
  for (QPushButton* pButton : aAutoDefault) pButton->setAutoDefault(true);
}

void CDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), OnCtlColor(&painter, this, CTLCOLOR_DLG));
}

// The wheel over the dialog moves its own bar, as the wheel over the bar does.
void CDialog::wheelEvent(QWheelEvent* pEvent) {
  if (m_pVScroll) {
    QCoreApplication::sendEvent(m_pVScroll, pEvent);
    return;
  }
  QDialog::wheelEvent(pEvent);
}

void CDialog::resizeEvent(QResizeEvent* pEvent) {
  QDialog::resizeEvent(pEvent);
  if (m_pVScroll) {
    const int nWidth = m_pVScroll->sizeHint().width();
    m_pVScroll->setGeometry(width() - nWidth, 0, nWidth, height());
  }
}

void CDialog::timerEvent(QTimerEvent* pEvent) {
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
  if (isVisible()) pEvent->ignore();
}

void CDialog::reject() { OnCancel(); }

bool CDialog::eventFilter(QObject* pWatched, QEvent* pEvent) {
  const QEvent::Type type = pEvent->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
  auto* pWidget = qobject_cast<QWidget*>(pWatched);
  if (!pWidget || pWidget->window() != this) return false;
  return PreTranslateMessage({pWatched, pEvent});
}
