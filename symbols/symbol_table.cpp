// The symbol table and its file: the operations on the static table, the loader's
// line rules, and the file's bytes. The file itself is read and replaced through
// files/text_file.h.
#include "symbols/symbol_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "files/backup_file.h"
#include "files/text_file.h"
#include "files/utf16le.h"

SymbolRecord g_aSymbols[MAX_SYMBOLS];
std::uint32_t g_nSymbols = 0;

namespace {

// The file that the last LoadSymbols found but could not read, or empty.
std::filesystem::path s_unreadPath;
// The file that the last LoadSymbols did not take whole, until a backup of it is made.
std::filesystem::path s_lossyPath;
// The file that the table was last read from or saved to.
std::filesystem::path s_heldPath;
// A record's three texts as the file holds them, for a record the table could not take
// whole: a save writes them back as they were, so that what a load cut short or dropped is
// neither lost nor turned into a usable symbol by the next change.
struct SWholeRecord {
  std::u16string strName, strValue, strDescription;
};
// The records cut short; SymbolRecord::nWhole counts from 1 into it.
std::vector<SWholeRecord> s_cutRecords;
// The records that the last load dropped beyond MAX_SYMBOLS, in the file's order.
std::vector<SWholeRecord> s_droppedRecords;

class CSymbolsRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "tallo symbols"; }
  std::string message(int nCode) const override {
    switch (static_cast<SymbolsRefusal>(nCode)) {
      case SymbolsRefusal::NotRead:
        return "The symbols file could not be read, so it is left as it is";
      case SymbolsRefusal::Full:
        return "The table holds " + std::to_string(MAX_SYMBOLS) + " symbols already";
    }
    return "Unknown refusal";
  }
};

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// The longest line the loader reads at once; a longer line is read in pieces of
// this many units, each taken as a line of its own. The line break of a line that
// fills a piece exactly belongs to that piece: read as a piece of its own, it would
// be an empty line that shifts every field after it, and a line saved with a CR LF
// after it would not read back as it was read.
constexpr std::size_t LINE_MAX_UNITS = 255;

// The loader never looks beyond the first MAX_SYMBOLS triplets of the longest
// lines, so bytes past this point cannot change the table and are not read; the
// names of records dropped there are not known. A file in
// UTF-8 takes up to three bytes a unit, and three for its mark.
constexpr std::size_t LOAD_MAX_BYTES = 3 + 3 * LINE_MAX_UNITS * 3 * MAX_SYMBOLS;

void CopyField(char16_t (&szField)[SYMBOL_FIELD_LEN], std::u16string_view text,
               SymbolsLoss* pLoss = nullptr) {
  if (pLoss != nullptr && text.size() > SYMBOL_FIELD_LEN - 1) ++pLoss->nFieldsCut;
  const std::size_t nLen = std::min(text.size(), SYMBOL_FIELD_LEN - 1);
  std::copy_n(text.data(), nLen, szField);
  szField[nLen] = 0;
}

// The file's 16-bit units, read line by line.
class CUnitReader {
 public:
  explicit CUnitReader(std::u16string_view units) : m_units(units) {}

  bool AtEnd() const { return m_nPos == m_units.size(); }

  char16_t Next() { return m_units[m_nPos++]; }
  // Takes unit when it is the next one.
  bool Take(char16_t unit) {
    if (AtEnd() || m_units[m_nPos] != unit) return false;
    ++m_nPos;
    return true;
  }

 private:
  std::u16string_view m_units;
  std::size_t m_nPos = 0;
};

