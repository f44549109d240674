// Changes made under the symbols file's lock, on the file as read again.
#include "symbols/symbols_file_change.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

// Runs change on the table as read from path under the lock; saves when change says so.
template <typename Change>
std::error_code ChangeUnderLock(const std::filesystem::path& path, SymbolsLoss* pLoss,
                                int nLockWaitMs, Change change) {
  // The lock lives until this function returns, so the read, the change, the save and any putting
  // back all happen under it.
  const CFileLock lock(path, nLockWaitMs);
  if (lock.Error() == CFileLock::Busy() || lock.Error() == CFileLock::Planted())
    return lock.Error();
  if (const std::error_code error = ReloadSymbols(path, pLoss)) return error;
  const std::vector<SymbolRecord> asRead(g_aSymbols, g_aSymbols + g_nSymbols);
  bool bSave = false;
  // A refusal returns without putting asRead back, so change must leave the table untouched
  // whenever it gives an error.
  if (const std::error_code refusal = change(bSave)) return refusal;
  if (!bSave) return {};
  const std::error_code error = SaveSymbols(path);
  if (error) {
    std::copy(asRead.begin(), asRead.end(), g_aSymbols);
    g_nSymbols = static_cast<std::uint32_t>(asRead.size());
  }
  return error;
}

}  // namespace

std::error_code UpdateSymbolInFile(const std::filesystem::path& path, std::u16string_view name,
                                   std::u16string_view value, std::u16string_view description,
                                   SymbolsLoss* pLoss, int nLockWaitMs) {
  return ChangeUnderLock(path, pLoss, nLockWaitMs, [&](bool& bSave) -> std::error_code {
    const int nFound = FindSymbol(name);
    // Tested first because AppendSymbol gives false both for a full table and for a long text;
    // after this, false means a text that does not fit.
    if (nFound < 0 && g_nSymbols == MAX_SYMBOLS) return SymbolsRefusal::Full;
    bSave = nFound >= 0 ? SetSymbol(nFound, name, value, description)
                        : AppendSymbol(name, value, description);
    return bSave ? std::error_code() : std::make_error_code(std::errc::invalid_argument);
  });
}

std::error_code DeleteSymbolsInFile(const std::filesystem::path& path,
                                    std::span<const std::u16string> names, SymbolsLoss* pLoss,
                                    int nLockWaitMs) {
  // The set holds views into the caller's strings, so names must stay unchanged until the call
  // ends.
  const std::unordered_set<std::u16string_view> named(names.begin(), names.end());
  return ChangeUnderLock(path, pLoss, nLockWaitMs, [&](bool& bSave) -> std::error_code {
    // One pass that keeps the order of the others, however many go.
    std::uint32_t nKept = 0;
    for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
      if (named.contains(FieldText(g_aSymbols[i].szName))) continue;
      // nKept never passes i, so no unread record is overwritten. With A, B, C, D and B named, C
      // moves to 1, D to 2, and nKept ends at 3. The whole record moves, so eLoss and nWhole stay
      // with their texts.
      if (nKept != i) g_aSymbols[nKept] = g_aSymbols[i];
      ++nKept;
    }
    // Compared before g_nSymbols takes the new count, or a removal would never be saved.
    bSave = nKept != g_nSymbols;
    g_nSymbols = nKept;
    return {};
  });
}
