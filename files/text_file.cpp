// Reading and atomically replacing files through POSIX descriptors. The C library's
// wide-character functions are not used: wchar_t is 32 bits here and they would apply
// the locale's encoding, while Tallo's files are UTF-16LE byte for byte.
#include "files/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace {

// Temporary files are ".<name>.tallo-" and TEMP_SUFFIX_LEN letters of TEMP_ALPHABET, so
// that the clean-up after a save can tell them from anybody else's hidden files.
constexpr std::string_view TEMP_MARK = ".tallo-";
constexpr std::string_view TEMP_ALPHABET = "abcdefghijklmnopqrstuvwxyz012345";
constexpr std::size_t TEMP_SUFFIX_LEN = 8;
// A save takes milliseconds; a temporary file this old belongs to a save that died.
constexpr std::time_t STALE_SECONDS = 60;
// More links than this in a row are taken as a loop.
constexpr int MAX_LINKS = 40;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Reads into bytes until the end of the file or nMaxBytes.
std::error_code ReadAll(int fd, std::size_t nCapacity, std::size_t nMaxBytes,
                        std::vector<unsigned char>& bytes) {
  bytes.resize(std::min(nCapacity, nMaxBytes));
  std::size_t nRead = 0;
  while (nRead < nMaxBytes) {
    if (nRead == bytes.size()) bytes.resize(std::min(2 * bytes.size(), nMaxBytes));
    const ssize_t n = ::read(fd, bytes.data() + nRead, bytes.size() - nRead);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) break;
    nRead += static_cast<std::size_t>(n);
  }
  bytes.resize(nRead);
  return {};
}

// The file that a path finally names, its symbolic links followed; empty for a loop.
// A dangling link gives the path it points to, where the save then creates the file.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int nLinks = 0; nLinks <= MAX_LINKS; ++nLinks) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return {};
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return {};
}

bool IsTempName(std::string_view name) {
  if (name.size() < 1 + TEMP_MARK.size() + TEMP_SUFFIX_LEN || name[0] != '.') return false;
  const std::string_view suffix = name.substr(name.size() - TEMP_SUFFIX_LEN);
  return name.substr(name.size() - TEMP_SUFFIX_LEN - TEMP_MARK.size(), TEMP_MARK.size()) ==
             TEMP_MARK &&
         suffix.find_first_not_of(TEMP_ALPHABET) == std::string_view::npos;
}

// Creates a new file beside the target, so that the rename over it stays within one file
// system. The suffix mixes the process id and the clock; O_EXCL makes a clash fail, and
// then the next suffix is tried.
int CreateTempFile(const std::filesystem::path& target, mode_t nMode,
                   std::filesystem::path& tempPath) {
  static std::uint64_t s_nCounter = 0;
  std::string strBase(1, '.');
  strBase += target.filename().string();
  strBase += TEMP_MARK;
  for (int nTry = 0; nTry < 100; ++nTry) {
    const auto nTicks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint64_t nMix = (nTicks ^ (static_cast<std::uint64_t>(::getpid()) << 40)) +
                         0x9E3779B97F4A7C15ull * ++s_nCounter;
    std::string strSuffix;
    for (std::size_t i = 0; i < TEMP_SUFFIX_LEN; ++i, nMix >>= 5)
      strSuffix += TEMP_ALPHABET[nMix & 31];
    tempPath = target.parent_path() / (strBase + strSuffix);
    // O_EXCL also refuses a link planted under the name.
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, nMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes our own temporary files in dir that are older than STALE_SECONDS. Best effort:
// a file that cannot be examined or removed is left alone.
void RemoveStaleTempFiles(const std::filesystem::path& dir) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  DIR* pDir = ::fdopendir(dirFd);
  if (pDir == nullptr) {
    ::close(dirFd);
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* pEntry = ::readdir(pDir)) {
    if (!IsTempName(pEntry->d_name)) continue;
    struct stat st {};
    if (::fstatat(dirFd, pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (now - st.st_mtime < STALE_SECONDS) continue;
    ::unlinkat(dirFd, pEntry->d_name, 0);
  }
  ::closedir(pDir);
}

// Makes the rename itself durable, as far as the directory lets it. Best effort: the
// rename has been done and the file's own data are on disk, so the file is saved whether
// or not the directory can be opened (no read permission) or synced.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

class CFileRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "tallo file"; }
  std::string message(int nCode) const override {
    switch (static_cast<FileRefusal>(nCode)) {
      case FileRefusal::NotRegularFile:
        return "Not a regular file";
      case FileRefusal::ReadOnly:
        return "The file is read-only";
    }
    return "Unknown refusal";
  }
};

// Whether the existing file at target may be replaced: only a regular file, and a
// read-only one only when asked to. Write permission is judged by the mode bits as well
// as by access(), since root may write any file yet 0444 still says "leave it alone".
// With bFollowLinks false, a symbolic link at target is refused as O_NOFOLLOW refuses it.
std::error_code RefusalOfTarget(const std::filesystem::path& target, bool bReplaceReadOnly,
                                bool bFollowLinks) {
  struct stat st {};
  const int nStat = bFollowLinks ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st);
  if (nStat != 0) return {};  // not there: the save creates it
  if (S_ISLNK(st.st_mode)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(st.st_mode)) return FileRefusal::NotRegularFile;
  if (bReplaceReadOnly) return {};
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
      (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
    return FileRefusal::ReadOnly;
  return {};
}

// Writes bytes to a new temporary file beside target (nNewMode, under the umask, when target
// is not there yet, else target's own mode), syncs it and renames it over target.
std::error_code ReplaceTarget(const std::filesystem::path& target,
                              std::span<const unsigned char> bytes, mode_t nNewMode) {
  std::filesystem::path tempPath;
  const int fd = CreateTempFile(target, nNewMode, tempPath);
  if (fd < 0) return LastError();

  // The new file keeps the permissions of the one it replaces. Best effort: a file
  // owned by someone else cannot pass its owner on through a rename anyway.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);

  std::error_code error = WriteAll(fd, bytes.data(), bytes.size());
  if (!error && ::fsync(fd) != 0) error = LastError();
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ::rename(tempPath.c_str(), target.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(tempPath.c_str());
    return error;
  }
  const std::filesystem::path dir = target.parent_path();
  const std::filesystem::path syncDir = dir.empty() ? std::filesystem::path(".") : dir;
  RemoveStaleTempFiles(syncDir);
  SyncDirectory(syncDir);
  return {};
}

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
  static const CFileRefusalCategory s_category;
  return {static_cast<int>(refusal), s_category};
}