// The loader's line buffer. It keeps its last text when a read finds the end of
// the file, so that a missing line of a triplet gives the last line read.
class CLineBuffer {
 public:
  // Reads at most LINE_MAX_UNITS units, ending after the first LF (kept) or at the
  // end of the file. False, leaving the buffer as it was, when no unit is left.
  bool Read(CUnitReader& reader) {
    if (reader.AtEnd()) return false;
    std::size_t nUnits = 0;
    while (nUnits < LINE_MAX_UNITS && !reader.AtEnd()) {
      const char16_t c = reader.Next();
      m_aUnits[nUnits++] = c;
      if (c == LF) break;
    }
    if (nUnits == LINE_MAX_UNITS && m_aUnits[nUnits - 1] != LF) {
      if (m_aUnits[nUnits - 1] != CR) reader.Take(CR);
      reader.Take(LF);
    }
    // The buffer holds a zero-terminated text: a zero unit read from the file ends
    // it there, as it ends every text of the table.
    m_nLen = std::find(m_aUnits, m_aUnits + nUnits, char16_t{0}) - m_aUnits;
    return true;
  }

  // Ends the text at its last CR, dropping that CR and everything behind it; a text
  // without CR loses only its LF, the line end of files written by text editors.
  void Cut() {
    const std::size_t nCr = Text().rfind(CR);
    if (nCr != std::u16string_view::npos)
      m_nLen = nCr;
    else if (m_nLen > 0 && m_aUnits[m_nLen - 1] == LF)
      --m_nLen;
  }

  std::u16string_view Text() const { return {m_aUnits, m_nLen}; }

 private:
  char16_t m_aUnits[LINE_MAX_UNITS];
  std::size_t m_nLen = 0;
};

// The whole file for the current table, in one buffer.
std::vector<unsigned char> BuildFileBytes() {
  static constexpr std::u16string_view CRLF = u"\r\n";
  std::size_t nUnits = 1;
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& record = g_aSymbols[i];
    nUnits += FieldText(record.szName).size() + FieldText(record.szValue).size() +
              FieldText(record.szDescription).size() + 3 * CRLF.size();
  }
  std::vector<unsigned char> bytes(std::begin(UTF16LE_MARK), std::end(UTF16LE_MARK));
  bytes.reserve(2 * nUnits);
  const auto append = [&bytes](std::u16string_view name, std::u16string_view value,
                               std::u16string_view description) {
    for (const std::u16string_view text : {name, value, description}) {
      AppendUtf16Le(text, bytes);
      AppendUtf16Le(CRLF, bytes);
    }
  };
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& record = g_aSymbols[i];
    if (record.nWhole != 0) {
      const SWholeRecord& whole = s_cutRecords[record.nWhole - 1];
      append(whole.strName, whole.strValue, whole.strDescription);
    } else {
      append(FieldText(record.szName), FieldText(record.szValue), FieldText(record.szDescription));
    }
  }
  for (const SWholeRecord& whole : s_droppedRecords)
    append(whole.strName, whole.strValue, whole.strDescription);
  return bytes;
}

}  // namespace

std::u16string_view FieldText(const char16_t (&szField)[SYMBOL_FIELD_LEN]) {
  // Bounded, so that a field that somehow lost its terminator is never overrun.
  return {szField, static_cast<std::size_t>(
                       std::find(szField, szField + SYMBOL_FIELD_LEN, char16_t{0}) - szField)};
}

std::string_view WhyUnusable(ESymbolLoss eLoss) {
  static const std::string s_strLonger =
      " in the symbols file is longer than " + std::to_string(SYMBOL_FIELD_LEN - 1) + " characters";
  static const std::string s_aWhy[] = {
      "",
      "cannot be used: its name" + s_strLonger,
      "cannot be used: its value" + s_strLonger,
      "was dropped: the symbols file holds more than " + std::to_string(MAX_SYMBOLS) + " symbols",
  };
  return s_aWhy[static_cast<std::size_t>(eLoss)];
}

std::vector<SymbolText> SymbolTexts() {
  std::vector<SymbolText> texts;
  texts.reserve(g_nSymbols + s_droppedRecords.size());
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    const SymbolRecord& record = g_aSymbols[i];
    texts.push_back(
        {FieldText(record.szName), FieldText(record.szValue), WhyUnusable(record.eLoss)});
  }
  for (const SWholeRecord& whole : s_droppedRecords)
    texts.push_back({whole.strName, {}, WhyUnusable(ESymbolLoss::Dropped)});
  return texts;
}

