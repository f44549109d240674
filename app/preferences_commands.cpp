// The window's settings beyond its keys: the decimal mark and grouped digits, the theme and
// always on top, read at start, changed from the Preferences window, the context menus and
// their shortcuts, and kept as they change. A paste or a Load is read here too, in the
// user's decimal mark.
#include <QKeyEvent>
#include <QLocale>
#include <QToolTip>

#include "app/keypad_dlg.h"
#include "app/preferences_dlg.h"
#include "app/qt_bridge.h"
#include "app/user_settings.h"
#include "evaluator/paste_reading.h"
#include "res/resource_ids.h"

namespace {

// How long the notice of how a paste was read stays by the field.
constexpr int NOTICE_MS = 4000;

}  // namespace

void CKeypadDlg::StartPreferences() {
  m_eDecimalMark = SavedDecimalMark();
  m_bGrouping = SavedGrouping();
  SetTheme(SavedTheme());
  m_bOnTop = SavedOnTop();
  if (m_bOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetDecimalMark(m_eDecimalMark);
  const QString strOnTop = tr("Always on top\tCtrl+Shift+T");
  const QString strPreferences = tr("Preferences\u2026\tCtrl+,");
  m_editExpression.AddMenuCommand(strOnTop, ID_ALWAYS_ON_TOP);
  m_editExpression.CheckMenuCommand(ID_ALWAYS_ON_TOP, m_bOnTop);
  m_editExpression.AddMenuCommand(strPreferences, ID_PREFERENCES);
  m_staticResult.AddMenuCommand(strOnTop, ID_ALWAYS_ON_TOP);
  m_staticResult.CheckMenuCommand(ID_ALWAYS_ON_TOP, m_bOnTop);
  m_staticResult.AddMenuCommand(strPreferences, ID_PREFERENCES);
  m_staticResult.SetCopyFilter([this](const QString& strCopied) { return PlainResult(strCopied); });
  m_editExpression.SetPasteFilter(
      [this](const QString& strPasted) { return ReadPaste(strPasted); });
}

SPreferences CKeypadDlg::Preferences() const {
  return {m_eDecimalMark, m_bGrouping, m_eAngleMode, m_eTheme, m_bOnTop, m_bPanelShown};
}

void CKeypadDlg::ApplyPreferences(const SPreferences& preferences) {
  if (preferences.eDecimalMark != m_eDecimalMark) {
    SetDecimalMark(preferences.eDecimalMark);
    SaveDecimalMark(m_eDecimalMark);
  }
  if (preferences.bGrouping != m_bGrouping) {
    m_bGrouping = preferences.bGrouping;
    SaveGrouping(m_bGrouping);
    ShowResult(m_strEngineResult);
  }
  if (preferences.eAngleMode != m_eAngleMode) {
    m_eAngleMode = preferences.eAngleMode;
    SaveAngleMode(m_eAngleMode);
    ShowAngleMode();
  }
  if (preferences.eTheme != m_eTheme) {
    SetTheme(preferences.eTheme);
    SaveTheme(m_eTheme);
  }
  if (preferences.bOnTop != m_bOnTop) {
    SetOnTop(preferences.bOnTop);
    SaveOnTop(m_bOnTop);
  }
  if (preferences.bPanelShown != m_bPanelShown) {
    ShowPanel(preferences.bPanelShown);
    SavePanelShown(m_bPanelShown);
  }
}

void CKeypadDlg::OnPreferences() {
  if (m_pPreferencesDlg == nullptr) {
    m_pPreferencesDlg = new CPreferencesDlg(
        this, [this](const SPreferences& preferences) { ApplyPreferences(preferences); });
  }
  m_pPreferencesDlg->Show(Preferences());
  m_pPreferencesDlg->show();
  m_pPreferencesDlg->raise();
  m_pPreferencesDlg->activateWindow();
}

void CKeypadDlg::OnAlwaysOnTop() {
  SetOnTop(!m_bOnTop);
  SaveOnTop(m_bOnTop);
}

// Ctrl+, opens the Preferences window and Ctrl+Shift+T turns always on top on or off, as
// their menu entries do.
bool CKeypadDlg::PreferencesKeys(const Message& msg) {
  if (msg.pEvent->type() != QEvent::KeyPress) return false;
  const auto* pKey = static_cast<const QKeyEvent*>(msg.pEvent);
  const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
  if (pKey->key() == Qt::Key_Comma && modifiers == Qt::ControlModifier) {
    OnPreferences();
    return true;
  }
  if (pKey->key() == Qt::Key_T && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    OnAlwaysOnTop();
    return true;
  }
  return false;
}

// A window's flags are set on a hidden window: it is shown again where it was.
void CKeypadDlg::SetOnTop(bool bOnTop) {
  m_bOnTop = bOnTop;
  const bool bShown = isVisible();
  const QPoint ptPlace = pos();
  const Qt::WindowStates states = windowState();
  setWindowFlag(Qt::WindowStaysOnTopHint, bOnTop);
  if (bShown) {
    move(ptPlace);
    setWindowState(states);
    show();
  }
  m_editExpression.CheckMenuCommand(ID_ALWAYS_ON_TOP, bOnTop);
  m_staticResult.CheckMenuCommand(ID_ALWAYS_ON_TOP, bOnTop);
  if (m_pPreferencesDlg) m_pPreferencesDlg->Show(Preferences());
}

// The keys take darker shades of their colours in the dark palette, so that their light
// captions keep their contrast.
void CKeypadDlg::SetTheme(ETheme eTheme) {
  m_eTheme = eTheme;
  m_bDark = IsDark(eTheme);
  ApplyPalette(m_bDark);
  m_aBrushes.fill(QBrush());
  update();
}

// The "." key shows and types the mark; the field keeps what it holds, as "=" reads either.
void CKeypadDlg::SetDecimalMark(EDecimalMark eMark) {
  m_eDecimalMark = eMark;
  KeyButton(IDC_KEY_POINT)
      .SetWindowText(eMark == EDecimalMark::Comma ? QStringLiteral(",") : QStringLiteral("."));
  KeyButton(IDC_KEY_POINT)
      .SetAccessibleName(eMark == EDecimalMark::Comma ? tr("decimal comma") : tr("decimal point"));
  ShowResult(m_strEngineResult);
}

QString CKeypadDlg::ReadPaste(const QString& strPasted) {
  const SPasteReading reading = ReadPastedText(View(strPasted), m_eDecimalMark);
  if (!reading.bChanged) return strPasted;
  const QString strRead = QString::fromStdU16String(reading.strText);
  // Told once the paste is in; one refused for its length leaves the text as it was.
  QMetaObject::invokeMethod(
      this,
      [this, strRead, strBefore = m_editExpression.GetWindowText()] {
        if (m_editExpression.GetWindowText() != strBefore) TellHowRead(strRead);
      },
      Qt::QueuedConnection);
  return strRead;
}

// By the field for a moment, and in its description, which a screen reader reads.
void CKeypadDlg::TellHowRead(const QString& strRead) {
  const QString strNotice = tr("read as %1").arg(strRead);
  QWidget* pField = m_editExpression.GetWidget();
  QToolTip::showText(pField->mapToGlobal(QPoint(0, pField->height())), PlainToolTip(strNotice),
                     pField, {}, NOTICE_MS);
  m_editExpression.SetAccessibleDescription(strNotice);
}
