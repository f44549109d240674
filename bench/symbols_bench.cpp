// Times loading and saving a full symbols file: 1000 records whose three fields are
// each 79 units long. A save is timed twice: into the temporary directory, where it
// waits for the disk, and into /dev/shm (tmpfs), where the sync costs next to
// nothing, so that the rest of the save shows on its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "symbols/symbol_table.h"

namespace {

void FillFullTable() {
  g_nSymbols = 0;
  for (std::uint32_t i = 0; i < MAX_SYMBOLS; ++i) {
    std::u16string strField(SYMBOL_FIELD_LEN - 1, u'x');
    for (std::uint32_t n = i, k = 0; k < 4; n /= 10, ++k) strField[k] = u'0' + n % 10;
    AppendSymbol(strField, strField, strField);
  }
}

// A fresh directory under base, removed when the benchmark ends.
class CScratchDir {
 public:
  explicit CScratchDir(const std::filesystem::path& base) {
    std::string strTemplate = base / "tallo-bench-XXXXXX";
    if (::mkdtemp(strTemplate.data()) != nullptr) m_dir = strTemplate;
  }
  ~CScratchDir() {
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
  }
  bool Ok() const { return !m_dir.empty(); }
  std::filesystem::path File() const { return m_dir / "symbols.txt"; }

 private:
  std::filesystem::path m_dir;
};

void BM_LoadFullTable(benchmark::State& state) {
  CScratchDir dir(std::filesystem::temp_directory_path());
  FillFullTable();
  if (!dir.Ok() || SaveSymbols(dir.File())) return state.SkipWithError("cannot write the file");
  for (auto _ : state) {
    LoadSymbols(dir.File());
    benchmark::DoNotOptimize(g_nSymbols);
  }
  if (g_nSymbols != MAX_SYMBOLS) state.SkipWithError("the table did not load whole");
}
BENCHMARK(BM_LoadFullTable)->Unit(benchmark::kMicrosecond);

void SaveFullTable(benchmark::State& state, const std::filesystem::path& base) {
  CScratchDir dir(base);
  FillFullTable();
  if (!dir.Ok()) return state.SkipWithError("cannot make a directory");
  for (auto _ : state) {
    if (SaveSymbols(dir.File())) return state.SkipWithError("save failed");
  }
}

void BM_SaveFullTableToDisk(benchmark::State& state) {
  SaveFullTable(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_SaveFullTableToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveFullTableToTmpfs(benchmark::State& state) {
  if (!std::filesystem::is_directory("/dev/shm")) return state.SkipWithError("no /dev/shm");
  SaveFullTable(state, "/dev/shm");
}
BENCHMARK(BM_SaveFullTableToTmpfs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
