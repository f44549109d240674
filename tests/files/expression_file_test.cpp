// Expression files and the help file byte for byte: what is written, what any file
// reads as, and a save that fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "files/expression_file.h"
#include "files/help_file.h"
#include "files/text_file.h"
#include "files_test_support.h"

namespace {

namespace fs = std::filesystem;

using ExpressionFileTest = ScratchDirTest;

// Each case is saved, compared as raw bytes, then loaded back, so the writer is checked apart from
// the reader. The cases share one path, so the second and third save each replace a file that is
// already there.
TEST_F(ExpressionFileTest, SaveWritesTheMarkAndTheTextOnly) {
  const fs::path path = m_dir / "expr.txt";
  const struct {
    std::u16string strText;
    // The middle case spells its bytes out instead of calling Utf16Le, so the byte order does not
    // rest on the helper. Its length of 8 must be given: built from the bare literal, the string
    // would end at the first zero byte, after FF FE 32.
    std::string strBytes;
  } cases[] = {
      {u"", kMark},
      {u"2+3", std::string("\xFF\xFE\x32\0\x2B\0\x33\0", 8)},
      {u"1+\r\n2\u03C0%s", kMark + Utf16Le(u"1+\r\n2\u03C0%s")},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Succeeds(SaveExpressionFile(path, c.strText)));
    EXPECT_EQ(ReadBytes(path), c.strBytes);
    FileText loaded;
    ASSERT_TRUE(Succeeds(LoadExpressionFile(path, loaded)));
    EXPECT_EQ(loaded.strText, c.strText);
    EXPECT_EQ(loaded.coding, FileCoding::Utf16Le);
  }
  // One entry after three saves: neither a temporary file nor a ".bak" stays beside the result.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Each reading of files/file_coding.h, with the limit of 1024 units: the bytes are never
// taken apart from the coding they show, and nothing is skipped that is not a mark.
TEST_F(ExpressionFileTest, LoadReadsEachCodingAsItsText) {
  const std::u16string strLong(EXPRESSION_FILE_MAX_UNITS, u'7');
  std::string strEuros;  // "a", then three-byte sequences beyond what the reader reads
  // With the "a" this makes 3301 bytes for 1101 units, of which "a" and 1023 euro signs are
  // expected. The leading "a" shifts the sequences, so a read that stops at a multiple of three
  // bytes ends inside one.
  for (int i = 0; i < 1100; ++i) strEuros += "\xE2\x82\xAC";
  // Several cases would fit a second coding. "12+3" in UTF-16LE without a mark is also valid UTF-8
  // with zero bytes in it, and 32 B2 could be the single unit B232, yet must stay two Latin-1
  // characters. After a mark, a last odd byte counts as a unit whose high byte is zero, so 34 00
  // 35 reads as "45".
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
    FileCoding coding;
  } cases[] = {
      {"empty file", "", u"", FileCoding::Utf8},
      {"mark only", kMark, u"", FileCoding::Utf16Le},
      {"odd last byte is a low byte", kMark + Utf16Le(u"4") + "5", u"45", FileCoding::Utf16Le},
      {"exactly 1024 units", kMark + Utf16Le(strLong), strLong, FileCoding::Utf16Le},
      {"beyond 1024 units ignored", kMark + Utf16Le(strLong + u"88"), strLong, FileCoding::Utf16Le},
      {"odd byte beyond the limit ignored", kMark + Utf16Le(strLong) + "8", strLong,
       FileCoding::Utf16Le},
      {"UTF-8", "12*12", u"12*12", FileCoding::Utf8},
      {"UTF-8 with its mark EF BB BF", "\xEF\xBB\xBF\xCF\x80*2+\xF0\x9D\x93\x90",
       u"\u03C0*2+\U0001D4D0", FileCoding::Utf8},
      {"UTF-8, a line end kept", "1+1\n", u"1+1\n", FileCoding::Utf8},
      {"UTF-8 beyond 1024 units ignored, a sequence cut by the read dropped", "a" + strEuros,
       u"a" + std::u16string(EXPRESSION_FILE_MAX_UNITS - 1, u'\u20AC'), FileCoding::Utf8},
      {"UTF-16LE without its mark: no unit lost", Utf16Le(u"12+3"), u"12+3",
       FileCoding::Utf16LeNoMark},
      {"Latin-1: no two bytes taken for one unit", "\xC3(2+", u"\u00C3(2+", FileCoding::Latin1},
      {"Latin-1, an even count", "2\xB2", u"2\u00B2", FileCoding::Latin1},
  };
  const fs::path path = m_dir / "expr.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    FileText loaded;
    ASSERT_TRUE(Succeeds(LoadExpressionFile(path, loaded))) << c.pszWhat;
    EXPECT_EQ(loaded.strText, c.strText) << c.pszWhat;
    EXPECT_EQ(loaded.coding, c.coding) << c.pszWhat;
  }
}

