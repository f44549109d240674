// The history file's format, its bounded reading, and its writer thread. Appends and reads of
// the file's end talk to POSIX here, as text_file.h offers whole reads and replaces only.
#include "files/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "files/text_file.h"
#include "unicode/utf8.h"

namespace {

constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Appends the UTF-8 bytes of text, escaped; false for a lone surrogate.
bool AppendEscaped(std::u16string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    switch (c) {
      case u'\\':
        out += "\\\\";
        continue;
      case u'\n':
        out += "\\n";
        continue;
      case u'\r':
        out += "\\r";
        continue;
      case u'\t':
        out += "\\t";
        continue;
      case u'\0':
        out += "\\0";
        continue;
    }
    if (IsSurrogate(c)) return false;
    AppendUtf8(c, out);
  }
  return true;
}

// The text of one escaped field: nothing for a bad escape, a zero byte that is not
// escaped, or bytes that are not UTF-8. Escapes are undone first; the bytes they stand for
// are all ASCII, so UTF-8 stays UTF-8.
std::optional<std::u16string> Unescape(std::string_view field) {
  std::string bytes;
  bytes.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    char b = field[i];
    if (b == '\0') return std::nullopt;
    if (b == '\\') {
      if (++i == field.size()) return std::nullopt;
      switch (field[i]) {
        case '\\':
          b = '\\';
          break;
        case 'n':
          b = '\n';
          break;
        case 'r':
          b = '\r';
          break;
        case 't':
          b = '\t';
          break;
        case '0':
          b = '\0';
          break;
        default:
          return std::nullopt;
      }
    }
    bytes.push_back(b);
  }
  std::u16string text;
  if (!AppendUtf16FromUtf8(bytes, text)) return std::nullopt;
  return text;
}

// Reads at most nMax bytes from the end of a regular file; bCut says whether it began later.
// Anything but a regular file is refused unread: a FIFO or a device could block the start.
std::error_code ReadTail(const std::filesystem::path& path, std::size_t nMax,
                         std::vector<unsigned char>& bytes, bool& bCut) {
  bytes.clear();
  bCut = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return LastError();
  struct stat st {};
  std::error_code error;
  if (::fstat(fd, &st) != 0) {
    error = LastError();
  } else if (S_ISDIR(st.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(st.st_mode)) {
    error = FileRefusal::NotRegularFile;
  } else {
    const auto nSize = static_cast<std::size_t>(st.st_size);
    const std::size_t nStart = nSize > nMax ? nSize - nMax : 0;
    bCut = nStart > 0;
    bytes.resize(nSize - nStart);
    std::size_t nRead = 0;
    while (nRead < bytes.size()) {
      const ssize_t n = ::pread(fd, bytes.data() + nRead, bytes.size() - nRead,
                                static_cast<off_t>(nStart + nRead));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = LastError();
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      nRead += static_cast<std::size_t>(n);
    }
    bytes.resize(error ? 0 : nRead);
  }
  ::close(fd);
  return error;
}

std::error_code ReplaceWith(const std::filesystem::path& path, const std::string& strBytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(strBytes.data());
  return ReplaceOwnFile(path, std::span<const unsigned char>(p, strBytes.size()));
}

// The directory is Tallo's own: a link in its place is refused, and so is a directory of
// another user, who could swap the files in it.
std::error_code RefusalOfDirectory(const std::filesystem::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return errno == ENOENT ? std::error_code() : LastError();
  if (S_ISLNK(st.st_mode)) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  if (st.st_uid != ::geteuid()) return std::make_error_code(std::errc::operation_not_permitted);
  return {};
}

}  // namespace

std::string HistoryLine(const HistoryEntry& entry) {
  std::string strLine;
  if (!AppendEscaped(entry.strExpression, strLine)) return {};
  strLine += '\t';
  if (!AppendEscaped(entry.strResult, strLine)) return {};
  strLine += '\n';
  return strLine;
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
  if (line.size() > MAX_HISTORY_LINE_BYTES) return std::nullopt;
  const std::size_t nTab = line.find('\t');
  if (nTab == std::string_view::npos || line.find('\t', nTab + 1) != std::string_view::npos)
    return std::nullopt;
  std::optional<std::u16string> expression = Unescape(line.substr(0, nTab));
  std::optional<std::u16string> result = Unescape(line.substr(nTab + 1));
  if (!expression || !result || expression->empty() || result->empty()) return std::nullopt;
  return HistoryEntry{*std::move(expression), *std::move(result)};
}

HistoryRead ParseHistory(std::span<const unsigned char> bytes, bool bCut) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  HistoryRead read;
  std::size_t nPos = 0;
  if (bCut) {
    const std::size_t nFirstEnd = text.find('\n');
    nPos = nFirstEnd == std::string_view::npos ? text.size() : nFirstEnd + 1;
    read.bTidy = false;  // more than the reader takes
  }
  while (nPos < text.size()) {
    std::size_t nEnd = text.find('\n', nPos);
    const bool bFinished = nEnd != std::string_view::npos;
    if (!bFinished) nEnd = text.size();
    ++read.nLines;
    // An unfinished last line is a write that a crash cut short.
    std::optional<HistoryEntry> entry =
        bFinished ? ParseHistoryLine(text.substr(nPos, nEnd - nPos)) : std::nullopt;
    if (entry) {
      read.aEntries.push_back(*std::move(entry));
    } else {
      read.bTidy = false;
    }
    nPos = nEnd + 1;
  }
  if (KeepNewestHistory(read.aEntries)) read.bTidy = false;
  return read;
}

