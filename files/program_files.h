// Where Tallo's files live: the program's directory, the symbols file and the help file.
//
// Beside the program when its directory is writable or already holds the symbols file
// (a build tree, a copy unpacked in a home folder). An installed program's directory is
// not the user's to write: its symbols then live in the user's data directory
// ($XDG_DATA_HOME/tallo, by default ~/.local/share/tallo), created by the first save and
// read, until then, from the installed copy in the data directory of the installation
// (<prefix>/share/tallo) when there is one. help.txt is beside the program or there.
#pragma once

#include <filesystem>
#include <string_view>

struct TalloFiles {
  std::filesystem::path symbolsPath;      // where the symbols are saved
  std::filesystem::path symbolsLoadPath;  // where they are read at start
  std::filesystem::path helpPath;
};

// The directory of a program file: its path up to its last separator, which is
// dropped; a path without a separator stays whole.
std::filesystem::path ProgramDirectory(const std::filesystem::path& programFile);

// The running program's file, or empty when the system does not tell; while a
// CScopedProgramFile lives, the path it names.
std::filesystem::path RunningProgramFile();

// While it lives, RunningProgramFile answers another path: tests put the program in a
// temporary directory, so that they never touch the files beside the built programs.
class CScopedProgramFile {
 public:
  explicit CScopedProgramFile(std::filesystem::path path);
  ~CScopedProgramFile();
  CScopedProgramFile(const CScopedProgramFile&) = delete;
  CScopedProgramFile& operator=(const CScopedProgramFile&) = delete;

 private:
  const std::filesystem::path* m_pPrevious;
  std::filesystem::path m_path;
};

// A file named strName in the program's directory ("/symbols.txt" for the root).
std::filesystem::path BesideProgram(const std::filesystem::path& programDir,
                                    std::string_view strName);

// Tallo's own directory among the user's base directories of that kind (XDG):
// $XDG_DATA_HOME/tallo, else $HOME/.local/share/tallo, and the same for STATE and state
// and for CONFIG and .config; empty when neither variable names an absolute directory.
enum class UserDirectory { Data, State, Config };
std::filesystem::path UserTalloDirectory(UserDirectory kind);

// The files of a program in programDir, with the user's data directory taken from the
// environment (UserTalloDirectory).
TalloFiles FindTalloFiles(const std::filesystem::path& programDir);

// The files of the running program; all paths empty when the system does not tell which
// program runs.
TalloFiles RunningProgramFiles();
