// An installation into a temporary prefix, used as a user who may not write into it:
// help.txt in share/tallo, the user's symbols in the user's data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"
#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with args and only the environment env; as root, as the user nobody.
CRun RunInstalled(const fs::path& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env) {
  return RunProgram(
      program, {.args = args, .env = env, .bOnlyEnv = true, .bAsNobody = true, .nSeconds = 10});
}

// g = 9.81 as a symbols file.
std::string SymbolsFile(const std::u16string& strName, const std::u16string& strValue) {
  return kMark + Utf16Le(strName + u"\r\n" + strValue + u"\r\n\r\n");
}

class InstallTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    // Readable by the user who runs the installed programs, writable by nobody else.
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    m_prefix = m_dir / "prefix";
    const std::string strCommand = std::string(TALLO_CMAKE) + " --install '" + TALLO_BUILD_DIR +
                                   "' --prefix '" + m_prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
    m_home = m_dir / "home";
    fs::create_directories(m_home);
    // As root the programs run as nobody, who must be able to create its data directory.
    if (::geteuid() == 0)
      ASSERT_EQ(::chown(m_home.c_str(), 65534, 65534), 0);
    else
      fs::permissions(m_prefix / "bin", fs::perms::owner_write, fs::perm_options::remove);
  }
  void TearDown() override {
    fs::permissions(m_prefix / "bin", fs::perms::owner_write, fs::perm_options::add);
    ScratchDirTest::TearDown();
  }

  CRun Eval(const std::vector<std::string>& args) {
    return RunInstalled(m_prefix / "bin" / "tallo-eval", args, {"HOME=" + m_home.string()});
  }

  fs::path m_prefix, m_home;
};

TEST_F(InstallTest, InstalledProgramsFindTheirFiles) {
  EXPECT_TRUE(fs::is_regular_file(m_prefix / "bin" / "tallo-eval"));
  EXPECT_FALSE(fs::exists(m_prefix / "bin" / "help.txt"));
  const std::string strHelp = ReadBytes(m_prefix / "share" / "tallo" / "help.txt");
  EXPECT_EQ(strHelp.substr(0, 2), kMark);
  // At most the mark and 2,047 units, so that the viewer shows all of it.
  EXPECT_LE(strHelp.size(), 2u + 2 * 2047);

  // No symbols yet: a name is an error, silently.
  CRun run = Eval({"2*g"});
  EXPECT_EQ(run.strOut, "Error\n");
  EXPECT_EQ(run.strErr, "");
  EXPECT_EQ(run.nStatus, 0);

  // The copy installed with the program is read until the user has a file of their own.
  WriteBytes(m_prefix / "share" / "tallo" / "symbols.txt", SymbolsFile(u"g", u"10"));
  EXPECT_EQ(Eval({"2*g"}).strOut, "20\n");
  const fs::path userFile = m_home / ".local" / "share" / "tallo" / "symbols.txt";
  fs::create_directories(userFile.parent_path());
  WriteBytes(userFile, SymbolsFile(u"g", u"9.81"));
  EXPECT_EQ(Eval({"2*g"}).strOut, "19.62\n");
  EXPECT_EQ(
      RunInstalled(m_prefix / "bin" / "tallo-eval", {"2*g"},
                   {"HOME=" + m_home.string(), "XDG_DATA_HOME=" + (m_dir / "elsewhere").string()})
          .strOut,
      "20\n");

  // A symbols file that is there but cannot be read: one line with the file and the reason.
  fs::remove(userFile);
  fs::create_directory(userFile);
  run = Eval({"1+1"});
  EXPECT_EQ(run.strOut, "2\n");
  EXPECT_EQ(run.strErr, "tallo-eval: cannot read the symbols file '" + userFile.string() +
                            "': Is a directory\n");
  EXPECT_EQ(run.nStatus, 1);
}

// A symbols file that is a FIFO without a writer means no symbols, at once.
TEST_F(InstallTest, SymbolsFifoWithoutWriterIsReadAtOnce) {
  const fs::path userFile = m_home / ".local" / "share" / "tallo" / "symbols.txt";
  fs::create_directories(userFile.parent_path());
  ASSERT_EQ(::mkfifo(userFile.c_str(), 0666), 0);
  const CRun run = Eval({"2+2"});
  EXPECT_EQ(run.strOut, "4\n");
  EXPECT_EQ(run.strErr, "");
  EXPECT_EQ(run.nStatus, 0);
}

}  // namespace
