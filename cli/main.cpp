// tallo-eval: the calculator's engine for the terminal and for scripts.
//
// Each EXPR argument, or else each line of standard input, is one expression; for
// each it prints one line, exactly what the window's result line would show. The
// symbols come from the user's symbols file (files/program_files.h tells where; or
// --symbols FILE), then from --define options, in the order given; last comes "ans",
// the previous answer of the run. With --trace, every step of the text rules goes to
// standard error.
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/utf8.h"
#include "evaluator/ans.h"
#include "evaluator/evaluator.h"
#include "evaluator/trace_line.h"
#include "symbols/symbol_table.h"

namespace {

constexpr std::string_view USAGE =
    "Usage: tallo-eval [OPTION]... [--] [EXPR]...\n"
    "Evaluate arithmetic expressions with Tallo's engine and print one result per line.\n"
    "With no EXPR, each line of standard input is one expression.\n"
    "\n"
    "  --define NAME=VALUE  add a symbol (repeatable; after those of the symbols file)\n"
    "  --symbols FILE       read the symbols from FILE instead of the symbols file\n"
    "                       that the window uses\n"
    "  --trace              show on standard error how each result is reached: the\n"
    "                       working text after the symbols are replaced and after\n"
    "                       every rewrite and rule, one line each, named by what\n"
    "                       happened (\"* reduced\", \"parentheses opened\", ...);\n"
    "                       for Error the last line says why, and where\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options; an EXPR may then start with '-'\n"
    "\n"
    "Expressions hold decimal numbers, + - * / ^ and parentheses. Each result is the\n"
    "number with at most 10 decimals, \"Error\" or \"Overflow\".\n"
    "The name ans stands for the result of the expression before (the previous line\n"
    "or EXPR of the same run); a negative one goes in as a group, (-5). Before the\n"
    "first result, or after Error or Overflow, ans gives Error. A symbol named ans\n"
    "is taken instead.\n"
    "Exit status: 0 when every expression was answered, 1 when some input was not\n"
    "valid UTF-8, the symbols file or the input could not be read or the output\n"
    "could not be written, 2 for a bad option or a --symbols FILE that cannot be read.\n";

constexpr std::size_t OUTPUT_BUFFER = 1 << 16;

// A block of this size is read while the block before is answered: small enough for
// both to stay in the caches and for their two buffers to be touched only once (a
// page's first touch is dear), large enough for the cores to share.
constexpr std::size_t INPUT_CHUNK = 1 << 15;
// A line longer than this is answered alone.
constexpr std::size_t LONG_LINE = 1 << 18;
// A block is answered in pieces of about this size, each by the thread free first.
constexpr std::size_t PIECE = 1 << 13;

// Writes data whole; on failure sets bFailed and keeps the reason in errno.
void WriteAll(int fd, std::string_view data, bool& bFailed) {
  while (!data.empty() && !bFailed) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      bFailed = true;
      return;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Complain(std::string_view message) {
  std::string line = "tallo-eval: ";
  line += message;
  line += '\n';
  bool bIgnored = false;
  WriteAll(STDERR_FILENO, line, bIgnored);
}

// Writes standard output whole, remembering the first failure.
class COutput {
 public:
  void Write(std::string_view text) {
    if (m_nError != 0) return;
    bool bFailed = false;
    WriteAll(STDOUT_FILENO, text, bFailed);
    if (bFailed) m_nError = errno;
  }
  // The reason the output failed, or 0.
  int Error() const { return m_nError; }

 private:
  int m_nError = 0;
};

// Whether some symbol's value may bring "ans" into any expression.
bool ValuesHoldAns(std::span<const SymbolText> symbols) {
  return std::any_of(symbols.begin(), symbols.end(), [](const SymbolText& symbol) {
    return symbol.strValue.find(ANS_NAME) != std::u16string_view::npos;
  });
}

// Whether a line of block may use "ans"; it may answer yes wrongly, never no.
bool MayUseAns(std::string_view block) {
  // A search for the rare first letter: arithmetic holds few of them.
  return block.find("ans") != std::string_view::npos;
}

// The expression on a line that ends with a LF: a CR before the LF is not part of it.
std::string_view LineText(std::string_view line) {
  line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// An expression that was not valid UTF-8: the nth of its kind ("line", "expression").
struct SBadItem {
  std::string_view kind;
  std::size_t n;
};

// Tells standard error of each bad item, its number raised by nOffset.
void WriteMessages(std::span<const SBadItem> items, std::size_t nOffset) {
  for (const auto& item : items) {
    // Made without taking memory: it may be told when memory has run out.
    char message[96];
    const int nLength =
        std::snprintf(message, sizeof message, "tallo-eval: %.*s %zu: not valid UTF-8\n",
                      static_cast<int>(item.kind.size()), item.kind.data(), item.n + nOffset);
    if (nLength <= 0) continue;
    bool bIgnored = false;
    WriteAll(
        STDERR_FILENO,
        std::string_view(message, std::min(sizeof message - 1, static_cast<std::size_t>(nLength))),
        bIgnored);
  }
}

// Whole lines of a block, answered by one thread, and what they gave.
struct SPiece {
  std::string_view lines;
  std::string strOut;
  std::vector<SBadItem> badItems;
  std::size_t nLines = 0;
  // The answer of the last line.
  std::u16string strLast;
  // Out of memory while answering it.
  std::exception_ptr failure;
};

// Answers expressions into a block of result lines. Each thread has its own.
class CAnswerer {
 public:
  CAnswerer(std::span<const SymbolText> symbols, bool bTrace)
      : m_symbols(symbols.begin(), symbols.end()),
        m_nUserSymbols(symbols.size()),
        m_bTrace(bTrace),
        m_bPlain(!bTrace && !NamesMatchPlainText(symbols)),
        m_bAnsInValues(ValuesHoldAns(symbols)) {
    // After the user's symbols, so that one of them named "ans" wins.
    m_symbols.push_back({ANS_NAME, {}});
    m_strOut.reserve(OUTPUT_BUFFER);
  }

  // Takes result as the value of "ans" for the expressions after; "Error", "Overflow"
  // or no result yet leave "ans" without a value.
  void SetPrevious(std::u16string_view result) { m_strAns = AnsValue(result); }
  // Whether each answer becomes the value of "ans" for the next expression.
  void SetChained(bool bChained) { m_bChained = bChained; }
  // The last answer, empty before the first.
  std::u16string_view LastResult() const { return m_strResult; }

  // Answers one expression given as UTF-8; a message for input that is not valid
  // UTF-8 names it as the nth item of its kind ("line", "expression").
  void Answer(std::string_view utf8, std::string_view kind, std::size_t n) {
    // Most lines are plain arithmetic, answered without conversions.
    const std::size_t nAnswer = m_strOut.size();
    if (m_bPlain && EvaluatePlainExpression(utf8, m_strOut)) {
      m_strResult.assign(m_strOut.begin() + static_cast<std::ptrdiff_t>(nAnswer), m_strOut.end());
      if (m_bChained) SetPrevious(m_strResult);
      m_strOut += '\n';
      return;
    }
    Take(utf8);
    AnswerTaken(kind, n);
  }

  // Takes an expression given as UTF-8 for AnswerTaken; the bytes may go after.
  void Take(std::string_view utf8) {
    m_strExpression.clear();
    m_bTakenValid = AppendUtf16FromUtf8(utf8, m_strExpression);
  }

  // Answers the expression taken, as Answer does.
  void AnswerTaken(std::string_view kind, std::size_t n) {
    if (!m_bTakenValid) {
      m_badItems.push_back({kind, n});
      m_bBadInput = true;
      m_strResult.assign(RESULT_ERROR);
    } else {
      Evaluate();
    }
    if (m_bChained) SetPrevious(m_strResult);
    AppendUtf8FromUtf16(m_strResult, m_strOut);
    m_strOut += '\n';
  }

  // Answers each line of block, which ends with a LF; the first is line nFirstLine.
  // A CR before the LF is not part of the expression. Returns the count of lines.
  std::size_t AnswerLines(std::string_view block, std::size_t nFirstLine) {
    std::size_t nLine = nFirstLine;
    for (auto lf = block.find('\n'); lf != std::string_view::npos; lf = block.find('\n')) {
      Answer(LineText(block.substr(0, lf + 1)), "line", nLine++);
      block.remove_prefix(lf + 1);
    }
    return nLine - nFirstLine;
  }

  // Answers the lines of a piece into the piece: its answers, its lines that were
  // not valid UTF-8 (counted from 0) and its count of lines.
  void AnswerPiece(SPiece& piece) {
    m_strOut.swap(piece.strOut);
    m_badItems.swap(piece.badItems);
    m_strOut.clear();
    m_badItems.clear();
    piece.nLines = AnswerLines(piece.lines, 0);
    m_strOut.swap(piece.strOut);
    m_badItems.swap(piece.badItems);
    piece.strLast = m_strResult;
  }

  // Hands the answers so far to the output and the messages to standard error.
  void Emit(COutput& output) {
    WriteMessages(m_badItems, 0);
    m_badItems.clear();
    if (!m_strMessages.empty()) {
      bool bIgnored = false;
      WriteAll(STDERR_FILENO, m_strMessages, bIgnored);
      m_strMessages.clear();
    }
    output.Write(m_strOut);
    m_strOut.clear();
  }

  bool BadInput() const { return m_bBadInput; }

 private:
  void Evaluate() {
    // "ans" is handed to the engine only where it may be used: every symbol more costs
    // each expression a search.
    std::span<const SymbolText> symbols(m_symbols);
    if (!m_strAns.empty() &&
        (m_bAnsInValues || m_strExpression.find(ANS_NAME) != std::u16string::npos)) {
      m_symbols.back().strValue = m_strAns;
    } else {
      symbols = symbols.first(m_nUserSymbols);
    }
    if (!m_bTrace) {
      EvaluateExpression(m_strExpression, symbols, m_strResult);
      return;
    }
    m_strResult = TraceExpression(m_strExpression, symbols,
                                  [this](std::string_view step, std::u16string_view text) {
                                    AppendTraceLine(step, text, m_strMessages);
                                    m_strMessages += '\n';
                                  });
  }

  // The user's symbols, then "ans", whose value is set where it is handed on.
  std::vector<SymbolText> m_symbols;
  std::size_t m_nUserSymbols;
  bool m_bTrace;
  // Whether plain lines may take the fast way: no trace, no symbol could apply to them.
  bool m_bPlain;
  bool m_bAnsInValues;
  bool m_bChained = false;
  std::u16string m_strAns;
  std::u16string m_strExpression, m_strResult;
  std::string m_strOut, m_strMessages;
  std::vector<SBadItem> m_badItems;
  bool m_bTakenValid = false;
  bool m_bBadInput = false;
};

// Threads that answer the pieces of a block beside the main thread. Each thread takes
// the next piece no one has taken yet, so that one slowed down (by the pages it
// touches first, or by the system) leaves more pieces to the others.
class CCrew {
 public:
  // Starts a thread for each answerer; one that cannot be started is left out.
  // The processors are those this process may run on.
  CCrew(std::span<CAnswerer> answerers, std::vector<int> processors)
      : m_processors(std::move(processors)) {
    for (auto& answerer : answerers) {
      try {
        m_threads.emplace_back([this, &answerer] { Serve(answerer); });
      } catch (const std::exception&) {
        break;
      }
    }
    Place();
  }
  ~CCrew() {
    {
      const std::lock_guard lock(m_mutex);
      m_bStop = true;
      // Ends the threads' spinning too.
      m_nRound.fetch_add(1, std::memory_order_release);
    }
    m_cvWork.notify_all();
    for (auto& thread : m_threads) thread.join();
  }
  CCrew(const CCrew&) = delete;
  CCrew& operator=(const CCrew&) = delete;

  // Hands out the pieces; the threads start on them at once.
  void Start(std::span<SPiece> pieces) {
    Place();
    {
      const std::lock_guard lock(m_mutex);
      m_pieces = pieces;
      const unsigned nRound = m_nRound.load(std::memory_order_relaxed) + 1;
      m_nNext.store(std::uint64_t{nRound} << 32, std::memory_order_relaxed);
      m_nUnanswered.store(pieces.size(), std::memory_order_relaxed);
      m_nRound.store(nRound, std::memory_order_release);
    }
    m_cvWork.notify_all();
  }

  // Answers pieces with answerer until none is left, then waits until all are answered.
  void Finish(CAnswerer& answerer) {
    TakePieces(m_nRound.load(std::memory_order_relaxed), m_pieces, answerer);
    const auto answered = [this] { return m_nUnanswered.load(std::memory_order_acquire) == 0; };
    if (Spin(answered)) return;
    std::unique_lock lock(m_mutex);
    m_cvDone.wait(lock, answered);
  }

 private:
  void Serve(CAnswerer& answerer) {
    unsigned nSeen = 0;
    for (;;) {
      Spin([&] { return m_nRound.load(std::memory_order_acquire) != nSeen; });
      std::unique_lock lock(m_mutex);
      m_cvWork.wait(lock,
                    [&] { return m_bStop || m_nRound.load(std::memory_order_relaxed) != nSeen; });
      if (m_bStop) return;
      nSeen = m_nRound.load(std::memory_order_relaxed);
      const std::span<SPiece> pieces = m_pieces;
      lock.unlock();
      TakePieces(nSeen, pieces, answerer);
    }
  }

  // Waits a little, without sleeping, until bDone() is true, and returns it: the next
  // round, or a round's last pieces, mostly come within a piece's time, and a
  // processor put to sleep is slow to wake.
  template <typename Done>
  static bool Spin(const Done& bDone) {
    const auto until = std::chrono::steady_clock::now() + SPIN_TIME;
    while (!bDone()) {
      for (int i = 0; i < 64; ++i) Pause();
      if (std::chrono::steady_clock::now() > until) return bDone();
    }
    return true;
  }

  // Puts each thread on a processor other than the main thread's. Left to itself, the
  // kernel may keep a new thread beside the one that made it, and the pieces are then
  // answered one after the other. Done again when the main thread has moved.
  void Place() {
    const int nMain = ::sched_getcpu();
    if (nMain == m_nMainProcessor || m_processors.size() < 2) return;
    m_nMainProcessor = nMain;
    std::vector<int> others;
    std::copy_if(m_processors.begin(), m_processors.end(), std::back_inserter(others),
                 [nMain](int nCpu) { return nCpu != nMain; });
    for (std::size_t i = 0; i < m_threads.size(); ++i) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(others[i % others.size()], &set);
      // A wish: failure is no fault.
      ::pthread_setaffinity_np(m_threads[i].native_handle(), sizeof set, &set);
    }
  }

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  // Answers the pieces of round nRound not yet taken. A thread that comes late to
  // a round takes nothing of the next: the round is part of the count it takes from.
  void TakePieces(unsigned nRound, std::span<SPiece> pieces, CAnswerer& answerer) {
    for (;;) {
      std::uint64_t next = m_nNext.load(std::memory_order_relaxed);
      do {
        if (next >> 32 != nRound || (next & 0xffffffff) >= pieces.size()) return;
      } while (!m_nNext.compare_exchange_weak(next, next + 1, std::memory_order_relaxed));
      SPiece& piece = pieces[next & 0xffffffff];
      try {
        answerer.AnswerPiece(piece);
      } catch (const std::bad_alloc&) {
        piece.failure = std::current_exception();
      }
      // The last piece of the round wakes a main thread that has gone to sleep. The
      // lock keeps the wake from falling between its test and its sleep.
      if (m_nUnanswered.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const std::lock_guard lock(m_mutex);
        m_cvDone.notify_all();
      }
    }
  }

  static constexpr std::chrono::microseconds SPIN_TIME{200};
  std::mutex m_mutex;
  std::condition_variable m_cvWork, m_cvDone;
  std::span<SPiece> m_pieces;
  // The round in the high half, the next piece to take in the low one.
  std::atomic<std::uint64_t> m_nNext{0};
  std::atomic<unsigned> m_nRound{0};
  // The pieces of the round not answered yet.
  std::atomic<std::size_t> m_nUnanswered{0};
  bool m_bStop = false;
  std::vector<std::thread> m_threads;
  // The processors this process may run on, and the one the main thread was on when
  // the threads were last placed.
  std::vector<int> m_processors;
  int m_nMainProcessor = -1;
};

// The processors this process may run on.
std::vector<int> AllowedProcessors() {
  std::vector<int> processors;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0)
    for (int nCpu = 0; nCpu < CPU_SETSIZE; ++nCpu)
      if (CPU_ISSET(nCpu, &set)) processors.push_back(nCpu);
  return processors;
}

// Cuts block into pieces of about PIECE bytes, each ending at a line end.
void CutIntoPieces(std::string_view block, std::vector<SPiece>& pieces) {
  std::size_t n = 0;
  while (!block.empty()) {
    std::size_t end = block.size();
    if (end > PIECE) end = block.find('\n', PIECE) + 1;
    if (end == 0) end = block.size();
    if (n == pieces.size()) pieces.emplace_back();
    pieces[n].failure = nullptr;
    pieces[n++].lines = block.substr(0, end);
    block.remove_prefix(end);
  }
  pieces.resize(n);
}

// Standard input, gathered into blocks of whole lines. Each byte is searched for a
// line end once, when it is read: a pipe hands over a few KiB a read, and a long
// line costs through a pipe what it costs from a file. There are two buffers: the
// next block is read into one while the lines of the other are answered.
class CInput {
 public:
  CInput() {
    for (auto& buffer : m_buffers) {
      if (!buffer.Resize(BASE_CAPACITY)) throw std::bad_alloc();
      buffer.MakePages(INPUT_CHUNK);
    }
  }
  CInput(const CInput&) = delete;
  CInput& operator=(const CInput&) = delete;

