// The locations of Tallo's files, decided once at start.
#include "files/program_files.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "files/text_file.h"

#ifndef TALLO_DATA_FROM_BIN
// Relative to the program's directory: FindTalloFiles joins the two and normalizes the result, so
// a program in /usr/bin looks for its installed data in /usr/share/tallo.
#define TALLO_DATA_FROM_BIN "../share/tallo"
#endif

namespace {

// Points at the path inside a living CScopedProgramFile and is valid no longer than that object;
// null makes RunningProgramFile ask the system.
const std::filesystem::path* g_pProgramFile = nullptr;  // set by a CScopedProgramFile

constexpr std::string_view SYMBOLS_FILE = "symbols.txt";
constexpr std::string_view HELP_FILE = "help.txt";

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The link itself is looked at, so a dangling link counts as existing; the error_code form keeps
  // a failed lookup from throwing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// An absolute directory from the environment, or empty.
std::filesystem::path AbsoluteFromEnvironment(const char* pszName) {
  const char* pszValue = std::getenv(pszName);
  if (pszValue == nullptr) return {};
  std::filesystem::path dir(pszValue);
  return dir.is_absolute() ? dir : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserTalloDirectory(UserDirectory kind) {
  const char* pszVariable = "XDG_DATA_HOME";
  std::filesystem::path fallback = std::filesystem::path(".local") / "share";
  if (kind == UserDirectory::State) {
    pszVariable = "XDG_STATE_HOME";
    fallback = std::filesystem::path(".local") / "state";
  } else if (kind == UserDirectory::Config) {
    pszVariable = "XDG_CONFIG_HOME";
    fallback = ".config";
  }
  std::filesystem::path base = AbsoluteFromEnvironment(pszVariable);
  // HOME counts only when the XDG variable is unset, empty or relative: XDG_STATE_HOME=state with
  // HOME=/home/u gives /home/u/.local/state/tallo.
  if (base.empty()) {
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) return {};
    base = home / fallback;
  }
  return base / "tallo";
}

std::filesystem::path ProgramDirectory(const std::filesystem::path& programFile) {
  const std::string& strPath = programFile.native();
  // For /tallo the directory comes out empty, not "/"; BesideProgram puts the slash back.
  const std::size_t nLast = strPath.rfind('/');
  return nLast == std::string::npos ? programFile : std::filesystem::path(strPath.substr(0, nLast));
}

std::filesystem::path RunningProgramFile() {
  if (g_pProgramFile != nullptr) return *g_pProgramFile;
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

CScopedProgramFile::CScopedProgramFile(std::filesystem::path path)
    : m_pPrevious(g_pProgramFile), m_path(std::move(path)) {
  // The member's address, since the parameter is gone once the constructor returns.
  g_pProgramFile = &m_path;
}

// Scopes may nest but must end in reverse order, or the pointer is left at a path already
// destroyed.
CScopedProgramFile::~CScopedProgramFile() { g_pProgramFile = m_pPrevious; }

std::filesystem::path BesideProgram(const std::filesystem::path& programDir,
                                    std::string_view strName) {
  // Joined as strings: operator/ would turn the root's empty directory into the relative path
  // symbols.txt.
  std::string strPath = programDir.native();
  strPath += '/';
  strPath += strName;
  return strPath;
}

TalloFiles FindTalloFiles(const std::filesystem::path& programDir) {
  const std::filesystem::path installedData =
      BesideProgram(programDir, TALLO_DATA_FROM_BIN).lexically_normal();
  TalloFiles files;

  files.symbolsPath = BesideProgram(programDir, SYMBOLS_FILE);
  files.symbolsLoadPath = files.symbolsPath;
  const std::filesystem::path userData = UserTalloDirectory(UserDirectory::Data);
  // An installed copy (its help in share/tallo, none beside it) keeps each user's
  // symbols with the user, also when its directory is writable, as /usr/bin is for root.
  const std::filesystem::path installedHelp = BesideProgram(installedData, HELP_FILE);
  const bool bInstalled = !Exists(BesideProgram(programDir, HELP_FILE)) && Exists(installedHelp);
  // A symbols file beside the program wins over everything else; without a usable user directory
  // the path beside the program stays, even if it cannot be written.
  if (!Exists(files.symbolsPath) && (bInstalled || !IsWritableDirectory(programDir)) &&
      !userData.empty()) {
    files.symbolsPath = userData / SYMBOLS_FILE;
    files.symbolsLoadPath = files.symbolsPath;
    const std::filesystem::path installedSymbols = BesideProgram(installedData, SYMBOLS_FILE);
    // Only loading falls back to the installed copy. Once a save has created the user's file, the
    // next start finds it and reads that instead.
    if (!Exists(files.symbolsPath) && Exists(installedSymbols))
      files.symbolsLoadPath = installedSymbols;
  }

  files.helpPath = BesideProgram(programDir, HELP_FILE);
  if (bInstalled) files.helpPath = installedHelp;
  return files;
}

TalloFiles RunningProgramFiles() {
  const std::filesystem::path program = RunningProgramFile();
  // Tested before ProgramDirectory, because an empty directory would pass for the root and give
  // /symbols.txt.
  return program.empty() ? TalloFiles() : FindTalloFiles(ProgramDirectory(program));
}
