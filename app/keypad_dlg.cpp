// The main dialog: its controls, the data exchange, initialisation and the way of a click
// to its key's command.
#include "app/keypad_dlg.h"

#include <QStringList>

#include "app/history.h"
#include "app/qt_bridge.h"
#include "app/translations.h"
#include "app/user_settings.h"
#include "platform/data_exchange.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "res/keypad_template.h"
#include "res/resource_ids.h"
#include "symbols/symbol_table.h"

namespace {

// Desktop keys: Return in the field is "=" (Shift+Return still breaks the line), Escape
// clears instead of closing, and the keys that open dialogs have their usual shortcuts. A
// typed "=" is the "=" key too (some keyboards need Shift for it), never part of the text.
constexpr Accelerator ACCELERATORS[] = {
    {Qt::Key_Return, Qt::NoModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Enter, Qt::NoModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Equal, Qt::NoModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Equal, Qt::ShiftModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Escape, Qt::NoModifier, IDC_KEY_CLEAR, 0},
    {Qt::Key_F1, Qt::NoModifier, IDC_KEY_HELP, 0},
    {Qt::Key_S, Qt::ControlModifier, IDC_KEY_SAVE, 0},
    {Qt::Key_O, Qt::ControlModifier, IDC_KEY_LOAD, 0},
    {Qt::Key_D, Qt::ControlModifier, IDC_KEY_SYMBOL, 0},
    {Qt::Key_F, Qt::ControlModifier, IDC_KEY_PANEL, 0},
    {Qt::Key_R, Qt::ControlModifier, IDC_KEY_ANGLE, 0},
};

// What a load did not take exactly, and what the first save does about it.
QString LossMessage(const SymbolsLoss& loss, const TalloFiles& files) {
  const QString strPath = FromPath(files.symbolsLoadPath);
  QStringList aSentences;
  if (!IsExactCoding(loss.coding))
    aSentences << QCoreApplication::translate(
                      "CKeypadDlg",
                      "The coding of the symbols file %1 could not be told for sure: "
                      "it was read as %2.")
                      .arg(strPath, QString::fromLatin1(CodingName(loss.coding)));
  QStringList aLeftOut;
  if (loss.bMoreRecords)
    aLeftOut << QCoreApplication::translate("CKeypadDlg", "the symbols after the first %1")
                    .arg(MAX_SYMBOLS);
  if (loss.nFieldsCut > 0)
    aLeftOut << QCoreApplication::translate("CKeypadDlg",
                                            "the end of %1 text(s) longer than %2 characters")
                    .arg(loss.nFieldsCut)
                    .arg(SYMBOL_FIELD_LEN - 1);
  if (!aLeftOut.isEmpty())
    aSentences << QCoreApplication::translate("CKeypadDlg",
                                              "Not all of the symbols file %1 was loaded: %2.")
                      .arg(strPath,
                           aLeftOut.join(QCoreApplication::translate("CKeypadDlg", " and ")));
  // A save elsewhere (the user's own copy) leaves the file as it is.
  if (files.symbolsPath == files.symbolsLoadPath)
    aSentences << QCoreApplication::translate("CKeypadDlg",
                                              "The first change keeps the whole file as %1.")
                      .arg(FromPath(SymbolsBackupPath(files.symbolsPath)));
  return aSentences.join(u'\n');
}

}  // namespace

CKeypadDlg::CKeypadDlg(QWidget* pParent)
    : CDialog(g_templateKeypad, pParent), m_hIcon(LoadIcon(IDI_TALLO)) {
  SetAccelerators(ACCELERATORS);
}

CKeypadDlg::~CKeypadDlg() = default;

void CKeypadDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  pDX->BindControl(IDC_RESULT, m_staticResult);
  pDX->BindControl(IDC_ANGLE_MODE, m_staticAngle);
  for (const KeypadKey& key : KEYPAD) {
    pDX->BindControl(key.nId, KeyButton(key));
  }
  pDX->BindControl(IDC_EXPRESSION, m_editExpression);
  pDX->ExchangeText(IDC_EXPRESSION, m_strExpression);
  pDX->CheckMaxChars(m_strExpression, MAX_EXPRESSION);
  // The result line holds the program's answer, not the user's text: it is only written, so
  // no length check on it can stop the user. A screen reader reads that text as its name.
  if (!pDX->m_bSaveAndValidate) pDX->ExchangeText(IDC_RESULT, m_strResult);
}

bool CKeypadDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  setWindowIcon(m_hIcon);  // one icon carries both the big and the small image
  CenterWindow();
  // Plain push buttons all: a key that took the default look when focused would keep it.
  for (CButton& button : m_aKeys) button.SetButtonStyle(0, true);
  m_abPressed.fill(0);
  const TalloFiles files = RunningProgramFiles();
  m_strSymbolsPath = FromPath(files.symbolsPath);
  // The help in the user's language where there is one.
  m_strHelpPath = HelpPathForLanguage(FromPath(files.helpPath));
  // A missing symbols file is silent; one that is there but cannot be read is told, and
  // so is one that holds more than the table takes.
  SymbolsLoss loss;
  if (const std::error_code error = LoadUserSymbols(files, &loss)) {
    MessageBox(this,
               tr("Cannot read the symbols file %1: %2.")
                   .arg(FromPath(files.symbolsLoadPath), QString::fromStdString(error.message())));
  } else if (loss.Any()) {
    MessageBox(this, LossMessage(loss, files));
  }
  for (const KeypadKey& key : KEYPAD) {
    KeyButton(key).SetAccessibleName(tr(key.pszAccessibleName));
  }
  m_editExpression.SetAccessibleName(tr("expression"));
  // The menu's Copy takes the field's selection; the result is one entry away, as Ctrl+C
  // with nothing selected copies it.
  m_editExpression.AddMenuCommand(tr("Copy result"), ID_COPY_RESULT);
  m_staticResult.SetAccessibleDescription(tr("result"));
  m_staticResult.AddMenuCommand(tr("Steps\tCtrl+T"), ID_SHOW_STEPS);
  StartHistory();
  m_fontDesigned = font();
  m_sizeBaseUnits = DialogBaseUnits(m_fontDesigned);
  m_sizeDesigned = size();
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  StartPreferences();
  m_eAngleMode = SavedAngleMode();
  ColourAngleLine();
  ShowAngleMode();
  // The window was made with the panel; hiding it narrows the window.
  m_bPanelShown = true;
  ShowPanel(SavedPanelShown());
  KeepPlacement();
  return true;
}

std::span<const MessageMapEntry> CKeypadDlg::GetMessageMap() const { return MESSAGE_MAP; }

CButton& CKeypadDlg::KeyButton(int nId) {
  for (const KeypadKey& key : KEYPAD) {
    if (key.nId == nId) return KeyButton(key);
  }
  qFatal("no key of the keypad has the id %d", nId);
}

void CKeypadDlg::OnKey(int nId) {
  for (const KeypadKey& key : KEYPAD) {
    if (key.nId == nId) {
      (this->*key.pfnCommand)(key);
      return;
    }
  }
}

// Reads the key's style and sends it back without the default-button bit, redrawn.
void CKeypadDlg::ClearDefaultButtonStyle(CButton& key) {
  key.SetButtonStyle(key.GetStyle() & BUTTON_STYLE_MASK & ~BS_DEFPUSHBUTTON, true);
}