  // Reads until whole lines are at hand, and at least nWant bytes of input unless the
  // input ends first. A last line without a line end is a line all the same. False
  // when the input has ended and all is consumed.
  bool Gather(std::size_t nWant) {
    SBuffer& buffer = m_buffers[m_nCurrent];
    while (!m_bEnd && (buffer.nLinesEnd == 0 || buffer.nSize < nWant)) {
      // Room for a whole chunk and the line end a last line may need.
      if (buffer.nCapacity - buffer.nSize <= INPUT_CHUNK && !buffer.Resize(2 * buffer.nCapacity))
        throw std::bad_alloc();
      ReadOnce(buffer,
               buffer.nSize < nWant ? std::min(nWant - buffer.nSize, INPUT_CHUNK) : INPUT_CHUNK);
    }
    if (m_bEnd && buffer.nSize > buffer.nLinesEnd) {
      buffer.pData[buffer.nSize++] = '\n';
      buffer.nLinesEnd = buffer.nSize;
    }
    return buffer.nLinesEnd > 0;
  }

  // The whole lines gathered, each ending with a LF.
  std::string_view Lines() const {
    const SBuffer& buffer = m_buffers[m_nCurrent];
    return {buffer.pData, buffer.nLinesEnd};
  }

  // Lets go of the first n bytes of Lines().
  void Consume(std::size_t n) {
    SBuffer& buffer = m_buffers[m_nCurrent];
    buffer.nSize -= n;
    buffer.nLinesEnd -= n;
    std::memmove(buffer.pData, buffer.pData + n, buffer.nSize);
    // After a long line, its memory goes back.
    if (buffer.nCapacity > BASE_CAPACITY && buffer.nSize <= INPUT_CHUNK)
      buffer.Resize(BASE_CAPACITY);
  }

