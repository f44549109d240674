// Changes to the symbols file that another program shares: each is made on the file as it
// is on disk at that moment, under the file's lock, so that no program saves over another's.
// The other program is a child process with its own table.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files/file_lock.h"
#include "files/text_file.h"
#include "symbols/symbol_table.h"
#include "symbols/symbols_file_change.h"
#include "symbols_test_support.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;

const Symbol kA = {u"a", u"1", u"first"};
const Symbol kB = {u"b", u"2", u""};
const Symbol kC = {u"c", u"3", u""};

bool Update(const fs::path& path, const Symbol& symbol) {
  return !UpdateSymbolInFile(path, symbol.strName, symbol.strValue, symbol.strDescription);
}

bool Delete(const fs::path& path, std::vector<std::u16string> names) {
  return !DeleteSymbolsInFile(path, names);
}

class SymbolsFileChangeTest : public SymbolsFileTest {
 protected:
  // The file as another program (a new process with its own table) reads it.
  std::vector<Symbol> OnDisk() {
    const std::vector<Symbol> mine = TableSymbols();
    g_nSymbols = 0;
    EXPECT_TRUE(Succeeds(LoadSymbols(m_path)));
    std::vector<Symbol> symbols = TableSymbols();
    SetTable(mine);
    return symbols;
  }
};

// Two windows started on the same file: each change keeps what the other saved meanwhile.
TEST_F(SymbolsFileChangeTest, TwoProgramsKeepEachOthersChanges) {
  LoadSymbols(m_path);  // this program starts with no file
  ExpectFinishes([&] { return Update(m_path, kA); });
  ASSERT_TRUE(Update(m_path, kB));
  EXPECT_EQ(TableSymbols(), (std::vector<Symbol>{kA, kB}));
  EXPECT_EQ(OnDisk(), (std::vector<Symbol>{kA, kB}));

  // The other one, still holding a and b, deletes a and changes b; this one adds c.
  ExpectFinishes([&] { return Delete(m_path, {u"a"}) && Update(m_path, {u"b", u"22", u""}); });
  ASSERT_TRUE(Update(m_path, kC));
  EXPECT_EQ(TableSymbols(), (std::vector<Symbol>{{u"b", u"22", u""}, kC}));
  EXPECT_EQ(OnDisk(), TableSymbols());
}

// A change goes by name: records that moved on disk since the table was read are found.
TEST_F(SymbolsFileChangeTest, ChangesGoByNameWhereRecordsMoved) {
  SetTable({kA, kB, kC});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  ExpectFinishes([&] { return Delete(m_path, {u"a"}); });  // b and c move up one place
  ASSERT_TRUE(Delete(m_path, {u"b"}));
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kC});
  ASSERT_TRUE(Update(m_path, {u"c", u"33", u""}));
  EXPECT_EQ(OnDisk(), (std::vector<Symbol>{{u"c", u"33", u""}}));

  // Every record of the names goes, and a name that is gone already saves nothing.
  SetTable({kA, kB, kA, kC});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  ASSERT_TRUE(Delete(m_path, {u"a", u"c"}));
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kB});
  fs::remove(m_path);
  ASSERT_TRUE(Delete(m_path, {u"a"}));
  EXPECT_FALSE(fs::exists(m_path));
}

// A file that cannot be read refuses the change and leaves the table; a file that has gone
// since it was read is empty; one that was never there leaves the table as the start made it.
TEST_F(SymbolsFileChangeTest, TheFileAsItIsNow) {
  SetTable({kA});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  fs::remove(m_path);
  fs::create_directory(m_path);
  EXPECT_EQ(UpdateSymbolInFile(m_path, u"b", u"2", u""), std::errc::is_a_directory);
  EXPECT_EQ(TableSymbols(), std::vector<Symbol>{kA});
  fs::remove(m_path);

  ASSERT_TRUE(Update(m_path, kB));  // gone since it was saved
  EXPECT_EQ(TableSymbols(), std::vector<Symbol>{kB});
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kB});

  LoadSymbols(m_dir / "none.txt");
  SetTable({kA});  // what the start read instead, an installed copy
  fs::remove(m_path);
  ASSERT_TRUE(Update(m_path, kC));
  EXPECT_EQ(OnDisk(), (std::vector<Symbol>{kA, kC}));
}

