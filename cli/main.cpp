// tallo-eval: the calculator's engine for the terminal and for scripts.
//
// Each EXPR argument, or else each line of standard input, is one expression; for
// each it prints one line, exactly what the window's result line would show. The
// symbols come from the user's symbols file (files/program_files.h tells where; or
// --symbols FILE), then from --define options, in the order given. With --trace,
// every step of the text rules goes to standard error.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/utf8.h"
#include "evaluator/evaluator.h"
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
    "                       happened (\"* reduced\", \"parentheses opened\", ...)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options; an EXPR may then start with '-'\n"
    "\n"
    "Expressions hold decimal numbers, + - * / ^ and parentheses. Each result is the\n"
    "number with at most 10 decimals, \"Error\" or \"Overflow\".\n"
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
constexpr std::size_t INPUT_CHUNK = 1 << 20;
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

// Appends text, with tab, CR and LF written as \t, \r and \n so that it stays one line.
void AppendOneLine(std::u16string_view text, std::string& out) {
  for (const char16_t unit : text) {
    if (unit == u'\t' || unit == u'\r' || unit == u'\n') {
      out += unit == u'\t' ? "\\t" : unit == u'\r' ? "\\r" : "\\n";
    } else {
      AppendUtf8FromUtf16(std::u16string_view(&unit, 1), out);
    }
  }
}

// Answers expressions into a block of result lines. Each thread has its own.
class CAnswerer {
 public:
  CAnswerer(std::span<const SymbolText> symbols, bool bTrace)
      : m_symbols(symbols), m_bTrace(bTrace) {
    m_strOut.reserve(OUTPUT_BUFFER);
  }

  // Answers one expression given as UTF-8; a message for input that is not valid
  // UTF-8 names it as the nth item of its kind ("line", "expression").
  void Answer(std::string_view utf8, std::string_view kind, std::size_t n) {
    if (m_bTrace) {
      // Bound here, not in the constructor: the answerers are copied into place.
      m_evaluator.m_fnTrace = [this](std::string_view step, std::u16string_view text) {
        m_strMessages += step;
        m_strMessages += ": ";
        AppendOneLine(text, m_strMessages);
        m_strMessages += '\n';
      };
    }
    m_strExpression.clear();
    if (!AppendUtf16FromUtf8(utf8, m_strExpression)) {
      m_strMessages += "tallo-eval: ";
      m_strMessages += kind;
      m_strMessages += ' ';
      m_strMessages += Decimal(n);
      m_strMessages += ": not valid UTF-8\n";
      m_bBadInput = true;
      m_strResult.assign(RESULT_ERROR);
    } else {
      m_evaluator.Evaluate(m_strExpression, m_symbols, m_strResult);
    }
    AppendUtf8FromUtf16(m_strResult, m_strOut);
    m_strOut += '\n';
  }