  // Lets go of all of Lines(), which stay where they are until the next call: the
  // next block is gathered into the other buffer, starting with the bytes read
  // after them.
  void ConsumeLater() {
    SBuffer& from = m_buffers[m_nCurrent];
    m_nCurrent = 1 - m_nCurrent;
    SBuffer& to = m_buffers[m_nCurrent];
    const std::size_t nRest = from.nSize - from.nLinesEnd;
    if (to.nCapacity < nRest + INPUT_CHUNK + 1 && !to.Resize(nRest + INPUT_CHUNK + 1))
      throw std::bad_alloc();
    std::memcpy(to.pData, from.pData + from.nLinesEnd, nRest);
    to.nSize = nRest;
    to.nLinesEnd = 0;
    from.nSize = from.nLinesEnd = 0;
  }

  // The reason a read failed, or 0.
  int ReadError() const { return m_nReadError; }

 private:
  static constexpr std::size_t BASE_CAPACITY = 2 * INPUT_CHUNK;

  struct SBuffer {
    SBuffer() = default;
    SBuffer(const SBuffer&) = delete;
    SBuffer& operator=(const SBuffer&) = delete;
    ~SBuffer() { std::free(pData); }
    // Not std::string: its resize would clear every chunk before the read fills it;
    // realloc moves a large block without copying it.
    bool Resize(std::size_t nNewCapacity) {
      void* const p = std::realloc(pData, nNewCapacity);
      if (p == nullptr) return false;
      pData = static_cast<char*>(p);
      nCapacity = nNewCapacity;
      return true;
    }

