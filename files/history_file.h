// The history of "=" (each expression evaluated and its result) kept across runs, and the
// expression the window held when it was last closed. Both live in the user's state
// directory, $XDG_STATE_HOME/tallo (by default ~/.local/state/tallo), private to the user:
// the files 0600, the directory 0700 when a write creates it. A symbolic link in the place
// of either file or of the directory, or a directory that another user owns, is refused:
// nothing is read or written through it.
//
// "history" is UTF-8 text, one entry per line, oldest first:
//     expression TAB result LF
// In both texts a backslash is written \\, a line break \n, a carriage return \r, a tab \t
// and a zero \0, so that a line holds exactly one literal tab and no line break of its own.
// A reader takes at most the last HISTORY_READ_BYTES of the file, and skips each line that
// is longer than MAX_HISTORY_LINE_BYTES, is not valid UTF-8, holds another escape, no tab or
// more than one, or an empty text: a damaged line costs its own entry only.
// Each "=" appends its line with one write, so a crash loses at most that entry. The file
// is rewritten whole, atomically (ReplaceFile), with its newest MAX_HISTORY entries at start
// when it holds more or holds damaged lines, and when appends make it pass
// HISTORY_COMPACT_LINES lines.
//
// "last" is the field's text, escaped as a text of a line is, with no line end. It is
// removed at start, so that after a crash there is none and the newest entry of the history
// takes its place.
//
// The writes run in order on a thread of their own, so that the window never waits on the
// disk.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

inline constexpr std::size_t MAX_HISTORY = 1000;
inline constexpr std::size_t HISTORY_COMPACT_LINES = 2000;
inline constexpr std::size_t MAX_HISTORY_LINE_BYTES = 4096;
inline constexpr std::size_t HISTORY_READ_BYTES = 1024 * 1024;
inline constexpr std::size_t MAX_LAST_BYTES = 4096;

struct HistoryEntry {
  std::u16string strExpression;
  std::u16string strResult;
  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// Drops the oldest of the entries (oldest first) beyond MAX_HISTORY; true when it dropped any.
template <typename Entries>
bool KeepNewestHistory(Entries& aEntries) {
  if (aEntries.size() <= MAX_HISTORY) return false;
  aEntries.erase(aEntries.begin(), aEntries.end() - MAX_HISTORY);
  return true;
}

// The entry's line, its LF included; empty when a text is not valid UTF-16 (a lone
// surrogate), which the file cannot hold.
std::string HistoryLine(const HistoryEntry& entry);

// The entry of one line (without its LF), or nothing for a damaged line.
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

struct HistoryRead {
  std::vector<HistoryEntry> aEntries;  // oldest first, the newest MAX_HISTORY of the file
  std::size_t nLines = 0;              // lines in the bytes, an unfinished last one included
  bool bTidy = true;  // every line an entry, the last one finished, no more than MAX_HISTORY
};

// The entries of a history file's bytes. With bCut the bytes are the file's end only, and
// the first line, probably cut, is dropped.
HistoryRead ParseHistory(std::span<const unsigned char> bytes, bool bCut);

class CHistoryFile {
 public:
  // fnFailed hears of the first write that fails, with its reason, on the writer's thread;
  // later failures are not told again.
  CHistoryFile(std::filesystem::path dir, std::function<void(std::error_code)> fnFailed);
  // Writes everything queued, then stops the writer.
  ~CHistoryFile();
  CHistoryFile(const CHistoryFile&) = delete;
  CHistoryFile& operator=(const CHistoryFile&) = delete;

  const std::filesystem::path& HistoryPath() const { return m_historyPath; }
  const std::filesystem::path& LastPath() const { return m_lastPath; }

  // Reads the history (a file that cannot be read is an empty history) and the last text,
  // then queues the removal of "last" and, when the file needs it, a compaction.
  struct Start {
    std::vector<HistoryEntry> aEntries;  // oldest first
    std::optional<std::u16string> last;  // none after a crash, or when it is damaged
  };
  Start Load();

  // Queued, in the order of the calls.
  void Append(const HistoryEntry& entry);
  void Clear();
  void SaveLast(std::u16string_view text);
  // Waits until everything queued is written.
  void Flush();

 private:
  void Queue(std::function<std::error_code()> fnJob);
  void Run();
  std::error_code AppendLine(const std::string& strLine);
  std::error_code Compact();
  void Tell(std::error_code error);

  std::filesystem::path m_historyPath;
  std::filesystem::path m_lastPath;
  std::function<void(std::error_code)> m_fnFailed;
  bool m_bTold = false;          // the writer's own
  std::size_t m_nFileLines = 0;  // the writer's own, after Load

  std::mutex m_mutex;
  std::condition_variable m_cvWork;
  std::condition_variable m_cvIdle;
  std::deque<std::function<std::error_code()>> m_aJobs;
  bool m_bBusy = false;
  bool m_bStop = false;
  std::thread m_writer;
};
