// SaveSymbols under failure: whatever goes wrong while the file is rewritten, the
// former file survives whole, or the new one is complete.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "symbols/symbol_table.h"
#include "symbols_test_support.h"

namespace {

// Runs SaveSymbols(path) in a child process after prepare() and gives the child's
// wait status. The child leaves through _exit, so nothing of the test runner runs
// twice.
template <typename Prepare>
pid_t StartSave(const std::filesystem::path& path, Prepare prepare) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    prepare();
    ::_exit(SaveSymbols(path) ? 1 : 0);
  }
  return pid;
}

int WaitFor(pid_t pid) {
  int nStatus = 0;
  while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
  }
  return nStatus;
}

const std::vector<Symbol> kOldTable = {{u"g", u"9.81", u"gravity"}, {u"c", u"299792458", u""}};

TEST_F(SymbolsFileTest, SaveThatCannotStartFailsAndChangesNothing) {
  SetTable(kOldTable);
  // A file stands where the directory would have to be created.
  WriteBytes(m_dir / "plain", "kept");
  EXPECT_EQ(SaveSymbols(m_dir / "plain" / "sub" / "symbols.txt"), std::errc::not_a_directory);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::filesystem::path>{"plain"});
  EXPECT_EQ(ReadBytes(m_dir / "plain"), "kept");
  std::filesystem::remove(m_dir / "plain");

  // A directory in the way is refused before anything is written.
  std::filesystem::create_directory(m_path);
  WriteBytes(m_path / "inside", "kept");
  EXPECT_EQ(SaveSymbols(m_path), std::errc::is_a_directory);
  EXPECT_EQ(DirectoryEntries(), std::vector<std::filesystem::path>{"symbols.txt"});
  EXPECT_EQ(ReadBytes(m_path / "inside"), "kept");
}

TEST_F(SymbolsFileTest, WriteThatFailsPartWayLeavesTheFormerFile) {
  SetTable(kOldTable);
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  const std::string strBefore = ReadBytes(m_path);
  const std::vector<Symbol> full = FullTable();
  SetTable(full);
  const std::size_t nFullBytes = 2 + MAX_SYMBOLS * 3 * (SYMBOL_FIELD_LEN + 1) * 2;

  // Limits on the file size that stop the write at its first byte, inside it, and
  // at its very last byte.
  for (const rlim_t nLimit : {rlim_t{0}, rlim_t{1}, rlim_t{64 * 1024}, rlim_t{nFullBytes - 1}}) {
    const pid_t pid = StartSave(m_path, [nLimit] {
      // Without the signal ignored the child would die instead of seeing the
      // failed write.
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{nLimit, nLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    });
    ASSERT_GT(pid, 0);
    const int nStatus = WaitFor(pid);
    ASSERT_TRUE(WIFEXITED(nStatus)) << "limit " << nLimit;
    EXPECT_EQ(WEXITSTATUS(nStatus), 1) << "limit " << nLimit << ": the save must report failure";
    EXPECT_EQ(ReadBytes(m_path), strBefore) << "limit " << nLimit;
    EXPECT_EQ(DirectoryEntries(), std::vector<std::filesystem::path>{"symbols.txt"})
        << "limit " << nLimit << ": no temporary file may stay behind";
  }

  // Within the limit the same save succeeds, so the failures above came from it.
  const pid_t pid = StartSave(m_path, [nFullBytes] {
    const rlimit limit{nFullBytes, nFullBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
  });
  ASSERT_GT(pid, 0);
  const int nStatus = WaitFor(pid);
  ASSERT_TRUE(WIFEXITED(nStatus));
  EXPECT_EQ(WEXITSTATUS(nStatus), 0);
  LoadSymbols(m_path);
  EXPECT_EQ(TableSymbols(), full);
}

TEST_F(SymbolsFileTest, SaveKilledAtAnyMomentLeavesTheOldOrTheNewTable) {
  const std::vector<Symbol> newTable = FullTable();
  const auto NoPreparation = [] {};

  // How long a whole save takes in a child, so that the kills below fall before,
  // during and after it.
  SetTable(newTable);
  auto nLongest = std::chrono::steady_clock::duration::zero();
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartSave(m_path, NoPreparation);
    ASSERT_GT(pid, 0);
    WaitFor(pid);
    nLongest = std::max(nLongest, std::chrono::steady_clock::now() - start);
  }
  const auto nSpanUs =
      std::chrono::duration_cast<std::chrono::microseconds>(nLongest).count() * 3 / 2 + 1;

  SetTable(kOldTable);
  ASSERT_TRUE(Succeeds(SaveSymbols(m_path)));
  const std::string strOldFile = ReadBytes(m_path);

  const unsigned nStart = std::random_device{}();
  std::mt19937 random(nStart);
  std::uniform_int_distribution<long long> delayUs(0, nSpanUs);
  for (int nRound = 0; nRound < 200; ++nRound) {
    WriteBytes(m_path, strOldFile);
    SetTable(newTable);
    const pid_t pid = StartSave(m_path, NoPreparation);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(pid, SIGKILL);
    WaitFor(pid);

    LoadSymbols(m_path);
    const std::vector<Symbol> loaded = TableSymbols();
    ASSERT_TRUE(loaded == kOldTable || loaded == newTable)
        << "round " << nRound << " (random start " << nStart << ") loaded " << loaded.size()
        << " records";
  }
}

}  // namespace