    // Makes the memory pages of the first n bytes in one call, which costs less than
    // the fault on each page that a read into them would take one by one.
    void MakePages(std::size_t n) const {
#ifdef MADV_POPULATE_WRITE
      const auto nPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
      const auto first = reinterpret_cast<std::uintptr_t>(pData) / nPage * nPage;
      // A wish: an older kernel does without.
      ::madvise(reinterpret_cast<void*>(first),
                reinterpret_cast<std::uintptr_t>(pData) + std::min(n, nCapacity) - first,
                MADV_POPULATE_WRITE);
#endif
    }

    char* pData = nullptr;
    std::size_t nCapacity = 0, nSize = 0;
    // Just past the last line end read: the whole lines are the bytes before it.
    std::size_t nLinesEnd = 0;
  };

  // One read of at most n bytes into buffer.
  void ReadOnce(SBuffer& buffer, std::size_t n) {
    ssize_t nRead;
    do {
      nRead = ::read(STDIN_FILENO, buffer.pData + buffer.nSize, n);
    } while (nRead < 0 && errno == EINTR);
    // A failed read ends the input too; what was read before it is still answered.
    if (nRead <= 0) {
      if (nRead < 0) m_nReadError = errno;
      m_bEnd = true;
      return;
    }
    if (const void* lf =
            ::memrchr(buffer.pData + buffer.nSize, '\n', static_cast<std::size_t>(nRead)))
      buffer.nLinesEnd = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer.pData) + 1;
    buffer.nSize += static_cast<std::size_t>(nRead);
  }

