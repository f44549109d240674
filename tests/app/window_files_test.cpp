// The window finds its files at start: the symbols file is read once, a missing one is
// silent, one that is there but cannot be read is told with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include <QTemporaryDir>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "files/program_files.h"
#include "platform/modal_script.h"
#include "platform/win_app.h"
#include "symbols/symbol_table.h"
#include "tests/file_bytes.h"

namespace {

class WindowFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // Starts the window as a program in the temporary directory.
  void Start() {
    g_nSymbols = 0;
    m_pDlg = std::make_unique<CKeypadDlg>();
    m_app.m_pMainWnd = m_pDlg.get();
    m_pDlg->Create();
  }
  std::filesystem::path Path(const char* pszName) const {
    return PathOf(m_dir.filePath(QString::fromLatin1(pszName)));
  }

  QTemporaryDir m_dir;
  CScopedProgramFile m_programFile{PathOf(m_dir.filePath(QStringLiteral("tallo")))};
  CModalScript m_script;
  CWinApp m_app;
  std::unique_ptr<CKeypadDlg> m_pDlg;
};

TEST_F(WindowFilesTest, FilesBesideAWritableProgramDirectory) {
  WriteBytes(Path("symbols.txt"), kMark + Utf16Le(u"g\r\n9.81\r\n\r\n"));
  Start();
  EXPECT_EQ(m_pDlg->m_strSymbolsPath, m_dir.filePath(QStringLiteral("symbols.txt")));
  EXPECT_EQ(m_pDlg->m_strHelpPath, m_dir.filePath(QStringLiteral("help.txt")));
  ASSERT_EQ(g_nSymbols, 1u);
  EXPECT_EQ(FieldText(g_aSymbols[0].szValue), u"9.81");
  EXPECT_TRUE(m_script.m_aMessages.isEmpty());
}

TEST_F(WindowFilesTest, MissingSymbolsFileOrOneWithoutWriterIsSilent) {
  Start();
  EXPECT_TRUE(m_script.m_aMessages.isEmpty());
  m_pDlg.reset();
  ASSERT_EQ(::mkfifo(Path("symbols.txt").c_str(), 0600), 0);
  Start();
  EXPECT_EQ(g_nSymbols, 0u);
  EXPECT_TRUE(m_script.m_aMessages.isEmpty());
}

TEST_F(WindowFilesTest, UnreadableSymbolsFileIsToldWithItsReason) {
  std::filesystem::create_directory(Path("symbols.txt"));
  Start();
  EXPECT_EQ(m_script.m_aMessages,
            QStringList{QStringLiteral("Cannot read the symbols file %1: Is a directory.")
                            .arg(m_dir.filePath(QStringLiteral("symbols.txt")))});
  EXPECT_EQ(g_nSymbols, 0u);
}

}  // namespace
