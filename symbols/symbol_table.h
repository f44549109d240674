// The symbol table: the user's named symbols for the whole run, and their file.
//
// A static table of MAX_SYMBOLS records, each three zero-terminated UTF-16 texts of
// at most SYMBOL_FIELD_LEN - 1 units. Records keep the order in which they were
// loaded or appended. The file beside the program ("symbols.txt") is UTF-16LE:
// the mark FF FE, then per record its name, value and description, each followed
// by CR LF. Standard C++ only (the file is read and replaced through files/text_file.h);
// nothing here shows a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "evaluator/symbol_text.h"
#include "files/file_coding.h"
#include "files/program_files.h"

inline constexpr std::size_t SYMBOL_FIELD_LEN = 80;
inline constexpr std::uint32_t MAX_SYMBOLS = 1000;

// What a load could not take of a symbol, so that using it must give "Error": its name or
// value was cut to fit a field, or the whole record was dropped beyond MAX_SYMBOLS.
enum class ESymbolLoss : std::uint8_t { None, NameCut, ValueCut, Dropped };

struct SymbolRecord {
  char16_t szName[SYMBOL_FIELD_LEN];
  char16_t szValue[SYMBOL_FIELD_LEN];
  char16_t szDescription[SYMBOL_FIELD_LEN];
  // Set by the load for a record cut short; a record set or appended holds whole texts.
  ESymbolLoss eLoss = ESymbolLoss::None;
  // From 1, the record's whole texts kept by the load for a save, when a field was cut; 0
  // for a record that holds its texts whole.
  std::uint32_t nWhole = 0;
};

extern SymbolRecord g_aSymbols[MAX_SYMBOLS];
extern std::uint32_t g_nSymbols;

// The text of one field, up to its terminator.
std::u16string_view FieldText(const char16_t (&szField)[SYMBOL_FIELD_LEN]);

// The names and values of the records in use, in table order, as the engine takes
// them; they point into the table and change with it. What the last load did not take
// whole is there as names the engine refuses: a record cut short in its place, and the
// names of the records dropped after all the others.
std::vector<SymbolText> SymbolTexts();

// Why SaveSymbols refuses a file, beyond the system's own reasons.
enum class SymbolsRefusal {
  NotRead = 1,  // the file is there but could not be read: a save would lose its records
  Full,         // a new record, and the table holds MAX_SYMBOLS already
};
std::error_code make_error_code(SymbolsRefusal refusal);
template <>
struct std::is_error_code_enum<SymbolsRefusal> : std::true_type {};

// Why a symbol that a load did not take whole cannot be used, as the engine says it
// after the name and its place (SymbolText::strWhyUnusable); empty for ESymbolLoss::None.
std::string_view WhyUnusable(ESymbolLoss eLoss);

// A symbol that cannot be used: its name as the file holds it (whole), and its loss.
struct SLostSymbol {
  std::u16string strName;
  ESymbolLoss eLoss = ESymbolLoss::None;
  bool operator==(const SLostSymbol&) const = default;
};

// What a load did not take exactly: the file holds more than the table takes, or its coding
// had to be guessed.
struct SymbolsLoss {
  bool bMoreRecords = false;     // records beyond the first MAX_SYMBOLS
  std::uint32_t nFieldsCut = 0;  // fields longer than SYMBOL_FIELD_LEN - 1 units
  // The symbols that cannot be used, in the file's order; a description cut does not count.
  std::vector<SLostSymbol> lost;
  FileCoding coding = FileCoding::Utf16Le;  // how the file was read (files/file_coding.h)
  bool Any() const { return bMoreRecords || nFieldsCut > 0 || !IsExactCoding(coding); }
};

// The file beside a symbols file that keeps it whole before a save drops part of it.
std::filesystem::path SymbolsBackupPath(const std::filesystem::path& path);

// Replaces the table by the file's records, opening the file once. A file that cannot
// be read gives an empty table and the reason (IsMissingFile tells a missing one); until
// the next LoadSymbols, SaveSymbols then refuses to replace that file.
// Stops at MAX_SYMBOLS records, reading only the names of those after; longer fields are
// cut to 79 units. The file is read in the coding its bytes show (DecodeFileText,
// files/file_coding.h); after the mark FF FE a trailing lone byte is not a unit. What was not
// taken exactly goes to *pLoss; until the next LoadSymbols, the first SaveSymbols over that
// file then keeps it first as
// SymbolsBackupPath.
std::error_code LoadSymbols(const std::filesystem::path& path, SymbolsLoss* pLoss = nullptr);

// The user's symbols at a program's start, the same for both programs: LoadSymbols from
// the file where FindTalloFiles found them (files.symbolsLoadPath), except that a file that
// is not there, or no file at all, gives an empty table and no error.
std::error_code LoadUserSymbols(const TalloFiles& files, SymbolsLoss* pLoss = nullptr);

// Reads the file again before a change to it, as LoadSymbols does, except that a file that
// cannot be read leaves the table, and what SaveSymbols knows of the file, as they were;
// and that a file that is not there gives an empty table only when it has gone since the
// table was read from it or saved to it: otherwise the table stays as the start made it
// (the installed copy that LoadUserSymbols read instead, or nothing).
std::error_code ReloadSymbols(const std::filesystem::path& path, SymbolsLoss* pLoss = nullptr);

// Rewrites the whole file from the table with ReplaceFile (files/text_file.h): the former
// file stays whole until the new one is complete; missing directories on the way are
// created. The reason when anything fails. A file that the last LoadSymbols found but
// could not read is left as it is (NotRead), and so is one that is not a regular file or
// is read-only (ReplaceFile). Records the last load cut short or dropped are written as the
// file held them, the dropped ones after the table's.
std::error_code SaveSymbols(const std::filesystem::path& path);

// True when text equals the record's name exactly (case and blanks count).
bool MatchSymbolName(std::u16string_view text, const SymbolRecord& record);

// The index of the first record whose name matches, or -1.
int FindSymbol(std::u16string_view name);

// True when a text fits a field (at most SYMBOL_FIELD_LEN - 1 units).
bool FitsSymbolField(std::u16string_view text);

// Copies the three texts into record nIndex. False, changing nothing, when the
// index is not in the table or a text does not fit a field.
bool SetSymbol(int nIndex, std::u16string_view name, std::u16string_view value,
               std::u16string_view description);

// Adds a record at the end. False, changing nothing, when the table is full or a
// text does not fit a field.
bool AppendSymbol(std::u16string_view name, std::u16string_view value,
                  std::u16string_view description);

// Removes record nIndex, keeping the order of the others. False when the index is
// not in the table.
bool RemoveSymbol(int nIndex);