  SBuffer m_buffers[2];
  std::size_t m_nCurrent = 0;
  bool m_bEnd = false;
  int m_nReadError = 0;
};

// Answers line, which comes first in the input's lines and is long. Its bytes go
// once it is taken as UTF-16, before the engine copies it again: three copies of a
// long line are never held at once.
void AnswerLongLine(CInput& input, std::string_view line, std::size_t nLine, CAnswerer& answerer,
                    COutput& output) {
  answerer.Take(LineText(line));
  input.Consume(line.size());
  answerer.AnswerTaken("line", nLine);
  answerer.Emit(output);
}

// Answers the lines of block, the first being line nFirstLine, each line's trace
// steps and then its result before the next line. Returns the count of lines
// answered; output that cannot be written ends the answering.
std::size_t AnswerTraced(std::string_view block, std::size_t nFirstLine, CAnswerer& answerer,
                         COutput& output) {
  std::size_t nLine = nFirstLine;
  for (; !block.empty() && output.Error() == 0; ++nLine) {
    const auto lf = block.find('\n');
    answerer.AnswerLines(block.substr(0, lf + 1), nLine);
    answerer.Emit(output);
    block.remove_prefix(lf + 1);
  }
  return nLine - nFirstLine;
}

// Reads standard input to its end and answers every line. A file or a pipe is read
// in large blocks, each answered in pieces side by side, one thread per core, while
// the main thread writes the answers of the block before and reads the block after.
// A trace keeps one line's steps before the next line's, so it answers line by line,
// and so does a block in which some line may use "ans", each line's answer handed to
// the next. True when some line was not valid UTF-8; nReadError receives the reason a
// read failed, or 0.
bool AnswerStandardInput(std::span<const SymbolText> symbols, bool bTrace, COutput& output,
                         int& nReadError) {
  const bool bOneByOne = bTrace || ::isatty(STDIN_FILENO) == 1;
  std::vector<int> processors = AllowedProcessors();
  const std::size_t nCores = std::clamp<std::size_t>(processors.size(), 1, 16);
  std::vector<CAnswerer> answerers(bOneByOne ? 1 : nCores, CAnswerer(symbols, bTrace));
  CAnswerer& front = answerers.front();
  CInput input;
  // The pieces of the block being answered, and those of the block before, answered
  // but the first nUnwritten not yet written, the first of their lines nWrittenLine.
  std::vector<SPiece> pieces, written;
  std::size_t nUnwritten = 0, nWrittenLine = 0;
  // Made for the first block that is more than a piece: a short input is answered
  // before threads would have started. Declared after what its threads work on, so
  // that they end before that goes.
  std::optional<CCrew> crew;
  bool bCrewWanted = answerers.size() > 1;
  // The answer of the last line so far, for a block that chains "ans".
  std::u16string strLast;
  // Out of memory in a piece is thrown once the answers before it are written; none
  // after them is written then.
  bool bLost = false;
  const auto writeAnswered = [&] {
    const std::span<const SPiece> unwritten(written.data(), bLost ? 0 : nUnwritten);
    nUnwritten = 0;
    for (const auto& piece : unwritten) {
      if (piece.failure) {
        bLost = true;
        std::rethrow_exception(piece.failure);
      }
      WriteMessages(piece.badItems, nWrittenLine);
      output.Write(piece.strOut);
      nWrittenLine += piece.nLines;
    }
    if (!unwritten.empty()) strLast = unwritten.back().strLast;
  };
  const bool bAnsEverywhere = ValuesHoldAns(symbols);
  std::size_t nLine = 1;
  // Output that cannot be written ends the reading, as it does for cat: endless
  // input would otherwise be answered into nothing forever.
  try {
    for (bool bMore = input.Gather(bOneByOne ? 0 : INPUT_CHUNK); bMore && output.Error() == 0;) {
      const std::string_view block = input.Lines();
      const std::string_view first = block.substr(0, block.find('\n') + 1);
      const bool bChained = bTrace || bAnsEverywhere || MayUseAns(block);
      if (bCrewWanted && block.size() > PIECE) {
        crew.emplace(std::span(answerers).subspan(1), std::move(processors));
        bCrewWanted = false;
      }
      if (crew && !bChained && first.size() <= LONG_LINE) {
        CutIntoPieces(block, pieces);
        crew->Start(pieces);
        // Meanwhile the answers of the block before are written and the block after is
        // read. Out of memory there is thrown once this block is answered.
        std::exception_ptr failure;
        try {
          writeAnswered();
          input.ConsumeLater();
          bMore = output.Error() == 0 && input.Gather(INPUT_CHUNK);
        } catch (const std::bad_alloc&) {
          failure = std::current_exception();
        }
        crew->Finish(front);
        nWrittenLine = nLine;
        for (const auto& piece : pieces) nLine += piece.nLines;
        std::swap(pieces, written);
        nUnwritten = written.size();
        if (failure) std::rethrow_exception(failure);
        continue;
      }
      writeAnswered();
      front.SetChained(bChained);
      front.SetPrevious(strLast);
      if (first.size() > LONG_LINE) {
        AnswerLongLine(input, first, nLine++, front, output);
      } else {
        nLine +=
            bTrace ? AnswerTraced(block, nLine, front, output) : front.AnswerLines(block, nLine);
        input.Consume(block.size());
        front.Emit(output);
      }
      strLast = front.LastResult();
      bMore = input.Gather(bOneByOne ? 0 : INPUT_CHUNK);
    }
  } catch (const std::bad_alloc&) {
    // What was answered before is written all the same.
    writeAnswered();
    throw;
  }
  writeAnswered();
  nReadError = input.ReadError();
  return std::any_of(answerers.begin(), answerers.end(),
                     [](const CAnswerer& answerer) { return answerer.BadInput(); });
}

