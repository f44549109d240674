// Taking turns at changing a file: programs that read a file, change it and save it again
// hold this lock meanwhile, so that none of them saves over another's change unseen.
//
// Offers:
//   - LockPathOf: the lock file beside a file ("<name>.lock")
//   - CFileLock: an advisory lock (flock) on that lock file, from construction to destruction
// The lock is taken on a file of its own because a save replaces the file itself by a
// rename: a lock on the file would stay with the replaced copy.
#pragma once

#include <filesystem>
#include <system_error>

std::filesystem::path LockPathOf(const std::filesystem::path& path);

// How long a change waits for another program to let the lock go.
inline constexpr int LOCK_WAIT_MS = 5000;

class CFileLock {
 public:
  // Locks LockPathOf(path), creating the lock file (and its directory, one level) when
  // missing, and waits at most nWaitMs for another holder to let go (0: tries once).
  explicit CFileLock(const std::filesystem::path& path, int nWaitMs = LOCK_WAIT_MS);
  ~CFileLock();
  CFileLock(const CFileLock&) = delete;
  CFileLock& operator=(const CFileLock&) = delete;

  // Empty while the lock is held. Busy() when another holder kept it all the wait;
  // Planted() when a symbolic link stands in the lock file's place; any other reason says
  // that no lock could be had at all (a read-only directory, a file system without locks).
  std::error_code Error() const { return m_error; }
  static std::error_code Busy();
  static std::error_code Planted();

 private:
  int m_fd = -1;
  std::error_code m_error;
};