  // Answers each line of block, which ends with a LF; the first is line nFirstLine.
  // A CR before the LF is not part of the expression.
  void AnswerLines(std::string_view block, std::size_t nFirstLine) {
    for (auto lf = block.find('\n'); lf != std::string_view::npos; lf = block.find('\n')) {
      std::string_view line = block.substr(0, lf);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      Answer(line, "line", nFirstLine++);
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
  std::span<const SymbolText> m_symbols;
  bool m_bTrace;
  CEvaluator m_evaluator;
  std::u16string m_strExpression, m_strResult;
  std::string m_strOut, m_strMessages;
  bool m_bBadInput = false;
};

// Answers the lines of block, the first being line nFirstLine, in as many parts as
// there are answerers, side by side. Each part ends at a line end.
void AnswerBlock(std::string_view block, std::size_t nFirstLine,
                 std::vector<CAnswerer>& answerers) {
  std::vector<std::thread> workers;
  const std::size_t nParts = block.size() < PARALLEL_BLOCK ? 1 : answerers.size();
  for (std::size_t nPart = 0; nPart < nParts && !block.empty(); ++nPart) {
    std::size_t end = block.size();
    if (nPart + 1 < nParts) {
      end = block.find('\n', block.size() / (nParts - nPart)) + 1;
      if (end == 0) end = block.size();
    }
    const std::string_view part = block.substr(0, end);
    CAnswerer& answerer = answerers[nPart];
    if (nPart + 1 < nParts)
      workers.emplace_back(
          [&answerer, part, nFirstLine] { answerer.AnswerLines(part, nFirstLine); });
    else
      answerer.AnswerLines(part, nFirstLine);
    nFirstLine += CountLines(part);
    block.remove_prefix(end);
  }
  for (auto& worker : workers) worker.join();
}

// Reads standard input to its end and answers every line. A person typing gets
// each answer at once; a file or a pipe is read in large blocks whose parts are
// answered side by side, one per core. A trace keeps one line's steps before the
// next line's, so it answers line by line. True when some line was not valid
// UTF-8; nReadError receives the reason a read failed, or 0.
bool AnswerStandardInput(std::span<const SymbolText> symbols, bool bTrace, COutput& output,
                         int& nReadError) {
  nReadError = 0;
  const bool bOneByOne = bTrace || ::isatty(STDIN_FILENO) == 1;
  const std::size_t nCores = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<CAnswerer> answerers(bOneByOne ? 1 : nCores, CAnswerer(symbols, bTrace));
  // Not std::string: its resize would clear every chunk before the read fills it.
  std::size_t nCapacity = 2 * INPUT_CHUNK, nSize = 0;
  auto buffer = std::make_unique_for_overwrite<char[]>(nCapacity);
  std::size_t nLine = 1;
  bool bEnd = false;
  while (!bEnd) {
    // A pipe hands over a few KiB a read: gather a large block unless a person types.
    do {
      if (nCapacity - nSize < INPUT_CHUNK) {
        auto larger = std::make_unique_for_overwrite<char[]>(2 * nCapacity);
        std::memcpy(larger.get(), buffer.get(), nSize);
        buffer = std::move(larger);
        nCapacity *= 2;
      }
      ssize_t n;
      do {
        n = ::read(STDIN_FILENO, buffer.get() + nSize, INPUT_CHUNK);
      } while (n < 0 && errno == EINTR);
      // A failed read ends the input too; what was read before it is still answered.
      if (n < 0) nReadError = errno;
      bEnd = n <= 0;
      if (!bEnd) nSize += static_cast<std::size_t>(n);
    } while (!bEnd && !bOneByOne && nSize < INPUT_CHUNK);
    // A last line without a line end is a line all the same.
    if (bEnd && nSize > 0 && buffer[nSize - 1] != '\n') buffer[nSize++] = '\n';

    const std::string_view data(buffer.get(), nSize);
    const auto blockEnd = data.rfind('\n');
    if (blockEnd == std::string_view::npos) continue;
    const std::string_view block = data.substr(0, blockEnd + 1);
    if (bTrace) {
      // Each line's steps, then its result, before the next line.
      std::size_t nFirst = nLine;
      for (std::string_view rest = block; !rest.empty();) {
        const auto lf = rest.find('\n');
        answerers.front().AnswerLines(rest.substr(0, lf + 1), nFirst++);
        answerers.front().Emit(output);
        rest.remove_prefix(lf + 1);
      }
    } else {
      AnswerBlock(block, nLine, answerers);
    }
    nLine += CountLines(block);
    for (auto& answerer : answerers) answerer.Emit(output);
    nSize -= block.size();
    std::memmove(buffer.get(), buffer.get() + block.size(), nSize);
  }
  return std::any_of(answerers.begin(), answerers.end(),
                     [](const CAnswerer& answerer) { return answerer.BadInput(); });
}

int BadOption(std::string_view message) {
  Complain(std::string(message) + " (see 'tallo-eval --help')");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::vector<std::pair<std::u16string, std::u16string>> defines;
  std::filesystem::path symbolsPath;
  bool bSymbolsGiven = false;
  bool bTrace = false;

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
      bool bFailed = false;
      WriteAll(STDOUT_FILENO, USAGE, bFailed);
      return bFailed ? 1 : 0;
    }
    if (arg == "--version") {
      bool bFailed = false;
      WriteAll(STDOUT_FILENO, "tallo-eval " TALLO_VERSION "\n", bFailed);
      return bFailed ? 1 : 0;
    }
    if (arg == "--trace") {
      bTrace = true;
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
      defines.emplace_back(std::move(name), std::move(text));
      continue;
    }
    if (optionValue("--symbols", value)) {
      symbolsPath = std::string(value);
      bSymbolsGiven = true;
      continue;
    }
    if (arg == "--define" || arg == "--symbols")
      return BadOption("option '" + std::string(arg) + "' needs a value");
    return BadOption("unknown option '" + std::string(arg) +
                     "'; put -- before an expression that starts with '-'");
  }

  // A missing symbols file just means no symbols; one that is there
  // but cannot be read is told, and the answers go on without it.
  bool bSymbolsUnread = false;
  TalloFiles files;
  if (!bSymbolsGiven) files = RunningProgramFiles();
  if (const std::error_code error =
          bSymbolsGiven ? LoadSymbols(symbolsPath) : LoadUserSymbols(files)) {
    if (!bSymbolsGiven) symbolsPath = files.symbolsLoadPath;
    Complain("cannot read the symbols file '" + symbolsPath.string() + "': " + error.message());
    if (bSymbolsGiven) return 2;
    bSymbolsUnread = true;
  }
  std::vector<SymbolText> symbols = SymbolTexts();
  for (const auto& [name, text] : defines) symbols.push_back({name, text});

  COutput output;
  bool bBadInput;
  int nReadError = 0;
  if (i < args.size()) {
    CAnswerer answerer(symbols, bTrace);
    for (std::size_t nArg = 1; i < args.size(); ++i, ++nArg) {
      answerer.Answer(args[i], "expression", nArg);
      if (bTrace) answerer.Emit(output);
    }
    answerer.Emit(output);
    bBadInput = answerer.BadInput();
  } else {
    bBadInput = AnswerStandardInput(symbols, bTrace, output, nReadError);
  }
  if (nReadError != 0) {
    Complain(std::string("cannot read the input: ") + std::strerror(nReadError));
    return 1;
  }
  if (output.Error() != 0) {
    Complain(std::string("cannot write the results: ") + std::strerror(output.Error()));
    return 1;
  }
  return bBadInput || bSymbolsUnread ? 1 : 0;
}