// Tells what went wrong, if anything, and returns the exit status.
int Report(bool bBadInput, int nReadError, const COutput& output) {
  if (nReadError != 0) {
    Complain(std::string("cannot read the input: ") + std::strerror(nReadError));
    return 1;
  }
  if (output.Error() != 0) {
    Complain(std::string("write error: ") + std::strerror(output.Error()));
    return 1;
  }
  return bBadInput ? 1 : 0;
}

// Writes text to standard output; returns the exit status.
int WriteText(std::string_view text) {
  COutput output;
  output.Write(text);
  return Report(false, 0, output);
}

int BadOption(std::string_view message) {
  Complain(std::string(message) + " (see 'tallo-eval --help')");
  return 2;
}

// What the command line asks for.
struct COptions {
  std::vector<std::pair<std::u16string, std::u16string>> defines;
  std::filesystem::path symbolsPath;
  bool bSymbolsGiven = false;
  bool bTrace = false;
  // The EXPR arguments; none means standard input.
  std::vector<std::string_view> expressions;
};

// Reads the options into options. Returns the exit status when the program ends
// here: after --help or --version, or for a bad option.
std::optional<int> ParseOptions(std::span<char* const> argv, COptions& options) {
  const std::vector<std::string_view> args(argv.begin(), argv.end());
  std::size_t i = 0;
  // Takes the value of an option given as "--name VALUE" or "--name=VALUE".
  auto optionValue = [&](std::string_view name, std::string_view& value) {
    const std::string_view arg = args[i];
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
      value = arg.substr(name.size() + 1);
      return true;
    }
    if (arg != name) return false;
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view value;
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.empty() || arg[0] != '-') break;
    if (arg == "--help" || arg == "-h") {
      return WriteText(USAGE);
    }
    if (arg == "--version") {
      return WriteText("tallo-eval " TALLO_VERSION "\n");
    }
    if (arg == "--trace") {
      options.bTrace = true;
      continue;
    }
    if (optionValue("--define", value)) {
      const auto equals = value.find('=');
      std::u16string name, text;
      if (equals == std::string_view::npos || equals == 0)
        return BadOption("--define needs NAME=VALUE, got '" + std::string(value) + "'");
      if (!AppendUtf16FromUtf8(value.substr(0, equals), name) ||
          !AppendUtf16FromUtf8(value.substr(equals + 1), text))
        return BadOption("--define '" + std::string(value) + "' is not valid UTF-8");
      options.defines.emplace_back(std::move(name), std::move(text));
      continue;
    }
    if (optionValue("--symbols", value)) {
      options.symbolsPath = std::string(value);
      options.bSymbolsGiven = true;
      continue;
    }
    if (arg == "--define" || arg == "--symbols")
      return BadOption("option '" + std::string(arg) + "' needs a value");
    return BadOption("unknown option '" + std::string(arg) +
                     "'; put -- before an expression that starts with '-'");
  }
  options.expressions.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return std::nullopt;
}