CHistoryFile::CHistoryFile(std::filesystem::path dir, std::function<void(std::error_code)> fnFailed)
    : m_historyPath(dir / "history"),
      m_lastPath(dir / "last"),
      m_fnFailed(std::move(fnFailed)),
      m_writer([this] { Run(); }) {}

CHistoryFile::~CHistoryFile() {
  {
    std::lock_guard lock(m_mutex);
    m_bStop = true;
  }
  m_cvWork.notify_one();
  m_writer.join();
}

CHistoryFile::Start CHistoryFile::Load() {
  Start start;
  if (RefusalOfDirectory(m_historyPath.parent_path())) return start;
  std::vector<unsigned char> bytes;
  bool bCut = false;
  if (!ReadTail(m_historyPath, HISTORY_READ_BYTES, bytes, bCut)) {
    HistoryRead read = ParseHistory(bytes, bCut);
    start.aEntries = std::move(read.aEntries);
    m_nFileLines = read.nLines;
    if (!read.bTidy) Queue([this] { return Compact(); });
  }
  bool bLastCut = false;
  if (!ReadTail(m_lastPath, MAX_LAST_BYTES, bytes, bLastCut)) {
    if (!bLastCut)
      start.last = Unescape({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    Queue([this] {
      if (::unlink(m_lastPath.c_str()) != 0 && errno != ENOENT) return LastError();
      return std::error_code();
    });
  }
  return start;
}

void CHistoryFile::Append(const HistoryEntry& entry) {
  std::string strLine = HistoryLine(entry);
  if (strLine.empty()) return;
  Queue([this, strLine = std::move(strLine)] { return AppendLine(strLine); });
}

void CHistoryFile::Clear() {
  Queue([this] {
    std::error_code error = ReplaceWith(m_historyPath, {});
    if (!error) m_nFileLines = 0;
    return error;
  });
}

void CHistoryFile::SaveLast(std::u16string_view text) {
  std::string strBytes;
  if (!AppendEscaped(text, strBytes)) return;
  Queue([this, strBytes = std::move(strBytes)] { return ReplaceWith(m_lastPath, strBytes); });
}

void CHistoryFile::Flush() {
  std::unique_lock lock(m_mutex);
  m_cvIdle.wait(lock, [this] { return m_aJobs.empty() && !m_bBusy; });
}

void CHistoryFile::Queue(std::function<std::error_code()> fnJob) {
  {
    std::lock_guard lock(m_mutex);
    m_aJobs.push_back(std::move(fnJob));
  }
  m_cvWork.notify_one();
}

// Takes the jobs in order; at the stop, the ones still queued are done first.
void CHistoryFile::Run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_cvWork.wait(lock, [this] { return m_bStop || !m_aJobs.empty(); });
    if (m_aJobs.empty()) return;
    std::function<std::error_code()> fnJob = std::move(m_aJobs.front());
    m_aJobs.pop_front();
    m_bBusy = true;
    lock.unlock();
    std::error_code error = RefusalOfDirectory(m_historyPath.parent_path());
    if (!error) error = fnJob();
    if (error) Tell(error);
    lock.lock();
    m_bBusy = false;
    if (m_aJobs.empty()) m_cvIdle.notify_all();
  }
}

// Opened for each line, so that a compaction by another Tallo, which puts a new file in
// place, never leaves this one appending to the old one. A line that a crash left
// unfinished is ended with a tab first: with none it then has an empty result, with one it
// has two, so it stays damaged instead of passing for a shorter result.
std::error_code CHistoryFile::AppendLine(const std::string& strLine) {
  if (const std::error_code error = CreateDirectories(m_historyPath.parent_path())) return error;
  const int fd = ::open(m_historyPath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                        PRIVATE_FILE);
  if (fd < 0) return LastError();
  std::error_code error;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = LastError();
  } else if (!S_ISREG(st.st_mode)) {
    error = FileRefusal::NotRegularFile;
  } else {
    char cLast = '\n';
    if (st.st_size > 0 && ::pread(fd, &cLast, 1, st.st_size - 1) != 1) cLast = '\n';
    const std::string strWritten = cLast == '\n' ? strLine : "\t\n" + strLine;
    error = WriteAll(fd, strWritten.data(), strWritten.size());
  }
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && ++m_nFileLines > HISTORY_COMPACT_LINES) error = Compact();
  return error;
}

// The file read again (another Tallo may have appended too) and rewritten with its newest
// MAX_HISTORY entries.
std::error_code CHistoryFile::Compact() {
  std::vector<unsigned char> bytes;
  bool bCut = false;
  if (const std::error_code error = ReadTail(m_historyPath, HISTORY_READ_BYTES, bytes, bCut))
    return IsMissingFile(error) ? std::error_code() : error;
  const HistoryRead read = ParseHistory(bytes, bCut);
  std::string strBytes;
  for (const HistoryEntry& entry : read.aEntries) strBytes += HistoryLine(entry);
  const std::error_code error = ReplaceWith(m_historyPath, strBytes);
  if (!error) m_nFileLines = read.aEntries.size();
  return error;
}

void CHistoryFile::Tell(std::error_code error) {
  if (m_bTold) return;
  m_bTold = true;
  if (m_fnFailed) m_fnFailed(error);
}