std::error_code ReadFileBytes(const std::filesystem::path& path, std::size_t nMaxBytes,
                              std::vector<unsigned char>& bytes, bool bRegularOnly) {
  bytes.clear();
  // Opened without waiting, so that a FIFO without a writer cannot block the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return LastError();
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const std::error_code error = LastError();
    ::close(fd);
    return error;
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::make_error_code(std::errc::is_a_directory);
  }
  if (bRegularOnly && !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRefusal::NotRegularFile;
  }
  // A FIFO or pipe whose writer is there gives its data as it comes; without a writer a
  // read ends at once. A device stays non-blocking: one with nothing to give fails with
  // the reason instead of waiting.
  if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode))
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // One byte beyond the size, so that a regular file ends in the second read without
  // growing the buffer.
  const std::size_t nCapacity =
      S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 64 * 1024;
  const std::error_code error = ReadAll(fd, nCapacity, nMaxBytes, bytes);
  ::close(fd);
  if (error) bytes.clear();
  return error;
}

bool IsMissingFile(std::error_code error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                            bool bCreateDirectories, bool bReplaceReadOnly) {
  const std::filesystem::path target = FollowLinks(path);
  if (target.empty()) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  if (target.filename().empty()) return std::make_error_code(std::errc::is_a_directory);
  if (const std::error_code refusal = RefusalOfTarget(target, bReplaceReadOnly, true))
    return refusal;
  if (bCreateDirectories) {
    if (const std::error_code error = CreateDirectories(target.parent_path())) return error;
  }
  // 0666 lets the umask decide, as for any new file the program creates.
  return ReplaceTarget(target, bytes, 0666);
}

std::error_code ReplaceOwnFile(const std::filesystem::path& path,
                               std::span<const unsigned char> bytes) {
  if (path.filename().empty()) return std::make_error_code(std::errc::is_a_directory);
  if (const std::error_code refusal = RefusalOfTarget(path, false, false)) return refusal;
  if (const std::error_code error = CreateDirectories(path.parent_path())) return error;
  return ReplaceTarget(path, bytes, S_IRUSR | S_IWUSR);
}

std::error_code WriteAll(int fd, const void* pData, std::size_t nBytes) {
  const auto* p = static_cast<const unsigned char*>(pData);
  while (nBytes > 0) {
    const ssize_t n = ::write(fd, p, nBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return std::make_error_code(std::errc::io_error);
    p += n;
    nBytes -= static_cast<std::size_t>(n);
  }
  return {};
}

std::error_code CreateDirectories(const std::filesystem::path& dir) {
  struct stat st {};
  if (dir.empty() || ::stat(dir.c_str(), &st) == 0) return {};
  if (dir.has_relative_path() && dir.parent_path() != dir) {
    if (const std::error_code error = CreateDirectories(dir.parent_path())) return error;
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
  return {};
}

bool IsWritableDirectory(const std::filesystem::path& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void LetOversizedWritesFail() { ::signal(SIGXFSZ, SIG_IGN); }