// Whether a new name fits is decided on the file as read, not on the table as it was.
TEST_F(SymbolsFileChangeTest, AFullTableIsTheFilesFullness) {
  const std::vector<Symbol> full = FullTable();
  SetTable(full);
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  ExpectFinishes([&] { return Delete(m_path, {full[0].strName}); });
  ASSERT_TRUE(Update(m_path, kA));
  EXPECT_EQ(g_nSymbols, MAX_SYMBOLS);

  ExpectFinishes([&] { return Delete(m_path, {u"a"}) && Update(m_path, full[0]); });
  EXPECT_EQ(UpdateSymbolInFile(m_path, u"new", u"1", u""), SymbolsRefusal::Full);
  EXPECT_EQ(FindSymbol(full[0].strName), static_cast<int>(MAX_SYMBOLS) - 1);  // read again
  EXPECT_EQ(FindSymbol(u"a"), -1);
  EXPECT_EQ(FindSymbol(u"new"), -1);
}

// A change waits while another program holds the lock between its read and its save.
TEST_F(SymbolsFileChangeTest, AChangeWaitsForTheOtherProgramsChange) {
  int aReady[2];
  ASSERT_EQ(::pipe(aReady), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const CFileLock lock(m_path);
    g_nSymbols = 0;
    LoadSymbols(m_path);
    ::close(aReady[0]);
    ::close(aReady[1]);  // tells that the lock is held
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AppendSymbol(kA.strName, kA.strValue, kA.strDescription);
    ::_exit(lock.Error() || SaveSymbols(m_path) ? 1 : 0);
  }
  ASSERT_GT(pid, 0);
  ::close(aReady[1]);
  char c;
  ASSERT_EQ(::read(aReady[0], &c, 1), 0);
  ::close(aReady[0]);
  ASSERT_TRUE(Update(m_path, kB));
  int nStatus = 0;
  ::waitpid(pid, &nStatus, 0);
  EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
  EXPECT_EQ(OnDisk(), (std::vector<Symbol>{kA, kB}));
}

// A change whose save fails is not made: the table stays as the file is, whatever failed.
TEST_F(SymbolsFileChangeTest, AChangeThatCannotBeSavedIsNotMade) {
  const std::vector<Symbol> kFile = {kA, kB};
  SetTable(kFile);
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  fs::permissions(m_path, fs::perms::owner_read);
  EXPECT_EQ(UpdateSymbolInFile(m_path, u"c", u"3", u""), FileRefusal::ReadOnly);
  EXPECT_EQ(TableSymbols(), kFile);
  EXPECT_EQ(UpdateSymbolInFile(m_path, u"a", u"11", u""), FileRefusal::ReadOnly);
  EXPECT_EQ(TableSymbols(), kFile);
  EXPECT_EQ(DeleteSymbolsInFile(m_path, std::vector<std::u16string>{u"a"}), FileRefusal::ReadOnly);
  EXPECT_EQ(TableSymbols(), kFile);
  fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);

  // A full disk: the new file cannot be written beyond its first bytes.
  ExpectFinishes([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    return UpdateSymbolInFile(m_path, u"a", u"11", u"") == std::errc::file_too_large &&
           TableSymbols() == kFile &&
           DeleteSymbolsInFile(m_path, std::vector<std::u16string>{u"b"}) ==
               std::errc::file_too_large &&
           TableSymbols() == kFile;
  });
  EXPECT_EQ(OnDisk(), kFile);
}

// A change that may not wait finds a busy lock at once and changes nothing.
TEST_F(SymbolsFileChangeTest, AChangeThatMayNotWaitIsBusyAtOnce) {
  SetTable({kA});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  const CFileLock lock(m_path);
  ASSERT_FALSE(lock.Error());
  ExpectFinishes([&] {
    return UpdateSymbolInFile(m_path, u"b", u"2", u"", nullptr, 0) == CFileLock::Busy() &&
           TableSymbols() == std::vector<Symbol>{kA};
  });
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kA});
}

// A link in the lock file's place is not followed: nothing is created or locked at its
// target, and the change is refused.
TEST_F(SymbolsFileChangeTest, ALinkInTheLockFilesPlaceRefusesTheChange) {
  SetTable({kA});
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  const fs::path target = m_dir / "elsewhere";
  fs::create_symlink(target, LockPathOf(m_path));
  EXPECT_EQ(CFileLock(m_path).Error(), CFileLock::Planted());
  EXPECT_EQ(UpdateSymbolInFile(m_path, u"b", u"2", u""), CFileLock::Planted());
  EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
  EXPECT_EQ(TableSymbols(), std::vector<Symbol>{kA});
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kA});
}

// Without a lock to be had (here a directory stands where the lock file goes) the change is
// still made.
TEST_F(SymbolsFileChangeTest, NoLockToBeHadDoesNotStopAChange) {
  fs::create_directory(LockPathOf(m_path));
  ASSERT_TRUE(Update(m_path, kA));
  EXPECT_EQ(OnDisk(), std::vector<Symbol>{kA});
}

}  // namespace
