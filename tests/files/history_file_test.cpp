// The history file: its lines, damage that costs only the damaged entries, the cap, the
// privacy of the files, and a write that fails.
#include "files/history_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;

class HistoryFileTest : public ScratchDirTest {
 protected:
  fs::path Dir() const { return m_dir / "state" / "tallo"; }
  fs::path HistoryPath() const { return Dir() / "history"; }
  // A history file of these bytes, its directory made as a first write would.
  void WriteHistory(const std::string& strBytes) {
    fs::create_directories(Dir());
    WriteBytes(HistoryPath(), strBytes);
  }
  std::vector<HistoryEntry> LoadEntries() {
    CHistoryFile file(Dir(), nullptr);
    return file.Load().aEntries;
  }
};

std::string Utf8(std::u16string_view text) {
  std::string str;
  for (const char16_t c : text) str += c < 0x80 ? static_cast<char>(c) : '?';
  return str;
}

}  // namespace

void PrintTo(const HistoryEntry& entry, std::ostream* pStream) {
  *pStream << '{' << Utf8(entry.strExpression) << " | " << Utf8(entry.strResult) << '}';
}

namespace {

HistoryEntry Entry(std::u16string_view expression, std::u16string_view result) {
  return {std::u16string(expression), std::u16string(result)};
}

std::vector<std::string> EntryNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t LineCount(const std::string& strBytes) {
  return static_cast<std::size_t>(std::count(strBytes.begin(), strBytes.end(), '\n'));
}

TEST_F(HistoryFileTest, EveryTextSurvivesTheRoundTrip) {
  const std::vector<HistoryEntry> aEntries = {
      Entry(u"2+3*4", u"14"),
      Entry(u"1+\n2", u"3"),
      Entry(u"\t(1)\r\n\t*2\n", u"2"),
      Entry(u"a\\nb\\", u"Error"),  // backslashes that look like escapes
      Entry(u"\uFEFF1+1", u"2"),    // what a reader of UTF-8 would take for a mark
      Entry(std::u16string(u"1\0+1", 4), u"Error"),
      Entry(u"\u00e9+\u20ac+\U0001F600", u"Error"),
      Entry(u"10^400", u"Overflow"),
  };
  for (const HistoryEntry& entry : aEntries) {
    const std::string strLine = HistoryLine(entry);
    ASSERT_FALSE(strLine.empty());
    EXPECT_EQ(std::count(strLine.begin(), strLine.end(), '\t'), 1) << strLine;
    EXPECT_EQ(strLine.find('\n'), strLine.size() - 1) << strLine;
    EXPECT_EQ(ParseHistoryLine(std::string_view(strLine).substr(0, strLine.size() - 1)), entry)
        << strLine;
  }
  EXPECT_EQ(HistoryLine(Entry(u"1+\n\t2\\", u"3")), "1+\\n\\t2\\\\\t3\n");
  EXPECT_EQ(HistoryLine(Entry(u"\xD800+1", u"Error")), "");  // a lone surrogate

  {
    CHistoryFile file(Dir(), nullptr);
    file.Load();
    for (const HistoryEntry& entry : aEntries) file.Append(entry);
  }
  EXPECT_EQ(LoadEntries(), aEntries);
}

TEST_F(HistoryFileTest, DamagedLinesCostOnlyThemselves) {
  const std::string strDamaged[] = {
      std::string("\x00\xFF\xFE\x01junk\t\x7F", 10),            // binary junk
      "1+" + std::string(MAX_HISTORY_LINE_BYTES, '1') + "\t2",  // too long
      "1\\q+1\t2",                                              // an unknown escape
      "1+1\t2\\",                                               // an escape cut short
      "\xC0\xAF+1\t2",                                          // an overlong form
      "\xED\xA0\x80+1\t2",                                      // a surrogate in UTF-8
      "1+\xE2\x82\t2",                                          // a sequence cut short
      "1\t2\t3",                                                // two tabs
      "1+1",                                                    // no tab
      "\t5",                                                    // no expression
      "5\t",                                                    // no result
      "",                                                       // an empty line
  };
  std::string strFile = "1+1\t2\n";
  for (const std::string& strLine : strDamaged) strFile += strLine + "\n2*3\t6\n";
  strFile += "9/3\t3";  // a line that a crash cut short
  WriteHistory(strFile);

  std::vector<HistoryEntry> aExpected = {Entry(u"1+1", u"2")};
  aExpected.insert(aExpected.end(), std::size(strDamaged), Entry(u"2*3", u"6"));
  EXPECT_EQ(LoadEntries(), aExpected);
  // The start rewrote the file with the good lines only.
  std::string strTidy = "1+1\t2\n";
  for (std::size_t i = 0; i < std::size(strDamaged); ++i) strTidy += "2*3\t6\n";
  EXPECT_EQ(ReadBytes(HistoryPath()), strTidy);
}

// Another run's crash may leave a line unfinished while this one appends: the line stays
// damaged rather than read as a shorter result, and the new line stays whole.
TEST_F(HistoryFileTest, AnAppendAfterAnUnfinishedLineKeepsItDamaged) {
  for (const std::string strCut : {"7*1", "7*1\t2"}) {
    WriteHistory("1+1\t2\n" + strCut);
    {
      CHistoryFile file(Dir(), nullptr);
      file.Append(Entry(u"2+2", u"4"));
    }
    EXPECT_EQ(LoadEntries(), (std::vector{Entry(u"1+1", u"2"), Entry(u"2+2", u"4")})) << strCut;
  }
}

TEST_F(HistoryFileTest, KeepsTheNewestThousand) {
  // Longer lines than the reader takes in all, so that only the file's end is read.
  const std::string strPad(500, '0');
  std::string strFile;
  for (int i = 0; i < 2500; ++i)
    strFile += strPad + std::to_string(i) + "\t" + std::to_string(i) + "\n";
  ASSERT_GT(strFile.size(), HISTORY_READ_BYTES);
  WriteHistory(strFile);
  const std::vector<HistoryEntry> aEntries = LoadEntries();
  ASSERT_EQ(aEntries.size(), MAX_HISTORY);
  EXPECT_EQ(aEntries.front().strResult, u"1500");
  EXPECT_EQ(aEntries.back().strResult, u"2499");
  EXPECT_EQ(LineCount(ReadBytes(HistoryPath())), MAX_HISTORY);

  // Appends past HISTORY_COMPACT_LINES lines bring the file back to the newest thousand.
  {
    CHistoryFile file(Dir(), nullptr);
    file.Load();
    for (std::size_t i = 0; i <= HISTORY_COMPACT_LINES - MAX_HISTORY; ++i)
      file.Append(Entry(u"1+1", std::u16string(u"n") + char16_t(u'0' + i % 10)));
  }
  const std::string strCompacted = ReadBytes(HistoryPath());
  EXPECT_EQ(LineCount(strCompacted), MAX_HISTORY);
  EXPECT_TRUE(strCompacted.ends_with("1+1\tn0\n"));
}

TEST_F(HistoryFileTest, FilesArePrivateToTheUser) {
  // Even a umask that lets everybody read new files.
  struct CUmask {
    mode_t oldMask = ::umask(0);
    ~CUmask() { ::umask(oldMask); }
  } umask;
  {
    CHistoryFile file(Dir(), nullptr);
    file.Append(Entry(u"1+1", u"2"));
    file.SaveLast(u"3*3");
    file.Flush();
    for (const fs::path& path : {HistoryPath(), Dir() / "last"}) {
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
      EXPECT_EQ(st.st_mode & 07777, 0600u) << path;
    }
    for (const fs::path& dir : {Dir(), Dir().parent_path()}) {
      struct stat st {};
      ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
      EXPECT_EQ(st.st_mode & 07777, 0700u) << dir;
    }
    // A file put back in place (the compaction, Clear) stays private.
    file.Clear();
    file.Flush();
    struct stat st {};
    ASSERT_EQ(::stat(HistoryPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_size, 0);
  }
}

TEST_F(HistoryFileTest, TheLastTextComesBackOnce) {
  {
    CHistoryFile file(Dir(), nullptr);
    file.SaveLast(u"1+\n\t2");
  }
  {
    CHistoryFile file(Dir(), nullptr);
    EXPECT_EQ(file.Load().last, u"1+\n\t2");
  }
  // Taken at start: a run that ends without a close (a crash) leaves none.
  CHistoryFile file(Dir(), nullptr);
  EXPECT_EQ(file.Load().last, std::nullopt);
}

TEST_F(HistoryFileTest, AWriteThatFailsIsToldOnce) {
  // A directory where the file should be: it cannot be read or written.
  fs::create_directories(HistoryPath());
  std::vector<std::error_code> aTold;
  {
    CHistoryFile file(Dir(), [&aTold](std::error_code error) { aTold.push_back(error); });
    EXPECT_TRUE(file.Load().aEntries.empty());
    for (int i = 0; i < 3; ++i) file.Append(Entry(u"1+1", u"2"));
  }
  ASSERT_EQ(aTold.size(), 1u);
  EXPECT_EQ(aTold.front(), std::errc::is_a_directory);

  // A file size limit: the append fails with its reason instead of ending the program.
  fs::remove(HistoryPath());
  ExpectFinishes([this] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    int nTold = 0;
    std::error_code told;
    {
      CHistoryFile file(Dir(), [&](std::error_code error) { ++nTold, told = error; });
      file.Append(Entry(u"12345", u"12345"));
      file.Append(Entry(u"1", u"1"));
    }
    return nTold == 1 && told == std::errc::file_too_large;
  });
}

// A link planted in the place of the history, of "last" or of their directory, or a
// directory that another user owns, is never read or written through; the failure is told.
TEST_F(HistoryFileTest, LinksInItsPlacesAreNotFollowed) {
  const fs::path elsewhere = m_dir / "elsewhere";
  const struct {
    const char* pszName;
    fs::path planted;  // a link to elsewhere, or a directory given to another user
    bool bOtherUser = false;
  } aCases[] = {
      {"history", HistoryPath()},
      {"last", Dir() / "last"},
      {"directory", Dir()},
      {"another user's directory", Dir(), true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.pszName);
    if (c.bOtherUser && ::geteuid() != 0) continue;  // only root can give a directory away
    fs::remove_all(m_dir / "state");
    fs::remove_all(elsewhere);
    fs::create_directories(Dir().parent_path());
    if (c.planted != Dir()) fs::create_directory(Dir());
    // What the link leads to reads as a history and as a last text.
    fs::create_directory(elsewhere);
    for (const char* pszFile : {"history", "last"}) WriteBytes(elsewhere / pszFile, "1+1\t2\n");
    if (c.bOtherUser) {
      fs::create_directory(Dir());
      ASSERT_EQ(::chown(Dir().c_str(), 65534, 65534), 0);
    } else {
      fs::create_symlink(c.planted == Dir() ? elsewhere : elsewhere / c.planted.filename(),
                         c.planted);
    }
    std::vector<std::error_code> aTold;
    {
      CHistoryFile file(Dir(), [&aTold](std::error_code error) { aTold.push_back(error); });
      const CHistoryFile::Start start = file.Load();
      EXPECT_TRUE(start.aEntries.empty());
      EXPECT_EQ(start.last, std::nullopt);
      file.Append(Entry(u"3+3", u"6"));
      file.SaveLast(u"4*4");
    }
    ASSERT_EQ(aTold.size(), 1u);
    EXPECT_EQ(aTold.front(), c.bOtherUser ? std::errc::operation_not_permitted
                                          : std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(ReadBytes(elsewhere / "history"), "1+1\t2\n");
    EXPECT_EQ(ReadBytes(elsewhere / "last"), "1+1\t2\n");
    EXPECT_TRUE(fs::is_symlink(c.planted) || c.bOtherUser);
  }
}

// A last text that cannot be written whole (a full disk) leaves no "last" behind, so the next
// start takes the newest entry of the history, as after a crash.
TEST_F(HistoryFileTest, ALastTextThatCannotBeWrittenLeavesNone) {
  {
    CHistoryFile file(Dir(), nullptr);
    file.Append(Entry(u"1+1", u"2"));
    file.SaveLast(u"old");
  }
  ExpectFinishes([this] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{2, 2};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    std::error_code told;
    {
      CHistoryFile file(Dir(), [&told](std::error_code error) { told = error; });
      if (file.Load().last != u"old") return false;
      file.SaveLast(u"12345");
    }
    return told == std::errc::file_too_large;
  });
  EXPECT_EQ(EntryNames(Dir()), std::vector<std::string>{"history"});
  CHistoryFile file(Dir(), nullptr);
  const CHistoryFile::Start start = file.Load();
  EXPECT_EQ(start.last, std::nullopt);
  EXPECT_EQ(start.aEntries, std::vector<HistoryEntry>{Entry(u"1+1", u"2")});
}

// A FIFO or a device in the file's place is not read at all: the start never waits.
TEST_F(HistoryFileTest, AFifoInItsPlaceIsNotWaitedFor) {
  fs::create_directories(Dir());
  ASSERT_EQ(::mkfifo(HistoryPath().c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((Dir() / "last").c_str(), 0600), 0);
  ExpectFinishes([this] {
    CHistoryFile file(Dir(), nullptr);
    const CHistoryFile::Start start = file.Load();
    return start.aEntries.empty() && !start.last;
  });
}

}  // namespace
