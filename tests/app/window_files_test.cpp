// The window finds its files at start: the symbols file is read once, a missing one is
// silent, one that is there but cannot be read is told with its reason.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/keypad_dlg.h"
#include "app/qt_bridge.h"
#include "app/symbols_dlg.h"
#include "files/program_files.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "symbols/symbol_table.h"
#include "tests/file_bytes.h"
#include "tests/support/modal_script.h"

namespace {

class WindowFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

  // Starts the window as a program in the temporary directory.
  void Start() {
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
    g_nSymbols = 0;
    m_pDlg = std::make_unique<CKeypadDlg>();
    m_app.m_pMainWnd = m_pDlg.get();
    m_pDlg->Create();
  }
  std::filesystem::path Path(const char* pszName) const {
    return PathOf(m_dir.filePath(QString::fromLatin1(pszName)));
  }
  // Shows the started window, opens the Symbols dialog with its key, and presses Update
  // on the symbol filled in.
  void UpdateInSymbolsDialog(const QString& strName, const QString& strValue) {
    m_pDlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pDlg.get()));
    m_script.OnDialog<CSymbolsDlg>([&](CSymbolsDlg& dlg) {
      static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_EDIT_SYMBOL))->setText(strName);
      static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_EDIT_VALUE))->setText(strValue);
      QTest::mouseClick(dlg.GetDlgItem(IDC_BUTTON_UPDATE), Qt::LeftButton);
      QCoreApplication::processEvents();
      dlg.EndDialog(IDOK);
    });
    QTest::mouseClick(m_pDlg->GetDlgItem(IDC_KEY_SYMBOL), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_script.PendingAnswers(), 0u) << "the dialog did not open";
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

// The table of a symbols file that could not be read is empty, not the file: Update reads
// the file again, says why it cannot, and the file stays as it was. A socket stands in for an
// unreadable file (it cannot be opened), as a file without read permission does not stop
// root.
TEST_F(WindowFilesTest, ASymbolsFileThatCouldNotBeReadIsNotSavedOver) {
  const std::string strSocket = Path("symbols.txt");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(strSocket.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, strSocket.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  Start();
  ASSERT_EQ(m_script.m_aMessages.size(), 1);
  EXPECT_TRUE(m_script.m_aMessages[0].startsWith(QStringLiteral("Cannot read the symbols file ")));
  m_script.m_aMessages.clear();
  UpdateInSymbolsDialog(QStringLiteral("k"), QStringLiteral("1"));
  EXPECT_EQ(m_script.m_aMessages,
            QStringList{QStringLiteral("Failed to update!\nNo such device or address")});
  struct stat st {};
  ASSERT_EQ(::lstat(strSocket.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  ::close(fd);
}

// A symbols file that holds more than the table takes is told at start in one message,
// and the first change keeps the whole file as symbols.txt.bak before saving.
TEST_F(WindowFilesTest, WhatTheTableCannotHoldIsToldAndKeptByTheFirstChange) {
  std::u16string strText;
  for (std::uint32_t i = 0; i <= MAX_SYMBOLS; ++i) strText += u"s\r\n1\r\n\r\n";
  strText = std::u16string(SYMBOL_FIELD_LEN, u'n') + u"\r\n2\r\n\r\n" + strText;
  const std::string strFile = kMark + Utf16Le(strText);
  WriteBytes(Path("symbols.txt"), strFile);
  Start();
  EXPECT_EQ(m_script.m_aMessages,
            QStringList{QStringLiteral("Not all of the symbols file %1 was loaded: the symbols "
                                       "after the first 1000 and the end of 1 text(s) longer "
                                       "than 79 characters.\nThe first change keeps the whole "
                                       "file as %1.bak.")
                            .arg(m_dir.filePath(QStringLiteral("symbols.txt")))});
  m_script.m_aMessages.clear();
  UpdateInSymbolsDialog(QStringLiteral("s"), QStringLiteral("3"));
  EXPECT_TRUE(m_script.m_aMessages.isEmpty());
  EXPECT_EQ(ReadBytes(Path("symbols.txt.bak")), strFile);
  EXPECT_NE(ReadBytes(Path("symbols.txt")), strFile);
}

// A symbols file in neither UTF-16LE nor UTF-8 is read as Latin-1, its values right, and
// the start says so; the first change keeps the file whole as symbols.txt.bak before it
// writes UTF-16LE.
TEST_F(WindowFilesTest, AGuessedCodingIsToldAndKeptByTheFirstChange) {
  const std::string strFile = "g\r\n9.81\r\nErdbeschleunigung in m/s\xB2\r\n";
  WriteBytes(Path("symbols.txt"), strFile);
  Start();
  EXPECT_EQ(m_script.m_aMessages,
            QStringList{QStringLiteral("The coding of the symbols file %1 could not be told for "
                                       "sure: it was read as Latin-1.\nThe first change keeps "
                                       "the whole file as %1.bak.")
                            .arg(m_dir.filePath(QStringLiteral("symbols.txt")))});
  m_script.m_aMessages.clear();
  ASSERT_EQ(g_nSymbols, 1u);
  EXPECT_EQ(FieldText(g_aSymbols[0].szValue), u"9.81");
  EXPECT_EQ(FieldText(g_aSymbols[0].szDescription), u"Erdbeschleunigung in m/s\u00B2");
  UpdateInSymbolsDialog(QStringLiteral("h"), QStringLiteral("2"));
  EXPECT_TRUE(m_script.m_aMessages.isEmpty());
  EXPECT_EQ(ReadBytes(Path("symbols.txt.bak")), strFile);
  EXPECT_EQ(ReadBytes(Path("symbols.txt")),
            kMark + Utf16Le(u"g\r\n9.81\r\nErdbeschleunigung in m/s\u00B2\r\nh\r\n2\r\n\r\n"));
}

}  // namespace
