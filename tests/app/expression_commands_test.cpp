// "Save" and "Load" through the real window, with the file dialog answered by a script.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include <QFileDialog>

#include "platform/file_dialog.h"
#include "tests/app/keypad_fixture.h"
#include "tests/file_bytes.h"

namespace {

namespace fs = std::filesystem;

constexpr int SAVE_FLAG = 23;
constexpr int LOAD_FLAG = 24;

class ExpressionCommandsTest : public KeypadTest {
 protected:
  fs::path FilePath(const char* pszName) const {
    return PathOf(m_dir.filePath(QString::fromLatin1(pszName)));
  }
  void Type(const QString& strText) {
    QTest::keyClicks(Field(), strText);
    QCoreApplication::processEvents();
  }
  // Taps the key with the file dialog answered by path (empty: cancelled).
  void TapWithFile(int nId, const fs::path& path) {
    if (path.empty())
      m_script.CancelFileDialog();
    else
      m_script.AnswerFileDialog(FromPath(path));
    Tap(nId);
    EXPECT_EQ(m_script.PendingAnswers(), 0u) << "the file dialog did not open";
  }
};

TEST_F(ExpressionCommandsTest, SaveWritesTheFieldsTextAndLoadBringsItBack) {
  Type(QStringLiteral("2+3"));
  const fs::path path = FilePath("sum.txt");
  TapWithFile(IDC_KEY_SAVE, path);
  EXPECT_EQ(ReadBytes(path), std::string("\xFF\xFE\x32\0\x2B\0\x33\0", 8));
  ASSERT_EQ(m_script.m_aFileDialogs.size(), 1u);
  EXPECT_FALSE(m_script.m_aFileDialogs[0].bOpen);
  EXPECT_EQ(m_script.m_aFileDialogs[0].strFilter, QStringLiteral("Text Files (*.txt)|*.txt||"));
  EXPECT_EQ(m_dlg.m_abPressed[SAVE_FLAG], 1);
  EXPECT_EQ(GetFocus(), Field());
  EXPECT_TRUE(m_aMessages.isEmpty());

  Tap(IDC_KEY_EQUALS);
  EXPECT_EQ(ResultLine()->text(), "5");
  Tap(IDC_KEY_CLEAR);
  Type(QStringLiteral("9"));
  TapWithFile(IDC_KEY_LOAD, path);
  EXPECT_EQ(Field()->toPlainText(), "2+3");
  EXPECT_EQ(ResultLine()->text(), "");
  EXPECT_TRUE(m_script.m_aFileDialogs[1].bOpen);
  EXPECT_EQ(m_dlg.m_abPressed[LOAD_FLAG], 1);
  EXPECT_EQ(GetFocus(), Field());

  // An empty expression is the mark alone, and loading it empties the field and result.
  Tap(IDC_KEY_EQUALS);
  Tap(IDC_KEY_CLEAR);
  TapWithFile(IDC_KEY_SAVE, FilePath("empty.txt"));
  EXPECT_EQ(ReadBytes(FilePath("empty.txt")), kMark);
  Type(QStringLiteral("1"));
  Tap(IDC_KEY_EQUALS);
  TapWithFile(IDC_KEY_LOAD, FilePath("empty.txt"));
  EXPECT_EQ(Field()->toPlainText(), "");
  EXPECT_EQ(ResultLine()->text(), "");
}

// A text the field cannot take is not loaded, and said so: cut, it would be another
// expression; whole, "=" would refuse it and answer anyway. One that just fits loads whole, and
// "=" and Save take it whole.
TEST_F(ExpressionCommandsTest, LoadRefusesATextLongerThanTheFieldAndTakesOneThatFits) {
  const std::u16string strFits = std::u16string(127, u'1') + u"+" + std::u16string(127, u'2');
  ASSERT_EQ(strFits.size(), static_cast<std::size_t>(MAX_EXPRESSION));
  std::u16string strSum = u"2";  // 2+2+...+2, 301 characters
  for (int i = 0; i < 150; ++i) strSum += u"+2";
  for (const std::u16string& strLong : {strFits + u"2", strSum + std::u16string(800, u'9')}) {
    SCOPED_TRACE(strLong.size());
    Tap(IDC_KEY_CLEAR);
    Type(QStringLiteral("7*6"));
    Tap(IDC_KEY_EQUALS);
    m_aMessages.clear();
    WriteBytes(FilePath("long.txt"), kMark + Utf16Le(strLong));
    TapWithFile(IDC_KEY_LOAD, FilePath("long.txt"));
    ASSERT_EQ(m_aMessages.size(), 1);
    EXPECT_EQ(m_aMessages[0],
              "The file is longer than the field takes (255 characters); nothing was loaded.");
    EXPECT_EQ(Field()->toPlainText(), "7*6");
    EXPECT_EQ(ResultLine()->text(), "42");
  }

  m_aMessages.clear();
  WriteBytes(FilePath("fits.txt"), kMark + Utf16Le(strFits));
  TapWithFile(IDC_KEY_LOAD, FilePath("fits.txt"));
  EXPECT_EQ(Field()->toPlainText(), QString::fromStdU16String(strFits));
  Tap(IDC_KEY_EQUALS);
  EXPECT_FALSE(ResultLine()->text().isEmpty());
  TapWithFile(IDC_KEY_SAVE, FilePath("copy.txt"));
  EXPECT_EQ(ReadBytes(FilePath("copy.txt")), kMark + Utf16Le(strFits));
  EXPECT_TRUE(m_aMessages.isEmpty());
}

// What is no expression text, or no file, is refused with the reason, and the field and the
// result stay; a FIFO without a writer is refused at once. A load that takes is an edit of
// the field: Ctrl+Z brings the former text back.
TEST_F(ExpressionCommandsTest, LoadRefusesWhatIsNoTextAndCanBeUndone) {
  Type(QStringLiteral("6*7"));
  Tap(IDC_KEY_EQUALS);
  ASSERT_EQ(::mkfifo(FilePath("fifo.txt").c_str(), 0600), 0);
  WriteBytes(FilePath("zero.txt"), std::string("12+3\0+100", 9));
  const struct {
    const char* pszFile;
    const char* pszReason;
  } cases[] = {
      {"fifo.txt", "Not a regular file"},
      {"zero.txt", "The file holds a zero character, which no expression holds"},
  };
  for (const auto& c : cases) {
    m_aMessages.clear();
    TapWithFile(IDC_KEY_LOAD, FilePath(c.pszFile));
    EXPECT_EQ(m_aMessages, QStringList{QStringLiteral("Cannot read file!\n") + c.pszReason});
    EXPECT_EQ(Field()->toPlainText(), "6*7") << c.pszFile;
    EXPECT_EQ(ResultLine()->text(), "42") << c.pszFile;
  }

  m_aMessages.clear();
  WriteBytes(FilePath("sum.txt"), kMark + Utf16Le(u"2+3"));
  TapWithFile(IDC_KEY_LOAD, FilePath("sum.txt"));
  EXPECT_TRUE(m_aMessages.isEmpty());
  EXPECT_EQ(Field()->toPlainText(), "2+3");
  QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field()->toPlainText(), "6*7");
}

