// Tallo's files on disk: reading one whole, and replacing one without ever losing it.
//
// This (with file_lock.h) is the only place that talks to the operating system about files
// (POSIX calls: open, read, fsync, rename), so that the file formats above it stay standard C++.
//
// Offers:
//   - ReadFileBytes: a file's first bytes, opened once; never waits on a FIFO that has no
//     writer or on a device that has nothing to give
//   - ReplaceFile: new content for a file through a temporary file beside it, synced and
//     renamed over it; a symbolic link stays a link and its target gets the content
//   - ReplaceOwnFile: the same for a file that only Tallo writes, where a link is refused
//   - IsMissingFile: whether a read failed only because the file is not there
//   - IsWritableDirectory: whether this process may create files in a directory
//   - LetOversizedWritesFail: a write beyond the file size limit fails instead of killing
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <system_error>
#include <type_traits>
#include <vector>

// Why ReplaceFile refuses a target, where the system has no error number for it.
enum class FileRefusal {
  NotRegularFile = 1,  // a FIFO, a device node or a socket: a save would turn it into a file
  ReadOnly,            // nobody may write the file; only a confirmed save replaces it
};
std::error_code make_error_code(FileRefusal refusal);
template <>
struct std::is_error_code_enum<FileRefusal> : std::true_type {};

// Reads the file from its start up to its end or nMaxBytes, into bytes. The reason
// when it cannot be opened or read (a directory gives EISDIR); bytes then holds nothing.
// With bRegularOnly anything but a regular file is refused unread (NotRegularFile).
std::error_code ReadFileBytes(const std::filesystem::path& path, std::size_t nMaxBytes,
                              std::vector<unsigned char>& bytes, bool bRegularOnly = false);

// True when the error says the file, or a directory on its way, does not exist.
bool IsMissingFile(std::error_code error);

// Replaces the content of the file at path (following symbolic links) by bytes. The
// new content goes to a hidden temporary file in the same directory, is synced, keeps
// the former file's permissions and is renamed over it, so the former file stays whole
// until the new one is complete. With bCreateDirectories, missing directories on the way
// are created, private to the user. A successful save also removes temporary files that
// an earlier save left in that directory more than a minute ago (a save that was killed).
// A target that is there but is not a regular file is refused (NotRegularFile), and so is
// a read-only one (ReadOnly: no write permission bit, or none for this user) unless
// bReplaceReadOnly. The reason when anything fails, leaving the former file as it was.
// Once the rename is done the file is saved: a failed sync of the directory afterwards
// only makes the rename less durable and is not reported.
std::error_code ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                            bool bCreateDirectories = false, bool bReplaceReadOnly = false);

// As ReplaceFile, for a file that only Tallo itself writes (the history, the last
// expression, a backup): a symbolic link at path is refused (ELOOP) and never followed, as
// nobody but an intruder puts one there; a new file is private to the user (0600) from its
// first byte; missing directories are created, private to the user.
std::error_code ReplaceOwnFile(const std::filesystem::path& path,
                               std::span<const unsigned char> bytes);

// Writes all nBytes to fd, again after a short write or an interrupt; the reason when
// a write fails.
std::error_code WriteAll(int fd, const void* pData, std::size_t nBytes);

// Creates the directory and the missing ones above it, each private to the user (0700),
// as a new data directory should be.
std::error_code CreateDirectories(const std::filesystem::path& dir);

// True when this process may create files in the directory.
bool IsWritableDirectory(const std::filesystem::path& dir);

// Ignores SIGXFSZ for the whole process: a write beyond the file size limit (ulimit -f)
// then fails with EFBIG, which the save reports, instead of ending the program.
void LetOversizedWritesFail();
