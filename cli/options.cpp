// The command line: the options, and the help they are explained in.
#include "cli/options.h"

#include "cli/output.h"
#include "unicode/utf8.h"

namespace {

// Reads the arguments in one pass from the left, filling the options until an expression, a "--"
// or the end of the arguments stops it; what is left becomes the expressions. An index shared
// between the loop and a helper lambda marks the current argument, and the helper moves it when a
// value stands in an argument of its own. Help, version and errors end the pass at once with an
// exit status, so of several such arguments the first decides. Definitions are converted to UTF-16
// as they are met, but their decimal marks are handled only after the pass.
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
    "  --degrees, --radians the unit of angles for sin, cos, tan and asin, acos,\n"
    "                       atan; without either, the window's saved mode (the\n"
    "                       key angle in [calculator] of ~/.config/tallo/tallo.ini,\n"
    "                       or under $XDG_CONFIG_HOME), and degrees when none is saved\n"
    "  --decimal-comma      read ',' as the decimal mark (a '.' too) in expressions\n"
    "                       and --define values, and write results with ',';\n"
    "                       --trace still shows the working text with points\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options; an EXPR may then start with '-'\n"
    "\n"
    "Expressions hold decimal numbers, + - * / ^, parentheses and names: pi is pi\n"
    "to 12 decimals unless a symbol is named pi. A number may not touch a name: 2pi\n"
    "is Error, write 2*pi. The functions sqrt cbrt abs round floor ceil ln log exp\n"
    "sin cos tan asin acos atan take their argument in parentheses: sqrt(2). n! is\n"
    "the factorial; b% is b/100, but 50+10% is 55 (a percent of the sum before it).\n"
    "Each result is the number with at most 10 decimals, \"Error\" or \"Overflow\"\n"
    "(also for an argument outside a function's domain, such as sqrt(-1)).\n"
    "The name ans stands for the result of the expression before (the previous line\n"
    "or EXPR of the same run); a negative one goes in as a group, (-5). Before the\n"
    "first result, or after Error or Overflow, ans gives Error. A symbol named ans\n"
    "is taken instead.\n"
    "Exit status: 0 when every expression was answered, 1 when some input was not\n"
    "valid UTF-8, the symbols file or the input could not be read, the symbols file\n"
    "held symbols too long or too many to use (named on standard error; they give\n"
    "Error), or the output could not be written, 2 for a bad option or a --symbols\n"
    "FILE that cannot be read.\n";

// Returns the status so that a caller can report and leave in one statement; 2 keeps a bad option
// apart from the 1 that bad input gives.
int BadOption(std::string_view message) {
  Complain(std::string(message) + " (see 'tallo-eval --help')");
  return 2;
}

}  // namespace

// When a status is returned, options may be partly filled. The expressions are views into the argv
// strings, which must outlive them.
std::optional<int> ParseOptions(std::span<char* const> argv, COptions& options) {
  const std::vector<std::string_view> args(argv.begin(), argv.end());
  std::size_t i = 0;
  // Takes the value of an option given as "--name VALUE" or "--name=VALUE".
  auto optionValue = [&](std::string_view name, std::string_view& value) {
    const std::string_view arg = args[i];
    // The '=' must come right after the name, so "--defined=x" does not match "--define"; the size
    // test keeps that index within the argument. "--define=x=5" gives the value "x=5".
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
      value = arg.substr(name.size() + 1);
      return true;
    }
    if (arg != name) return false;
    // A missing value looks like no match here; the test after the last option tells the two
    // apart.
    if (i + 1 >= args.size()) return false;
    // Whatever follows is the value, even "--trace". The loop's own step then passes it.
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
    // An empty argument counts as an expression. Options after the first expression are not read:
    // in "1+2 --trace" both are expressions.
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
    if (arg == "--decimal-comma") {
      options.eDecimalMark = EDecimalMark::Comma;
      continue;
    }
    if (arg == "--degrees" || arg == "--radians") {
      // The last of the two given wins.
      options.eAngleMode = arg == "--degrees" ? EAngleMode::Degrees : EAngleMode::Radians;
      continue;
    }
    if (optionValue("--define", value)) {
      // Only the first '=' splits, so "a=b=c" defines a as "b=c"; "a=" gives an empty text.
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
      // The path is only recorded here; nothing is opened.
      options.symbolsPath = std::string(value);
      options.bSymbolsGiven = true;
      continue;
    }
    if (arg == "--define" || arg == "--symbols")
      return BadOption("option '" + std::string(arg) + "' needs a value");
    // A negative number such as "-5" ends here too, as does a lone "-".
    return BadOption("unknown option '" + std::string(arg) +
                     "'; put -- before an expression that starts with '-'");
  }
  // The index stands past any "--", so "--" with nothing after it leaves no expressions, which
  // means standard input.
  options.expressions.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  // The option may follow the values it applies to.
  for (auto& define : options.defines)
    define.second = WithPoint(define.second, options.eDecimalMark);
  return std::nullopt;
}
