// The command line: the options, and the help they are explained in.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "evaluator/angle_mode.h"
#include "evaluator/decimal_mark.h"

// What the command line asks for.
struct COptions {
  std::vector<std::pair<std::u16string, std::u16string>> defines;
  std::filesystem::path symbolsPath;
  bool bSymbolsGiven = false;
  bool bTrace = false;
  // --degrees or --radians; else the window's saved mode.
  std::optional<EAngleMode> eAngleMode;
  // The mark of expressions, --define values and results: --decimal-comma, else the point.
  EDecimalMark eDecimalMark = EDecimalMark::Point;
  // The EXPR arguments; none means standard input.
  std::vector<std::string_view> expressions;
};

// Reads the arguments after the program's name into options. Returns the exit status
// when the program ends here: after --help or --version, or for a bad option.
std::optional<int> ParseOptions(std::span<char* const> args, COptions& options);
