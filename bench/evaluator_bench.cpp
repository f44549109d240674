// Speed of the engine: the benchmark corpora line by line, both ways; the slowest
// inputs of at most 255 units we know of, with a table of 1,000 symbols; and lines
// of a megabyte, whose time must grow linearly with their length.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "evaluator/evaluator.h"
#include "evaluator/rewriting.h"
#include "evaluator/trace_line.h"

namespace {

std::vector<std::u16string> ReadLines(const char* name) {
  std::vector<std::u16string> lines;
  std::ifstream file(std::string(TALLO_CORPUS_DIR "/") + name);
  for (std::string line; std::getline(file, line);) lines.emplace_back(line.begin(), line.end());
  return lines;
}

void EvaluateAll(benchmark::State& state, const std::vector<std::u16string>& lines,
                 bool bDirect = true) {
  if (lines.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  CEvaluator evaluator;
  evaluator.m_bDirect = bDirect;
  std::u16string result;
  for (auto _ : state) {
    for (const auto& line : lines) {
      evaluator.Evaluate(line, {}, result);
      benchmark::DoNotOptimize(result.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

void BM_ShortCorpus(benchmark::State& state) {
  static const auto lines = ReadLines("short.txt");
  EvaluateAll(state, lines);
}
BENCHMARK(BM_ShortCorpus)->Unit(benchmark::kMillisecond);

void BM_LongCorpus(benchmark::State& state) {
  static const auto lines = ReadLines("long.txt");
  EvaluateAll(state, lines);
}
BENCHMARK(BM_LongCorpus)->Unit(benchmark::kMillisecond);

// The steps of --trace turned into lines of UTF-8, the encoder alone: the working texts of
// the short corpus's first lines, each with a letter beyond ASCII and a pair of surrogates.
void BM_TraceLines(benchmark::State& state) {
  static const auto lines = ReadLines("short.txt");
  if (lines.empty()) {
    state.SkipWithError("corpus not found");
    return;
  }
  std::vector<std::pair<std::string, std::u16string>> steps;
  for (std::size_t i = 0; i < lines.size() && i < 2000; ++i) {
    TraceExpression(lines[i], {}, [&steps](std::string_view step, std::u16string_view text) {
      steps.emplace_back(step, std::u16string(text) + u" \u03C0\U0001D465");
    });
  }
  std::string out;
  for (auto _ : state) {
    for (const auto& [step, text] : steps) {
      out.clear();
      AppendTraceLine(step, text, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(steps.size()));
}
BENCHMARK(BM_TraceLines)->Unit(benchmark::kMillisecond);

// The text rules alone, which --trace shows step by step.
void BM_ShortCorpusByTextRules(benchmark::State& state) {
  static const auto lines = ReadLines("short.txt");
  EvaluateAll(state, lines, false);
}
BENCHMARK(BM_ShortCorpusByTextRules)->Unit(benchmark::kMillisecond);

void BM_LongCorpusByTextRules(benchmark::State& state) {
  static const auto lines = ReadLines("long.txt");
  EvaluateAll(state, lines, false);
}
BENCHMARK(BM_LongCorpusByTextRules)->Unit(benchmark::kMillisecond);

// A full table of 1,000 symbols named "sa", "sb", ... "sbmz", each with a 79-unit
// value of 20 operators; the last two, "cx" and "cy", name each other, so that
// every substitution pass finds work until the passes run out.
struct CSymbolTable {
  std::vector<std::u16string> names, values;
  std::vector<SymbolText> texts;
  CSymbolTable() {
    std::u16string value = u"(";
    while (value.size() < 72) value += u"1.5+2.25*3-4/8+";
    value.resize(72);
    value += u"0.5^2)";
    for (int i = 0; i < 998; ++i) {
      std::u16string name = u"s";
      for (int n = i; n > 0 || name.size() == 1; n /= 26)
        name += static_cast<char16_t>(u'a' + n % 26);
      names.push_back(name);
      values.push_back(value);
    }
    names.insert(names.end(), {u"cx", u"cy"});
    values.insert(values.end(), {u"cy", u"cx"});
    for (std::size_t i = 0; i < names.size(); ++i) texts.push_back({names[i], values[i]});
  }
};

std::u16string Repeat(std::u16string_view piece, std::size_t length) {
  std::u16string text;
  while (text.size() + piece.size() <= length) text += piece;
  return text;
}

void EvaluateWorst(benchmark::State& state, const std::u16string& expression) {
  static const CSymbolTable table;
  CEvaluator evaluator;
  std::u16string result;
  for (auto _ : state) {
    evaluator.Evaluate(expression, table.texts, result);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetLabel(std::string(result.begin(), result.end()));
}

// The slowest inputs of at most 255 units we know of, each with the full table.
// Many operators, all reduced: 127 additions.
BENCHMARK_CAPTURE(EvaluateWorst, additions, Repeat(u"1+", 254) + u"1")
    ->Unit(benchmark::kMicrosecond);
// Every operator kind, each waiting for the one before.
BENCHMARK_CAPTURE(EvaluateWorst, mixed, Repeat(u"2^2*3/4-5+", 250) + u"1")
    ->Unit(benchmark::kMicrosecond);
// Deep parentheses, beyond the bound on nesting.
BENCHMARK_CAPTURE(EvaluateWorst, nested,
                  std::u16string(127, u'(') + u"1" + std::u16string(127, u')'))
    ->Unit(benchmark::kMicrosecond);
// Nested sums, as deep as 255 units allow.
BENCHMARK_CAPTURE(EvaluateWorst, nestedSums, Repeat(u"(1+", 252) + u"1" + std::u16string(84, u')'))
    ->Unit(benchmark::kMicrosecond);
// Signs before groups, each read by a rule of its own.
BENCHMARK_CAPTURE(EvaluateWorst, nestedSigns, Repeat(u"(-", 168) + u"5" + std::u16string(84, u')'))
    ->Unit(benchmark::kMicrosecond);
// Not an expression: unbalanced groups.
BENCHMARK_CAPTURE(EvaluateWorst, stuck, Repeat(u"1+2*(", 250) + u"1")
    ->Unit(benchmark::kMicrosecond);
// 51 names of the table, the working text growing to about 4,000 units and 1,000 operators.
BENCHMARK_CAPTURE(EvaluateWorst, symbols, Repeat(u"sa+", 152) + u"sb")
    ->Unit(benchmark::kMicrosecond);
// Names that replace each other in every one of the 50 substitution passes.
BENCHMARK_CAPTURE(EvaluateWorst, cyclicNames, Repeat(u"cx+", 252) + u"1")
    ->Unit(benchmark::kMicrosecond);
// Letters that match no name.
BENCHMARK_CAPTURE(EvaluateWorst, unknownNames, Repeat(u"qq+", 252) + u"1")
    ->Unit(benchmark::kMicrosecond);
// A long number: one conversion of 253 digits.
BENCHMARK_CAPTURE(EvaluateWorst, longNumber, std::u16string(253, u'7') + u"+1")
    ->Unit(benchmark::kMicrosecond);

// Lines of a quarter and a whole million units: products of signed groups, as a
// script may make them. The time must grow linearly with the length.
void BM_MegabyteLine(benchmark::State& state) {
  const std::u16string line = Repeat(u"(-1)*", static_cast<std::size_t>(state.range(0))) + u"1";
  CEvaluator evaluator;
  std::u16string result;
  for (auto _ : state) {
    evaluator.Evaluate(line, {}, result);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
  state.SetLabel(std::string(result.begin(), result.end()));
}
BENCHMARK(BM_MegabyteLine)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
