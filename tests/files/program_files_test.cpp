// Where the files are found: beside the program when the user may write there or the
// symbols file is already there, else in the user's data directory.
#include "files/program_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFiles, ProgramDirectoryEndsAtTheLastSeparator) {
  const struct {
    const char* pszProgram;
    const char* pszDirectory;
  } cases[] = {
      {"/usr/local/bin/tallo", "/usr/local/bin"},
      {"/opt/tallo 1.0/bin.d/tallo", "/opt/tallo 1.0/bin.d"},
      {"/tallo", ""},
      {"tallo", "tallo"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramDirectory(c.pszProgram), c.pszDirectory);
  // The root directory's files are "/symbols.txt", not a relative "symbols.txt".
  EXPECT_EQ(BesideProgram(ProgramDirectory("/tallo"), "symbols.txt"), "/symbols.txt");
  EXPECT_EQ(ProgramDirectory(RunningProgramFile()), fs::canonical("/proc/self/exe").parent_path());
}

TEST(ProgramFiles, ScopedPathStandsInForTheRunningProgram) {
  const fs::path running = RunningProgramFile();
  EXPECT_EQ(running, fs::canonical("/proc/self/exe"));
  {
    CScopedProgramFile program("/opt/my tools/bin/tallo");
    EXPECT_EQ(RunningProgramFile(), "/opt/my tools/bin/tallo");
    {
      CScopedProgramFile inner("/tallo");
      EXPECT_EQ(RunningProgramFile(), "/tallo");
    }
    EXPECT_EQ(RunningProgramFile(), "/opt/my tools/bin/tallo");
  }
  EXPECT_EQ(RunningProgramFile(), running);
}

// An installation laid out as cmake --install does: <prefix>/bin and <prefix>/share/tallo.
class ProgramFilesTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    m_bin = m_dir / "bin";
    m_share = m_dir / "share" / "tallo";
    fs::create_directories(m_bin);
    fs::create_directories(m_share);
    fs::create_directories(m_dir / "home");
    // Another user must be able to look into the installation (see FilesAsUser).
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }

  // FindTalloFiles(m_bin) as a user who may not write into m_bin: for root, another
  // user; the environment gets XDG_DATA_HOME (unset when empty) and HOME.
  TalloFiles FilesAsUser(const std::string& strDataHome) {
    int aPipe[2];
    if (::pipe(aPipe) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(aPipe[0]);
      if (::geteuid() == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      } else {
        fs::permissions(m_bin, fs::perms::owner_write, fs::perm_options::remove);
      }
      if (strDataHome.empty())
        ::unsetenv("XDG_DATA_HOME");
      else
        ::setenv("XDG_DATA_HOME", strDataHome.c_str(), 1);
      ::setenv("HOME", (m_dir / "home").c_str(), 1);
      const TalloFiles files = FindTalloFiles(m_bin);
      const std::string strOut = files.symbolsPath.string() + '\n' +
                                 files.symbolsLoadPath.string() + '\n' + files.helpPath.string();
      const bool bOk =
          ::write(aPipe[1], strOut.data(), strOut.size()) == static_cast<ssize_t>(strOut.size());
      ::_exit(bOk ? 0 : 1);
    }
    ::close(aPipe[1]);
    std::string strIn;
    char buffer[4096];
    for (ssize_t n; (n = ::read(aPipe[0], buffer, sizeof buffer)) > 0;) strIn.append(buffer, n);
    ::close(aPipe[0]);
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    fs::permissions(m_bin, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    const auto nFirst = strIn.find('\n');
    const auto nSecond = strIn.find('\n', nFirst + 1);
    return {strIn.substr(0, nFirst), strIn.substr(nFirst + 1, nSecond - nFirst - 1),
            strIn.substr(nSecond + 1)};
  }

  fs::path m_bin, m_share;
};

TEST_F(ProgramFilesTest, WritableProgramDirectoryKeepsTheFilesBesideTheProgram) {
  TalloFiles files = FindTalloFiles(m_bin);
  EXPECT_EQ(files.symbolsPath, m_bin / "symbols.txt");
  EXPECT_EQ(files.symbolsLoadPath, m_bin / "symbols.txt");
  // No help file anywhere: the path beside the program, which then fails to open.
  EXPECT_EQ(files.helpPath, m_bin / "help.txt");

  WriteBytes(m_share / "help.txt", kMark);
  EXPECT_EQ(FindTalloFiles(m_bin).helpPath, m_dir / "share" / "tallo" / "help.txt");
  WriteBytes(m_bin / "help.txt", kMark);
  EXPECT_EQ(FindTalloFiles(m_bin).helpPath, m_bin / "help.txt");
}

TEST_F(ProgramFilesTest, InstalledProgramKeepsSymbolsInTheUserDataDirectory) {
  const fs::path dataHome = m_dir / "data";
  TalloFiles files = FilesAsUser(dataHome.string());
  EXPECT_EQ(files.symbolsPath, dataHome / "tallo" / "symbols.txt");
  EXPECT_EQ(files.symbolsLoadPath, files.symbolsPath);

  // Without XDG_DATA_HOME: ~/.local/share.
  EXPECT_EQ(FilesAsUser("").symbolsPath,
            m_dir / "home" / ".local" / "share" / "tallo" / "symbols.txt");

  // The installed copy is read until the user's own file exists.
  WriteBytes(m_share / "symbols.txt", kMark);
  WriteBytes(m_share / "help.txt", kMark);
  files = FilesAsUser(dataHome.string());
  EXPECT_EQ(files.symbolsPath, dataHome / "tallo" / "symbols.txt");
  EXPECT_EQ(files.symbolsLoadPath, m_dir / "share" / "tallo" / "symbols.txt");
  EXPECT_EQ(files.helpPath, m_dir / "share" / "tallo" / "help.txt");
  fs::create_directories(dataHome / "tallo");
  WriteBytes(dataHome / "tallo" / "symbols.txt", kMark);
  EXPECT_EQ(FilesAsUser(dataHome.string()).symbolsLoadPath, dataHome / "tallo" / "symbols.txt");

  // A symbols file beside the program is kept there, writable or not.
  WriteBytes(m_bin / "symbols.txt", kMark);
  files = FilesAsUser(dataHome.string());
  EXPECT_EQ(files.symbolsPath, m_bin / "symbols.txt");
  EXPECT_EQ(files.symbolsLoadPath, m_bin / "symbols.txt");
}

// Root may write /usr/bin, yet an installed Tallo must not keep symbols there, where
// every user would read them and apt would leave them behind.
TEST_F(ProgramFilesTest, InstalledProgramKeepsSymbolsWithTheUserEvenWhereItMayWrite) {
  const fs::path dataHome = m_dir / "data";
  const char* pszOld = std::getenv("XDG_DATA_HOME");
  const std::string strOld = pszOld != nullptr ? pszOld : "";
  ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  WriteBytes(m_share / "help.txt", kMark);
  const TalloFiles files = FindTalloFiles(m_bin);
  EXPECT_EQ(files.symbolsPath, dataHome / "tallo" / "symbols.txt");
  EXPECT_EQ(files.helpPath, m_share / "help.txt");
  if (pszOld != nullptr)
    ::setenv("XDG_DATA_HOME", strOld.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
