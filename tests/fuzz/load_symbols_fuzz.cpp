// Fuzz target: LoadSymbols on arbitrary file bytes. Whatever the file holds, the
// table stays within its records and every field is terminated; a loaded table
// whose fields hold no line breaks saves and loads back unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "symbols/symbol_table.h"

namespace {

// Each input is written to a scratch file and loaded into the global table g_aSymbols, whose
// records are then checked. If no field holds a line break, the table is copied, saved to a second
// file, loaded from there and compared with the copy. A failed check calls abort(), which the
// fuzzer reports as a crash. Both files sit in one temporary directory, and each run overwrites
// them.
struct CScratch {
  std::filesystem::path dir;
  std::filesystem::path input;
  std::filesystem::path saved;

  CScratch() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tallo-fuzz-XXXXXX");
    // mkdtemp replaces the six X's inside the string itself, so dir can be taken from it only
    // after the call.
    if (::mkdtemp(strTemplate.data()) == nullptr) abort();
    dir = strTemplate;
    input = dir / "input.txt";
    saved = dir / "symbols.txt";
  }
  ~CScratch() {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }
};

bool IsTerminated(const char16_t (&szField)[SYMBOL_FIELD_LEN]) {
  for (const char16_t c : szField)
    if (c == 0) return true;
  return false;
}

bool HasLineBreak(const SymbolRecord& record) {
  for (const auto* szField : {&record.szName, &record.szValue, &record.szDescription}) {
    const std::u16string_view text = FieldText(*szField);
    if (text.find_first_of(u"\r\n") != std::u16string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  // Made on the first call and removed at normal exit; abort() runs no destructors, so a failing
  // run leaves its input.txt behind.
  static CScratch s_scratch;

  std::FILE* file = std::fopen(s_scratch.input.c_str(), "wb");
  if (file == nullptr) abort();
  if (nSize > 0 && std::fwrite(pData, 1, nSize, file) != nSize) abort();
  if (std::fclose(file) != 0) abort();

  // A regular file is always read, whatever it holds.
  if (LoadSymbols(s_scratch.input)) abort();
  if (g_nSymbols > MAX_SYMBOLS) abort();
  bool bRoundTrips = true;
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& record = g_aSymbols[i];
    if (!IsTerminated(record.szName) || !IsTerminated(record.szValue) ||
        !IsTerminated(record.szDescription))
      abort();
    // One such record rules out the round trip for the whole table, but the loop goes on so that
    // later records are still checked.
    if (HasLineBreak(record)) bRoundTrips = false;
  }
  if (!bRoundTrips) return 0;

  // LoadSymbols refills the global table, so without this copy the second load would be compared
  // with itself.
  const std::vector<SymbolRecord> loaded(g_aSymbols, g_aSymbols + g_nSymbols);
  if (SaveSymbols(s_scratch.saved)) abort();
  if (LoadSymbols(s_scratch.saved)) abort();
  if (g_nSymbols != loaded.size()) abort();
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& before = loaded[i];
    const SymbolRecord& after = g_aSymbols[i];
    if (FieldText(before.szName) != FieldText(after.szName) ||
        FieldText(before.szValue) != FieldText(after.szValue) ||
        FieldText(before.szDescription) != FieldText(after.szDescription))
      abort();
  }
  return 0;
}