// A zero character or half of a surrogate pair is no expression: refused, and what the
// caller held stays as it was.
TEST_F(ExpressionFileTest, LoadRefusesAZeroOrALoneSurrogate) {
  // One zero for each of the four codings, since the refusal must not depend on how the text was
  // decoded. The explicit lengths keep the literals from ending at their zero. The last case ends
  // in 3D D8, the high surrogate D83D with no low one after it.
  const struct {
    const char* pszWhat;
    std::string strBytes;
    ExpressionFileRefusal refusal;
  } cases[] = {
      {"UTF-8 with a zero byte", std::string("12+3\0+100", 9), ExpressionFileRefusal::HoldsZero},
      {"UTF-16LE with a zero unit", kMark + Utf16Le(std::u16string(u"1+1\0+9", 6)),
       ExpressionFileRefusal::HoldsZero},
      {"UTF-16LE without its mark, a zero unit", Utf16Le(std::u16string(u"1+1\0+9", 6)),
       ExpressionFileRefusal::HoldsZero},
      {"Latin-1 with a zero byte", std::string("\xE9\0\xE9", 3), ExpressionFileRefusal::HoldsZero},
      {"a lone high surrogate", kMark + Utf16Le(u"1+") + "\x3D\xD8",
       ExpressionFileRefusal::LoneSurrogate},
  };
  const fs::path path = m_dir / "expr.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    // Filled beforehand, so that a load which clears or partly fills its output before refusing is
    // noticed.
    FileText loaded{u"kept", FileCoding::Utf8};
    EXPECT_EQ(LoadExpressionFile(path, loaded), c.refusal) << c.pszWhat;
    EXPECT_EQ(loaded.strText, u"kept") << c.pszWhat;
  }
}

// A FIFO without a writer is refused at once, unread, as a device is: a load never waits.
TEST_F(ExpressionFileTest, LoadRefusesWhatIsNotARegularFile) {
  const fs::path fifo = m_dir / "fifo.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Each path would go wrong in its own way if it were read: opening a FIFO for reading normally
  // blocks until a writer comes, /dev/zero never ends, and /dev/null would pass as an empty
  // expression.
  for (const fs::path& path : {fifo, fs::path("/dev/zero"), fs::path("/dev/null")}) {
    FileText loaded{u"kept", FileCoding::Utf8};
    EXPECT_EQ(LoadExpressionFile(path, loaded), FileRefusal::NotRegularFile) << path;
    EXPECT_EQ(loaded.strText, u"kept") << path;
  }
}

