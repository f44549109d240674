// tallo-eval: the calculator's engine for the terminal and for scripts.
//
// Each EXPR argument, or else each line of standard input, is one expression; for
// each it prints one line, exactly what the window's result line would show. The
// symbols come from "symbols.txt" beside the program (or --symbols FILE), then
// from --define options, in the order given.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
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
    "  --symbols FILE       read the symbols from FILE instead of symbols.txt beside\n"
    "                       the program\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options; an EXPR may then start with '-'\n"
    "\n"
    "Expressions hold decimal numbers, + - * / ^ and parentheses. Each result is the\n"
    "number with at most 10 decimals, \"Error\" or \"Overflow\".\n"
    "Exit status: 0 when every expression was answered, 1 when some input was not\n"
    "valid UTF-8 or the output could not be written, 2 for a bad option.\n";

constexpr std::size_t OUTPUT_BUFFER = 1 << 16;
constexpr std::size_t INPUT_CHUNK = 1 << 20;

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

// Collects result lines and writes them in large blocks; line by line only when a
// person is watching.
class COutput {
 public:
  COutput() : m_bTerminal(::isatty(STDOUT_FILENO) == 1) { m_strBuffer.reserve(OUTPUT_BUFFER); }

  void Line(std::u16string_view text) {
    AppendUtf8FromUtf16(text, m_strBuffer);
    m_strBuffer += '\n';
    if (m_bTerminal || m_strBuffer.size() >= OUTPUT_BUFFER) Flush();
  }
  void Flush() {
    if (!m_bFailed) {
      WriteAll(STDOUT_FILENO, m_strBuffer, m_bFailed);
      if (m_bFailed) m_nError = errno;
    }
    m_strBuffer.clear();
  }
  // The reason the output failed, or 0.
  int Error() const { return m_bFailed ? m_nError : 0; }

 private:
  std::string m_strBuffer;
  bool m_bTerminal;
  bool m_bFailed = false;
  int m_nError = 0;
};

class CRunner {
 public:
  explicit CRunner(std::span<const SymbolText> symbols) : m_symbols(symbols) {}

  // Answers one expression given as UTF-8; where names the input in a message.
  void Answer(std::string_view utf8, std::string_view where) {
    m_strExpression.clear();
    if (!AppendUtf16FromUtf8(utf8, m_strExpression)) {
      Complain(std::string(where) + ": not valid UTF-8");
      m_bBadInput = true;
      m_output.Line(RESULT_ERROR);
      return;
    }
    m_evaluator.Evaluate(m_strExpression, m_symbols, m_strResult);
    m_output.Line(m_strResult);
  }

  void AnswerStandardInput() {
    std::string pending;
    std::vector<char> chunk(INPUT_CHUNK);
    std::size_t nLine = 0;
    for (;;) {
      const ssize_t n = ::read(STDIN_FILENO, chunk.data(), chunk.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      std::string_view data(chunk.data(), static_cast<std::size_t>(n));
      for (auto lf = data.find('\n'); lf != std::string_view::npos; lf = data.find('\n')) {
        std::string_view line = data.substr(0, lf);
        if (!pending.empty()) {
          pending.append(line);
          line = pending;
        }
        AnswerLine(line, ++nLine);
        pending.clear();
        data.remove_prefix(lf + 1);
      }
      pending.append(data);
      if (::isatty(STDIN_FILENO) == 1) m_output.Flush();
    }
    if (!pending.empty()) AnswerLine(pending, ++nLine);
  }

  int Finish() {
    m_output.Flush();
    if (m_output.Error() != 0) {
      Complain(std::string("cannot write the results: ") + std::strerror(m_output.Error()));
      return 1;
    }
    return m_bBadInput ? 1 : 0;
  }

 private:
  void AnswerLine(std::string_view line, std::size_t nLine) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Answer(line, "line " + Decimal(nLine));
  }

  std::span<const SymbolText> m_symbols;
  CEvaluator m_evaluator;
  std::u16string m_strExpression, m_strResult;
  COutput m_output;
  bool m_bBadInput = false;
};

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

bool IsReadableFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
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

  if (bSymbolsGiven) {
    if (!IsReadableFile(symbolsPath))
      return BadOption("cannot read the symbols file '" + symbolsPath.string() + "'");
    LoadSymbols(symbolsPath);
  } else {
    // A missing symbols file beside the program just means no symbols.
    const auto directory = ProgramDirectory();
    if (!directory.empty()) LoadSymbols(directory / "symbols.txt");
  }
  std::vector<SymbolText> symbols;
  symbols.reserve(g_nSymbols + defines.size());
  for (std::uint32_t n = 0; n < g_nSymbols; ++n)
    symbols.push_back({FieldText(g_aSymbols[n].szName), FieldText(g_aSymbols[n].szValue)});
  for (const auto& [name, text] : defines) symbols.push_back({name, text});

  CRunner runner(symbols);
  if (i < args.size()) {
    for (std::size_t nArg = 1; i < args.size(); ++i, ++nArg)
      runner.Answer(args[i], "expression " + Decimal(nArg));
  } else {
    runner.AnswerStandardInput();
  }
  return runner.Finish();
}
