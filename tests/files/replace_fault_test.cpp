// ReplaceFile when the directory cannot be synced after the rename: the file holds the new
// content, so the save has succeeded and must say so. And a replace racing an intruder who
// plants a link under the temporary file's name.
//
// fsync and open are replaced for this test program: calls pass through to the system,
// except that while g_bFailDirectorySync is set a sync of a directory fails with EIO, and
// while g_pszPlantLinkTo is set the next temporary file created gets a link to it planted
// under its name first.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.h"
#include "files_test_support.h"

namespace {

bool g_bFailDirectorySync = false;
int g_nFailedDirectorySyncs = 0;
// A plain pointer, constant-initialised: open may be called before any constructor runs.
const char* g_pszPlantLinkTo = nullptr;

}  // namespace

extern "C" int open(const char* pszPath, int nFlags, ...) {
  mode_t nMode = 0;
  if ((nFlags & O_CREAT) != 0 || (nFlags & O_TMPFILE) == O_TMPFILE) {
    va_list args;
    va_start(args, nFlags);
    nMode = va_arg(args, mode_t);
    va_end(args);
  }
  if (g_pszPlantLinkTo != nullptr && (nFlags & O_CREAT) != 0 &&
      std::string_view(pszPath).find(".tallo-") != std::string_view::npos) {
    ::symlink(g_pszPlantLinkTo, pszPath);
    g_pszPlantLinkTo = nullptr;
  }
  return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, pszPath, nFlags, nMode));
}

extern "C" int fsync(int fd) {
  struct stat st {};
  if (g_bFailDirectorySync && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ++g_nFailedDirectorySyncs;
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using ReplaceFaultTest = ScratchDirTest;

TEST_F(ReplaceFaultTest, AFailedDirectorySyncAfterTheRenameIsNoFailure) {
  const std::filesystem::path path = m_dir / "symbols.txt";
  WriteBytes(path, "old");
  g_bFailDirectorySync = true;
  const std::vector<unsigned char> bytes = {'n', 'e', 'w'};
  const std::error_code error = ReplaceFile(path, bytes);
  g_bFailDirectorySync = false;
  ASSERT_EQ(g_nFailedDirectorySyncs, 1) << "the directory was not synced at all";
  EXPECT_TRUE(Succeeds(error));
  EXPECT_EQ(ReadBytes(path), "new");
}

// The link's target is neither created nor written: the replace takes another name.
TEST_F(ReplaceFaultTest, ALinkPlantedUnderTheTemporaryNameIsNotFollowed) {
  const std::filesystem::path victim = m_dir / "victim";
  WriteBytes(victim, "kept");
  const std::vector<unsigned char> bytes = {'n', 'e', 'w'};
  for (const bool bOwn : {false, true}) {
    for (const char* pszTarget : {"victim", "created"}) {
      SCOPED_TRACE(std::string(bOwn ? "own file, " : "") + pszTarget);
      const std::filesystem::path path = m_dir / (bOwn ? "history" : "symbols.txt");
      const std::string strTarget = m_dir / pszTarget;
      g_pszPlantLinkTo = strTarget.c_str();
      const std::error_code error = bOwn ? ReplaceOwnFile(path, bytes) : ReplaceFile(path, bytes);
      ASSERT_EQ(g_pszPlantLinkTo, nullptr) << "no link was planted";
      EXPECT_TRUE(Succeeds(error));
      EXPECT_EQ(ReadBytes(path), "new");
      EXPECT_EQ(ReadBytes(victim), "kept");
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_dir / "created")));
    }
  }
}

}  // namespace