// A file read by a guess is kept whole as ".bak" before a save replaces it; a file read
// exactly, or another file, is replaced without one.
TEST_F(ExpressionFileTest, SaveOverAGuessedFileKeepsItFirst) {
  const fs::path guessed = m_dir / "latin1.txt";
  // B2 is a continuation byte with no lead before it, so this is no UTF-8, and five bytes are no
  // whole number of UTF-16 units; Latin-1 is what remains.
  const std::string strLatin1 = "2*\xB2+1";
  WriteBytes(guessed, strLatin1);
  FileText loaded;
  ASSERT_TRUE(Succeeds(LoadExpressionFile(guessed, loaded)));
  ASSERT_EQ(loaded.coding, FileCoding::Latin1);
  bool bBackedUp = false;
  ASSERT_TRUE(Succeeds(SaveExpressionFile(m_dir / "other.txt", u"1", &bBackedUp)));
  EXPECT_FALSE(bBackedUp);
  // The coding is not passed on by the caller: the save gets the path, the text and the flag, and
  // must still find that this file needs a copy.
  ASSERT_TRUE(Succeeds(SaveExpressionFile(guessed, loaded.strText, &bBackedUp)));
  EXPECT_TRUE(bBackedUp);
  EXPECT_EQ(ReadBytes(m_dir / "latin1.txt.bak"), strLatin1);
  EXPECT_EQ(ReadBytes(guessed), kMark + Utf16Le(u"2*\u00B2+1"));
  // Once kept, and now in Tallo's own coding, the next save needs no copy.
  ASSERT_TRUE(Succeeds(SaveExpressionFile(guessed, u"3", &bBackedUp)));
  // The flag was true from the save before, so this also checks that a save without a copy sets it
  // back to false.
  EXPECT_FALSE(bBackedUp);
  EXPECT_EQ(ReadBytes(m_dir / "latin1.txt.bak"), strLatin1);

  // UTF-8 counts as read exactly, so no copy is made even though the save turns the file into
  // UTF-16LE.
  const fs::path exact = m_dir / "utf8.txt";
  WriteBytes(exact, "4+4");
  ASSERT_TRUE(Succeeds(LoadExpressionFile(exact, loaded)));
  ASSERT_TRUE(Succeeds(SaveExpressionFile(exact, loaded.strText, &bBackedUp)));
  EXPECT_FALSE(bBackedUp);
  EXPECT_FALSE(fs::exists(m_dir / "utf8.txt.bak"));
}

// Each error must be the system's own reason, and a failed call must change nothing: the loaded
// text stays, the directory given as a target stays a directory, and a missing parent directory is
// not created.
TEST_F(ExpressionFileTest, FilesThatCannotBeUsedAreReported) {
  FileText loaded{u"kept", FileCoding::Utf8};
  EXPECT_EQ(LoadExpressionFile(m_dir / "missing.txt", loaded),
            std::errc::no_such_file_or_directory);
  EXPECT_EQ(LoadExpressionFile(m_dir, loaded), std::errc::is_a_directory);
  EXPECT_EQ(loaded.strText, u"kept");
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
  // The limit is set in a child because it holds for the whole process and would hit later tests
  // too. SIGXFSZ would by default end the child; ignored, it lets the write fail with an error
  // that the save can report.
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    // The new text needs 16 bytes, 2 for the mark and 14 for seven units, so a limit of 5 stops it
    // after the mark and one and a half units.
    const rlimit limit{5, 5};
    // Exit code 2 keeps a limit that could not be set apart from the save's own outcome, 1 for
    // failed and 0 for succeeded. _exit leaves at once, without the exit handlers and buffered
    // output inherited from the parent.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    ::_exit(SaveExpressionFile(path, u"1+2+3+4") ? 1 : 0);
  }
  ASSERT_GT(pid, 0);
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 1) << "the failed save must report failure";
  EXPECT_EQ(ReadBytes(path), strBefore);
  // The half-written output must be gone as well, not just kept away from the former file.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(ExpressionFileTest, SaveThroughALinkKeepsTheLink) {
  WriteBytes(m_dir / "real.txt", kMark);
  // The target is relative, so it is resolved from the link's own directory. A save that renamed a
  // new file onto the given path would replace the link and leave real.txt with its old bytes.
  fs::create_symlink("real.txt", m_dir / "link.txt");
  ASSERT_TRUE(Succeeds(SaveExpressionFile(m_dir / "link.txt", u"2")));
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.txt"));
  EXPECT_EQ(ReadBytes(m_dir / "real.txt"), kMark + Utf16Le(u"2"));
}

