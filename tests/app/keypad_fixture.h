// A calculator window shown on the offscreen platform, with helpers that tap keys and
// read the field; modal interactions are scripted, and the program lives in a temporary
// directory, so that no test reads or writes the files beside the built programs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/program_files.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "symbols/symbol_table.h"
#include "tests/support/modal_script.h"
#include "tests/support/shown_text.h"

// Texts in failure messages as text, not as arrays of units.
inline void PrintTo(const QString& str, std::ostream* pStream) { *pStream << str.toStdString(); }

class KeypadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // The history and the last expression live in a directory of the test's own.
    ASSERT_TRUE(m_stateDir.isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_stateDir.path()));
    m_app.m_pMainWnd = &m_dlg;
    m_dlg.Create();
    g_nSymbols = 0;
    m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
  }

  QPushButton* Key(int nId) { return static_cast<QPushButton*>(m_dlg.GetDlgItem(nId)); }
  CButton& Wrapper(int nId) {
    for (const KeypadKey& key : CKeypadDlg::KEYPAD) {
      if (key.nId == nId) return m_dlg.KeyButton(key);
    }
    ADD_FAILURE() << "no key has the id " << nId;
    return m_dlg.m_aKeys.front();
  }
  QPlainTextEdit* Field() { return static_cast<QPlainTextEdit*>(m_dlg.GetDlgItem(IDC_EXPRESSION)); }
  QLabel* ResultLine() { return static_cast<QLabel*>(m_dlg.GetDlgItem(IDC_RESULT)); }

  // A tap: press and release on the key, then let the field take the posted characters.
  void Tap(int nId) {
    QTest::mouseClick(Key(nId), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  void SetField(const QString& strText, int nStart, int nEnd) {
    Field()->setPlainText(strText);
    m_dlg.m_editExpression.SetSel(nStart, nEnd);
  }
  std::pair<int, int> Selection() {
    int nStart = 0;
    int nEnd = 0;
    m_dlg.m_editExpression.GetSel(nStart, nEnd);
    return {nStart, nEnd};
  }
  // The settings file the windows read at start and write as they change.
  static QString SettingsFile() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/tallo/tallo.ini");
  }
  static QString Setting(const char* pszKey) {
    return QSettings(SettingsFile(), QSettings::IniFormat).value(pszKey).toString();
  }
  static void SetSetting(const char* pszKey, const QString& strValue) {
    QSettings(SettingsFile(), QSettings::IniFormat).setValue(pszKey, strValue);
  }
  // A second window, started as after a restart, reading what the first one kept.
  CKeypadDlg& Restart() {
    m_dlg.close();
    m_pRestarted = std::make_unique<CKeypadDlg>();
    m_app.m_pMainWnd = m_pRestarted.get();
    m_pRestarted->Create();
    m_pRestarted->show();
    return *m_pRestarted;
  }
  bool AnyFlagSet() const {
    return std::any_of(m_dlg.m_abPressed.begin(), m_dlg.m_abPressed.end(),
                       [](std::uint8_t b) { return b != 0; });
  }

  QTemporaryDir m_dir;
  QTemporaryDir m_stateDir;
  CScopedProgramFile m_programFile{PathOf(m_dir.filePath(QStringLiteral("tallo")))};
  CModalScript m_script;
  CWinApp m_app;
  CKeypadDlg m_dlg;
  std::unique_ptr<CKeypadDlg> m_pRestarted;
  QStringList& m_aMessages = m_script.m_aMessages;
};