std::error_code make_error_code(SymbolsRefusal refusal) {
  static const CSymbolsRefusalCategory s_category;
  return {static_cast<int>(refusal), s_category};
}

std::filesystem::path SymbolsBackupPath(const std::filesystem::path& path) {
  return BackupPath(path);
}

std::error_code LoadSymbols(const std::filesystem::path& path, SymbolsLoss* pLoss) {
  SymbolsLoss loss;
  if (pLoss != nullptr) *pLoss = loss;
  g_nSymbols = 0;
  s_unreadPath.clear();
  s_lossyPath.clear();
  s_heldPath.clear();
  s_cutRecords.clear();
  s_droppedRecords.clear();
  std::vector<unsigned char> bytes;
  if (const std::error_code error = ReadFileBytes(path, LOAD_MAX_BYTES, bytes)) {
    // The table is empty, not the file: saving the table over it would lose its records.
    if (!IsMissingFile(error)) s_unreadPath = path;
    return error;
  }

  // A trailing lone byte is not a unit, as a unit-wise read stops at a unit it holds only
  // half of.
  const FileText file = DecodeFileText(bytes, LoneByte::Dropped, bytes.size() >= LOAD_MAX_BYTES);
  loss.coding = file.coding;
  CUnitReader reader(file.strText);

  s_heldPath = path;
  CLineBuffer line;
  if (!line.Read(reader)) return {};
  do {
    line.Cut();
    // Beyond the table only the names are kept, so that using one gives "Error" and
    // not another meaning of the name (the engine's own pi, say).
    // A missing value or description line leaves the buffer as it was; cutting
    // it again drops what followed its last remaining CR.
    SWholeRecord whole;
    whole.strName = line.Text();
    line.Read(reader);
    line.Cut();
    whole.strValue = line.Text();
    line.Read(reader);
    line.Cut();
    whole.strDescription = line.Text();
    if (g_nSymbols == MAX_SYMBOLS) {
      loss.bMoreRecords = true;
      loss.lost.push_back({whole.strName, ESymbolLoss::Dropped});
      s_droppedRecords.push_back(std::move(whole));
      continue;
    }
    SymbolRecord& record = g_aSymbols[g_nSymbols];
    record.eLoss = !FitsSymbolField(whole.strName)    ? ESymbolLoss::NameCut
                   : !FitsSymbolField(whole.strValue) ? ESymbolLoss::ValueCut
                                                      : ESymbolLoss::None;
    CopyField(record.szName, whole.strName, &loss);
    CopyField(record.szValue, whole.strValue, &loss);
    CopyField(record.szDescription, whole.strDescription, &loss);
    if (record.eLoss != ESymbolLoss::None) loss.lost.push_back({whole.strName, record.eLoss});
    // A description cut short leaves the symbol usable, but a save still writes it whole.
    record.nWhole = 0;
    if (record.eLoss != ESymbolLoss::None || !FitsSymbolField(whole.strDescription)) {
      s_cutRecords.push_back(std::move(whole));
      record.nWhole = static_cast<std::uint32_t>(s_cutRecords.size());
    }
    ++g_nSymbols;
  } while (line.Read(reader));
  if (loss.Any()) s_lossyPath = path;
  if (pLoss != nullptr) *pLoss = std::move(loss);
  return {};
}

std::error_code LoadUserSymbols(const TalloFiles& files, SymbolsLoss* pLoss) {
  if (files.symbolsLoadPath.empty()) {
    g_nSymbols = 0;
    s_unreadPath.clear();
    s_lossyPath.clear();
    s_heldPath.clear();
    s_cutRecords.clear();
    s_droppedRecords.clear();
    if (pLoss != nullptr) *pLoss = {};
    return {};
  }
  const std::error_code error = LoadSymbols(files.symbolsLoadPath, pLoss);
  return IsMissingFile(error) ? std::error_code() : error;
}