using HelpFileTest = ScratchDirTest;

// Help is read more leniently than an expression: a zero unit ends the text instead of refusing
// the file, and a lone last byte after the mark is dropped instead of becoming a character.
TEST_F(HelpFileTest, ReadTakesAtMost2047UnitsUpToAZeroUnit) {
  const std::u16string strLong(HELP_FILE_MAX_UNITS, u'h');
  const struct {
    const char* pszWhat;
    std::string strBytes;
    std::u16string strText;
    FileCoding coding;
  } cases[] = {
      {"empty file", "", u"", FileCoding::Utf8},
      {"mark only", kMark, u"", FileCoding::Utf16Le},
      {"mark and a lone byte", kMark + "A", u"", FileCoding::Utf16Le},
      {"text", kMark + Utf16Le(u"Keys\r\n%s"), u"Keys\r\n%s", FileCoding::Utf16Le},
      {"no mark: no unit lost", Utf16Le(u"Help"), u"Help", FileCoding::Utf16LeNoMark},
      {"lone last byte dropped", kMark + Utf16Le(u"ab") + "c", u"ab", FileCoding::Utf16Le},
      {"zero unit ends the text", kMark + Utf16Le(std::u16string(u"top\0rest", 8)), u"top",
       FileCoding::Utf16Le},
      {"exactly 2047 units", kMark + Utf16Le(strLong), strLong, FileCoding::Utf16Le},
      {"beyond 2047 units cut", kMark + Utf16Le(strLong + u"xyz"), strLong, FileCoding::Utf16Le},
      {"UTF-8", "\xEF\xBB\xBFKeys \xE2\x86\x92\n", u"Keys \u2192\n", FileCoding::Utf8},
      {"UTF-8 beyond 2047 units cut", std::string(HELP_FILE_MAX_UNITS + 5, 'h'), strLong,
       FileCoding::Utf8},
      {"Latin-1", "Taste \xAB=\xBB\n", u"Taste \u00AB=\u00BB\n", FileCoding::Latin1},
  };
  const fs::path path = m_dir / "help.txt";
  for (const auto& c : cases) {
    WriteBytes(path, c.strBytes);
    // The stale text must be replaced even where the file yields nothing, as with the empty file
    // and the bare mark.
    FileText help{u"stale", FileCoding::Latin1};
    ASSERT_TRUE(Succeeds(ReadHelpFile(path, help))) << c.pszWhat;
    EXPECT_EQ(help.strText, c.strText) << c.pszWhat;
    EXPECT_EQ(help.coding, c.coding) << c.pszWhat;
  }
  FileText help;
  EXPECT_EQ(ReadHelpFile(m_dir / "missing.txt", help), std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadHelpFile(m_dir, help), std::errc::is_a_directory);
}

// Each help that the build puts beside the programs, English and every translation, is read
// whole: the viewer cuts a longer one without a word.
class ShippedHelpTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedHelpTest, FitsTheViewerWhole) {
  const fs::path path = fs::path(TALLO_BUILD_DIR) / "bin" / GetParam();
  FileText help;
  ASSERT_TRUE(Succeeds(ReadHelpFile(path, help)));
  EXPECT_EQ(help.coding, FileCoding::Utf16Le);
  // Two bytes a unit and two for the mark must account for the whole file. At the limit of 2047
  // units that is 4096 bytes; a longer file, or one with a zero unit inside, would give a smaller
  // sum than its size.
  EXPECT_EQ(help.strText.size() * 2 + 2, fs::file_size(path));
}

// The generator replaces the dots because test names may hold only letters, digits and
// underscores: "help.de.txt" becomes "help_de_txt".
INSTANTIATE_TEST_SUITE_P(Languages, ShippedHelpTest,
                         ::testing::Values("help.txt", "help.de.txt", "help.fr.txt", "help.es.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