// A file whose coding had to be guessed is loaded and the guess told; Save over it keeps it
// first as ".bak" and says so.
TEST_F(ExpressionCommandsTest, AGuessedCodingIsToldAndKeptBeforeASaveOverIt) {
  const std::string strLatin1 = "2*3 \xB5 4";
  WriteBytes(FilePath("latin1.txt"), strLatin1);
  TapWithFile(IDC_KEY_LOAD, FilePath("latin1.txt"));
  EXPECT_EQ(Field()->toPlainText(), QStringLiteral("2*3 \u00B5 4"));
  const QString strPath = FromPath(FilePath("latin1.txt"));
  EXPECT_EQ(m_aMessages, QStringList{QStringLiteral("The coding of %1 could not be told for sure: "
                                                    "it was read as Latin-1. Saving over it "
                                                    "keeps it first as %1.bak.")
                                         .arg(strPath)});
  m_aMessages.clear();
  TapWithFile(IDC_KEY_SAVE, FilePath("latin1.txt"));
  EXPECT_EQ(m_aMessages, QStringList{QStringLiteral("The former file, whose coding was guessed "
                                                    "at Load, is kept as %1.bak.")
                                         .arg(strPath)});
  EXPECT_EQ(ReadBytes(FilePath("latin1.txt.bak")), strLatin1);
  EXPECT_EQ(ReadBytes(FilePath("latin1.txt")), kMark + Utf16Le(u"2*3 \u00B5 4"));
}

// A loaded text is read as a paste is, and the field says how; the limit is the read text's.
TEST_F(ExpressionCommandsTest, LoadReadsNumbersAsPeopleWriteThem) {
  WriteBytes(FilePath("web.txt"), "1,234.5 \xC3\x97 2 =\n");
  TapWithFile(IDC_KEY_LOAD, FilePath("web.txt"));
  EXPECT_EQ(Field()->toPlainText(), "1234.5 * 2");
  EXPECT_EQ(m_dlg.m_editExpression.GetWidget()->accessibleDescription(), "read as 1234.5 * 2");
  // 422 units that read as 121 are loaded.
  WriteBytes(FilePath("long.txt"), "1" + std::string(120, ',') + std::string(300, ' ') + "=");
  TapWithFile(IDC_KEY_LOAD, FilePath("long.txt"));
  EXPECT_TRUE(m_aMessages.isEmpty());
  EXPECT_EQ(Field()->toPlainText(), "1" + QString(120, u','));
}

