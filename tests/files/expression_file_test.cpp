// Expression files and the help file byte for byte: what is written, what any file
// reads as, and a save that fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "files/expression_file.h"
#include "files/help_file.h"
#include "files_test_support.h"

namespace {

namespace fs = std::filesystem;

using ExpressionFileTest = ScratchDirTest;

TEST_F(ExpressionFileTest, SaveWritesTheMarkAndTheTextOnly) {
  const fs::path path = m_dir / "expr.txt";
  const struct {
    std::u16string strText;
    std::string strBytes;
  } cases[] = {
      {u"", kMark},
      {u"2+3", std::string("\xFF\xFE\x32\0\x2B\0\x33\0", 8)},
      {u"1+\r\n2\u03C0%s", kMark + Utf16Le(u"1+\r\n2\u03C0%s")},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Succeeds(SaveExpressionFile(path, c.strText)));
    EXPECT_EQ(ReadBytes(path), c.strBytes);
    std::u16string strLoaded = u"stale";
    ASSERT_TRUE(Succeeds(LoadExpressionFile(path, strLoaded)));
    EXPECT_EQ(strLoaded, c.strText);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(ExpressionFileTest, LoadTakesAtMost1024UnitsUpToAZeroUnit) {
  const std::u16string strLong(EXPRESSION_FILE_MAX_UNITS, u'7');
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
  } cases[] = {
      {"empty file", "", u""},
      {"one byte", "\xFF", u""},
      {"mark only", kMark, u""},
      {"no mark: first unit lost", Utf16Le(u"12+3"), u"2+3"},
      {"mark not looked at", "ab" + Utf16Le(u"9"), u"9"},
      {"bytes that are not UTF-8 read as pairs", "\xC3(2+", u"\u2B32"},
      {"odd last byte is a low byte", kMark + Utf16Le(u"4") + "5", u"45"},
      {"zero unit ends the text", kMark + Utf16Le(std::u16string(u"1+1\0+9", 6)), u"1+1"},
      {"exactly 1024 units", kMark + Utf16Le(strLong), strLong},
      {"beyond 1024 units ignored", kMark + Utf16Le(strLong + u"88"), strLong},
      {"odd byte beyond the limit ignored", kMark + Utf16Le(strLong) + "8", strLong},
  };
  const fs::path path = m_dir / "expr.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    std::u16string strLoaded = u"stale";
    ASSERT_TRUE(Succeeds(LoadExpressionFile(path, strLoaded))) << c.pszWhat;
    EXPECT_EQ(strLoaded, c.strText) << c.pszWhat;
  }
}

// A text editor's file: without the mark FF FE, valid UTF-8 and no zero byte, it is read
// as UTF-8; anything else stays UTF-16LE. The save still writes UTF-16LE.
TEST_F(ExpressionFileTest, LoadReadsUtf8TextAsItsText) {
  std::string strEuros;  // "a", then three-byte sequences beyond what the reader reads
  for (int i = 0; i < 1100; ++i) strEuros += "\xE2\x82\xAC";
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
  } cases[] = {
      {"ASCII", "12*12", u"12*12"},
      {"with the mark EF BB BF",
       "\xEF\xBB\xBF"
       "12*12",
       u"12*12"},
      {"one byte", "7", u"7"},
      {"two- and four-byte sequences", "\xCF\x80*2+\xF0\x9D\x93\x90", u"\u03C0*2+\U0001D4D0"},
      {"a line end kept", "1+1\n", u"1+1\n"},
      {"beyond 1024 units ignored, a sequence cut by the read dropped", "a" + strEuros,
       u"a" + std::u16string(EXPRESSION_FILE_MAX_UNITS - 1, u'\u20AC')},
      {"overlong form: not UTF-8",
       "\xC0\xAF"
       "ab",
       u"\u6261"},
      {"encoded surrogate: not UTF-8",
       "\xED\xA0\x80"
       "ab",
       u"\u6180b"},
      {"sequence cut short at the end: not UTF-8", "ab\xE2\x82", u"\u82E2"},
      {"a zero byte: UTF-16LE",
       std::string("12\0"
                   "3",
                   4),
       u"\u3300"},
      {"the mark FF FE: UTF-16LE", kMark + "12", u"\u3231"},
  };
  const fs::path path = m_dir / "expr.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    std::u16string strLoaded = u"stale";
    ASSERT_TRUE(Succeeds(LoadExpressionFile(path, strLoaded))) << c.pszWhat;
    EXPECT_EQ(strLoaded, c.strText) << c.pszWhat;
  }
}

