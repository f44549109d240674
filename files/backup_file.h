// The copy of a file that a save keeps beside it before it replaces what Tallo did not read
// exactly (a file read by a guess of its coding, or not taken whole): "<file>.bak".
#pragma once

#include <filesystem>
#include <system_error>

// True when the two paths name one file, whichever way they are written.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The backup's path: path with ".bak" appended.
std::filesystem::path BackupPath(const std::filesystem::path& path);

// Copies the file, byte for byte, to BackupPath(path) through ReplaceOwnFile (a link planted
// there is refused); the reason when it cannot be read or the copy cannot be written.
std::error_code KeepBackup(const std::filesystem::path& path);
