// The main dialog: its controls, the data exchange, initialisation and the command map.
#include "app/keypad_dlg.h"

#include <filesystem>

#include <QFile>

#include "platform/data_exchange.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "res/keypad_template.h"
#include "res/resource_ids.h"
#include "symbols/program_files.h"
#include "symbols/symbol_table.h"
#include "symbols/text_file.h"

namespace {

// Desktop keys: Return in the field is "=" (Shift+Return still breaks the line), Escape
// clears instead of closing, and the keys that open dialogs have their usual shortcuts.
constexpr Accelerator ACCELERATORS[] = {
    {Qt::Key_Return, Qt::NoModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Enter, Qt::NoModifier, IDC_KEY_EQUALS, IDC_EXPRESSION},
    {Qt::Key_Escape, Qt::NoModifier, IDC_KEY_CLEAR, 0},
    {Qt::Key_F1, Qt::NoModifier, IDC_KEY_HELP, 0},
    {Qt::Key_S, Qt::ControlModifier, IDC_KEY_SAVE, 0},
    {Qt::Key_O, Qt::ControlModifier, IDC_KEY_LOAD, 0},
};

QString FromPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

CKeypadDlg::CKeypadDlg(QWidget* pParent)
    : CDialog(g_templateKeypad, pParent), m_hIcon(LoadIcon(IDI_TALLO)) {
  SetAccelerators(ACCELERATORS);
}

CKeypadDlg::~CKeypadDlg() = default;

void CKeypadDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  pDX->BindControl(IDC_RESULT, m_staticResult);
  for (const KeypadKey& key : KEYPAD) {
    pDX->BindControl(key.nId, this->*key.pWrapper);
  }
  pDX->BindControl(IDC_EXPRESSION, m_editExpression);
  pDX->ExchangeText(IDC_EXPRESSION, m_strExpression);
  pDX->CheckMaxChars(m_strExpression, MAX_EXPRESSION);
  pDX->ExchangeText(IDC_RESULT, m_strResult);
  pDX->CheckMaxChars(m_strResult, MAX_RESULT);
}

bool CKeypadDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  setWindowIcon(m_hIcon);  // one icon carries both the big and the small image
  CenterWindow();
  m_button1.SetButtonStyle(0, true);
  m_abPressed.fill(0);
  const TalloFiles files =
      FindTalloFiles(ProgramDirectory(QFile::encodeName(GetModuleFileName()).toStdString()));
  m_strSymbolsPath = FromPath(files.symbolsPath);
  m_strHelpPath = FromPath(files.helpPath);
  // A missing symbols file is silent; one that is there but cannot be read is told.
  const std::error_code error = LoadSymbols(files.symbolsLoadPath);
  if (error && !IsMissingFile(error)) {
    MessageBox(this,
               QStringLiteral("Cannot read the symbols file %1: %2.")
                   .arg(FromPath(files.symbolsLoadPath), QString::fromStdString(error.message())));
  }
  for (const KeypadKey& key : KEYPAD) {
    (this->*key.pWrapper).SetAccessibleName(QString::fromLatin1(key.pszAccessibleName));
  }
  m_editExpression.SetAccessibleName(QStringLiteral("expression"));
  m_staticResult.SetAccessibleName(QStringLiteral("result"));
  return true;
}

// The dialog's wiring. Every key of the keypad goes to its row of the keypad table.
const MessageMapEntry CKeypadDlg::MESSAGE_MAP[] = {
    {IDC_KEY_SAVE, IDC_KEY_EQUALS, BN_CLICKED, &CKeypadDlg::OnKey},
    {IDC_EXPRESSION, EN_CHANGE, &CKeypadDlg::OnChangeExpression},
};

std::span<const MessageMapEntry> CKeypadDlg::GetMessageMap() const { return MESSAGE_MAP; }

void CKeypadDlg::OnKey(int nId) {
  for (const KeypadKey& key : KEYPAD) {
    if (key.nId == nId) {
      (this->*key.pfnCommand)(key);
      return;
    }
  }
}

void CKeypadDlg::OnChangeExpression() {}

// Reads the key's style and sends it back without the default-button bit, redrawn.
void CKeypadDlg::ClearDefaultButtonStyle(CButton& key) {
  key.SetButtonStyle(key.GetStyle() & BUTTON_STYLE_MASK & ~BS_DEFPUSHBUTTON, true);
}
