// The lock beside a file, through flock(2).
#include "files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// How often a busy lock is tried again while waiting for it.
constexpr auto RETRY_EVERY = std::chrono::milliseconds(10);

std::error_code LastError() { return {errno, std::generic_category()}; }

// Opens the lock file, creating it; a link in its place is refused (ELOOP), so that it
// cannot make Tallo create or lock a file elsewhere. Another user's lock file can still be
// locked through a descriptor that only reads it.
int OpenLockFile(const std::filesystem::path& lockPath) {
  constexpr int FLAGS = O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | FLAGS, 0644);
  if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | FLAGS);
  return fd;
}

}  // namespace

std::filesystem::path LockPathOf(const std::filesystem::path& path) {
  std::filesystem::path lockPath = path;
  lockPath += ".lock";
  return lockPath;
}

std::error_code CFileLock::Busy() {
  return std::make_error_code(std::errc::device_or_resource_busy);
}

std::error_code CFileLock::Planted() {
  return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

CFileLock::CFileLock(const std::filesystem::path& path, int nWaitMs) {
  const std::filesystem::path lockPath = LockPathOf(path);
  m_fd = OpenLockFile(lockPath);
  // The first save into a new data directory creates it; the lock comes before that save.
  if (m_fd < 0 && errno == ENOENT && ::mkdir(lockPath.parent_path().c_str(), 0700) == 0)
    m_fd = OpenLockFile(lockPath);
  if (m_fd < 0) {
    m_error = LastError();
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nWaitMs);
  while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      m_error = LastError();
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      m_error = Busy();
      break;
    }
    std::this_thread::sleep_for(RETRY_EVERY);
  }
  if (m_error) {
    ::close(m_fd);
    m_fd = -1;
  }
}

// Closing the descriptor lets the lock go.
CFileLock::~CFileLock() {
  if (m_fd >= 0) ::close(m_fd);
}
