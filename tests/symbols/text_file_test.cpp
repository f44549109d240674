// Files as the system hands them over: links, left-over temporary files, FIFOs,
// devices and directories where a file was expected.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "symbols/symbol_table.h"
#include "symbols/text_file.h"
#include "symbols_test_support.h"

namespace {

namespace fs = std::filesystem;

const std::vector<Symbol> kTable = {{u"g", u"9.81", u"gravity"}};

void SetAge(const fs::path& path, std::chrono::seconds age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TEST_F(SymbolsFileTest, SaveThroughALinkKeepsTheLinkAndWritesItsTarget) {
  fs::create_directory(m_dir / "real");
  WriteBytes(m_dir / "real" / "data.txt", "old");
  // A chain: symbols.txt -> relative link -> the real file in another directory.
  fs::create_symlink("real/link.txt", m_path);
  fs::create_symlink("data.txt", m_dir / "real" / "link.txt");
  SetTable(kTable);
  ASSERT_TRUE(SaveSymbols(m_path));
  EXPECT_TRUE(fs::is_symlink(m_path));
  EXPECT_TRUE(fs::is_symlink(m_dir / "real" / "link.txt"));
  LoadSymbols(m_dir / "real" / "data.txt");
  EXPECT_EQ(TableSymbols(), kTable);
  // The temporary file went to the target's directory, and is gone.
  EXPECT_EQ(DirectoryEntries().size(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "real"), fs::directory_iterator()), 2);

  // A dangling link gets its target created; a loop of links is refused.
  fs::create_symlink("new.txt", m_dir / "dangling.txt");
  ASSERT_TRUE(SaveSymbols(m_dir / "dangling.txt"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.txt"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dir / "new.txt")));
  fs::create_symlink("loop.txt", m_dir / "loop.txt");
  EXPECT_FALSE(SaveSymbols(m_dir / "loop.txt"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "loop.txt"));
}

TEST_F(SymbolsFileTest, SaveRemovesOnlyOwnTemporaryFilesOlderThanAMinute) {
  struct Entry {
    const char* pszName;
    int nAgeSeconds;
    bool bRemoved;
  };
  const Entry entries[] = {
      {".symbols.txt.tallo-abcdefgh", 120, true},  // a killed save of this file
      {".sum.txt.tallo-012345zz", 3600, true},     // of another file in the directory
      {".symbols.txt.tallo-ijklmnop", 5, false},   // a save that may still be running
      {".notes.tallo-abcdefg", 3600, false},       // not one of ours: suffix too short
      {".notes.tallo-abcdefgH", 3600, false},      // nor this: a letter we never use
      {".profile.backup12", 3600, false},
      {"symbols.txt.tallo-abcdefgh", 3600, false},  // not hidden
  };
  for (const Entry& entry : entries) {
    WriteBytes(m_dir / entry.pszName, "x");
    SetAge(m_dir / entry.pszName, std::chrono::seconds(entry.nAgeSeconds));
  }
  fs::create_directory(m_dir / ".old.tallo-abcdefgh");
  SetAge(m_dir / ".old.tallo-abcdefgh", std::chrono::hours(1));

  // A failed save removes nothing.
  fs::create_directory(m_dir / "blocked.txt");
  EXPECT_FALSE(SaveSymbols(m_dir / "blocked.txt"));
  for (const Entry& entry : entries) EXPECT_TRUE(fs::exists(m_dir / entry.pszName));

  SetTable(kTable);
  ASSERT_TRUE(SaveSymbols(m_path));
  for (const Entry& entry : entries)
    EXPECT_EQ(fs::exists(m_dir / entry.pszName), !entry.bRemoved) << entry.pszName;
  EXPECT_TRUE(fs::is_directory(m_dir / ".old.tallo-abcdefgh"));
}

TEST_F(SymbolsFileTest, SaveCreatesMissingDirectoriesForTheUserOnly) {
  const fs::path path = m_dir / "data" / "tallo" / "symbols.txt";
  SetTable(kTable);
  ASSERT_TRUE(SaveSymbols(path));
  EXPECT_EQ(fs::status(m_dir / "data").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(m_dir / "data" / "tallo").permissions() & fs::perms::all,
            fs::perms::owner_all);
  LoadSymbols(path);
  EXPECT_EQ(TableSymbols(), kTable);
}

TEST_F(SymbolsFileTest, LoadTellsWhyAFileThatIsThereCannotBeRead) {
  SetTable(kTable);
  std::error_code error = LoadSymbols(m_dir / "missing.txt");
  EXPECT_TRUE(IsMissingFile(error)) << error.message();
  EXPECT_EQ(g_nSymbols, 0u);
  WriteBytes(m_dir / "plain", "x");
  EXPECT_TRUE(IsMissingFile(LoadSymbols(m_dir / "plain" / "symbols.txt")));

  SetTable(kTable);
  error = LoadSymbols(m_dir);
  EXPECT_EQ(error, std::errc::is_a_directory);
  EXPECT_FALSE(IsMissingFile(error));
  EXPECT_EQ(error.message(), "Is a directory");
  EXPECT_EQ(g_nSymbols, 0u);
}

// Runs load in a child that is killed when it does not finish within a few seconds, so
// that a load that hangs fails the test instead of stopping the run.
template <typename Load>
void ExpectFinishes(Load load) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(5);
    ::_exit(load() ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  ASSERT_TRUE(WIFEXITED(nStatus)) << "the load hung";
  EXPECT_EQ(WEXITSTATUS(nStatus), 0);
}

TEST_F(SymbolsFileTest, LoadOfAFifoOrADeviceNeverWaitsForever) {
  ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
  // Without a writer: an empty table at once.
  ExpectFinishes([this] { return !LoadSymbols(m_path) && g_nSymbols == 0; });

  // A pipe whose writer is there (as for --symbols <(command)): what it writes, however
  // late, up to the writer's end.
  SetTable(kTable);
  ASSERT_TRUE(SaveSymbols(m_dir / "source.txt"));
  const std::string strBytes = ReadBytes(m_dir / "source.txt");
  int aPipe[2];
  ASSERT_EQ(::pipe(aPipe), 0);
  std::thread writer([&aPipe, &strBytes] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(::write(aPipe[1], strBytes.data(), strBytes.size()),
              static_cast<ssize_t>(strBytes.size()));
    ::close(aPipe[1]);
  });
  g_nSymbols = 0;
  EXPECT_FALSE(LoadSymbols("/proc/self/fd/" + std::to_string(aPipe[0])));
  writer.join();
  ::close(aPipe[0]);
  EXPECT_EQ(TableSymbols(), kTable);

  ExpectFinishes([] { return !LoadSymbols("/dev/null") && g_nSymbols == 0; });
  // An endless device is read up to what the table can take.
  ExpectFinishes([] { return !LoadSymbols("/dev/zero") && g_nSymbols == MAX_SYMBOLS; });
}

}  // namespace
