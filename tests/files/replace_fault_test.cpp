// ReplaceFile when the directory cannot be synced after the rename: the file holds the new
// content, so the save has succeeded and must say so.
//
// fsync is replaced for this test program: calls pass through to the system, except that
// while g_bFailDirectorySync is set a sync of a directory fails with EIO.
#include <errno.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/text_file.h"
#include "files_test_support.h"

namespace {

bool g_bFailDirectorySync = false;
int g_nFailedDirectorySyncs = 0;

}  // namespace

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

}  // namespace