std::error_code ReloadSymbols(const std::filesystem::path& path, SymbolsLoss* pLoss) {
  const std::vector<SymbolRecord> kept(g_aSymbols, g_aSymbols + g_nSymbols);
  const std::filesystem::path keptUnread = s_unreadPath, keptLossy = s_lossyPath,
                              keptHeld = s_heldPath;
  std::vector<SWholeRecord> keptCut = s_cutRecords, keptDropped = s_droppedRecords;
  const std::error_code error = LoadSymbols(path, pLoss);
  if (!error || (IsMissingFile(error) && keptHeld == path)) return {};
  std::copy(kept.begin(), kept.end(), g_aSymbols);
  g_nSymbols = static_cast<std::uint32_t>(kept.size());
  s_unreadPath = keptUnread;
  s_lossyPath = keptLossy;
  s_heldPath = keptHeld;
  s_cutRecords = std::move(keptCut);
  s_droppedRecords = std::move(keptDropped);
  return IsMissingFile(error) ? std::error_code() : error;
}

// The user's data directory may not exist yet: the first save creates it.
std::error_code SaveSymbols(const std::filesystem::path& path) {
  if (!s_unreadPath.empty() && SameFile(path, s_unreadPath)) return SymbolsRefusal::NotRead;
  // The table lacks part of this file: the file is kept whole beside it first, and without
  // that copy nothing is saved.
  if (!s_lossyPath.empty() && SameFile(path, s_lossyPath)) {
    if (const std::error_code error = KeepBackup(path)) return error;
    s_lossyPath.clear();
  }
  const std::error_code error = ReplaceFile(path, BuildFileBytes(), true);
  if (!error) s_heldPath = path;
  return error;
}

bool MatchSymbolName(std::u16string_view text, const SymbolRecord& record) {
  return text == FieldText(record.szName);
}

int FindSymbol(std::u16string_view name) {
  for (std::uint32_t i = 0; i < g_nSymbols; ++i) {
    if (MatchSymbolName(name, g_aSymbols[i])) return static_cast<int>(i);
  }
  return -1;
}

bool FitsSymbolField(std::u16string_view text) { return text.size() < SYMBOL_FIELD_LEN; }

namespace {

// Copies the three texts into record; false, changing nothing, when one does not fit.
bool FillRecord(SymbolRecord& record, std::u16string_view name, std::u16string_view value,
                std::u16string_view description) {
  if (!FitsSymbolField(name) || !FitsSymbolField(value) || !FitsSymbolField(description))
    return false;
  CopyField(record.szName, name);
  CopyField(record.szValue, value);
  CopyField(record.szDescription, description);
  record.eLoss = ESymbolLoss::None;
  record.nWhole = 0;
  return true;
}

}  // namespace

bool SetSymbol(int nIndex, std::u16string_view name, std::u16string_view value,
               std::u16string_view description) {
  if (nIndex < 0 || static_cast<std::uint32_t>(nIndex) >= g_nSymbols) return false;
  return FillRecord(g_aSymbols[nIndex], name, value, description);
}

bool AppendSymbol(std::u16string_view name, std::u16string_view value,
                  std::u16string_view description) {
  if (g_nSymbols == MAX_SYMBOLS || !FillRecord(g_aSymbols[g_nSymbols], name, value, description))
    return false;
  ++g_nSymbols;
  return true;
}

bool RemoveSymbol(int nIndex) {
  if (nIndex < 0 || static_cast<std::uint32_t>(nIndex) >= g_nSymbols) return false;
  std::copy(g_aSymbols + nIndex + 1, g_aSymbols + g_nSymbols, g_aSymbols + nIndex);
  --g_nSymbols;
  return true;
}