TEST_F(ExpressionFileTest, FilesThatCannotBeUsedAreReported) {
  std::u16string strText = u"kept";
  EXPECT_EQ(LoadExpressionFile(m_dir / "missing.txt", strText),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(LoadExpressionFile(m_dir, strText), std::errc::is_a_directory);
  EXPECT_EQ(strText, u"kept");
  EXPECT_EQ(SaveExpressionFile(m_dir, u"1"), std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(m_dir));
  WriteBytes(m_dir / "plain", "x");
  EXPECT_EQ(SaveExpressionFile(m_dir / "plain" / "expr.txt", u"1"), std::errc::not_a_directory);
  EXPECT_EQ(SaveExpressionFile(m_dir / "missing" / "expr.txt", u"1"),
            std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

TEST_F(ExpressionFileTest, SaveThatFailsPartWayLeavesTheFormerFile) {
  const fs::path path = m_dir / "expr.txt";
  ASSERT_TRUE(Succeeds(SaveExpressionFile(path, u"6*7")));
  const std::string strBefore = ReadBytes(path);
  // A file-size limit stops the write of the longer text inside it.
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{5, 5};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    ::_exit(SaveExpressionFile(path, u"1+2+3+4") ? 1 : 0);
  }
  ASSERT_GT(pid, 0);
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 1) << "the failed save must report failure";
  EXPECT_EQ(ReadBytes(path), strBefore);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(ExpressionFileTest, SaveThroughALinkKeepsTheLink) {
  WriteBytes(m_dir / "real.txt", kMark);
  fs::create_symlink("real.txt", m_dir / "link.txt");
  ASSERT_TRUE(Succeeds(SaveExpressionFile(m_dir / "link.txt", u"2")));
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.txt"));
  EXPECT_EQ(ReadBytes(m_dir / "real.txt"), kMark + Utf16Le(u"2"));
}

using HelpFileTest = ScratchDirTest;

TEST_F(HelpFileTest, ReadTakesAtMost2047UnitsAfterTheFirstUpToAZeroUnit) {
  const std::u16string strLong(HELP_FILE_MAX_UNITS, u'h');
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
  } cases[] = {
      {"empty file", "", u""},
      {"mark only", kMark, u""},
      {"mark and a lone byte", kMark + "A", u""},
      {"text", kMark + Utf16Le(u"Keys\r\n%s"), u"Keys\r\n%s"},
      {"no mark: first unit lost", Utf16Le(u"Help"), u"elp"},
      {"lone last byte dropped", kMark + Utf16Le(u"ab") + "c", u"ab"},
      {"zero unit ends the text", kMark + Utf16Le(std::u16string(u"top\0rest", 8)), u"top"},
      {"exactly 2047 units", kMark + Utf16Le(strLong), strLong},
      {"beyond 2047 units cut", kMark + Utf16Le(strLong + u"xyz"), strLong},
      {"UTF-8", "\xEF\xBB\xBFKeys \xE2\x86\x92\n", u"Keys \u2192\n"},
      {"UTF-8 beyond 2047 units cut", std::string(HELP_FILE_MAX_UNITS + 5, 'h'), strLong},
  };
  const fs::path path = m_dir / "help.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    std::u16string strText = u"stale";
    ASSERT_TRUE(Succeeds(ReadHelpFile(path, strText))) << c.pszWhat;
    EXPECT_EQ(strText, c.strText) << c.pszWhat;
  }
  std::u16string strText;
  EXPECT_EQ(ReadHelpFile(m_dir / "missing.txt", strText), std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadHelpFile(m_dir, strText), std::errc::is_a_directory);
}

}  // namespace
