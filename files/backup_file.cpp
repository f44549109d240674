// Keeping a file's former content beside it.
#include "files/backup_file.h"

#include <cstdint>
#include <vector>

#include "files/text_file.h"

// Equal paths match without asking the file system; otherwise a failed lookup counts as different
// files.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return a == b || (std::filesystem::equivalent(a, b, error) && !error);
}

std::filesystem::path BackupPath(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  // += adds no separator: a.txt gives a.txt.bak.
  backup += ".bak";
  return backup;
}

std::error_code KeepBackup(const std::filesystem::path& path) {
  std::vector<unsigned char> bytes;
  // Read with no size limit and before the backup is touched, so a failed read leaves an older
  // copy as it was.
  if (const std::error_code error = ReadFileBytes(path, SIZE_MAX, bytes)) return error;
  return ReplaceOwnFile(BackupPath(path), bytes);
}