// Save's real dialog asks before it replaces a file, and a name without an extension
// gets ".txt", the extension Load's filter shows.
TEST_F(ExpressionCommandsTest, SaveAsksBeforeReplacingAndAddsTheExtension) {
  Type(QStringLiteral("12*12"));
  m_script.OnFileDialog([&](QFileDialog& dlg) {
    EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    dlg.selectFile(FromPath(FilePath("calc1")));
    static_cast<QDialog&>(dlg).accept();  // QFileDialog hides its override
  });
  Tap(IDC_KEY_SAVE);
  EXPECT_EQ(m_script.PendingAnswers(), 0u);
  EXPECT_TRUE(fs::exists(FilePath("calc1.txt")));
  EXPECT_FALSE(fs::exists(FilePath("calc1")));
}

TEST_F(ExpressionCommandsTest, CancelChangesNothing) {
  Type(QStringLiteral("7"));
  Tap(IDC_KEY_EQUALS);
  m_dlg.m_abPressed.fill(0);
  for (const int nId : {IDC_KEY_SAVE, IDC_KEY_LOAD}) {
    TapWithFile(nId, {});
    EXPECT_EQ(Field()->toPlainText(), "7");
    EXPECT_EQ(ResultLine()->text(), "7");
    EXPECT_FALSE(AnyFlagSet());
    EXPECT_TRUE(m_aMessages.isEmpty());
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(FilePath("")), fs::directory_iterator()), 0);
}

TEST_F(ExpressionCommandsTest, FailuresAreToldAndChangeNoFile) {
  Type(QStringLiteral("6*7"));
  Tap(IDC_KEY_EQUALS);
  TapWithFile(IDC_KEY_LOAD, FilePath("missing.txt"));
  EXPECT_EQ(m_aMessages, QStringList{"Cannot read file!\nNo such file or directory"});
  EXPECT_EQ(m_script.m_aMessageIcons.back(), EMessageIcon::Information);
  EXPECT_EQ(Field()->toPlainText(), "6*7");
  EXPECT_EQ(ResultLine()->text(), "42");
  EXPECT_EQ(m_dlg.m_abPressed[LOAD_FLAG], 1);
  EXPECT_EQ(GetFocus(), Field());

  // A failed save says why on a second line.
  m_aMessages.clear();
  fs::create_directory(FilePath("folder.txt"));
  TapWithFile(IDC_KEY_SAVE, FilePath("folder.txt"));
  EXPECT_EQ(m_aMessages, QStringList{"Cannot save file!\nIs a directory"});
  // A save that failed is a warning: the text is not where the user thinks it is.
  EXPECT_EQ(m_script.m_aMessageIcons.back(), EMessageIcon::Warning);
  EXPECT_TRUE(fs::is_directory(FilePath("folder.txt")));
  EXPECT_EQ(m_dlg.m_abPressed[SAVE_FLAG], 1);
  m_aMessages.clear();
  TapWithFile(IDC_KEY_SAVE, FilePath("missing") / "expr.txt");
  EXPECT_EQ(m_aMessages, QStringList{"Cannot save file!\nNo such file or directory"});

  // A FIFO stays a FIFO, and a read-only file keeps its text.
  m_aMessages.clear();
  ASSERT_EQ(::mkfifo(FilePath("fifo.txt").c_str(), 0600), 0);
  TapWithFile(IDC_KEY_SAVE, FilePath("fifo.txt"));
  EXPECT_EQ(m_aMessages, QStringList{"Cannot save file!\nNot a regular file"});
  EXPECT_TRUE(fs::is_fifo(FilePath("fifo.txt")));
  m_aMessages.clear();
  WriteBytes(FilePath("kept.txt"), kMark + Utf16Le(u"1+1"));
  fs::permissions(FilePath("kept.txt"), fs::perms::owner_read | fs::perms::group_read);
  TapWithFile(IDC_KEY_SAVE, FilePath("kept.txt"));
  EXPECT_EQ(m_aMessages, QStringList{"Cannot save file!\nThe file is read-only"});
  EXPECT_EQ(ReadBytes(FilePath("kept.txt")), kMark + Utf16Le(u"1+1"));
}

// A save that fails part-way (the disk full, here a limit on the file size) says so and
// leaves the file it would have replaced as it was.
TEST_F(ExpressionCommandsTest, SaveThatFailsPartWayKeepsTheFormerFile) {
  const fs::path path = FilePath("kept.txt");
  WriteBytes(path, kMark + Utf16Le(u"1+1"));
  Type(QStringLiteral("123456789"));
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{8, previous.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  TapWithFile(IDC_KEY_SAVE, path);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(m_aMessages, QStringList{"Cannot save file!\nFile too large"});
  EXPECT_EQ(ReadBytes(path), kMark + Utf16Le(u"1+1"));
  EXPECT_EQ(std::distance(fs::directory_iterator(FilePath("")), fs::directory_iterator()), 1);
}

}  // namespace
