// tallo-eval: the calculator's engine for the terminal and for scripts.
//
// Each EXPR argument, or else each line of standard input, is one expression; for
// each it prints one line, exactly what the window's result line would show. The
// symbols come from the user's symbols file (files/program_files.h tells where; or
// --symbols FILE), then from --define options, in the order given; last comes "ans",
// the previous answer of the run. With --trace, every step of the text rules goes to
// standard error.
//
// The way through: options.cpp reads the command line; input.cpp reads standard input
// in chunks of whole lines; answerer.cpp answers expressions; standard_input.cpp has
// the chunks answered side by side by the threads of crew.cpp, in order; output.cpp
// writes the answers, the messages and the exit status.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/answerer.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/standard_input.h"
#include "files/settings_file.h"
#include "symbols/symbol_table.h"
#include "unicode/utf8.h"

namespace {

// The window's angle mode, from its settings file; degrees when none is saved or the
// file cannot be read.
EAngleMode SavedAngleMode() {
  const auto value = ReadSetting(SettingsFilePath(), "calculator", "angle");
  return value == "radians" ? EAngleMode::Radians : EAngleMode::Degrees;
}

// The symbols that a load did not take whole are named at most this many at a time.
constexpr std::size_t MAX_LOST_NAMED = 10;

// Tells, once, which symbols of the file give "Error" wherever they are used.
void TellLostSymbols(std::span<const SLostSymbol> lost) {
  for (const SLostSymbol& symbol : lost.first(std::min(lost.size(), MAX_LOST_NAMED))) {
    std::string message = "symbol '";
    AppendUtf8FromUtf16(symbol.strName, message);
    message += "' ";
    message += WhyUnusable(symbol.eLoss);
    Complain(message);
  }
  if (lost.size() > MAX_LOST_NAMED)
    Complain(std::to_string(lost.size() - MAX_LOST_NAMED) +
             " more symbols of the symbols file cannot be used");
}

// Loads the symbols into the table. A missing symbols file just means no symbols;
// one that is there but cannot be read is told, and the answers go on without it
// (bNotWhole); so does one that holds symbols the table cannot take whole, and those are
// named. A --symbols FILE that cannot be read ends the program: the status is returned.
std::optional<int> LoadStartSymbols(const COptions& options, bool& bNotWhole) {
  std::filesystem::path symbolsPath = options.symbolsPath;
  TalloFiles files;
  if (!options.bSymbolsGiven) files = RunningProgramFiles();
  SymbolsLoss loss;
  if (const std::error_code error =
          options.bSymbolsGiven ? LoadSymbols(symbolsPath, &loss) : LoadUserSymbols(files, &loss)) {
    if (!options.bSymbolsGiven) symbolsPath = files.symbolsLoadPath;
    Complain("cannot read the symbols file '" + symbolsPath.string() + "': " + error.message());
    if (options.bSymbolsGiven) return 2;
    bNotWhole = true;
  } else if (!IsExactCoding(loss.coding)) {
    if (!options.bSymbolsGiven) symbolsPath = files.symbolsLoadPath;
    Complain("the coding of the symbols file '" + symbolsPath.string() +
             "' could not be told for sure: it was read as " +
             std::string(CodingName(loss.coding)));
  }
  if (!loss.lost.empty()) {
    TellLostSymbols(loss.lost);
    bNotWhole = true;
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
                     std::span<const SymbolText> symbols, bool bTrace, EAngleMode eAngleMode,
                     EDecimalMark eDecimalMark, COutput& output) {
  CAnswerer answerer(symbols, bTrace, eAngleMode, eDecimalMark);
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
    bool bSymbolsNotWhole = false;
    if (const auto status = LoadStartSymbols(options, bSymbolsNotWhole)) return *status;
    const std::vector<SymbolText> symbols = EngineSymbols(options);
    const EAngleMode eAngleMode = options.eAngleMode ? *options.eAngleMode : SavedAngleMode();

    COutput output;
    int nReadError = 0;
    const bool bBadInput = options.expressions.empty()
                               ? AnswerStandardInput(symbols, options.bTrace, eAngleMode,
                                                     options.eDecimalMark, output, nReadError)
                               : AnswerArguments(options.expressions, symbols, options.bTrace,
                                                 eAngleMode, options.eDecimalMark, output);
    return ExitStatus(bBadInput || bSymbolsNotWhole, nReadError, output);
  } catch (const std::bad_alloc&) {
    // What the line took is free again; the message takes no memory of its own.
    bool bIgnored = false;
    WriteAll(STDERR_FILENO, "tallo-eval: out of memory\n", bIgnored);
    return 1;
  }
}
