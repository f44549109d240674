// Fuzz target: the expression-file and help-file readers on arbitrary file bytes.
// Whatever the file holds, the texts stay within their limits, the help text holds no zero
// unit, a file with the mark FF FE gives the start of its units after the mark, reading the
// file gives what its bytes give (or, for an expression, a refusal of a zero or a lone
// surrogate), and an expression written and read back is unchanged.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "files/expression_file.h"
#include "files/help_file.h"

namespace {

struct CScratch {
  std::filesystem::path dir;
  std::filesystem::path input;

  CScratch() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "tallo-fuzz-XXXXXX");
    if (::mkdtemp(strTemplate.data()) == nullptr) abort();
    dir = strTemplate;
    input = dir / "input.txt";
  }
  ~CScratch() {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }
};

// True when text is the start of the units in bytes from offset nFrom, an odd last byte
// counting as a low byte when bOddByteCounts.
bool IsUnitPrefix(const std::u16string& text, std::span<const std::uint8_t> bytes,
                  std::size_t nFrom, bool bOddByteCounts) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t nByte = nFrom + 2 * i;
    if (nByte >= bytes.size()) return false;
    const bool bWhole = nByte + 1 < bytes.size();
    if (!bWhole && !bOddByteCounts) return false;
    const unsigned nUnit = bytes[nByte] | (bWhole ? bytes[nByte + 1] << 8 : 0);
    if (nUnit != text[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  static CScratch s_scratch;
  const std::span<const std::uint8_t> bytes(pData, nSize);

  std::FILE* file = std::fopen(s_scratch.input.c_str(), "wb");
  if (file == nullptr) abort();
  if (nSize > 0 && std::fwrite(pData, 1, nSize, file) != nSize) abort();
  if (std::fclose(file) != 0) abort();

  const bool bMark = nSize >= 2 && pData[0] == 0xFF && pData[1] == 0xFE;
  const FileText expression = ExpressionFileText(bytes);
  if (expression.strText.size() > EXPRESSION_FILE_MAX_UNITS) abort();
  if (bMark && (expression.coding != FileCoding::Utf16Le ||
                !IsUnitPrefix(expression.strText, bytes, 2, true)))
    abort();
  FileText loaded;
  const std::error_code error = LoadExpressionFile(s_scratch.input, loaded);
  if (error) {
    if (error != ExpressionFileRefusal::HoldsZero && error != ExpressionFileRefusal::LoneSurrogate)
      abort();
  } else if (loaded.strText != expression.strText || loaded.coding != expression.coding) {
    abort();
  }

  const FileText help = HelpFileText(bytes);
  if (help.strText.size() > HELP_FILE_MAX_UNITS) abort();
  if (help.strText.find(u'\0') != std::u16string::npos) abort();
  if (bMark && !IsUnitPrefix(help.strText, bytes, 2, false)) abort();
  FileText read;
  if (ReadHelpFile(s_scratch.input, read) || read.strText != help.strText) abort();

  // The save's bytes, not the save itself: its syncs would slow the fuzzer a hundredfold.
  const FileText again = ExpressionFileText(ExpressionFileBytes(expression.strText));
  if (again.strText != expression.strText || again.coding != FileCoding::Utf16Le) abort();
  return 0;
}