// Loads the symbols into the table. A missing symbols file just means no symbols;
// one that is there but cannot be read is told, and the answers go on without it
// (bUnread). A --symbols FILE that cannot be read ends the program: the status is returned.
std::optional<int> LoadStartSymbols(const COptions& options, bool& bUnread) {
  std::filesystem::path symbolsPath = options.symbolsPath;
  TalloFiles files;
  if (!options.bSymbolsGiven) files = RunningProgramFiles();
  if (const std::error_code error =
          options.bSymbolsGiven ? LoadSymbols(symbolsPath) : LoadUserSymbols(files)) {
    if (!options.bSymbolsGiven) symbolsPath = files.symbolsLoadPath;
    Complain("cannot read the symbols file '" + symbolsPath.string() + "': " + error.message());
    if (options.bSymbolsGiven) return 2;
    bUnread = true;
  }
  return std::nullopt;
}

// The symbols the engine sees: the table's, then the --define ones in their order.
std::vector<SymbolText> EngineSymbols(const COptions& options) {
  std::vector<SymbolText> symbols = SymbolTexts();
  for (const auto& [name, text] : options.defines) symbols.push_back({name, text});
  return symbols;
}

// Answers each EXPR argument. True when some was not valid UTF-8.
bool AnswerArguments(std::span<const std::string_view> expressions,
                     std::span<const SymbolText> symbols, bool bTrace, COutput& output) {
  CAnswerer answerer(symbols, bTrace);
  answerer.SetChained(true);
  for (std::size_t nArg = 0; nArg < expressions.size() && output.Error() == 0; ++nArg) {
    answerer.Answer(expressions[nArg], "expression", nArg + 1);
    if (bTrace) answerer.Emit(output);
  }
  answerer.Emit(output);
  return answerer.BadInput();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    COptions options;
    if (const auto status = ParseOptions(std::span(argv + 1, argv + argc), options)) return *status;
    bool bSymbolsUnread = false;
    if (const auto status = LoadStartSymbols(options, bSymbolsUnread)) return *status;
    const std::vector<SymbolText> symbols = EngineSymbols(options);

    COutput output;
    int nReadError = 0;
    const bool bBadInput =
        options.expressions.empty()
            ? AnswerStandardInput(symbols, options.bTrace, output, nReadError)
            : AnswerArguments(options.expressions, symbols, options.bTrace, output);
    return Report(bBadInput || bSymbolsUnread, nReadError, output);
  } catch (const std::bad_alloc&) {
    // What the line took is free again; the message takes no memory of its own.
    bool bIgnored = false;
    WriteAll(STDERR_FILENO, "tallo-eval: out of memory\n", bIgnored);
    return 1;
  }
}
