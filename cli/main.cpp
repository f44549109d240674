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
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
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

// The number of line ends in text.
std::size_t CountLines(std::string_view text) {
  std::size_t n = 0;
  const char* const end = text.data() + text.size();
  for (const char* p = text.data();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) !=
       nullptr;
       ++p)
    ++n;
  return n;
}

// A block of this size is read and answered at once; small enough to stay in the caches
// and to be read into pages already touched, large enough for the cores to share.
constexpr std::size_t INPUT_CHUNK = 1 << 18;
// A line longer than this is answered alone.
constexpr std::size_t LONG_LINE = INPUT_CHUNK;
// Blocks at least this large are answered by two threads.
constexpr std::size_t PARALLEL_BLOCK = 1 << 16;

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

std::string Decimal(std::size_t value) {
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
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
      m_strMessages += "tallo-eval: ";
      m_strMessages += kind;
      m_strMessages += ' ';
      m_strMessages += Decimal(n);
      m_strMessages += ": not valid UTF-8\n";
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
  // A CR before the LF is not part of the expression.
  void AnswerLines(std::string_view block, std::size_t nFirstLine) {
    for (auto lf = block.find('\n'); lf != std::string_view::npos; lf = block.find('\n')) {
      Answer(LineText(block.substr(0, lf + 1)), "line", nFirstLine++);
      block.remove_prefix(lf + 1);
    }
  }

  // Hands the answers so far to the output and the messages to standard error.
  void Emit(COutput& output) {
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
  bool m_bTakenValid = false;
  bool m_bBadInput = false;
};

// Answers the lines of block, the first being line nFirstLine, in as many parts as
// there are answerers, side by side. Each part ends at a line end. Returns the index
// of the answerer of the last line.
// The processors this process may run on, the one this thread runs on now last.
std::vector<int> ProcessorsOthersFirst() {
  std::vector<int> processors;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return processors;
  const int nCurrent = ::sched_getcpu();
  for (int nCpu = 0; nCpu < CPU_SETSIZE; ++nCpu)
    if (CPU_ISSET(nCpu, &set) && nCpu != nCurrent) processors.push_back(nCpu);
  if (nCurrent >= 0 && CPU_ISSET(nCurrent, &set)) processors.push_back(nCurrent);
  return processors;
}

// Puts a part's thread on a processor of its own for the block. Left to itself, the
// kernel may keep a thread that lives a few milliseconds beside its parent all along,
// and the parts are then answered one after the other.
void PutOnProcessor(std::thread& worker, int nCpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(nCpu, &set);
  ::pthread_setaffinity_np(worker.native_handle(), sizeof set,
                           &set);  // a wish: failure is no fault
}

std::size_t AnswerBlock(std::string_view block, std::size_t nFirstLine,
                        std::vector<CAnswerer>& answerers) {
  std::vector<std::thread> workers;
  const std::size_t nParts = block.size() < PARALLEL_BLOCK ? 1 : answerers.size();
  workers.reserve(nParts);
  // Out of memory in a part, thrown here once every part has ended.
  std::vector<std::exception_ptr> failures(nParts);
  std::size_t nLastPart = 0;
  std::vector<int> processors;
  for (std::size_t nPart = 0; nPart < nParts && !block.empty(); ++nPart) {
    nLastPart = nPart;
    std::size_t end = block.size();
    if (nPart + 1 < nParts) {
      end = block.find('\n', block.size() / (nParts - nPart)) + 1;
      if (end == 0) end = block.size();
    }
    const std::string_view part = block.substr(0, end);
    auto answer = [&answerer = answerers[nPart], &failure = failures[nPart], part, nFirstLine] {
      try {
        answerer.AnswerLines(part, nFirstLine);
      } catch (const std::bad_alloc&) {
        failure = std::current_exception();
      }
    };
    bool bStarted = false;
    if (nPart + 1 < nParts) {
      try {
        if (processors.empty()) processors = ProcessorsOthersFirst();
        workers.emplace_back(answer);
        bStarted = true;
        if (processors.size() > 1)
          PutOnProcessor(workers.back(), processors[nPart % (processors.size() - 1)]);
      } catch (const std::exception&) {
        // No thread to be had, short of memory: the part is answered here.
      }
    }
    if (!bStarted) answer();
    nFirstLine += CountLines(part);
    block.remove_prefix(end);
  }
  for (auto& worker : workers) worker.join();
  for (const auto& failure : failures)
    if (failure) std::rethrow_exception(failure);
  return nLastPart;
}

// Standard input, gathered into blocks of whole lines. Each byte is searched for a
// line end once, when it is read: a pipe hands over a few KiB a read, and a long
// line costs through a pipe what it costs from a file.
class CInput {
 public:
  CInput() {
    if (!Resize(2 * INPUT_CHUNK)) throw std::bad_alloc();
  }
  ~CInput() { std::free(m_pData); }
  CInput(const CInput&) = delete;
  CInput& operator=(const CInput&) = delete;

  // Reads until whole lines are at hand, at least INPUT_CHUNK bytes of input unless
  // bOneByOne (a person typing gets each answer at once). A last line without a line
  // end is a line all the same. False when the input has ended and all is consumed.
  bool Gather(bool bOneByOne) {
    while (!m_bEnd && (m_nLinesEnd == 0 || (!bOneByOne && m_nSize < INPUT_CHUNK))) {
      // Room for a whole chunk and the line end a last line may need.
      if (m_nCapacity - m_nSize <= INPUT_CHUNK && !Resize(2 * m_nCapacity)) throw std::bad_alloc();
      ssize_t n;
      do {
        n = ::read(STDIN_FILENO, m_pData + m_nSize, INPUT_CHUNK);
      } while (n < 0 && errno == EINTR);
      // A failed read ends the input too; what was read before it is still answered.
      if (n <= 0) {
        if (n < 0) m_nReadError = errno;
        m_bEnd = true;
        break;
      }
      if (const void* lf = ::memrchr(m_pData + m_nSize, '\n', static_cast<std::size_t>(n)))
        m_nLinesEnd = static_cast<std::size_t>(static_cast<const char*>(lf) - m_pData) + 1;
      m_nSize += static_cast<std::size_t>(n);
    }
    if (m_bEnd && m_nSize > m_nLinesEnd) {
      m_pData[m_nSize++] = '\n';
      m_nLinesEnd = m_nSize;
    }
    return m_nLinesEnd > 0;
  }

  // The whole lines gathered, each ending with a LF.
  std::string_view Lines() const { return {m_pData, m_nLinesEnd}; }

  // Lets go of the first n bytes of Lines().
  void Consume(std::size_t n) {
    m_nSize -= n;
    m_nLinesEnd -= n;
    std::memmove(m_pData, m_pData + n, m_nSize);
    // After a long line, its memory goes back.
    if (m_nCapacity > 2 * INPUT_CHUNK && m_nSize <= INPUT_CHUNK) Resize(2 * INPUT_CHUNK);
  }

  // The reason a read failed, or 0.
  int ReadError() const { return m_nReadError; }

 private:
  // Not std::string: its resize would clear every chunk before the read fills it;
  // realloc moves a large block without copying it.
  bool Resize(std::size_t nCapacity) {
    void* const p = std::realloc(m_pData, nCapacity);
    if (p == nullptr) return false;
    m_pData = static_cast<char*>(p);
    m_nCapacity = nCapacity;
    return true;
  }

  char* m_pData = nullptr;
  std::size_t m_nCapacity = 0, m_nSize = 0;
  // Just past the last line end read: the whole lines are the bytes before it.
  std::size_t m_nLinesEnd = 0;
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
// steps and then its result before the next line.
void AnswerTraced(std::string_view block, std::size_t nFirstLine, CAnswerer& answerer,
                  COutput& output) {
  for (; !block.empty() && output.Error() == 0; ++nFirstLine) {
    const auto lf = block.find('\n');
    answerer.AnswerLines(block.substr(0, lf + 1), nFirstLine);
    answerer.Emit(output);
    block.remove_prefix(lf + 1);
  }
}

// Reads standard input to its end and answers every line. A file or a pipe is read
// in large blocks whose parts are answered side by side, one per core. A trace keeps
// one line's steps before the next line's, so it answers line by line, and so does a
// block in which some line may use "ans", each line's answer handed to the next. True
// when some line was not valid UTF-8; nReadError receives the reason a read failed, or 0.
bool AnswerStandardInput(std::span<const SymbolText> symbols, bool bTrace, COutput& output,
                         int& nReadError) {
  const bool bOneByOne = bTrace || ::isatty(STDIN_FILENO) == 1;
  const std::size_t nCores = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<CAnswerer> answerers(bOneByOne ? 1 : nCores, CAnswerer(symbols, bTrace));
  CAnswerer& front = answerers.front();
  // The answerer that holds the answer of the last line so far.
  const CAnswerer* pLast = &front;
  const bool bAnsEverywhere = ValuesHoldAns(symbols);
  CInput input;
  std::size_t nLine = 1;
  // Output that cannot be written ends the reading, as it does for cat: endless
  // input would otherwise be answered into nothing forever.
  while (output.Error() == 0 && input.Gather(bOneByOne)) {
    const std::string_view block = input.Lines();
    const std::string_view first = block.substr(0, block.find('\n') + 1);
    const bool bChained = bTrace || bAnsEverywhere || MayUseAns(block);
    front.SetChained(bChained);
    if (bChained || first.size() > LONG_LINE) {
      front.SetPrevious(pLast->LastResult());
      pLast = &front;
    }
    if (first.size() > LONG_LINE) {
      AnswerLongLine(input, first, nLine++, front, output);
      continue;
    }
    if (bTrace)
      AnswerTraced(block, nLine, front, output);
    else if (bChained)
      front.AnswerLines(block, nLine);
    else
      pLast = &answerers[AnswerBlock(block, nLine, answerers)];
    nLine += CountLines(block);
    input.Consume(block.size());
    for (auto& answerer : answerers) answerer.Emit(output);
  }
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
