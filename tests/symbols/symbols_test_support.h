// Helpers shared by the symbol table tests: a scratch directory per test, the
// table as plain values, and UTF-16LE bytes written out by hand.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "symbols/symbol_table.h"
#include "tests/file_bytes.h"

struct Symbol {
  std::u16string strName;
  std::u16string strValue;
  std::u16string strDescription;
  bool operator==(const Symbol&) const = default;
};

inline void PrintTo(const Symbol& symbol, std::ostream* os) {
  *os << "{" << ::testing::PrintToString(symbol.strName) << ", "
      << ::testing::PrintToString(symbol.strValue) << ", "
      << ::testing::PrintToString(symbol.strDescription) << "}";
}

inline std::vector<Symbol> TableSymbols() {
  std::vector<Symbol> symbols;
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& record = g_aSymbols[i];
    symbols.push_back({std::u16string(FieldText(record.szName)),
                       std::u16string(FieldText(record.szValue)),
                       std::u16string(FieldText(record.szDescription))});
  }
  return symbols;
}

inline void SetTable(const std::vector<Symbol>& symbols) {
  // A load of no file empties the table and forgets what an earlier load cut short or
  // dropped, which a save would otherwise write after the records set here.
  LoadSymbols("/nonexistent/symbols.txt");
  for (const Symbol& symbol : symbols)
    ASSERT_TRUE(AppendSymbol(symbol.strName, symbol.strValue, symbol.strDescription));
}

// A full table: MAX_SYMBOLS records whose fields are 79 units long, all different.
inline std::vector<Symbol> FullTable(char16_t cFill = u'x') {
  std::vector<Symbol> symbols;
  for (std::uint32_t i = 0; i < MAX_SYMBOLS; ++i) {
    std::u16string strField(SYMBOL_FIELD_LEN - 1, cFill);
    for (std::uint32_t n = i, k = 0; k < 4; n /= 10, ++k) strField[k] = u'0' + n % 10;
    std::u16string strValue = strField, strDescription = strField;
    strValue.back() = u'v';
    strDescription.back() = u'd';
    symbols.push_back({strField, strValue, strDescription});
  }
  return symbols;
}

// Each test gets an empty table and a directory of its own, removed afterwards.
class SymbolsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_nSymbols = 0;
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tallo-symbols-XXXXXX");
    ASSERT_NE(::mkdtemp(strTemplate.data()), nullptr);
    m_dir = strTemplate;
    m_path = m_dir / "symbols.txt";
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::vector<std::filesystem::path> DirectoryEntries() const {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
      entries.push_back(entry.path().filename());
    return entries;
  }

  std::filesystem::path m_dir;
  std::filesystem::path m_path;
};
